// The standings update over hand-computed tournaments.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "commands/resultcommands.h"
#include "commands/standingsupdate.h"
#include "core/playerrecord.h"
#include "core/standingsorder.h"
#include "core/tournament.h"
#include "results/resultentry.h"
#include "results/resultstesthelpers.h"
#include "results/tournamentratings.h"
#include "results/tournamentresults.h"
#include "results/tournamentstandings.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

// One player's expected standings row, checked field by field against the session's record with
// that id.
struct Expected {
  int id;
  float score, cumulative, mostWins, mostBlacks;
  float total, cut1, median, sonnebornBerger;
  float aroPlayed, averageRatingOpp;
};

void ExpectStandings(const std::vector<Expected>& table) {
  for (const auto& e : table) {
    const PlayerRecord& p = TestPlayers()[e.id];
    // Each failure names the player it belongs to.
    SCOPED_TRACE(testing::Message() << "player " << e.id);
    EXPECT_FLOAT_EQ(p.score, e.score);
    EXPECT_FLOAT_EQ(p.cumulative, e.cumulative);
    EXPECT_FLOAT_EQ(p.mostWins, e.mostWins);
    EXPECT_FLOAT_EQ(p.mostBlacks, e.mostBlacks);
    EXPECT_FLOAT_EQ(p.buchholzTotal, e.total);
    EXPECT_FLOAT_EQ(p.buchholzCut1, e.cut1);
    EXPECT_FLOAT_EQ(p.buchholzMedian, e.median);
    EXPECT_FLOAT_EQ(p.sonnebornBerger, e.sonnebornBerger);
    // The two averages can have thirds, such as 1966.67, so they are compared within 0.01 rather
    // than exactly.
    EXPECT_NEAR(p.aroPlayed, e.aroPlayed, 0.01);
    EXPECT_NEAR(p.averageRatingOpp, e.averageRatingOpp, 0.01);
  }
}

using StandingsTest = NorvTest;

// A board and the "Partial" cell text typed for it, as the round manager receives it.
struct TypedBoard {
  int white, black;
  const char* partial;
};

}  // namespace

// Six players, four rounds, every game played; the results typed board by board.
TEST_F(StandingsTest, SwissWithEveryGamePlayed) {
  RegisterPlayers({2400, 2350, 2200, 2150, 2000, 1900});
  TestTournament().fileName = "swiss";  // each round's results are saved
  TestTournament().tournamentFolder = TempFolder();
  for (int id = 1; id <= 6; ++id) TestPlayers()[id].kcoeff = 20;
  const std::vector<std::vector<TypedBoard>> rounds = {
      {{1, 6, "2 0"}, {2, 5, "1 1"}, {3, 4, "0 2"}},
      {{6, 4, "0 2"}, {5, 3, "2 0"}, {1, 2, "1 1"}},
      {{2, 6, "2 0"}, {3, 1, "0 2"}, {4, 5, "1 1"}},
      {{6, 5, "1 1"}, {1, 4, "0 2"}, {2, 3, "2 0"}},
  };
  for (int r = 1; r <= 4; ++r) {
    std::vector<TestBoard> boards;
    // Boards are stored with digit 9, no result yet, so that the typed cells are what set them.
    for (const auto& b : rounds[r - 1]) boards.push_back({b.white, b.black, 9});
    StoreRound(r, boards);
    TestTournament().currentRound = r;
    // Marks the round as paired and waiting; entering its last board applies it, which the
    // assertion below checks by STATUS_ROUND falling to 0.
    TestTournament().STATUS_ROUND = 1;
    for (size_t b = 0; b < boards.size(); ++b)
      EXPECT_TRUE(
          EnterBoardResult(TestSession(), r, static_cast<int>(b) + 1, rounds[r - 1][b].partial)
              .entered);
    ASSERT_EQ(TestTournament().STATUS_ROUND, 0) << "round " << r << " applied";
  }
  // Four rounds applied, exactly four messages.
  EXPECT_EQ(MessageTexts().size(), 4u);

  // Player 4 won three games as black and drew one with white: cumulative 1 + 2 + 2.5 + 3.5 = 9,
  // opponents 2200, 1900, 2000 and 2400 average 2125, and Sonneborn-Berger is 0 + 0.5 + 2.5 x 0.5
  // + 2.5 = 4.25. Player 3's Buchholz is 3.5 + 2.5 + 2.5 + 3.0 = 11.5; the cut drops 2.5, leaving
  // 9.0, and the median also drops 3.5, leaving 5.5.
  ExpectStandings({
      {1, 2.5f, 7.5f, 2, 1, 7.0f, 7.0f, 3.5f, 2.0f, 2150, 2150},
      {2, 3.0f, 6.5f, 2, 1, 5.5f, 5.5f, 3.0f, 3.0f, 2125, 2125},
      {3, 0.0f, 0.0f, 0, 2, 11.5f, 9.0f, 5.5f, 0.0f, 2225, 2225},
      {4, 3.5f, 9.0f, 3, 3, 5.5f, 5.5f, 3.0f, 4.25f, 2125, 2125},
      {5, 2.5f, 6.5f, 1, 3, 7.0f, 7.0f, 3.5f, 3.5f, 2150, 2150},
      {6, 0.5f, 0.5f, 0, 2, 11.5f, 9.0f, 5.5f, 1.25f, 2225, 2225},
  });
  // Index 0 is unused. Each game adds the player's own partial points less the opponent's: player
  // 1 has 2 - 0, 1 - 1, 2 - 0 and 0 - 2, a total of 2.
  const float sumDiff[] = {0, 2, 4, -8, 6, 2, -6};
  for (int id = 1; id <= 6; ++id) EXPECT_FLOAT_EQ(TestPlayers()[id].sumDiffPartial, sumDiff[id]);
  // Player 4 expected 0.43 + 0.81 + 0.70 + 0.19 = 2.13, counted 2.1; (3.5 - 2.1) x 20.
  EXPECT_FLOAT_EQ(TestPlayers()[4].RatingChange, 28.0f);

  // Only the tie-break settings differ between the two sorts, and only players 1 and 5, both on
  // 2.5, swap places.
  TestTournament().tieBreaks.fill(0);
  TestTournament().tieBreaks[1] = 1;
  TestTournament().tieBreaks[2] = 4;
  EXPECT_EQ(SortByStandings(TestTournament(), TestPlayers(), 6),
            (std::vector<int>{4, 2, 5, 1, 6, 3}));
  TestTournament().tieBreaks[1] = 9;
  TestTournament().tieBreaks[2] = 0;
  EXPECT_EQ(SortByStandings(TestTournament(), TestPlayers(), 6),
            (std::vector<int>{4, 2, 1, 5, 6, 3}));
}

// Full-point bye, forfeit, absence, half-point bye and a half point without tie-break.
TEST_F(StandingsTest, SwissWithUnplayedRounds) {
  RegisterPlayers({2200, 2100, 2000, 1900, 1800, 1700});
  TestTournament().draw = 0.5;
  Tournament& t = TestTournament();
  // Round 1: 1-2 1-0, 3-4 draw, 5 has the bye, 6 is absent.
  StoreRound(1, {{1, 2, 1}, {3, 4, 5}, {5, 0, 3}});
  // The absent player gets a colour by hand; applying the round clears it, as checked below.
  TestPlayers()[6].status = Availability::Absent;
  t.SetColor(6, 1, 1);
  ApplyRoundResults(t, TestPlayers(), 1);
  // Round 2: 1 wins by forfeit against 3, 2-6 1-0, 4-5 0-1.
  TestPlayers()[6].status = Availability::Available;
  StoreRound(2, {{1, 3, 3}, {2, 6, 1}, {4, 5, 0}});
  ApplyRoundResults(t, TestPlayers(), 2);
  // Round 3: 5-1 draw, 4-2 1-0, 6 takes a half-point bye, 3 is absent.
  TestPlayers()[6].status = Availability::HalfPointBye;
  TestPlayers()[3].status = Availability::Absent;
  StoreRound(3, {{5, 1, 5}, {4, 2, 1}});
  // The half-point bye is on no board, so its result is written into the player's row by hand.
  t.SetResult(6, 3, 6);
  ApplyRoundResults(t, TestPlayers(), 3);
  // Round 4: 1-4 set by hand to a half point without tie-break each, 2-3 0-1, 5-6 draw.
  TestPlayers()[6].status = Availability::Available;
  TestPlayers()[3].status = Availability::Available;
  StoreRound(4, {{1, 4, 8}, {2, 3, 0}, {5, 6, 5}});
  // With a result other than 1 or 0, SetGame gives both sides the same digit, 8.
  SetGame(4, 1, 4, 8);
  ApplyRoundResults(t, TestPlayers(), 4);
  t.currentRound = 4;
  UpdateStandings(t, TestPlayers());

  EXPECT_EQ(t.Color(6, 1), 0);
  // Applying round 1 gives the bye board's empty side, id 0, the digit 4.
  EXPECT_EQ(t.Result(0, 1), 4);
  // averageRatingOpp counts an unplayed round at the player's own rating, while aroPlayed counts
  // played games only. Player 5 has 1900, 2200 and 1700 played, for 1933.33; adding his own 1800
  // for the bye gives 1900. Player 1 counts his forfeit and round 4 at his own 2200, for 2075.
  ExpectStandings({
      {1, 3.0f, 8.0f, 1, 1, 6.0f, 6.0f, 3.5f, 3.5f, 1950, 2075},
      {2, 1.0f, 3.0f, 1, 2, 8.5f, 7.0f, 4.5f, 1.5f, 1950, 1950},
      {3, 1.5f, 3.0f, 1, 1, 8.0f, 7.0f, 4.5f, 4.5f, 2000, 2000},
      {4, 2.0f, 4.0f, 1, 2, 6.0f, 6.0f, 3.5f, 2.25f, 1966.67f, 1950},
      {5, 3.0f, 8.5f, 1, 1, 8.5f, 7.0f, 4.5f, 5.25f, 1933.33f, 1900},
      {6, 1.0f, 1.5f, 0, 2, 6.5f, 5.5f, 3.0f, 2.75f, 1950, 1825},
  });
}

TEST_F(StandingsTest, OddSingleRoundRobin) {
  // Three players, so each round one board is the dummy game, with id 0 and digit 8.
  TestTournament().SetPairingSystem(PairingSystem::SingleRoundRobin);
  RegisterPlayers({2000, 1900, 1800});
  TestTournament().draw = 0.5;
  StoreRound(1, {{1, 2, 1}, {3, 0, 8}});
  StoreRound(2, {{2, 3, 3}, {1, 0, 8}});
  StoreRound(3, {{3, 1, 5}, {2, 0, 8}});
  for (int r = 1; r <= 3; ++r) ApplyRoundResults(TestTournament(), TestPlayers(), r);
  TestTournament().currentRound = 3;
  // Values left from elsewhere must not survive the update.
  for (int id = 1; id <= 3; ++id) TestPlayers()[id].mostWins = TestPlayers()[id].cumulative = 99;
  UpdateStandings(TestTournament(), TestPlayers());
  // With two real opponents, the median Buchholz drops both the highest and the lowest and leaves
  // 0. Player 1's played games average 1850, but with his own 2000 for the dummy round the average
  // is 1900.
  ExpectStandings({
      {1, 1.5f, 2.5f, 1, 1, 1.5f, 1.0f, 0.0f, 1.0f, 1850, 1900},
      {2, 1.0f, 1.0f, 0, 1, 2.0f, 1.5f, 0.0f, 0.25f, 2000, 1933.33f},
      {3, 0.5f, 0.5f, 0, 1, 2.5f, 1.5f, 0.0f, 1.25f, 2000, 1866.67f},
  });
}

TEST_F(StandingsTest, DoubleRoundRobin) {
  TestTournament().SetPairingSystem(PairingSystem::DoubleRoundRobin);
  RegisterPlayers({2000, 1900, 1800});
  TestTournament().draw = 0.5;
  StoreRound(1, {{1, 2, 1}, {3, 0, 8}});
  StoreRound(2, {{2, 3, 3}, {1, 0, 8}});
  StoreRound(3, {{3, 1, 5}, {2, 0, 8}});
  StoreRound(4, {{2, 1, 1}, {0, 3, 8}});
  StoreRound(5, {{3, 2, 5}, {0, 1, 8}});
  StoreRound(6, {{1, 3, 1}, {0, 2, 8}});
  for (int r = 1; r <= 6; ++r) ApplyRoundResults(TestTournament(), TestPlayers(), r);
  TestTournament().currentRound = 6;
  UpdateStandings(TestTournament(), TestPlayers());
  // A player seated as black opposite 0 on a dummy board in the second cycle ends with 5 in his
  // row for that round.
  EXPECT_EQ(TestTournament().Result(3, 4), 5);
  EXPECT_EQ(TestTournament().Result(1, 5), 5);
  EXPECT_EQ(TestTournament().Result(2, 6), 5);
  ExpectStandings({
      {1, 2.5f, 6.5f, 2, 2, 7.0f, 5.5f, 3.5f, 4.25f, 1850, 1900},
      {2, 2.5f, 5.5f, 1, 2, 8.5f, 7.0f, 4.5f, 4.25f, 1933.33f, 1916.67f},
      {3, 1.0f, 2.5f, 0, 2, 8.5f, 7.0f, 4.5f, 3.0f, 1966.67f, 1883.33f},
  });
  // Players 1 and 2 both have 2.5; under these tie-breaks 2 comes first.
  TestTournament().tieBreaks.fill(0);
  TestTournament().tieBreaks[1] = 4;
  TestTournament().tieBreaks[2] = 2;
  EXPECT_EQ(SortByStandings(TestTournament(), TestPlayers(), 3), (std::vector<int>{2, 1, 3}));
}

// A round paired but waiting for its results never counts, whoever asks.
TEST_F(StandingsTest, OnlyAppliedRoundsCount) {
  RegisterPlayers({2000, 1800});
  TestPlayers()[1].kcoeff = 20;
  StoreRound(1, {{1, 2, 1}});
  ApplyRoundResults(TestTournament(), TestPlayers(), 1);
  // Round 2 paired: the pairing has written opponents and colours, no result yet.
  StoreRound(2, {{2, 1, 9}});
  // Writes opponents and colours as the pairing does; its results are then overwritten by the next
  // line, so neither side holds a point for round 2.
  SetGame(2, 2, 1, 0);
  TestTournament().SetResult(1, 2, 0);
  TestTournament().currentRound = 2;
  TestTournament().STATUS_ROUND = 1;
  // STATUS_ROUND 1 keeps the current round out, so only round 1 counts.
  EXPECT_EQ(AppliedRounds(TestTournament()), 1);
  UpdateStandings(TestTournament(), TestPlayers());
  EXPECT_FLOAT_EQ(TestPlayers()[1].cumulative, 1.0f);
  // Player 1's black in the waiting round is not counted.
  EXPECT_FLOAT_EQ(TestPlayers()[1].mostBlacks, 0.0f);
  // Expected 0.76 (difference 200), counted 0.8: (1 - 0.8) x 20.
  EXPECT_FLOAT_EQ(TestPlayers()[1].RatingChange, 4.0f);
  // One win against 1800: 1800 + 800.
  EXPECT_EQ(PerformanceRating(TestTournament(), TestPlayers(), 1), 2600);
}

// The update stores the performance that "tblscore.txt" and "index.html" print:
// against pairing ratings, or the average game grade with national grades.
TEST_F(StandingsTest, UpdateStoresThePerformanceTheStandingsPrint) {
  RegisterPlayers({2000, 1800});
  TestPlayers()[1].rtgnat = 150;
  TestPlayers()[2].rtgnat = 120;
  TestTournament().tournamentFolder = TempFolder();
  // The first two tie-break places hold 0 and 2, the rest zero.
  TestTournament().tieBreaks = {0, 2};
  SetGame(1, 1, 2, 1);
  TestTournament().currentRound = 1;
  struct Case {
    bool grades;
    float winner, loser;
    const char* winnerLine;
  };
  const Case cases[] = {
      // 1800 + 800 and 2000 - 800.
      {false, 2600, 1200, "  1  1.0   1  -- Player 1             | 2000 2600 --- | "},
      // A win against 120 is worth 170; a loss against 150 gives 100.
      {true, 170, 100, "  1  1.0   1  -- Player 1             | 2000  170 --- | "},
  };
  // The same tournament is updated twice, without and with grades; each update rewrites
  // tblscore.txt in the tournament folder.
  for (const Case& c : cases) {
    TestTournament().isNationalGrades = c.grades;
    UpdateStandings(TestTournament(), TestPlayers());
    EXPECT_FLOAT_EQ(TestPlayers()[1].PerformanceRating, c.winner);
    EXPECT_FLOAT_EQ(TestPlayers()[2].PerformanceRating, c.loser);
    const std::string text = ReadFileText(TempFolder() + "tblscore.txt");
    EXPECT_NE(text.find(c.winnerLine), std::string::npos) << text;
  }
}

TEST_F(StandingsTest, NoRoundsGivesZeroEverywhere) {
  RegisterPlayers({2000, 1800});
  // Stale values that the update must replace.
  for (int id = 1; id <= 2; ++id) TestPlayers()[id].buchholzTotal = TestPlayers()[id].score = 7;
  UpdateStandings(TestTournament(), TestPlayers());
  for (int id = 1; id <= 2; ++id) {
    EXPECT_FLOAT_EQ(TestPlayers()[id].score, 0);
    EXPECT_FLOAT_EQ(TestPlayers()[id].buchholzTotal, 0);
    EXPECT_FLOAT_EQ(TestPlayers()[id].buchholzCut1, 0);
    EXPECT_FLOAT_EQ(TestPlayers()[id].buchholzMedian, 0);
    EXPECT_FLOAT_EQ(TestPlayers()[id].averageRatingOpp, 0);
  }
}

TEST_F(StandingsTest, OneBuchholzContributionLeavesNothingAfterTheCuts) {
  RegisterPlayers({2000, 1900, 1800, 1700, 1600});
  TestTournament().draw = 0.5;
  // Player 1 plays once: one contribution, nothing to cut.
  SetGame(1, 1, 2, 1);
  TestTournament().currentRound = 1;
  UpdateStandings(TestTournament(), TestPlayers());
  EXPECT_FLOAT_EQ(TestPlayers()[1].buchholzTotal, 0.0f);
  // Player 2's only contribution is player 1's 1.0; both the cut and the median drop it.
  EXPECT_FLOAT_EQ(TestPlayers()[2].buchholzTotal, 1.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[2].buchholzCut1, 0.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[2].buchholzMedian, 0.0f);
}

TEST_F(StandingsTest, EcfGameGrade) {
  struct Case {
    int own, opponent, result, expected;
  };
  // A win gives the opponent's grade plus 50 (120 + 50 = 170) and a loss the grade minus 50. An
  // opponent more than 40 from one's own grade counts at that limit, so 100 becomes 110 and gives
  // 160, and 200 becomes 190 and gives 140. A draw gives the opponent's grade, and digit 4 gives
  // the same 160 here.
  const Case cases[] = {{150, 120, 1, 170},
                        {150, 100, 1, 160},
                        {150, 200, 0, 140},
                        {150, 160, 2, 160},
                        {150, 160, 4, 160},
                        // Grades at the ends of int: no overflow.
                        {INT_MIN, 0, 0, INT_MIN},
                        {INT_MAX, INT_MAX, 1, INT_MAX}};
  for (const auto& c : cases) EXPECT_EQ(EcfGameGrade(c.own, c.opponent, c.result), c.expected);
}
