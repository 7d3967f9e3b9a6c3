// The backtracking pairer: the order in which it tries pairs, partial answers,
// the first-half pairing, the dead-end limit, and agreement with an exhaustive
// search on small lists.
#include "pairing/engines/backtrackpairer.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "pairing/engines/pairingorder.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

constexpr int kRound = 25;  // every earlier round can hold a forbidden pair

class BacktrackPairerTest : public NorvTest {
 protected:
  // Players 1..n, all flexible and without due colour: only Forbid keeps two apart.
  void Players(int n) {
    MakeSwiss(PairingSystem::SwissLim, 25, std::vector<int>(n, 1500));
    for (int i = 1; i <= n; ++i) TestFields()[i].dueColour = DueColour::None;
  }
  // x and y have met (round y for x, round x for y: one table cell per pair).
  static void Forbid(int x, int y) {
    TestTournament().SetOpponent(x, y, y);
    TestTournament().SetOpponent(y, x, x);
  }
  static void OnlyMeets(int x, const std::set<int>& allowed, int n) {
    for (int y = 1; y <= n; ++y)
      if (y != x && !allowed.count(y)) Forbid(x, y);
  }
  static std::vector<int> Ids(int n) {
    std::vector<int> ids(n + 1);
    for (int i = 0; i <= n; ++i) ids[i] = i;
    return ids;
  }
  static std::vector<std::pair<int, int>> AsPairs(const std::vector<PlayerPair>& p) {
    std::vector<std::pair<int, int>> out;
    for (size_t k = 1; k < p.size(); ++k) out.emplace_back(p[k].first, p[k].second);
    return out;
  }
};

TEST_F(BacktrackPairerTest, SmallHandCases) {
  struct Case {
    const char* what;
    int n, target;
    std::vector<std::pair<int, std::set<int>>> only;  // player, whom alone he may meet
    int result;
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> unpaired;  // count first
  };
  const Case cases[] = {
      {"two who may meet", 2, 1, {}, 1, {{1, 2}}, {0}},
      // 1-3 and 1-4 are dead ends (2 can meet nobody else), then 1-2 and 3-4.
      {"entry 2 meets only entry 1", 4, 2, {{2, {1}}}, 2, {{1, 2}, {3, 4}}, {0}},
      {"odd list: the last entry stays out uncounted", 5, 2, {}, 2, {{1, 3}, {2, 4}}, {0}},
      {"top half against bottom half", 6, 3, {}, 3, {{1, 4}, {2, 5}, {3, 6}}, {0}},
      {"a target below half stops early", 6, 1, {}, 1, {{1, 4}}, {4, 2, 3, 5, 6}},
      // 1 can meet nobody: his empty list leaves him out, the rest pair among themselves.
      {"a player who meets nobody", 4, 2, {{1, {}}}, 1, {{2, 3}}, {2, 1, 4}},
      // 1-5, 2-4, 3-7 is a dead end (6 and 8 may not meet) whose sum of entry
      // products, 5 + 8 + 21 = 34, is that of 1-8, 2-4, 3-6 (8 + 8 + 18): the
      // search must not skip 3-6 there, which leads to the only pairing.
      {"a dead end sharing its sum with a live branch",
       8,
       4,
       {{1, {5, 8}}, {2, {4}}, {3, {6, 7}}, {4, {2}}, {5, {1, 7}}, {6, {3}}, {7, {3, 5}}, {8, {1}}},
       4,
       {{1, 8}, {2, 4}, {3, 6}, {5, 7}},
       {0}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    Players(c.n);
    for (const auto& [x, allowed] : c.only) OnlyMeets(x, allowed, c.n);
    BacktrackPairer pairer(TestContext());
    std::vector<PlayerPair> pairs;
    std::vector<int> unpaired;
    EXPECT_EQ(pairer.PairGroup(c.n, c.target, Ids(c.n), pairs, unpaired, kRound), c.result)
        << c.what;
    EXPECT_EQ(AsPairs(pairs), c.pairs) << c.what;
    EXPECT_EQ(unpaired, c.unpaired) << c.what;
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(BacktrackPairerTest, PairFirstPairsOnlyTheFirstEntriesAcrossTheHalves) {
  struct Case {
    const char* what;
    int n, k;
    std::vector<std::pair<int, std::set<int>>> only;
    int result;
    std::vector<std::pair<int, int>> pairs;
  };
  const Case cases[] = {
      {"both want the same second-half entry", 4, 2, {{1, {3}}, {2, {3}}}, 0, {}},
      {"the second takes the other one", 4, 2, {{1, {3, 4}}, {2, {3}}}, 2, {{1, 4}, {2, 3}}},
      // Entries 1 and 2 are the carried players, 3 a filler; 4..6 the candidates.
      {"one of three", 6, 1, {{1, {6}}}, 1, {{1, 6}}},
      {"nobody for him", 6, 1, {{1, {2, 3}}}, 0, {}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    Players(c.n);
    for (const auto& [x, allowed] : c.only) OnlyMeets(x, allowed, c.n);
    BacktrackPairer pairer(TestContext());
    std::vector<PlayerPair> pairs;
    EXPECT_EQ(pairer.PairFirst(c.n, c.k, Ids(c.n), pairs, kRound), c.result) << c.what;
    EXPECT_EQ(AsPairs(pairs), c.pairs) << c.what;
  }
}

TEST_F(BacktrackPairerTest, TheDeadEndLimitGivesTheBestPartialAnswerAndShowsNothing) {
  // 60 players: 31 due White who may not change colour, 29 flexible. No complete
  // pairing; the first descent pairs the 29 flexible ones and stops at 29 pairs,
  // and the search runs into its dead-end limit long before it has tried all.
  const int n = 60;
  Players(n);
  for (int i = 1; i <= 31; ++i) {
    TestFields()[i].dueColour = DueColour::White;
    TestFields()[i].colourFlexible = 0;
  }
  BacktrackPairer pairer(TestContext());
  std::vector<PlayerPair> pairs;
  std::vector<int> unpaired;
  EXPECT_EQ(pairer.PairGroup(n, n / 2, Ids(n), pairs, unpaired, kRound), -29);
  EXPECT_EQ(pairer.limitHit, 1);
  EXPECT_EQ(unpaired[0], 2);
  ASSERT_EQ(pairs.size(), 30u);
  std::set<int> seen;
  for (size_t k = 1; k < pairs.size(); ++k) {
    EXPECT_TRUE(seen.insert(pairs[k].first).second);
    EXPECT_TRUE(seen.insert(pairs[k].second).second);
  }
  std::vector<PlayerPair> first;
  EXPECT_EQ(pairer.PairFirst(n, n / 2, Ids(n), first, kRound), 0);
  EXPECT_EQ(pairer.limitHit, 1);
  // The pairer only reports the limit: the engine that runs it tells the arbiter.
  EXPECT_TRUE(MessageTexts().empty());
  // A search within the limit clears the report: four of the flexible players.
  EXPECT_EQ(pairer.PairGroup(4, 2, {0, 32, 33, 34, 35}, pairs, unpaired, kRound), 2);
  EXPECT_EQ(pairer.limitHit, 0);
}

// With federations kept apart a search stuck for 2000 dead ends gives way to a
// maximum matching, and says so: the most pairs there are, and no limit reported.
TEST_F(BacktrackPairerTest, WithFederationsKeptApartAStuckSearchAnswersWithAMaximumMatching) {
  struct Case {
    const char* what;
    int inflexibleWhite;  // players 1.. due White who may not change colour
    int italians;         // players 1.. of ITA, the others each of a federation of his own
    int pairs;
    bool gaveWay;  // the search met 2000 dead ends (few sets of players paired leave fewer)
  };
  const Case cases[] = {
      {"31 of 60 must have White", 31, 0, 29, true},
      {"30 of 40 of one federation", 0, 30, 10, false},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    const int n = c.inflexibleWhite ? 60 : 40;
    Players(n);
    TestTournament().isAvoidSameFederation = 1;
    for (int i = 1; i <= n; ++i) {
      TestPlayers()[i].country = i <= c.italians ? "ITA" : "F" + std::to_string(i);
      if (i <= c.inflexibleWhite) {
        TestFields()[i].dueColour = DueColour::White;
        TestFields()[i].colourFlexible = 0;
      }
    }
    BacktrackPairer pairer(TestContext());
    std::vector<PlayerPair> pairs;
    std::vector<int> unpaired;
    EXPECT_EQ(pairer.PairGroup(n, n / 2, Ids(n), pairs, unpaired, kRound), c.pairs) << c.what;
    EXPECT_EQ(pairer.limitHit, 0) << c.what;
    EXPECT_EQ(pairer.GaveWayToMatching(), c.gaveWay) << c.what;
    EXPECT_EQ(unpaired[0], n - 2 * c.pairs) << c.what;
    ASSERT_EQ(static_cast<int>(pairs.size()), c.pairs + 1) << c.what;
    for (size_t k = 1; k < pairs.size(); ++k)
      EXPECT_TRUE(CanPair(TestContext(), pairs[k].first, pairs[k].second, kRound)) << c.what;
  }
}

// Does ids 1..n hold a perfect pairing (n even) under CanPair? Exhaustive.
bool PerfectPairingExists(int n, int round) {
  std::vector<int> memo(1 << n, -1);
  std::function<bool(int)> solve = [&](int mask) -> bool {
    if (mask == (1 << n) - 1) return true;
    int& m = memo[mask];
    if (m >= 0) return m;
    int i = 0;
    while (mask & (1 << i)) ++i;
    for (int j = i + 1; j < n; ++j)
      if (!(mask & (1 << j)) && CanPair(TestContext(), i + 1, j + 1, round) &&
          solve(mask | 1 << i | 1 << j)) {
        m = 1;
        return true;
      }
    m = 0;
    return false;
  };
  return solve(0);
}

TEST_F(BacktrackPairerTest, AgreesWithAnExhaustiveSearchUpToTenPlayers) {
  std::mt19937 rng(13);
  int complete = 0, incomplete = 0;
  for (int trial = 0; trial < 600; ++trial) {
    const int n = 2 + 2 * static_cast<int>(rng() % 5);  // 2..10
    ResetTestSession();
    Players(n);
    const int density = static_cast<int>(rng() % 60);  // percent of pairs forbidden
    for (int x = 1; x <= n; ++x)
      for (int y = x + 1; y <= n; ++y)
        if (static_cast<int>(rng() % 100) < density) Forbid(x, y);
    BacktrackPairer pairer(TestContext());
    std::vector<PlayerPair> pairs;
    std::vector<int> unpaired;
    const int found = pairer.PairGroup(n, n / 2, Ids(n), pairs, unpaired, kRound);
    const bool exists = PerfectPairingExists(n, kRound);
    EXPECT_EQ(found == n / 2, exists) << "trial " << trial;
    (exists ? complete : incomplete)++;
    // Whatever it answers is a pairing: allowed pairs, nobody twice, the rest listed.
    std::set<int> seen;
    for (size_t k = 1; k < pairs.size(); ++k) {
      EXPECT_EQ(CanPair(TestContext(), pairs[k].first, pairs[k].second, kRound), 1);
      EXPECT_TRUE(seen.insert(pairs[k].first).second);
      EXPECT_TRUE(seen.insert(pairs[k].second).second);
    }
    EXPECT_EQ(unpaired[0], n - 2 * found);
    for (int k = 1; k <= unpaired[0]; ++k) EXPECT_TRUE(seen.insert(unpaired[k]).second);
    EXPECT_EQ(static_cast<int>(seen.size()), n);
  }
  // Both kinds of list were met.
  EXPECT_GT(complete, 50);
  EXPECT_GT(incomplete, 50);
}

}  // namespace
