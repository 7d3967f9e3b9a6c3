// The rating arithmetic: tables, expected scores, rating changes, estimates,
// performances and norms.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <set>

#include "commands/standingsupdate.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"
#include "results/ratingtables.h"
#include "results/resultstesthelpers.h"
#include "results/tournamentratings.h"
#include "results/tournamentstandings.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

using RatingsTest = NorvTest;

// Player 1 meets player k + 1 in round k; `results` are player 1's, one a round.
void PlayerOneMeetsEveryone(std::initializer_list<int> results) {
  int round = 0;
  for (int result : results) {
    ++round;
    SetGame(round, 1, round + 1, result);
  }
  TestTournament().currentRound = round;
}

}  // namespace

TEST(FideTables, Invariants) {
  std::set<double> steps;
  for (int d = 0; d < kFideExpectedScoreEntries; ++d) {
    steps.insert(FideExpectedScoreTable[d]);
    if (d > 0) {
      EXPECT_GE(FideExpectedScoreTable[d], FideExpectedScoreTable[d - 1]) << d;
    }
  }
  EXPECT_EQ(steps.size(), 51u) << "every step from 0.50 to 1.00 is there";
  EXPECT_DOUBLE_EQ(FideExpectedScoreTable[0], 0.50);
  EXPECT_DOUBLE_EQ(FideExpectedScoreTable[3], 0.50);
  EXPECT_DOUBLE_EQ(FideExpectedScoreTable[4], 0.51);
  EXPECT_DOUBLE_EQ(FideExpectedScoreTable[350], 0.89);
  EXPECT_DOUBLE_EQ(FideExpectedScoreTable[392], 0.92);
  EXPECT_DOUBLE_EQ(FideExpectedScoreTable[400], 0.92);
  EXPECT_DOUBLE_EQ(FideExpectedScoreTable[735], 0.99);
  EXPECT_DOUBLE_EQ(FideExpectedScoreTable[736], 1.00);

  EXPECT_EQ(FideDpTable[0], -800);
  EXPECT_EQ(FideDpTable[50], 0);
  EXPECT_EQ(FideDpTable[100], 800);
  for (int p = 0; p <= 100; ++p) {
    EXPECT_EQ(FideDpTable[100 - p], -FideDpTable[p]) << p;
    if (p > 0) {
      EXPECT_GT(FideDpTable[p], FideDpTable[p - 1]) << p;
    }
  }
  // The two tables are the two directions of one relation.
  for (int p = 1; p <= 99; ++p) {
    const int dp = FideDpTable[p];
    const double expected =
        dp >= 0 ? FideExpectedScoreTable[dp] : 1.0 - FideExpectedScoreTable[-dp];
    EXPECT_NEAR(expected, p / 100.0, 1e-9) << p;
  }
  EXPECT_EQ(NormLimits[static_cast<int>(NormType::GM)], 2600);
  EXPECT_EQ(NormLimits[static_cast<int>(NormType::WIM)], 2250);
  EXPECT_EQ(NormRatingFloors[static_cast<int>(NormType::IM)], 2050);
  EXPECT_EQ(NormRatingFloors[static_cast<int>(NormType::WGM)], 2000);
}

TEST_F(RatingsTest, ExpectedScoresCapTheDifference) {
  struct Case {
    int own, other;
    bool fide;
    double difference, expected;
  };
  const Case cases[] = {
      {2000, 2000, false, 0, 0.50},
      {2000, 1951, false, 49, 0.57},
      {2351, 2000, false, 350, 0.89},
      {2000, 2351, false, 350, 0.11},
      {2500, 2000, false, 350, 0.89},
      {2400, 2000, true, 400, 0.92},
      {2000, 2392, true, 392, 0.08},
      {2600, 2000, true, 400, 0.92},
      // Ratings that never enter the program any more must not overflow the difference.
      {INT_MIN, 2000, false, 350, 0.11},
      {INT_MAX, INT_MIN, false, 350, 0.89},
      {INT_MIN, INT_MAX, true, 400, 0.08},
  };
  for (const auto& c : cases) {
    ResetTestSession();
    RegisterPlayers({c.own, c.other, 1000});
    SetGame(1, 1, 2, 1);
    SetGame(2, 1, 3, 3);  // a forfeit keeps no played game
    for (int id = 1; id <= 3; ++id)
      TestTournament().unratedEstimates[id] = TestPlayers()[id].pairingRating;
    ExpectedScoreTable entries{};
    if (c.fide)
      ExpectedScoresFide(TestTournament(), 1, entries, 3);
    else
      ExpectedScores(TestTournament(), TestPlayers(), 1, entries, 3);
    EXPECT_DOUBLE_EQ(entries[1].difference, c.difference) << c.own << " v " << c.other;
    EXPECT_NEAR(entries[1].expected, c.expected, 1e-9) << c.own << " v " << c.other;
    EXPECT_EQ(entries[2].difference, 0);
    EXPECT_EQ(entries[2].expected, 0);
    EXPECT_EQ(entries[3].expected, 0) << "no opponent";
  }
}

TEST_F(RatingsTest, RatingChangeRoundsTheExpectedTotalItsOwnWay) {
  struct Case {
    int opponentA, opponentB, k;
    std::initializer_list<int> results;
    float change;
  };
  const Case cases[] = {
      // 0.56 + 0.89 = 1.45 counts 1.4: (2 - 1.4) x 10.
      {1960, 1600, 10, {1, 1}, 6.0f},
      // 0.57 + 0.89 = 1.46 counts 1.5.
      {1953, 1600, 10, {1, 1}, 5.0f},
      {1960, 1600, 0, {1, 1}, 0.0f},
      // 0.56 + 0.89 counted 1.4; one draw: (0.5 - 1.4) x 10 = -9.
      {1960, 1600, 10, {2, 0}, -9.0f},
      // Forfeits are no games.
      {1960, 1600, 10, {3, 4}, 0.0f},
  };
  for (const auto& c : cases) {
    ResetTestSession();
    RegisterPlayers({2000, c.opponentA, c.opponentB});
    TestPlayers()[1].kcoeff = c.k;
    PlayerOneMeetsEveryone(c.results);
    ComputeRatingChanges(TestTournament(), TestPlayers(), 3);
    EXPECT_FLOAT_EQ(TestPlayers()[1].RatingChange, c.change) << c.opponentA << " K " << c.k;
  }
  // 2400 against 2300 (0.64), 2050 (0.89 at the cap) and 2500 (0.36): 1.89 counts 1.9.
  ResetTestSession();
  RegisterPlayers({2400, 2300, 2050, 2500});
  TestPlayers()[1].kcoeff = 20;
  PlayerOneMeetsEveryone({1, 2, 0});
  ComputeRatingChanges(TestTournament(), TestPlayers(), 4);
  EXPECT_FLOAT_EQ(TestPlayers()[1].RatingChange, -8.0f);
}

TEST_F(RatingsTest, EstimatesForUnratedPlayers) {
  struct Case {
    std::initializer_list<int> opponents;  // FIDE ratings, 0 none
    std::initializer_list<int> results;
    int estimate;
  };
  const Case cases[] = {
      {{2000, 2000, 2000, 2001}, {1, 1, 1, 0}, 2030},  // average 2000.25 + 15 x 2
      {{2000, 2000, 2000, 2001}, {1, 1, 0, 0}, 2000},
      {{2000, 2000, 2000, 2001}, {1, 0, 0, 0}, 1807},  // 2000.25 - 193
      {{2000, 2000, 2000}, {0, 0, 0}, 0},
      {{2000, 0, 2000, 0}, {1, 1, 1, 1}, 0},  // two rated opponents only
      {{2000, 2000, 2000}, {1, 2, 2}, 2015},  // 2 of 3: one half point above 50 %
  };
  for (const auto& c : cases) {
    ResetTestSession();
    std::vector<int> ratings{0};
    ratings.insert(ratings.end(), c.opponents.begin(), c.opponents.end());
    int id = 0;
    for (int r : ratings) TestPlayers()[++id].rtgfide = r;
    TestTournament().numplayers = id;
    PlayerOneMeetsEveryone(c.results);
    EstimateUnratedRatings(TestTournament(), TestPlayers());
    EXPECT_EQ(TestTournament().unratedEstimates[1], c.estimate)
        << testing::PrintToString(c.results);
    EXPECT_EQ(TestTournament().unratedEstimates[2], *c.opponents.begin())
        << "a rated player keeps his";
  }
}

TEST_F(RatingsTest, PerformanceRating) {
  RegisterPlayers({2500, 2380, 2380, 2380, 2380, 2380, 2380, 2380, 2380, 2380});
  PlayerOneMeetsEveryone({1, 1, 1, 1, 1, 2, 2, 2, 2});  // 7 of 9
  EXPECT_EQ(PerformanceRating(TestTournament(), TestPlayers(), 1), 2600);
  EXPECT_EQ(PerformanceRating(TestTournament(), TestPlayers(), 5), 1700) << "one loss against 2500";
  EXPECT_EQ(PerformanceRating(TestTournament(), TestPlayers(), 11), 0) << "no games";
  ResetTestSession();
  RegisterPlayers({2000, 1800, 9500});
  PlayerOneMeetsEveryone({0, 4});
  EXPECT_EQ(PerformanceRating(TestTournament(), TestPlayers(), 1), 0) << "exactly 1000 shows as 0";
  EXPECT_EQ(PerformanceRating(TestTournament(), TestPlayers(), 2), 2800);
  TestTournament().SetResult(3, 2, 1);
  TestTournament().SetOpponent(3, 2, 1);
  EXPECT_EQ(PerformanceRating(TestTournament(), TestPlayers(), 3), 2800);
  TestPlayers()[1].pairingRating = 9500;
  EXPECT_EQ(PerformanceRating(TestTournament(), TestPlayers(), 2), 9999);
  // A file may hold ratings at the ends of int: no overflow, the same caps.
  TestPlayers()[1].pairingRating = INT_MAX - 1;
  EXPECT_EQ(PerformanceRating(TestTournament(), TestPlayers(), 2), 9999);
}

TEST_F(RatingsTest, NormPerformance) {
  const int gm = static_cast<int>(NormType::GM);
  RegisterPlayers({2500, 2380, 2380, 2380, 2380, 2380, 2380, 2380, 2380, 2380});
  PlayerOneMeetsEveryone({1, 1, 1, 1, 1, 2, 2, 2, 2});
  RoundInts ratings{};
  EXPECT_EQ(NormPerformance(TestTournament(), TestPlayers(), 1, gm, ratings), 2600);
  EXPECT_EQ(ratings[0], 2600);
  EXPECT_EQ(ratings[9], 2380);
  EXPECT_EQ(NormPerformance(TestTournament(), TestPlayers(), 1, 4, ratings), 0);
  EXPECT_EQ(NormPerformance(TestTournament(), TestPlayers(), 1, -1, ratings), 0);

  // Two opponents below the GM floor: only the first is counted at the floor.
  // (2200 + 2100 + 7 x 2400) / 9 = 2344.44; 6 of 9 gives dp[67] = 125.
  ResetTestSession();
  RegisterPlayers({2450, 2100, 2400, 2400, 2400, 2100, 2400, 2400, 2400, 2400});
  PlayerOneMeetsEveryone({1, 1, 1, 1, 1, 1, 0, 0, 0});
  ratings.fill(-1);
  EXPECT_EQ(NormPerformance(TestTournament(), TestPlayers(), 1, gm, ratings), 2469);
  EXPECT_EQ(ratings[1], 2200);
  EXPECT_EQ(ratings[5], 2100);
  EXPECT_EQ(ratings[2], 2400);
  EXPECT_EQ(ratings[10], -1) << "rounds without a game are left alone";

  // Unrated opponents: the first counts at the floor, the next at 1200; an unrated
  // player qualifies with three rated opponents.
  // (2200 + 1200 + 7 x 2400) / 9 = 2244.44, + 125.
  TestPlayers()[2].rtgfide = 0;
  TestPlayers()[6].rtgfide = 0;
  TestPlayers()[1].rtgfide = 0;
  EXPECT_EQ(NormPerformance(TestTournament(), TestPlayers(), 1, gm, ratings), 2369);
  EXPECT_EQ(ratings[1], 2200);
  EXPECT_EQ(ratings[5], 1200);

  // An unrated player with two rated opponents does not qualify.
  for (int id = 5; id <= 10; ++id) TestPlayers()[id].rtgfide = 0;
  EXPECT_EQ(NormPerformance(TestTournament(), TestPlayers(), 1, gm, ratings), 0);
  EXPECT_EQ(ratings[0], 0);
}

TEST_F(RatingsTest, AFileWithRatingsBeyondFourDigitsOpensAndItsStandingsAreComputed) {
  std::string text = ReadFileText(FixturePath("swiss7-round2.nrv"));
  const std::string alfa = "  800001; 2150;    1001; 2100;";
  text.replace(text.find(alfa), alfa.size(), "  800001;-2147483648;    1001;99999999999;");
  const std::string path = TempFolder() + "ratings.nrv";
  {
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done);
  EXPECT_EQ(TestPlayers()[1].rtgfide, 0);
  EXPECT_EQ(TestPlayers()[1].rtgnat, 9999);
  EXPECT_EQ(TestPlayers()[1].pairingRating, 9999);
  UpdateStandings(TestTournament(), TestPlayers());
  // Wins against 1800 and 1620, both 350 below at most: We = 0.89 + 0.89 = 1.78,
  // counted 1.8; (2 - 1.8) x K 20 = 4.
  EXPECT_FLOAT_EQ(TestPlayers()[1].RatingChange, 4.0f);
  // Delta lost to it: We 0.11, counted 0.1; (0 - 0.1) x K 40 = -4.
  EXPECT_FLOAT_EQ(TestPlayers()[4].RatingChange, -4.0f);
}

// A K beyond what the form takes, edited into a file, is read as its nearest
// bound: the file opens and the rating change stays that of a K the form takes.
TEST_F(RatingsTest, AKBeyondZeroToHundredInAFileIsReadAsItsBound) {
  struct Case {
    const char* k;
    int read;
  };
  const Case cases[] = {{"40", 40},           {"100", 100}, {"101", 100},      {"2147483647", 100},
                        {"99999999999", 100}, {"-5", 0},    {"-2147483648", 0}};
  const std::string fixture = ReadFileText(FixturePath("swiss7-round2.nrv"));
  const std::string alfa = "    1001; 2100;20; 1";
  for (const Case& c : cases) {
    std::string text = fixture;
    text.replace(text.find(alfa), alfa.size(), std::string("    1001; 2100;") + c.k + "; 1");
    const std::string path = TempFolder() + "k.nrv";
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done) << c.k;
    EXPECT_EQ(TestPlayers()[1].kcoeff, c.read) << c.k;
    UpdateStandings(TestTournament(), TestPlayers());
    // Wins against 1800 (300 below: 0.85) and 1620 (480, counted 350: 0.89):
    // We = 1.74, counted 1.7; (2 - 1.7) x K.
    EXPECT_FLOAT_EQ(TestPlayers()[1].RatingChange, static_cast<float>(c.read * 3 / 10)) << c.k;
  }
}

TEST(FidePerformanceFormula, AverageNotRounded) {
  // 2000.25 + dp[75] = 2193.25.
  EXPECT_EQ(FidePerformance(8001, 3, 4), 2193);
  EXPECT_EQ(FidePerformance(8001, 3, 0), 0);
}

TEST(NormScoreRequired, NineGamesOfTheGrandmasterNorm) {
  // The smallest half-point score whose rounded percentage has the dp the norm
  // needs over the opponents' average (2600 for a GM norm).
  struct Case {
    int average;
    double required;
  };
  const Case cases[] = {
      {2380, 7},   {2379, 7.5}, {2434, 6.5}, {2433, 7}, {2475, 6},
      {2474, 6.5}, {2520, 5.5}, {2519, 6},   {2390, 7}, {2515, 6},  // 5.5 of 9 is 61 %: dp 80 < 85
  };
  for (const Case& c : cases)
    EXPECT_EQ(NormScoreRequired(2600 - c.average, 9), c.required) << c.average;
  EXPECT_EQ(NormScoreRequired(360, 9), 8.5) << "8 of 9 is 89 %: dp 351";
  EXPECT_EQ(NormScoreRequired(801, 9), 9) << "out of reach: every game";
  EXPECT_EQ(NormScoreRequired(-900, 9), 0);
  EXPECT_EQ(NormScoreRequired(100, 0), 0) << "no games";
}

TEST(RatingChangeOfATotal, SecondDecimalFiveGoesDown) {
  EXPECT_DOUBLE_EQ(RoundExpectedTotal(4.45), 4.4);
  EXPECT_DOUBLE_EQ(RoundExpectedTotal(4.46), 4.5);
  EXPECT_EQ(RatingChangeOf(0, 0.5, 20), -10);
  EXPECT_EQ(RatingChangeOf(5, 4.45, 10), 6);
  EXPECT_EQ(RatingChangeOf(5, 4.46, 10), 5);
  EXPECT_EQ(RatingChangeOf(1, 0.2, 0), 0);
}

// No K can overflow the change: one outside 0..100 counts as its nearest bound.
TEST(RatingChangeOfATotal, KIsHeldWithinZeroToHundred) {
  struct Case {
    double points, expected;
    int k, change;
  };
  const Case cases[] = {
      {1, 0.5, 100, 50},  {1, 0.5, 101, 50}, {3, 0, INT_MAX, 300}, {0, 3, INT_MAX, -300},
      {3, 0, INT_MIN, 0}, {1, 0.5, -20, 0},  {25, 0, 100, 2500},   {0, 25, INT_MAX, -2500},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RatingChangeOf(c.points, c.expected, c.k), c.change) << c.points << " " << c.k;
}
