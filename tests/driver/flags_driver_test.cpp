// Federation flags as the driver finds them from any folder: the program folder's
// own "flag" folder first, then the one the build makes beside the executable;
// the badges find theirs the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "core/base64.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

using FlagsDriverTest = NorvTest;

// The flag files that a page's images name, "./flag/" taken off.
std::set<std::string> FlagImages(const std::string& page) {
  static const std::regex img(R"re(<img src="\./flag/([^"]+)")re");
  std::set<std::string> names;
  for (std::sregex_iterator m(page.begin(), page.end(), img), end; m != end; ++m)
    names.insert((*m)[1]);
  return names;
}

}  // namespace

TEST_F(FlagsDriverTest, EveryFlagOfThePagesIsInTheSite) {
  const std::string script =
      "new tournamentName=Flags hostfed=ITA rounds=3 tournamentFolder=flags\n"
      "add name=\"Rossi, Mario\" country=ITA rtgfide=2100\n"
      "add name=\"Schulz, Jan\" country=GER rtgfide=2000\n"
      "add name=\"Smith, Joe\" country=USA rtgfide=1900\n"
      "add name=\"Adams, Tom\" country=ENG rtgfide=1800\n"
      "add name=\"Nobody, Ned\" rtgfide=1700\n"
      "connect fide \"" +
      FixturePath("ratinglist-fide.txt") +
      "\"\n"
      "search Novak\n"
      "import 1\n"
      "print-players\n"
      "answer yes\n"
      "answer \"FIDE rule\"\n"
      "close\n"
      "answer yes\n"
      "pair\n"
      "show-round 1\n"
      "result 1 \"2 0\"\n"
      "result 2 \"1 1\"\n"
      "result 3 \"0 2\"\n";
  // The list is in FIDE's older layout: the arbiter keeps its filter.
  fs::create_directories(TempFolder() + "filter");
  fs::copy_file(FixturePath("ratinglist-fide.flt"), TempFolder() + "filter/fide.flt");
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  const std::string site = TempFolder() + "flags/wwwflags/";
  std::set<std::string> all;
  for (const char* page : {"players.html", "index.html", "pairs1.html"}) {
    const std::set<std::string> names = FlagImages(ReadFileText(site + page));
    all.insert(names.begin(), names.end());
    for (const std::string& name : names) {
      const std::string png = ReadFileText(site + "flag/" + name);
      EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << page << ": " << name;
    }
  }
  EXPECT_EQ(all, (std::set<std::string>{"---.png", "cze.png", "eng.png", "ger.png", "ita.png",
                                        "usa.png"}))
      << out;
  // Each federation's own flag, England's not Britain's; no federation: the host's.
  for (const char* code : {"ita", "ger", "usa", "eng", "cze"})
    EXPECT_EQ(ReadFileText(site + "flag/" + code + ".png"), BuiltFlag(std::string(code) + ".png"))
        << code;
  EXPECT_NE(BuiltFlag("eng.png"), BuiltFlag("usa.png"));
  EXPECT_EQ(ReadFileText(site + "flag/---.png"), BuiltFlag("ita.png"));
}

TEST_F(FlagsDriverTest, TheProgramFoldersOwnFlagComesFirst) {
  fs::create_directories(TempFolder() + "flag");
  std::ofstream(TempFolder() + "flag/ger.png") << "our own";
  const std::string script =
      "new tournamentName=Own tournamentFolder=own\n"
      "add name=\"Schulz, Jan\" country=GER\n"
      "add name=\"Rossi, Mario\" country=ita\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  EXPECT_EQ(ReadFileText(TempFolder() + "own/wwwown/flag/ger.png"), "our own");
  EXPECT_EQ(ReadFileText(TempFolder() + "own/wwwown/flag/ita.png"), BuiltFlag("ita.png"));
}

// From a folder without flags of its own, as "make run" starts the program, the
// badges carry the build's flags, each federation its own, the host's for the rest.
TEST_F(FlagsDriverTest, BadgesFindTheirFlagsAsTheSiteDoes) {
  fs::create_directories(TempFolder() + "flag");
  std::ofstream(TempFolder() + "flag/big_ger.png") << "our own";
  const std::string script =
      "new tournamentName=Badges hostfed=ITA tournamentFolder=b\n"
      "add name=\"Adams, Tom\" country=ENG\n"
      "add name=\"Schulz, Jan\" country=GER\n"
      "add name=\"Nobody, Ned\" country=XYZ\n"
      "badges\nbadges large\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  const auto flag = [](const std::string& png, const char* size) {
    return std::string("@@PNG:") + size + "(" + EncodeBase64(png) + ")";
  };
  const std::string eng = BuiltFlag("big_eng.png"), ita = BuiltFlag("big_ita.png");
  ASSERT_FALSE(eng.empty());
  ASSERT_NE(eng, ita);
  for (const auto& [file, size] :
       {std::pair{"badge.qtf", "400&300"}, {"largebadge.qtf", "964&652"}}) {
    const std::string badges = ReadFileText(TempFolder() + "b/" + file);
    const size_t adams = badges.find("Adams"), schulz = badges.find("Schulz"),
                 nobody = badges.find("Nobody");
    ASSERT_TRUE(adams < schulz && schulz < nobody) << file;
    EXPECT_NE(badges.substr(adams, schulz - adams).find(flag(eng, size)), std::string::npos)
        << file;
    EXPECT_NE(badges.substr(schulz, nobody - schulz).find(flag("our own", size)), std::string::npos)
        << file;
    EXPECT_NE(badges.substr(nobody).find(flag(ita, size)), std::string::npos) << file;
  }
}
