// The Lim group solver: the order in which a row tries the others, where each
// step starts, the colour preference, leftovers and the dead-end limit.
#include "pairing/engines/limgroupsolver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

using Pairs = std::vector<PlayerPair>;

class LimGroupSolverTest : public NorvTest {
 protected:
  // Rows 1..n hold the ids 101..100+n, all with `score`, due colour `due`, flexible.
  std::vector<int> Group(int n, float score, int due) {
    MakeSwiss(PairingSystem::SwissLim, 5, std::vector<int>(100 + n, 1500));
    std::vector<int> ids(1, 0);
    for (int r = 1; r <= n; ++r) {
      PairingRow& p = TestFields()[100 + r];
      p.score = score;
      p.dueColour = static_cast<DueColour>(due);
      p.colourFlexible = 1;
      p.group = 1;
      ids.push_back(100 + r);
    }
    return ids;
  }
  int Solve(const std::vector<int>& ids, int target, float groupScore, float median) {
    return solver.PairGroup(static_cast<int>(ids.size()) - 1, target, ids, pairs, leftovers, 3,
                            groupScore, median, trace);
  }
  // Traced, as with the verbose option on.
  LimGroupSolver solver{TestContext(), true};
  Pairs pairs;
  std::vector<int> leftovers;
  std::string trace;
};

TEST_F(LimGroupSolverTest, HalfSwapOrderForEveryGroupSize) {
  struct Case {
    int c;
    std::vector<int> above, below;
  };
  // At or above the median: the other half first, its lower part ascending, then
  // the own half from the bottom up; below: the own upper half from the bottom up.
  const Case cases[] = {
      {1, {1}, {1}},
      {2, {2, 1}, {1, 2}},
      {3, {2, 1, 3}, {1, 2, 3}},
      {4, {3, 4, 2, 1}, {2, 1, 3, 4}},
      {5, {3, 4, 5, 2, 1}, {2, 1, 3, 4, 5}},
      {6, {4, 5, 6, 3, 2, 1}, {3, 2, 1, 4, 5, 6}},
      {7, {4, 5, 6, 7, 2, 3, 1}, {3, 2, 1, 4, 5, 6, 7}},
      {8, {5, 6, 7, 8, 4, 3, 2, 1}, {4, 3, 2, 1, 5, 6, 7, 8}},
      {9, {5, 6, 7, 8, 9, 4, 3, 2, 1}, {4, 3, 2, 1, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    const std::vector<int> above = LimGroupSolver::HalfSwapOrder(c.c, true);
    const std::vector<int> below = LimGroupSolver::HalfSwapOrder(c.c, false);
    EXPECT_EQ(std::vector<int>(above.begin() + 1, above.end()), c.above) << "c = " << c.c;
    EXPECT_EQ(std::vector<int>(below.begin() + 1, below.end()), c.below) << "c = " << c.c;
  }
}

TEST_F(LimGroupSolverTest, PlainGroupPairsAcrossTheHalves) {
  struct Case {
    float median;
    Pairs expected;
  };
  const Case cases[] = {
      // At the median: from the top, row 1 with row 5, row 2 with row 6...
      {1.0f, {{}, {101, 105}, {102, 106}, {103, 107}, {104, 108}}},
      // Below it: from the bottom, row 8 with row 4, row 7 with row 3...
      {1.5f, {{}, {108, 104}, {107, 103}, {106, 102}, {105, 101}}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    const std::vector<int> ids = Group(8, 1.0f, 1);
    EXPECT_EQ(Solve(ids, 4, 1.0f, c.median), 4);
    EXPECT_EQ(pairs, c.expected);
    EXPECT_EQ(leftovers, std::vector<int>{0});
  }
}

TEST_F(LimGroupSolverTest, FloatersStartAndTryTheirNeighboursFirst) {
  // A downfloater on top of a group at the median, an upfloater at the bottom of
  // one below it: each is paired first, with the player next to it.
  std::vector<int> ids = Group(6, 1.0f, -1);
  TestFields()[101].score = 2.0f;
  EXPECT_EQ(Solve(ids, 1, 1.0f, 1.0f), 1);
  EXPECT_EQ(pairs, (Pairs{{}, {101, 102}}));
  EXPECT_EQ(trace.rfind(" pair 1 : (downfloater) 101 try opponent 102\n", 0), 0u) << trace;
  // Only the pair asked for was made: the rest are left over.
  EXPECT_EQ(leftovers, (std::vector<int>{4, 103, 104, 105, 106}));

  ids = Group(6, 1.0f, -1);
  TestFields()[106].score = 0.5f;
  EXPECT_EQ(Solve(ids, 3, 1.0f, 1.5f), 3);
  EXPECT_EQ(pairs[1], (PlayerPair{106, 105}));
  EXPECT_EQ(trace.rfind(" pair 1 : (upfloater) 106 try opponent 105\n", 0), 0u) << trace;
}

TEST_F(LimGroupSolverTest, OtherDueColourOfTheSameScoreIsTriedFirst) {
  struct Case {
    int rowDue;
    int due3;
    float score3;
    int due4;
    int partner;  // of row 1, whose natural order is 3, 4, 2
  };
  const Case cases[] = {
      {1, 1, 1.0f, 0, 104},   // another colour, same score: ahead of row 3
      {1, 1, 1.5f, 0, 103},   // a different score keeps its place
      {1, 1, 1.0f, -1, 104},  // no due colour counts as another colour
      {1, 0, 1.0f, 1, 103},   // the other colour is already first
      {-1, 1, 1.0f, 0, 103},  // a row without a due colour keeps the order
  };
  for (const Case& c : cases) {
    ResetTestSession();
    const std::vector<int> ids = Group(4, 1.0f, 1);
    TestFields()[101].dueColour = static_cast<DueColour>(c.rowDue);
    TestFields()[103].dueColour = static_cast<DueColour>(c.due3);
    TestFields()[103].score = c.score3;
    TestFields()[104].dueColour = static_cast<DueColour>(c.due4);
    EXPECT_EQ(Solve(ids, 2, 1.0f, 1.0f), 2);
    EXPECT_EQ(pairs[1], (PlayerPair{101, c.partner})) << c.rowDue << c.due3 << c.due4;
  }
}

TEST_F(LimGroupSolverTest, PlayersWhoMetAreBothLeftOver) {
  const std::vector<int> ids = Group(2, 1.0f, -1);
  TestTournament().SetOpponent(101, 1, 102);
  TestTournament().SetOpponent(102, 1, 101);
  EXPECT_EQ(Solve(ids, 1, 1.0f, 1.0f), 0);
  EXPECT_EQ(pairs.size(), 1u);
  EXPECT_EQ(leftovers, (std::vector<int>{2, 101, 102}));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(LimGroupSolverTest, BacktracksPastAForbiddenPair) {
  // Row 1 would take row 3 (c = 4 at the median: 3, 4, 2), but then rows 2 and
  // 4 have met: the search goes back and row 1 takes row 4.
  const std::vector<int> ids = Group(4, 1.0f, -1);
  TestTournament().SetOpponent(102, 1, 104);
  TestTournament().SetOpponent(104, 1, 102);
  EXPECT_EQ(Solve(ids, 2, 1.0f, 1.0f), 2);
  EXPECT_EQ(pairs, (Pairs{{}, {101, 104}, {102, 103}}));
  EXPECT_NE(trace.find("102 has no suitable opponent! restart... \n"), std::string::npos) << trace;
}

TEST_F(LimGroupSolverTest, ADeadEndSharingItsSumWithALiveBranchDoesNotHideIt) {
  // Rows 1..8 are the ids 1..8; only 1-5, 1-8, 2-4, 3-6, 3-7 and 5-7 may meet.
  // At the median row 1 takes 5, row 2 takes 4, row 3 tries 7 (6 and 8 left,
  // who may not meet) and 6 (7 and 8 left): dead ends. Then 1-8, 2-4 and 3-6,
  // whose sum of row products (8 + 8 + 18) is that of the dead end 1-5, 2-4,
  // 3-7 (5 + 8 + 21): the pairing is found all the same.
  MakeSwiss(PairingSystem::SwissLim, 25, std::vector<int>(8, 1500));
  const std::set<std::pair<int, int>> allowed = {{1, 5}, {1, 8}, {2, 4}, {3, 6}, {3, 7}, {5, 7}};
  for (int x = 1; x <= 8; ++x) {
    TestFields()[x].score = 1;
    TestFields()[x].dueColour = DueColour::None;
    for (int y = x + 1; y <= 8; ++y) {
      if (allowed.count({x, y})) continue;
      TestTournament().SetOpponent(x, y, y);  // one cell of the table for each pair
      TestTournament().SetOpponent(y, x, x);
    }
  }
  EXPECT_EQ(
      solver.PairGroup(8, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8}, pairs, leftovers, 25, 1.0f, 1.0f, trace),
      4);
  EXPECT_EQ(pairs, (Pairs{{}, {1, 8}, {2, 4}, {3, 6}, {5, 7}}));
  EXPECT_EQ(leftovers, std::vector<int>{0});
}

TEST_F(LimGroupSolverTest, DeadEndLimitStopsTheSearch) {
  // The last row may meet nobody: no complete pairing exists, every other row
  // pairs, and the search runs into its limit of dead ends.
  const std::vector<int> ids = Group(100, 1.0f, -1);
  TestFields()[200].group = 2;
  LimGroupSolver quiet(TestContext(), false);  // the verbose option off: no trace
  EXPECT_EQ(quiet.PairGroup(100, 50, ids, pairs, leftovers, 3, 1.0f, 1.0f, trace), -49);
  EXPECT_EQ(quiet.limitHit, 1);
  // The solver only reports the limit: the Lim engine tells the arbiter.
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(leftovers[0], 2);
  EXPECT_TRUE(trace.empty());
}

}  // namespace
