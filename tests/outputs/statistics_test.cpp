// The tournament statistics: the counters over small fields, and the lines of
// the text and the page where the field or the settings are unusual.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "outputs/tournamentstatistics.h"
#include "support/norvtest.h"
#include "support/writesfail.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

struct Player {
  const char* country;
  int fide;
  int national;
  const char* title;
};

// "Statistics" as the command runs it once checked: the text's failure shown,
// then the page's; the path the output tab shows.
std::string StatisticsShown() {
  const TextAndPageWritten written = WriteStatisticsFile(TestTournament(), TestPlayers());
  Show(written.text.outcome);
  Show(written.page);
  return written.text.path;
}

// Every counter on one line, so a case reads as the figures it expects.
std::string Figures(const TournamentStatistics& s) {
  std::string titles;
  for (int n : s.byTitle) titles += " " + std::to_string(n);
  auto n = [](int v) { return std::to_string(v); };
  return "players " + n(s.players) + ", feds " + n(s.ratedFederations) + ", avg " +
         n(s.averageAll) + "/" + n(s.averageRated) + ", host " + n(s.fromHost) + "/" +
         n(s.notFromHost) + ", rated " + n(s.rated) + ", unrated " + n(s.unrated) + " (host " +
         n(s.unratedFromHost) + "/" + n(s.unratedNotFromHost) + ", feds " +
         n(s.unratedFederations) + "), titled " + n(s.titled) + " [" + titles + " ] host " +
         n(s.titledFromHost) + "/" + n(s.titledNotFromHost);
}

class StatisticsTest : public NorvTest {
 protected:
  void Register(const std::string& host, const std::vector<Player>& players) {
    ResetTestSession();
    TestTournament().hostfed = host;
    int id = 0;
    for (const Player& p : players) {
      PlayerRecord& r = TestPlayers()[++id];
      r.country = p.country;
      r.rtgfide = p.fide;
      r.rtgnat = p.national;
      r.title = p.title;
    }
    TestTournament().numplayers = id;
  }
};

}  // namespace

TEST_F(StatisticsTest, CountersOverSmallFields) {
  struct Case {
    const char* what;
    const char* host;
    std::vector<Player> players;
    const char* figures;
  };
  const Case cases[] = {
      {"no player: nothing divided by zero",
       "ITA",
       {},
       "players 0, feds 0, avg 0/0, host 0/0, rated 0, unrated 0 (host 0/0, feds 0), "
       "titled 0 [ 0 0 0 0 0 0 ] host 0/0"},
      // "--" and "-" are the host's and counted under its code; "---" is a
      // federation of its own.
      {"short and default codes",
       "ITA",
       {{"--", 2000, 0, "--"}, {"", 0, 1500, "--"}, {"---", 1800, 0, "--"}, {"-", 0, 0, "--"}},
       "players 4, feds 2, avg 1325/1900, host 3/1, rated 2, unrated 2 (host 2/0, feds 1), "
       "titled 0 [ 0 0 0 0 0 0 ] host 0/0"},
      // (1850 + 2100 + 0) / 3 = 1316.67, rounded up; a national rating never
      // counts for the FIDE average.
      {"national ratings without a FIDE one",
       "ENG",
       {{"ENG", 0, 1850, "--"}, {"ENG", 2100, 2300, "--"}, {"FRA", 0, 0, "--"}},
       "players 3, feds 1, avg 1317/2100, host 2/1, rated 1, unrated 2 (host 1/1, feds 2), "
       "titled 0 [ 0 0 0 0 0 0 ] host 0/0"},
      // A titled player with a short code is the host's above, but not among
      // the titled players from the host; CM is no FIDE title here.
      {"titles",
       "ITA",
       {{"ITA", 2500, 0, "GM"},
        {"--", 2400, 0, "IM"},
        {"GER", 2300, 0, "WGM"},
        {"ITA", 2100, 0, "WFM"},
        {"ITA", 2200, 0, "CM"},
        {"ITA", 2600, 0, "IGM"},
        {"ITA", 2000, 0, "WIM"},
        {"AUT", 2300, 0, "FM"}},
       "players 8, feds 3, avg 2300/2300, host 6/2, rated 8, unrated 0 (host 0/0, feds 0), "
       "titled 7 [ 2 1 1 1 1 1 ] host 4/3"},
  };
  for (const Case& c : cases) {
    Register(c.host, c.players);
    EXPECT_EQ(Figures(CountTournamentStatistics(TestTournament(), TestPlayers())), c.figures)
        << c.what;
  }
}

// The external engine's system has no name; the multisection Swiss is named.
TEST_F(StatisticsTest, UnnamedSystemsAndTheMissingPointScoreAddNothing) {
  Tournament& t = TestTournament();
  t.tournamentFolder = TempFolder();
  t.webFolder = TempFolder() + "wwwmyFile/";
  fs::create_directories(t.webFolder);
  t.tieBreaks = {0, 1, 10, 9, 0, 5};  // what follows the first empty slot is not chosen
  t.win = 3;
  t.draw = 1;
  const std::pair<PairingSystem, std::string> systems[] = {
      {PairingSystem::ExternalEngine, ""}, {PairingSystem::SwissGroup, "swiss GROUP"}};
  for (const auto& [system, name] : systems) {
    t.system = system;
    EXPECT_TRUE(WriteStatistics(t, TestPlayers()).text.outcome.done);
    const std::string text = ReadFileText(TempFolder() + "tourstat.txt");
    EXPECT_NE(text.find("\n    Play System: " + name + "\n    Number of rounds: 6\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n    Score game: 0-1-3\n    Tie break:  Buc1  SDF  \n\n"),
              std::string::npos)
        << text;
    const std::string page = ReadFileText(t.webFolder + "tourstat.html");
    EXPECT_NE(page.find("> Play System  </td> <td> " + name + (name.empty() ? "" : "\n") +
                        "</td> </tr>\n"),
              std::string::npos)
        << page;
  }
}

TEST_F(StatisticsTest, RefusedWhileTheRegistrationIsOpen) {
  TestTournament().tournamentFolder = TempFolder();
  TestTournament().isClosed = 0;
  const Outcome checked = CheckStatistics(TestTournament());
  EXPECT_FALSE(checked.done);
  EXPECT_EQ(checked.box, OutcomeBox::Exclamation);
  EXPECT_EQ(checked.text, "Option available after the closure&of the registration");
  EXPECT_EQ(StatisticsShown(), "");
  EXPECT_FALSE(fs::exists(TempFolder() + "tourstat.txt"));
  TestTournament().isClosed = 1;
  EXPECT_TRUE(CheckStatistics(TestTournament()).done);
}

TEST_F(StatisticsTest, WithoutASiteTheTextIsWrittenAlone) {
  TestTournament().tournamentFolder = TempFolder();
  TestTournament().webFolder = TempFolder() + "wwwgone/";
  TestTournament().isClosed = 1;
  EXPECT_EQ(StatisticsShown(), TempFolder() + "tourstat.txt");
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_FALSE(fs::exists(TempFolder() + "wwwgone"));
  // A folder in the text file's place: told, and nothing to show.
  fs::remove(TempFolder() + "tourstat.txt");
  fs::create_directories(TempFolder() + "tourstat.txt/x");
  EXPECT_EQ(StatisticsShown(), "");
  EXPECT_EQ(MessageTexts().size(), 1u);
}

TEST_F(StatisticsTest, AnEarlierTextIsNotShownWhenTheNewOneCannotBeWritten) {
  Tournament& t = TestTournament();
  t.tournamentFolder = TempFolder();
  t.webFolder = TempFolder() + "wwwstat/";
  fs::create_directories(t.webFolder);
  t.isClosed = 1;
  std::ofstream(TempFolder() + "tourstat.txt") << "earlier figures";
  {
    WritesFail full;  // a full disk: neither the new text nor the page can be made
    EXPECT_EQ(StatisticsShown(), "");
  }
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{
                NotWrittenError(TempFolder() + "tourstat.txt", "cannot write: File too large"),
                NotWrittenError(t.webFolder + "tourstat.html", "cannot write: File too large")}));
  EXPECT_EQ(ReadFileText(TempFolder() + "tourstat.txt"), "earlier figures");
  // Only the page in the way: told, and the text written is shown.
  fs::create_directory(t.webFolder + "tourstat.html");
  dialogs.Clear();
  EXPECT_EQ(StatisticsShown(), TempFolder() + "tourstat.txt");
  EXPECT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(ReadFileText(TempFolder() + "tourstat.txt"), "earlier figures");
}
