// The search for a legal pairing that the simulations put to every refused
// round: rematches, the BYE's rules by system, and the colour limits.
#include "pairing/legalpairing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

using LegalPairingTest = NorvTest;

TEST_F(LegalPairingTest, RematchesAndTheBye) {
  struct Case {
    const char* what;
    PairingSystem system;
    int players;
    std::vector<std::pair<int, int>> met;  // in rounds 1, 2, ...
    int unplayed;                          // player 2's result of the round after them
    bool legal;
  };
  const auto lim = PairingSystem::SwissLim, uscf = PairingSystem::SwissUSCF;
  // Three players: 2 has met 1 and 3, so the BYE must go to 2.
  const std::vector<std::pair<int, int>> chain = {{1, 2}, {2, 3}};
  const Case cases[] = {
      {"1 has met 2, 3 and 4", uscf, 4, {{1, 2}, {1, 3}, {1, 4}}, 0, false},
      {"1 has met 2 and 3 only", uscf, 4, {{1, 2}, {1, 3}}, 0, true},
      {"the BYE to 2", uscf, 3, chain, 0, true},
      {"a half-point bye keeps the right under Lim", lim, 3, chain, 6, true},
      {"a half-point bye takes it under USCF", uscf, 3, chain, 6, false},
      {"a full point without playing takes it", lim, 3, chain, 3, false},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    MakeSwiss(c.system, 9, std::vector<int>(c.players, 1500));
    Tournament& t = TestTournament();
    int round = 1;
    for (auto [a, b] : c.met) {
      t.SetOpponent(a, round, b);
      t.SetOpponent(b, round, a);
      ++round;
    }
    t.SetResult(2, round++, c.unplayed);
    std::vector<int> all;
    for (int id = 1; id <= c.players; ++id) all.push_back(id);
    EXPECT_EQ(LegalPairingExists(all, round), c.legal) << c.what;
  }
}

TEST_F(LegalPairingTest, TwoPlayersWhoMustBothHaveOneColourMayNotMeet) {
  struct Case {
    const char* first;
    const char* second;
    bool acceptThree;
    bool legal;
  };
  const Case cases[] = {
      {"WW", "WW", false, false},                                 // two Whites in a row each
      {"WW", "BB", false, true},       {"WW", "WW", true, true},  // three in a row are accepted
      {"WWBW", "WWBW", false, false},                             // a colour difference of +2 each
      {"BWBB", "BB", false, false},                               // -2, and two Blacks in a row
      {"BWW-W", "BWW-W", true, false},  // a round without a colour keeps the run
      {"WBWB", "WBWB", false, true},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    MakeSwiss(PairingSystem::SwissUSCF, 9, {1500, 1500});
    TestTournament().isAcceptThree = c.acceptThree;
    SetColours(1, c.first);
    SetColours(2, c.second);
    const int round = static_cast<int>(std::max(strlen(c.first), strlen(c.second))) + 1;
    EXPECT_EQ(LegalPairingExists({1, 2}, round), c.legal) << c.first << " " << c.second;
  }
}

// Under swiss GROUP the user groups pair apart, each odd one with a BYE of its own.
TEST_F(LegalPairingTest, UnderGroupEachUserGroupPairsWithinItself) {
  struct Case {
    const char* what;
    std::vector<int> groups;  // of players 1..4; 1 and 2 have met
    bool legal;
  };
  const Case cases[] = {
      {"1 and 2 alone in their group", {1, 1, 2, 2}, false},
      {"two odd groups, two BYEs", {1, 2, 2, 2}, true},
      {"a player of no group may not have the BYE", {0, 2, 2, 2}, false},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    MakeSwiss(PairingSystem::SwissGroup, 9, std::vector<int>(4, 1500));
    for (int id = 1; id <= 4; ++id) TestPlayers()[id].group = c.groups[id - 1];
    TestTournament().SetOpponent(1, 1, 2);
    TestTournament().SetOpponent(2, 1, 1);
    EXPECT_EQ(LegalPairingExists({1, 2, 3, 4}, 2), c.legal) << c.what;
  }
}

// With federations kept apart two players of one federation may not meet; past
// 16 players the search is the matching's determinant.
TEST_F(LegalPairingTest, FederationsKeptApartInSmallAndLargeFields) {
  struct Case {
    const char* what;
    std::vector<int> counts;  // players of ITA, then GER, then FRA
    bool legal;
  };
  const Case cases[] = {
      {"2 ITA, 2 GER", {2, 2}, true},
      {"3 ITA, 1 GER", {3, 1}, false},
      {"3 ITA, 2 GER: the BYE to an ITA", {3, 2}, true},
      {"11 ITA, 11 GER", {11, 11}, true},
      {"12 ITA, 10 GER", {12, 10}, false},
      {"12 ITA, 11 GER: the BYE to an ITA", {12, 11}, true},
      {"13 ITA, 10 GER", {13, 10}, false},
      {"20 of each of three", {20, 20, 20}, true},
      {"31 ITA against 29 others", {31, 15, 14}, false},
      {"30 ITA against 30 others", {30, 15, 15}, true},
  };
  const char* const feds[] = {"ITA", "GER", "FRA"};
  for (const Case& c : cases) {
    ResetTestSession();
    std::vector<const char*> countries;
    for (size_t f = 0; f < c.counts.size(); ++f)
      countries.insert(countries.end(), c.counts[f], feds[f]);
    const int n = static_cast<int>(countries.size());
    MakeSwiss(PairingSystem::SwissDutch, 9, std::vector<int>(n, 1500));
    TestTournament().isAvoidSameFederation = 1;
    std::vector<int> all;
    for (int id = 1; id <= n; ++id) {
      TestPlayers()[id].country = countries[id - 1];
      all.push_back(id);
    }
    EXPECT_EQ(LegalPairingExists(all, 1), c.legal) << c.what;
  }
  // 21 players in round 21: 1 has met the 20 others and can only take the BYE,
  // which a full point without playing takes away from him.
  for (const bool forfeitWin : {false, true}) {
    ResetTestSession();
    MakeSwiss(PairingSystem::SwissDutch, 21, std::vector<int>(21, 1500));
    std::vector<int> all{1};
    for (int r = 1; r <= 20; ++r) {
      TestTournament().SetOpponent(1, r, 1 + r);
      TestTournament().SetOpponent(1 + r, r, 1);
      all.push_back(1 + r);
    }
    if (forfeitWin) TestTournament().SetResult(1, 1, static_cast<int>(PlayerResult::WinForfeit));
    EXPECT_EQ(LegalPairingExists(all, 21), !forfeitWin) << forfeitWin;
  }
}

// The closest legal pairing in score: the least largest difference first, then
// the least sum, over the pairs that may meet.
TEST_F(LegalPairingTest, TheClosestLegalPairingByItsLargestThenItsSumOfDifferences) {
  struct Case {
    const char* what;
    std::vector<int64_t> points;  // of players 1.. in hundredths
    std::vector<std::pair<int, int>> met;
    std::optional<Closeness> closest;
  };
  const Case cases[] = {
      // 1-3 and 2-4 (2 points each) before 1-4 and 2-3 (3 and 1): the same sum.
      {"the largest first", {300, 200, 100, 0}, {{1, 2}, {3, 4}}, Closeness{200, 400}},
      // Largest 1 point either way; one pair across the scores, not three.
      {"then the sum", {200, 200, 200, 100, 100, 100}, {}, Closeness{100, 100}},
      {"a player who has met all", {100, 100, 100, 100}, {{1, 2}, {1, 3}, {1, 4}}, std::nullopt},
      {"nobody", {}, {}, Closeness{0, 0}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    const int n = static_cast<int>(c.points.size());
    MakeSwiss(PairingSystem::SwissDutch, 9, std::vector<int>(n, 1500));
    int round = 1;
    for (auto [a, b] : c.met) {
      TestTournament().SetOpponent(a, round, b);
      TestTournament().SetOpponent(b, round++, a);
    }
    std::vector<int> all;
    for (int id = 1; id <= n; ++id) all.push_back(id);
    const PointsOf points = [&](int id) { return c.points[id - 1]; };
    EXPECT_EQ(ClosestLegalPairing(all, round, points), c.closest) << c.what;
  }
}

}  // namespace
