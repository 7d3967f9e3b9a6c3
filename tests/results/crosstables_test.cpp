// The cross tables and the sectioned rankings, compared with files written by
// hand: a Swiss with a bye, a forfeit, a half-point bye and a NO TB half point
// whose round 4 still waits for results; an odd single round robin with a stale
// pending round; a double round robin with a forfeit and a double forfeit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "results/crosstablestesthelpers.h"
#include "results/ownstate.h"
#include "results/tournamentcategorystandings.h"
#include "results/tournamentcrosstables.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

class CrossTablesTest : public NorvTest {
 protected:
  std::string Text(const char* name) const { return ReadFileText(TempFolder() + name); }
  std::string Page() const { return ReadFileText(TestTournament().webFolder + "crosstbl.html"); }
  static std::string Golden(const std::string& name) { return ReadFileText(FixturePath(name)); }

  // Three applied rounds and round 4 paired: Berg won round 1 by forfeit against
  // Olsen, Rossi had the bye in round 2, Nakamura a half-point bye in round 3, and
  // Berg's draw with Müller-Lüdenscheidt was set to NO TB.
  void SetUpSwiss() {
    SetUpRankedTournament(TempFolder(), PairingSystem::SwissLim, kRankedLakeside);
    SetEntries({{1, 1, 4, 1, 1},
                {4, 1, 1, -1, 0},
                {3, 1, 2, 1, 2},
                {2, 1, 3, -1, 2},
                {6, 1, 0, 0, 3},
                {5, 1, 0, 0, 4},
                {2, 2, 1, 1, 0},
                {1, 2, 2, -1, 1},
                {4, 2, 6, 1, 2},
                {6, 2, 4, -1, 2},
                {3, 2, 0, 0, 3},
                {5, 2, 0, 0, 0},
                {1, 3, 3, 1, 1},
                {3, 3, 1, -1, 0},
                {2, 3, 6, 1, 2},
                {6, 3, 2, 0, 8},
                {4, 3, 0, 0, 6},
                {5, 3, 0, 0, 0}});
    Tournament& t = TestTournament();
    t.tieBreaks = {0, 2, 9, 10};  // Buchholz Total, Sum Diff. Partial, the Missing Point Score
    t.SetPairCode(0, 4, 2);
    t.SetPairCode(1, 4, 10069);
    t.SetPairCode(2, 4, 30029);
    t.currentRound = 4;
    t.STATUS_ROUND = 1;
  }
};

}  // namespace

TEST_F(CrossTablesTest, SwissShowsTheAppliedRoundsAsWrittenByHand) {
  SetUpSwiss();
  EXPECT_TRUE(WriteCrossTableSwiss(TestTournament(), TestPlayers()).done);
  EXPECT_EQ(Text("crosstbl.txt"), Golden("crosstables-swiss/crosstbl.txt"));
  EXPECT_EQ(Page(), Golden("crosstables-swiss/crosstbl.html"));
  EXPECT_TRUE(WriteSortedCrossTable(TestTournament(), TestPlayers(), 6).done);
  EXPECT_EQ(Text("sortcros.txt"), Golden("crosstables-swiss/sortcros.txt"));
  EXPECT_TRUE(MessageTexts().empty());
}

// The tables read nothing but the tournament and the players they are handed.
TEST_F(CrossTablesTest, ATournamentOfItsOwnBesideAnEmptySessionIsWrittenAsByHand) {
  SetUpSwiss();
  const OwnState own = TakeSessionAside();
  EXPECT_TRUE(WriteCrossTableSwiss(*own.t, *own.players).done);
  EXPECT_EQ(Text("crosstbl.txt"), Golden("crosstables-swiss/crosstbl.txt"));
  EXPECT_EQ(ReadFileText(own.t->webFolder + "crosstbl.html"),
            Golden("crosstables-swiss/crosstbl.html"));
  EXPECT_TRUE(WriteSortedCrossTable(*own.t, *own.players, 6).done);
  EXPECT_EQ(Text("sortcros.txt"), Golden("crosstables-swiss/sortcros.txt"));
}

TEST_F(CrossTablesTest, OddSingleRoundRobinLeavesThePendingRoundOut) {
  SetUpRankedTournament(TempFolder(), PairingSystem::SingleRoundRobin,
                        {{{"Adams Michael", 2450, "ENG", "GM", "1", 2.0f}, 0, 0},
                         {{"Müller-Lüdenscheidt Friedrich", 2210, "GER", "FM", "1", 0.5f}, 0, 0},
                         {{"Rossi Paolo", 2050, "ITA", "--", "1", 0.0f}, 2.0f, 0},
                         {{"Nakamura Ken", 1980, "JPN", "--", "1", 1.5f}, 0, 0},
                         {{"Olsen Kari", 1800, "---", "--", "0", 0.0f}, 2.5f, 0}});
  Tournament& t = TestTournament();
  t.tieBreaks = {0, 2};
  t.optflag = 0;
  // Round 3 was deleted and paired again: its opponents stayed, its results were cleared.
  SetEntries({{1, 1, 5, 1, 1},
              {5, 1, 1, -1, 0},
              {2, 1, 4, 1, 2},
              {4, 1, 2, -1, 2},
              {3, 1, 0, 0, 5},
              {3, 2, 1, 1, 4},
              {1, 2, 3, -1, 3},
              {4, 2, 5, 1, 1},
              {5, 2, 4, -1, 0},
              {2, 2, 0, 0, 5},
              {1, 3, 2, 0, 0},
              {2, 3, 1, 0, 0},
              {5, 3, 3, 0, 0},
              {3, 3, 5, 0, 0}});
  const int boards[4][4] = {
      {}, {3, 10051, 20045, 30008}, {3, 30014, 40051, 20008}, {3, 10029, 50039, 40008}};
  for (int r = 1; r <= 3; ++r)
    for (int b = 0; b <= 3; ++b) t.SetPairCode(b, r, boards[r][b]);
  t.currentRound = 3;
  t.STATUS_ROUND = 1;
  EXPECT_TRUE(WriteCrossTableRoundRobin(t, TestPlayers(), 5).done);
  EXPECT_EQ(Text("crosstbl.txt"), Golden("crosstables-rr5/crosstbl.txt"));
  EXPECT_EQ(Page(), Golden("crosstables-rr5/crosstbl.html"));
  // The player who sits out a round has no opponent whose position could be named.
  EXPECT_TRUE(WriteSortedCrossTable(t, TestPlayers(), 5).done);
  EXPECT_NE(
      Text("sortcros.txt").find("  5 Rossi Paolo          2050  -- ITA  0.0 |  --   -W1   \n"),
      std::string::npos)
      << Text("sortcros.txt");
}

TEST_F(CrossTablesTest, DoubleRoundRobinCellsHoldBothMeetings) {
  SetUpRankedTournament(TempFolder(), PairingSystem::DoubleRoundRobin,
                        {{{"Adams Michael", 2450, "ENG", "GM", "1", 3.5f}, 0, 0},
                         {{"Müller-Lüdenscheidt Friedrich", 2210, "GER", "FM", "1", 2.0f}, 0, 0},
                         {{"Rossi Paolo", 2050, "ITA", "--", "1", 2.5f}, 0, 0},
                         {{"Nakamura Ken", 1980, "JPN", "--", "1", 1.0f}, 0, 0}});
  Tournament& t = TestTournament();
  t.isNationalGrades = 1;
  SetEntries({{1, 1, 4, 1, 1}, {4, 1, 1, -1, 0}, {2, 1, 3, 1, 2}, {3, 1, 2, -1, 2},
              {4, 2, 3, 1, 4}, {3, 2, 4, -1, 3}, {1, 2, 2, 1, 1}, {2, 2, 1, -1, 0},
              {2, 3, 4, 1, 2}, {4, 3, 2, -1, 2}, {3, 3, 1, 1, 0}, {1, 3, 3, -1, 1},
              {4, 4, 1, 1, 2}, {1, 4, 4, -1, 2}, {3, 4, 2, 1, 0}, {2, 4, 3, -1, 1},
              {3, 5, 4, 1, 1}, {4, 5, 3, -1, 0}, {2, 5, 1, 1, 4}, {1, 5, 2, -1, 4}});
  const int boards[6][3] = {{},
                            {2, 10041, 20035},
                            {2, 40034, 10021},
                            {2, 20045, 30010},
                            {2, 40015, 30020},
                            {2, 30041, 20012}};
  for (int r = 1; r <= 5; ++r)
    for (int b = 0; b <= 2; ++b) t.SetPairCode(b, r, boards[r][b]);
  t.currentRound = 5;
  EXPECT_TRUE(WriteCrossTableRoundRobin(t, TestPlayers(), 4).done);
  EXPECT_EQ(Text("crosstbl.txt"), Golden("crosstables-rr4double/crosstbl.txt"));
  EXPECT_EQ(Page(), Golden("crosstables-rr4double/crosstbl.html"));
}

TEST_F(CrossTablesTest, CategoryAndGroupRankingsAsWrittenByHand) {
  SetUpSwiss();
  TestTournament().system = PairingSystem::SwissGroup;
  EXPECT_TRUE(
      WriteGroupStandings(TestTournament(), TestPlayers()).done);  // no "groups.txt": nothing
  EXPECT_FALSE(fs::exists(TempFolder() + "rankgroup.txt"));
  std::ofstream(TempFolder() + "groups.txt")
      << "6\nOpen\nMasters\nJuniors\ngroup4\ngroup5\ngroup6\ngroup7\ngroup8\ngroup9\ngroup10\n"
         "1 2\n2 1\n3 1\n4 1\n5 3\n6 2\n";
  EXPECT_TRUE(WriteCategoryStandings(TestTournament(), TestPlayers(), 6).done);
  EXPECT_TRUE(WriteGroupStandings(TestTournament(), TestPlayers()).done);
  EXPECT_EQ(Text("rankcat.txt"), Golden("crosstables-swiss/rankcat.txt"));
  EXPECT_EQ(Text("rankgroup.txt"), Golden("crosstables-swiss/rankgroup.txt"));
  // Without the file the last ranking stays as it was.
  fs::remove(TempFolder() + "groups.txt");
  TestPlayers()[1].score = 0;
  EXPECT_TRUE(WriteGroupStandings(TestTournament(), TestPlayers()).done);
  EXPECT_EQ(Text("rankgroup.txt"), Golden("crosstables-swiss/rankgroup.txt"));
}

TEST_F(CrossTablesTest, OutsideTextIsEscapedOnThePageAndFlagsNeedAPlainCode) {
  SetUpSwiss();
  TestPlayers()[3].name = "<i>O'Neil & [Co]";
  TestPlayers()[3].country = "I/T";
  TestPlayers()[1].title = "<b>";
  TestTournament().city = "A<B>&C";
  EXPECT_TRUE(WriteCrossTableSwiss(TestTournament(), TestPlayers()).done);
  EXPECT_NE(Text("crosstbl.txt").find("  3 <i>O'Neil & [Co]     2050  -- I/T  1.5 |"),
            std::string::npos);
  EXPECT_NE(Page().find("<h2>A&lt;B&gt;&amp;C - "), std::string::npos);
  EXPECT_NE(Page().find("<td align=center> &lt;b&gt; </td>"), std::string::npos);
  EXPECT_NE(Page().find("> &lt;i&gt;O&#39;Neil &amp; [Co]     </a>"), std::string::npos);
  // A federation that names no flag file is shown as text, never as a path.
  EXPECT_NE(Page().find("<td align=center>I/T</td>"), std::string::npos) << Page();
  EXPECT_EQ(Page().find("flag/i/t"), std::string::npos);
  EXPECT_EQ(Page().find("<i>"), std::string::npos);

  TestTournament().optflag = 0;
  EXPECT_TRUE(WriteCrossTableSwiss(TestTournament(), TestPlayers()).done);
  EXPECT_NE(Page().find("<td>2450</td>  <td align=center>ENG</td> <td> 3.0</td>"),
            std::string::npos);
  EXPECT_EQ(Page().find("<img"), std::string::npos);
}

TEST_F(CrossTablesTest, EntriesWithoutAByeFormOrAPosition) {
  SetUpSwiss();
  // Round 3: Olsen's entry holds a code no bye form names; Nakamura's names an
  // opponent who is not registered.
  SetEntries({{5, 3, 0, 0, 9}, {4, 3, 7, 1, 1}});
  EXPECT_TRUE(WriteCrossTableSwiss(TestTournament(), TestPlayers()).done);
  EXPECT_TRUE(WriteSortedCrossTable(TestTournament(), TestPlayers(), 6).done);
  EXPECT_NE(Text("crosstbl.txt").find("0.0 | -BYE   --   N0   \n"), std::string::npos);
  EXPECT_NE(Text("crosstbl.txt").find("1.0 | -B1   =W6   +W7   \n"), std::string::npos);
  EXPECT_NE(Text("sortcros.txt").find("0.0 | -BYE   --    --   \n"), std::string::npos);
  EXPECT_NE(Text("sortcros.txt").find("1.0 | -B1   =W2   +W0   \n"), std::string::npos);
}
