// The program's flag folder as the build makes it from the federations' table
// and the installed flag sets.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

using FlagFolderTest = NorvTest;

std::string Small(const std::string& name) {
  return ReadFileText(std::string(NORV_SMALL_FLAGS) + "/" + name + ".png");
}
std::string Large(const std::string& name) {
  return ReadFileText(std::string(NORV_LARGE_FLAGS) + "/" + name + ".png");
}

// Width and height from a PNG's header; 0 x 0 for anything else.
std::pair<int, int> PngSize(const std::string& png) {
  if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto word = [&png](size_t at) {
    int v = 0;
    for (size_t i = at; i < at + 4; ++i) v = v * 256 + static_cast<unsigned char>(png[i]);
    return v;
  };
  return {word(16), word(20)};
}

std::vector<std::string> TableCodes() {
  std::ifstream in(std::string(NORV_SOURCE_DIR) + "/resources/flags/federations.txt");
  std::vector<std::string> codes;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::string code;
    std::istringstream(line) >> code;
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    codes.push_back(code);
  }
  return codes;
}

}  // namespace

TEST_F(FlagFolderTest, EveryFederationHasASmallAndALargeFlag) {
  const std::vector<std::string> codes = TableCodes();
  ASSERT_GT(codes.size(), 190u);
  for (const std::string& code : codes) {
    // Icons for a line of text; a few of the set are narrower (NEP, SUI) or taller (MNE).
    const auto [width, height] = PngSize(BuiltFlag(code + ".png"));
    EXPECT_TRUE(width >= 8 && width <= 16 && height >= 11 && height <= 12) << code;
    EXPECT_EQ(PngSize(BuiltFlag("big_" + code + ".png")), std::make_pair(320, 240)) << code;
  }
  const auto files = std::distance(fs::directory_iterator(NORV_FLAG_FOLDER), {});
  EXPECT_EQ(files, static_cast<long>(2 * codes.size()));
}

TEST_F(FlagFolderTest, CodesFindTheirCountrysFlags) {
  const struct {
    const char* code;
    const char* small;  // file of the small set, "" when made
    const char* large;  // file of the large set, "" when made
  } cases[] = {{"ita", "it", "it"},        {"ger", "de", "de"},    {"usa", "us", "us"},
               {"sui", "ch", "ch"},        {"eng", "england", ""}, {"sco", "scotland", "_scotland"},
               {"wls", "wales", "_wales"}, {"iom", "", "im"},      {"fid", "", "_generic"},
               {"kos", "", "_generic"}};
  for (const auto& c : cases) {
    if (*c.small) {
      EXPECT_EQ(BuiltFlag(std::string(c.code) + ".png"), Small(c.small)) << c.code;
    }
    if (*c.large) {
      EXPECT_EQ(BuiltFlag(std::string("big_") + c.code + ".png"), Large(c.large)) << c.code;
    }
  }
  // The parts of the United Kingdom are not Britain, nor one another.
  const std::vector<std::string> british = {BuiltFlag("eng.png"), BuiltFlag("sco.png"),
                                            BuiltFlag("wls.png"), Small("gb")};
  for (size_t i = 0; i < british.size(); ++i)
    for (size_t j = i + 1; j < british.size(); ++j) EXPECT_NE(british[i], british[j]) << i << j;
  EXPECT_NE(BuiltFlag("big_eng.png"), Large("gb"));
  EXPECT_NE(BuiltFlag("big_eng.png"), Large("_generic"));
  // Without a country flag: the same neutral picture, small too.
  EXPECT_EQ(BuiltFlag("fid.png"), BuiltFlag("kos.png"));
  EXPECT_NE(BuiltFlag("fid.png"), BuiltFlag("ita.png"));
}

TEST_F(FlagFolderTest, ATableSlipStopsTheBuild) {
  const struct {
    const char* table;
    int status;
  } cases[] = {{"ITA IT\nXYZ -\nENG GB-ENG england -\n", 0},
               {"ITA IT\nXXX QQ\n", 1},       // a country no set has
               {"ITA IT\nita IT\n", 1},       // a code twice
               {"ENG GB-ENG england\n", 1}};  // one file named, not both
  for (const auto& c : cases) {
    std::ofstream(TempFolder() + "table.txt", std::ios::trunc) << c.table;
    fs::remove_all(TempFolder() + "out");
    fs::create_directories(TempFolder() + "out");
    const std::string cmd = std::string("'") + NORV_MAKEFLAGFOLDER + "' table.txt '" +
                            NORV_SMALL_FLAGS + "' '" + NORV_LARGE_FLAGS + "' '" + NORV_LARGE_FLAGS +
                            "/_generic.png' out 2>/dev/null";
    const int rc = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, c.status) << c.table;
    if (c.status == 0) {
      EXPECT_EQ(ReadFileText(TempFolder() + "out/big_xyz.png"), Large("_generic"));
      EXPECT_EQ(ReadFileText(TempFolder() + "out/eng.png"), Small("england"));
    }
  }
}
