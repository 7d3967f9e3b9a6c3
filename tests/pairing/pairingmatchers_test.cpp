// The four matching steps on hand-worked examples.
#include "pairing/engines/pairingmatchers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "support/norvtest.h"
#include "support/testpairingfields.h"

using namespace norv;

namespace {

using Pairs = std::vector<PlayerPair>;

class PairingMatchersTest : public NorvTest {
 protected:
  static std::vector<int> Ids(int n) {
    std::vector<int> ids(n + 1);
    for (int i = 0; i <= n; ++i) ids[i] = i;
    return ids;
  }
  // Makes a and b opponents in round 1 (so they may not meet in round 2).
  static void Met(int a, int b) {
    TestTournament().SetOpponent(a, 1, b);
    TestTournament().SetOpponent(b, 1, a);
  }
};

TEST_F(PairingMatchersTest, FirstRoundPairsTopHalfAgainstBottomHalf) {
  Pairs pairs;
  EXPECT_EQ(MatchFirstRound(TestContext(), 6, Ids(6), pairs, 1), 3);
  EXPECT_EQ(pairs, (Pairs{{}, {1, 4}, {2, 5}, {3, 6}}));
}

TEST_F(PairingMatchersTest, FirstRoundAvoidsAForbiddenPairAndStillPairsEverybody) {
  Met(1, 4);
  Pairs pairs;
  ASSERT_EQ(MatchFirstRound(TestContext(), 6, Ids(6), pairs, 2), 3);
  // Sum of (j - i - 3)^2 is 2 for both, the least without 1-4.
  EXPECT_TRUE(pairs == (Pairs{{}, {1, 5}, {2, 4}, {3, 6}}) ||
              pairs == (Pairs{{}, {1, 3}, {2, 5}, {4, 6}}));
}

TEST_F(PairingMatchersTest, FirstRoundFailsWhenSomeoneCanMeetNobody) {
  TestFields()[3].group = 2;
  Pairs pairs;
  EXPECT_EQ(MatchFirstRound(TestContext(), 4, Ids(4), pairs, 1), 0);
}

TEST_F(PairingMatchersTest, FirstRoundPairsEverybodyWhereOnlyOnePairingIsComplete) {
  // Positions 1..4 with 1-3, 2-4 and 1-4 forbidden: only 1-2 with 3-4 is complete.
  Met(1, 3);
  Met(2, 4);
  TestTournament().SetOpponent(1, 2, 4);
  TestTournament().SetOpponent(4, 2, 1);
  Pairs pairs;
  EXPECT_EQ(MatchFirstRound(TestContext(), 4, Ids(4), pairs, 3), 2);
  EXPECT_EQ(pairs, (Pairs{{}, {1, 2}, {3, 4}}));
}

// A field larger than the nearest partners of a player reach is matched over
// them (and one complete pairing): 200 players, the natural opponent of each
// 100 places away.
TEST_F(PairingMatchersTest, FirstRoundOfALargeFieldPairsTopHalfAgainstBottomHalf) {
  struct Case {
    const char* what;
    int italians;    // players 1.. of one federation kept apart, the others of another
    bool alternate;  // the two federations every other player instead
    int pairs;
    int offset;  // |j - i - 100| of every pair i < j
  };
  const Case cases[] = {
      {"everybody may meet his natural opponent", 0, false, 100, 0},
      // Players of odd and even places apart: each pair one place off.
      {"two federations every other player", 0, true, 100, 1},
      {"one federation of 101", 101, false, 0, 0},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    TestTournament().isAvoidSameFederation = c.alternate || c.italians > 0;
    for (int id = 1; id <= 200; ++id)
      TestPlayers()[id].country = c.alternate        ? (id % 2 ? "ITA" : "GER")
                                  : id <= c.italians ? "ITA"
                                                     : "GER";
    Pairs pairs;
    ASSERT_EQ(MatchFirstRound(TestContext(), 200, Ids(200), pairs, 1), c.pairs) << c.what;
    if (c.pairs == 0) continue;
    ASSERT_EQ(pairs.size(), 101u) << c.what;
    for (size_t k = 1; k < pairs.size(); ++k) {
      const auto [i, j] = pairs[k];
      EXPECT_TRUE(i <= 100 && j > 100) << c.what << ": " << i << "-" << j;
      EXPECT_EQ(std::abs(j - i - 100), c.offset) << c.what << ": " << i << "-" << j;
      if (TestTournament().isAvoidSameFederation) {
        EXPECT_NE(TestPlayers()[i].country, TestPlayers()[j].country) << c.what;
      }
    }
  }
}

TEST_F(PairingMatchersTest, LargestPairingCountsThePairsThatCanBeMadeAtAll) {
  EXPECT_EQ(LargestPairing(TestContext(), 6, Ids(6), 1), 3);
  EXPECT_EQ(LargestPairing(TestContext(), 5, Ids(5), 1), 2);
  // 3 can meet nobody: of 1, 2, 4 one pair.
  TestFields()[3].group = 2;
  EXPECT_EQ(LargestPairing(TestContext(), 4, Ids(4), 1), 1);
  TestFields()[3].group = 1;
  // 1-3, 2-4 and 1-4 have met: 1-2 and 3-4 are left.
  Met(1, 3);
  Met(2, 4);
  TestTournament().SetOpponent(1, 2, 4);
  TestTournament().SetOpponent(4, 2, 1);
  EXPECT_EQ(LargestPairing(TestContext(), 4, Ids(4), 3), 2);
  // With 1-2 gone too, only 3-4.
  TestTournament().SetOpponent(1, 3, 2);
  TestTournament().SetOpponent(2, 3, 1);
  EXPECT_EQ(LargestPairing(TestContext(), 4, Ids(4), 4), 1);
}

// Kept apart, the largest federation of a list pairs only with the others; the
// placeholder -1 meets anybody; with the option off every player may be paired.
TEST_F(PairingMatchersTest, TheFederationsAllowAllButTheSurplusOfTheLargest) {
  struct Case {
    std::vector<int> ids;  // from index 1
    bool apart;
    int pairs;
  };
  // 1, 2, 3 of ITA; 4, 5 of GER; 6 of FRA; 7, 8, 9 of none ("---").
  const Case cases[] = {
      {{0, 1, 2, 3, 4}, true, 1},  {{0, 1, 2, 3, 4, 5, 6}, true, 3},
      {{0, 1, 2, 3, -1}, true, 1}, {{0, 1, 2, 3, 4, -1, 6}, true, 3},
      {{0, 1, 2, 3, 4}, false, 2}, {{0, 1, 2}, true, 0},
      {{0, 7, 8, 9, 1}, true, 2},  {{0, 1, 2, 3, 7}, true, 1},
  };
  for (int id = 1; id <= 6; ++id)
    TestPlayers()[id].country = id <= 3 ? "ITA" : id <= 5 ? "GER" : "FRA";
  for (const Case& c : cases) {
    TestTournament().isAvoidSameFederation = c.apart;
    const int n = static_cast<int>(c.ids.size()) - 1;
    EXPECT_EQ(PairsFederationsAllow(TestContext(), n, c.ids), c.pairs)
        << testing::PrintToString(c.ids) << c.apart;
  }
}

TEST_F(PairingMatchersTest, FirstFreeToLeaveIsTheFirstCandidateWhoseLeavingLetsTheOthersPair) {
  // 1-2 have met: of three players only 1 or 2 may leave.
  Met(1, 2);
  EXPECT_EQ(FirstFreeToLeave(TestContext(), 3, Ids(3), {3, 2, 1}, 2), 2);
  EXPECT_EQ(FirstFreeToLeave(TestContext(), 3, Ids(3), {3, 1}, 2), 1);
  EXPECT_EQ(FirstFreeToLeave(TestContext(), 3, Ids(3), {3}, 2), 0);
  // 5 can meet nobody: he alone may leave, however late he is named.
  TestFields()[5].group = 2;
  EXPECT_EQ(FirstFreeToLeave(TestContext(), 5, Ids(5), {1, 2, 3, 4, 5}, 2), 5);
  EXPECT_EQ(FirstFreeToLeave(TestContext(), 5, Ids(5), {1, 2}, 2), 0);
  // An even field has nobody to spare.
  EXPECT_EQ(FirstFreeToLeave(TestContext(), 4, Ids(4), {3, 4}, 2), 0);
}

TEST_F(PairingMatchersTest, ScoreGroupOfEqualScoresPairsHalfwayDown) {
  // Weights 10000000 - 40 (1-3) and - 60 (2-4) beat 1-2/3-4 (-31, -71).
  Pairs pairs;
  std::vector<int> unpaired;
  EXPECT_EQ(MatchScoreGroup(TestContext(), 4, 0, Ids(4), pairs, unpaired, 1), 2);
  EXPECT_EQ(pairs, (Pairs{{}, {1, 3}, {2, 4}}));
  EXPECT_EQ(unpaired, (std::vector<int>{0}));
}

TEST_F(PairingMatchersTest, ScoreGroupKeepsEqualScoresTogether) {
  // Players 1, 2 on 2 points, 3, 4 on 1: 1-2 and 3-4 cost 31 + 71; crossing the
  // scores costs 25 * k * 100 - 500 a pair (4540 + 4560 or 7050 + 2050).
  TestFields()[1].score = TestFields()[2].score = 2;
  TestFields()[3].score = TestFields()[4].score = 1;
  Pairs pairs;
  std::vector<int> unpaired;
  EXPECT_EQ(MatchScoreGroup(TestContext(), 4, 0, Ids(4), pairs, unpaired, 1), 2);
  EXPECT_EQ(pairs, (Pairs{{}, {1, 2}, {3, 4}}));
  EXPECT_EQ(ScoreGroupWeight(TestContext(), 4, 0, 1, 3, 1, 3), 10000000 - 4500 - 40);
}

TEST_F(PairingMatchersTest, ScoreGroupWeightCountsDueColours) {
  // h = 3; both due White: half h off; opposite colours: half h on (truncated).
  TestFields()[1].dueColour = static_cast<DueColour>(TestFields()[2].dueColour = DueColour::White);
  TestFields()[3].dueColour = DueColour::Black;
  // 1-2: 4 + 1.5 + 30 off, 9999964.5 truncated.
  EXPECT_EQ(ScoreGroupWeight(TestContext(), 6, 0, 1, 2, 1, 2), 9999964);
  // 1-3: 1 + 40 off, 1.5 on: 9999960.5 truncated.
  EXPECT_EQ(ScoreGroupWeight(TestContext(), 6, 0, 1, 3, 1, 3), 9999960);
  EXPECT_EQ(ScoreGroupWeight(TestContext(), 6, 0, 1, 4, 1, 4), 10000000 - 0 - 50);  // 4 has none
}

TEST_F(PairingMatchersTest, OddScoreGroupLeavesOnePlayerUnpaired) {
  Pairs pairs;
  std::vector<int> unpaired;
  EXPECT_EQ(MatchScoreGroup(TestContext(), 5, 0, Ids(5), pairs, unpaired, 1), 2);
  ASSERT_EQ(unpaired.size(), 2u);
  EXPECT_EQ(unpaired[0], 1);
  std::set<int> seen = {unpaired[1]};
  for (size_t i = 1; i < pairs.size(); ++i) {
    seen.insert(pairs[i].first);
    seen.insert(pairs[i].second);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(PairingMatchersTest, AmalfiWeightsGrowWithThePreference) {
  // c^3/6 + c^2/2 + c truncated, plus 100000.
  struct Case {
    int64_t c, weight;
  };
  for (const auto& [c, weight] : std::vector<Case>{
           {1, 100001}, {2, 100005}, {3, 100012}, {6, 100060}, {100000, 166671666866666}}) {
    EXPECT_EQ(AmalfiWeight(c), weight) << "c " << c;
  }
}

TEST_F(PairingMatchersTest, AmalfiTakesTheFirstPreferenceThatLeavesACompletePairing) {
  Pairs pairs;
  // Weights 60 + 38 for 1-2/3-4 beat 22 + 12 and 5 + 1 (all on top of 100000).
  EXPECT_EQ(MatchAmalfi(TestContext(), 4, Ids(4), pairs,
                        {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}}, 1),
            2);
  EXPECT_EQ(pairs, (Pairs{{}, {1, 2}, {3, 4}}));
  // 3 and 4 have met: 1-2 would leave them over, so 1-3 and 2-4 it is.
  Met(3, 4);
  EXPECT_EQ(
      MatchAmalfi(TestContext(), 4, Ids(4), pairs, {{1, 2}, {1, 3}, {2, 4}, {1, 4}, {2, 3}}, 2), 2);
  EXPECT_EQ(pairs, (Pairs{{}, {1, 3}, {2, 4}}));
}

TEST_F(PairingMatchersTest, AmalfiNeverMakesAPairItsListDoesNotName) {
  Pairs pairs;
  // Every pair may meet, but only 1-2 and 3-4 are wanted (in either order).
  EXPECT_EQ(MatchAmalfi(TestContext(), 4, Ids(4), pairs, {{2, 1}, {4, 3}}, 1), 2);
  EXPECT_EQ(pairs, (Pairs{{}, {1, 2}, {3, 4}}));
  // With 3-4 not wanted nobody completes the pairing.
  EXPECT_EQ(MatchAmalfi(TestContext(), 4, Ids(4), pairs, {{1, 2}, {1, 3}}, 1), 0);
}

TEST_F(PairingMatchersTest, RoommatesFallbackFollowsItsPlaceOrder) {
  // Last of 3 rounds: each place prefers the next one down, weights
  // (L - p + 1)(L - p): 42, 30, 20, 12, 6, 2 for 1-2, 1-3, 1-4, 2-3, 2-4, 3-4.
  TestTournament().rounds = 3;
  Pairs pairs;
  EXPECT_EQ(MatchRoommatesFallback(TestContext(), 4, Ids(4), pairs, 3), 2);
  EXPECT_EQ(pairs, (Pairs{{}, {1, 2}, {3, 4}}));
  // Without 1-2: 30 + 6 for 1-3/2-4 beat 20 + 12.
  TestTournament().SetOpponent(1, 2, 2);
  TestTournament().SetOpponent(2, 2, 1);
  EXPECT_EQ(MatchRoommatesFallback(TestContext(), 4, Ids(4), pairs, 3), 2);
  EXPECT_EQ(pairs, (Pairs{{}, {1, 3}, {2, 4}}));
  EXPECT_EQ(MatchRoommatesFallback(TestContext(), 3, Ids(3), pairs, 3), 0);
}

}  // namespace
