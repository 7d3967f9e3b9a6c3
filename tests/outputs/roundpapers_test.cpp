// The papers of a round: pairing lists in every form and the round's results,
// compared with files written by hand.
#include <filesystem>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "outputs/lakeside.h"
#include "outputs/tournamentroundoutputs.h"
#include "results/tournamentresults.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// Reads a file from the fixtures folder by its relative name.
std::string Golden(const std::string& name) { return ReadFileText(FixturePath(name)); }

// With no newline, find gives npos and substr returns the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

class LakesideTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    SetUpLakeside(TempFolder());
  }
  std::string Folder() const { return TestTournament().tournamentFolder; }
  std::string Web() const { return TestTournament().webFolder; }
};

}  // namespace

TEST_F(LakesideTest, PairingListInEveryForm) {
  // Four files go to the tournament folder and two to the web folder, and each must match its
  // fixture byte for byte.
  EXPECT_TRUE(WritePairingList(TestTournament(), TestPlayers(), 3).done);
  const std::pair<std::string, const char*> files[] = {
      {Folder() + "pairs3.txt", "papers-swiss/pairs3.txt"},
      {Folder() + "pairs3.qtf", "papers-swiss/pairs3.qtf"},
      {Folder() + "pairs3.man", "papers-swiss/pairs3.man"},
      {Folder() + "SortedPairs3.txt", "papers-swiss/SortedPairs3.txt"},
      {Web() + "pairs3.html", "papers-swiss/pairs3.html"},
      {Web() + "games3.pgn", "papers-swiss/games3.pgn"},
  };
  for (const auto& [path, golden] : files) EXPECT_EQ(ReadFileText(path), Golden(golden)) << golden;
  // The pairing also brings the site's round links up to the new round.
  EXPECT_NE(ReadFileText(Web() + "navbar.js").find(".link(\"pairs3.html\")"), std::string::npos);
  EXPECT_TRUE(MessageTexts().empty());
}

// The pairing page is written first so that the results must overwrite pairs3.html. navbar.js is
// removed so its absence afterwards shows that the results left it alone.
TEST_F(LakesideTest, RoundResultsReplaceThePairingPage) {
  Tournament& t = TestTournament();
  EXPECT_TRUE(WritePairingList(t, TestPlayers(), 3).done);
  fs::remove(Web() + "navbar.js");
  t.SetPairCode(1, 3, 30015);
  t.STATUS_ROUND = 0;
  // WriteRoundResults takes the scores as they stand, so they are set by hand to the values after
  // round 3.
  TestPlayers()[1].score = 2.5f;
  TestPlayers()[2].score = 1.5f;
  TestPlayers()[3].score = 2.0f;
  EXPECT_TRUE(WriteRoundResults(t, TestPlayers(), 3).done);
  EXPECT_EQ(ReadFileText(Folder() + "result3.txt"), Golden("papers-swiss/result3.txt"));
  EXPECT_EQ(ReadFileText(Web() + "pairs3.html"), Golden("papers-swiss/results3.html"));
  EXPECT_FALSE(fs::exists(Web() + "navbar.js")) << "the results leave the script alone";

  // Rounds that were never paired have no results to write.
  for (int round : {0, 4, 26}) {
    EXPECT_TRUE(WriteRoundResults(t, TestPlayers(), round).done);
    EXPECT_FALSE(fs::exists(Folder() + "result" + std::to_string(round) + ".txt")) << round;
  }
}

TEST_F(LakesideTest, OnlyTheAcceleratedRoundsAreMarkedAndOnlyInTheTextList) {
  Tournament& t = TestTournament();
  // With accrounds 2, round 2 counts as accelerated and round 3 does not. Both rounds get the same
  // codes, so only the title can differ.
  t.accrounds = 2;
  for (int round : {2, 3}) {
    t.SetPairCode(0, round, 2);
    t.SetPairCode(1, round, 30019);
    t.SetPairCode(2, round, 20003);
    EXPECT_TRUE(WritePairingList(t, TestPlayers(), round).done);
    const std::string r = std::to_string(round);
    const std::string title = FirstLine(ReadFileText(Folder() + "pairs" + r + ".txt"));
    EXPECT_EQ(title, "Lakeside Open: Pairing of round " + r + (round == 2 ? " (accelerated)" : ""));
    EXPECT_EQ(ReadFileText(Folder() + "pairs" + r + ".qtf").find("accelerated"), std::string::npos);
    EXPECT_EQ(ReadFileText(Web() + "pairs" + r + ".html").find("accelerated"), std::string::npos);
  }
}

// The name holds HTML, QTF and PGN specials. The text files cut it to 20 characters but keep it
// raw. The QTF output escapes it with backquotes, the PGN output with backslashes, and the HTML
// output with entities, so no <b> survives.
TEST_F(LakesideTest, HostileNameIsShownLiterallyEverywhere) {
  TestPlayers()[3].name = "Evil <b>\"x\"</b> & [y]\\";
  Tournament& t = TestTournament();
  EXPECT_TRUE(WritePairingList(t, TestPlayers(), 3).done);
  t.STATUS_ROUND = 0;
  EXPECT_TRUE(WriteRoundResults(t, TestPlayers(), 3).done);
  const std::string txt = ReadFileText(Folder() + "pairs3.txt");
  EXPECT_NE(txt.find("  1 = Evil <b>\"x\"</b> & [y ( 1.5)"), std::string::npos) << txt;
  const std::string qtf = ReadFileText(Folder() + "pairs3.qtf");
  EXPECT_NE(qtf.find("[* Evil <b>`\"x`\"</b> `& : ]1.5]"), std::string::npos) << qtf;
  const std::string pgn = ReadFileText(Web() + "games3.pgn");
  EXPECT_NE(pgn.find("[White \"Evil, <b>\\\"x\\\"</b> & [y]\\\\\"]\n"), std::string::npos) << pgn;
  const std::string page = ReadFileText(Web() + "pairs3.html");
  EXPECT_NE(page.find("> Evil &lt;b&gt;&quot;x&quot;&lt;/b&gt; &amp; [y]\\ </a>"),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  EXPECT_NE(ReadFileText(Folder() + "SortedPairs3.txt").find("Evil <b>\"x\"</b> & [y "),
            std::string::npos);
}

TEST_F(LakesideTest, FilesThatCannotBeWrittenAreNamedInOneMessage) {
  // A folder where a file should go makes its write fail.
  fs::create_directories(Folder() + "pairs3.txt");
  fs::create_directories(Web() + "games3.pgn");
  EXPECT_FALSE(Show(WritePairingList(TestTournament(), TestPlayers(), 3)));
  // Both failures are joined into a single message with "&": the standard error for the text file,
  // and the escaped replace error for the game file.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                NotWrittenError(Folder() + "pairs3.txt") + "&" +
                                EscapeQtf(Web() + "games3.pgn: cannot replace: Is a directory")});
  EXPECT_EQ(ReadFileText(Folder() + "pairs3.man"), Golden("papers-swiss/pairs3.man"));
  EXPECT_EQ(ReadFileText(Web() + "pairs3.html"), Golden("papers-swiss/pairs3.html"));

  // Messages are cleared so the second check sees only the results failure.
  dialogs.Clear();
  fs::create_directories(Folder() + "result3.txt");
  TestTournament().STATUS_ROUND = 0;
  EXPECT_FALSE(Show(WriteRoundResults(TestTournament(), TestPlayers(), 3)));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{NotWrittenError(Folder() + "result3.txt")});
}

TEST_F(LakesideTest, NoTournamentFolderWritesNothing) {
  TestTournament().tournamentFolder.clear();
  // Both writers report done with no folder, yet write nothing and show nothing.
  EXPECT_TRUE(WritePairingList(TestTournament(), TestPlayers(), 3).done);
  EXPECT_TRUE(WriteRoundResults(TestTournament(), TestPlayers(), 3).done);
  EXPECT_FALSE(fs::exists("pairs3.txt"));
  EXPECT_FALSE(fs::exists(Web() + "pairs3.html"));
  EXPECT_TRUE(MessageTexts().empty());
}

using RoundRobinPapersTest = NorvTest;

// Three players: each round the last board is the dummy game of the one who sits out.
TEST_F(RoundRobinPapersTest, OddRoundRobinPairingAndResults) {
  Tournament& t = TestTournament();
  t.SetPairingSystem(PairingSystem::SingleRoundRobin);
  RegisterTestPlayers({{"Ann Lee", 1500, "ENG", "--", "1", 0.0f},
                       {"Bo Kim", 1400, "ENG", "--", "1", 0.0f},
                       {"Cy Ray", 1300, "ENG", "--", "1", 0.0f}});
  t.tournamentName = "Odd Club";
  t.tournamentFolder = TempFolder();
  // Two boards for three players. Round robin writes no .man file, though the other files are
  // written.
  t.SetPairCode(0, 1, 2);
  t.SetPairCode(1, 1, 20039);
  t.SetPairCode(2, 1, 10008);
  t.currentRound = 1;
  t.STATUS_ROUND = 1;
  EXPECT_TRUE(WritePairingList(t, TestPlayers(), 1).done);
  EXPECT_EQ(ReadFileText(TempFolder() + "pairs1.txt"), Golden("papers-roundrobin/pairs1.txt"));
  EXPECT_FALSE(fs::exists(TempFolder() + "pairs1.man"));
  EXPECT_TRUE(fs::exists(TempFolder() + "pairs1.qtf"));
  EXPECT_TRUE(fs::exists(TempFolder() + "SortedPairs1.txt"));

  t.SetPairCode(1, 1, 20031);
  // The results are applied before the round status is reset. Player 2's score is set by hand
  // before the results file is written.
  ApplyRoundResults(t, TestPlayers(), 1);
  t.STATUS_ROUND = 0;
  TestPlayers()[2].score = 1.0f;
  EXPECT_TRUE(WriteRoundResults(t, TestPlayers(), 1).done);
  EXPECT_EQ(ReadFileText(TempFolder() + "result1.txt"), Golden("papers-roundrobin/result1.txt"));
}
