// The complete search behind every engine: a complete pairing whenever one
// exists, the earliest BYE candidate it can keep; the closest pairing in score
// (the largest difference, then their sum); then the engine's pairs, then the
// nearest pairs.
#include "pairing/engines/roundcompletion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "pairing/engines/tournamentdispatch.h"
#include "pairing/legalpairing.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

using RoundCompletionTest = NorvTest;

TEST_F(RoundCompletionTest, KeepsTheByeThenTheEnginesPairsThenTheNearestPairs) {
  struct Case {
    const char* what;
    int players;
    std::vector<PlayerPair> met;  // one pair a round, rounds 1, 2, ...
    std::vector<PlayerPair> kept;
    std::vector<int> candidates;
    bool complete;
    std::vector<PlayerPair> pairs;
    int bye;
  };
  const Case cases[] = {
      // The nearest pairs stand two places apart (1-3, 2-4), but the engine's stay.
      {"the engine's pairs", 4, {}, {{1, 2}, {3, 4}}, {}, true, {{1, 2}, {3, 4}}, 0},
      // 1 and 2 have met: without 1-2 no pair of the engine can stay.
      {"a pair that may not meet", 4, {{1, 2}}, {{1, 2}, {3, 4}}, {}, true, {{1, 3}, {2, 4}}, 0},
      // Each as the engine gave it, the pairs in the order of their higher-placed player.
      {"as the engine gave them", 4, {}, {{4, 3}, {2, 1}}, {}, true, {{2, 1}, {4, 3}}, 0},
      // 1 has met 2, 3 and 4: with the BYE to 5 he could meet nobody; 4 is next.
      {"the next candidate", 5, {{1, 2}, {1, 3}, {1, 4}}, {}, {5, 4, 3}, true, {{1, 5}, {2, 3}}, 4},
      // The BYE of the first candidate outweighs the engine's pair 1-5.
      {"the BYE before the pairs", 5, {}, {{1, 5}, {2, 3}}, {5, 4}, true, {{1, 4}, {2, 3}}, 5},
      {"nobody may take the BYE", 5, {}, {}, {}, false, {}, 0},
      // 1 has met everybody.
      {"no complete pairing", 4, {{1, 2}, {1, 3}, {1, 4}}, {}, {}, false, {}, 0},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    MakeSwissField(PairingSystem::SwissDutch, std::vector<int>(c.players, 2000),
                   std::vector<float>(c.players, 1), 1 + static_cast<int>(c.met.size()),
                   TempFolder());
    int round = 1;
    for (const PlayerPair& p : c.met) {
      TestTournament().SetOpponent(p.first, round, p.second);
      TestTournament().SetOpponent(p.second, round++, p.first);
    }
    std::vector<int> players;
    for (int id = 1; id <= c.players; ++id) players.push_back(id);
    const RoundCompletion done =
        FindCompletePairing(TestContext(), players, c.kept, c.candidates, round,
                            [](int i, int j) { return static_cast<int64_t>(std::abs(j - i - 2)); });
    EXPECT_EQ(done.complete, c.complete) << c.what;
    if (!c.complete) continue;
    EXPECT_EQ(done.pairs, c.pairs) << c.what;
    EXPECT_EQ(done.bye, c.bye) << c.what;
  }
}

// Players 1..scores.size() with these points, who have met as `met` says (one
// pair a round); the completion of round `met.size() + 1` with the engine's
// pairs `kept`.
RoundCompletion CompleteWith(const std::vector<float>& scores, const std::vector<PlayerPair>& met,
                             const std::vector<PlayerPair>& kept) {
  ResetTestSession();
  const int n = static_cast<int>(scores.size());
  MakeSwissField(PairingSystem::SwissDutch, std::vector<int>(n, 2000), scores,
                 1 + static_cast<int>(met.size()), "");
  int round = 1;
  for (const PlayerPair& p : met) {
    TestTournament().SetOpponent(p.first, round, p.second);
    TestTournament().SetOpponent(p.second, round++, p.first);
  }
  std::vector<int> players;
  for (int id = 1; id <= n; ++id) players.push_back(id);
  return FindCompletePairing(TestContext(), players, kept, {}, round,
                             [](int i, int j) { return static_cast<int64_t>(j - i); });
}

TEST_F(RoundCompletionTest, TakesTheClosestPairingInScoreBeforeTheEnginesPairs) {
  // Points 3, 2, 1, 0; 1-2 and 3-4 have met. 1-3 and 2-4 differ by 2 points
  // each, the engine's 1-4 and 2-3 by 3 and 1: the same sum, but the largest
  // difference decides.
  RoundCompletion done = CompleteWith({3, 2, 1, 0}, {{1, 2}, {3, 4}}, {{1, 4}, {2, 3}});
  ASSERT_TRUE(done.complete);
  EXPECT_EQ(done.pairs, (std::vector<PlayerPair>{{1, 3}, {2, 4}}));
  // Three players on 2 points and three on 1: one pair must cross, and only one
  // does (largest difference 1 either way, the sum 1 against the engine's 3).
  done = CompleteWith({2, 2, 2, 1, 1, 1}, {}, {{1, 4}, {2, 5}, {3, 6}});
  ASSERT_TRUE(done.complete);
  int crossing = 0;
  for (const PlayerPair& p : done.pairs) crossing += (p.first <= 3) != (p.second <= 3);
  EXPECT_EQ(crossing, 1);
  // Of the pairings equally close, the one with the engine's pair 1-2.
  done = CompleteWith({2, 2, 2, 1, 1, 1}, {}, {{1, 2}, {3, 6}});
  ASSERT_TRUE(done.complete);
  EXPECT_NE(std::find(done.pairs.begin(), done.pairs.end(), PlayerPair{1, 2}), done.pairs.end());
  EXPECT_NE(std::find(done.pairs.begin(), done.pairs.end(), PlayerPair{3, 6}), done.pairs.end());
}

// An engine's complete pairing stands when it is close enough in score: the
// smallest largest difference there is and a sum within a quarter of the
// least plus a point; else the closest pairing takes its place, the engine's
// pairs kept where they fit, and its BYE.
TEST_F(RoundCompletionTest, KeepsTheEnginesPairingWhenItIsCloseEnoughInScore) {
  struct Case {
    const char* what;
    std::vector<float> scores;
    std::vector<PlayerPair> pairs;
    int bye;
    bool asGiven;
    std::vector<PlayerPair> closest;  // when not as given
  };
  const Case cases[] = {
      // Points 3, 3, 2, 2, 1, 1, 0, 0: the closest pairs each score group.
      {"the closest", {3, 3, 2, 2, 1, 1, 0, 0}, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, 0, true, {}},
      // Three on 1.5 points, three on 1: one pair must cross. The engine's three
      // crossing pairs make 1.5 points where 0.5 is possible: within the bound.
      {"a sum within the bound", {1.5, 1.5, 1.5, 1, 1, 1}, {{1, 4}, {2, 5}, {3, 6}}, 0, true, {}},
      // Two on 2 points, three on 1, one on 0: one pair must cross, the engine's
      // three make 3 points. Its pair 5-6 stays.
      {"a sum beyond the bound",
       {2, 2, 1, 1, 1, 0},
       {{1, 3}, {2, 4}, {5, 6}},
       0,
       false,
       {{1, 2}, {3, 4}, {5, 6}}},
      // 1-4 is 3 points apart where no pair need be more than 1.
      {"a pair too far apart", {3, 2, 1, 0}, {{1, 4}, {2, 3}}, 0, false, {{1, 2}, {3, 4}}},
      // Five players, the BYE to 5: kept, and the others paired closest.
      {"the BYE kept", {2, 2, 1, 1, 1}, {{1, 3}, {2, 4}}, 5, false, {{1, 2}, {3, 4}}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    const int n = static_cast<int>(c.scores.size());
    MakeSwissField(PairingSystem::SwissDutch, std::vector<int>(n, 2000), c.scores, 2, "");
    std::vector<int> players;
    for (int id = 1; id <= n; ++id) players.push_back(id);
    const RoundCompletion done =
        KeepCloseInScore(TestContext(), players, c.pairs, c.bye, 2,
                         [](int i, int j) { return static_cast<int64_t>(j - i); });
    EXPECT_TRUE(done.complete) << c.what;
    EXPECT_EQ(done.asGiven, c.asGiven) << c.what;
    EXPECT_EQ(done.pairs, c.asGiven ? c.pairs : c.closest) << c.what;
    EXPECT_EQ(done.bye, c.bye) << c.what;
  }
}

// A field of `n` players after `played` rounds of random pairs and results,
// in `federations` federations kept apart (none: 0).
void PlayRandomRounds(int n, int played, int federations, std::mt19937& rng) {
  static const char* const kFederations[] = {"ITA", "GER", "FRA", "ESP", "ENG"};
  ResetTestSession();
  std::vector<int> ratings;
  for (int i = 0; i < n; ++i) ratings.push_back(1200 + static_cast<int>(rng() % 1200));
  MakeSwiss(PairingSystem::SwissUSCF, 9, ratings);
  Tournament& t = TestTournament();
  t.isAvoidSameFederation = federations > 0;
  for (int id = 1; id <= n; ++id)
    TestPlayers()[id].country = kFederations[federations > 0 ? rng() % federations : 0];
  std::vector<int> order;
  for (int id = 1; id <= n; ++id) order.push_back(id);
  const int halfPoint = static_cast<int>(PlayerResult::HalfNoGame);
  for (int r = 1; r <= played; ++r) {
    std::shuffle(order.begin(), order.end(), rng);
    for (size_t k = 0; k + 1 < order.size(); k += 2) {
      int w = order[k], b = order[k + 1];
      // Colours within the limits, as any pairing gives them; a pair that
      // cannot have them sits the round out.
      if (ColourBoundsOf(w, r).noWhite || ColourBoundsOf(b, r).noBlack) std::swap(w, b);
      if (ColourBoundsOf(w, r).noWhite || ColourBoundsOf(b, r).noBlack) {
        t.SetResult(w, r, halfPoint), t.SetResult(b, r, halfPoint);
        continue;
      }
      const int result = static_cast<int>(rng() % 3);
      t.SetOpponent(w, r, b), t.SetOpponent(b, r, w);
      t.SetColor(w, r, 1), t.SetColor(b, r, -1);
      t.SetResult(w, r, result == 0 ? 1 : result == 1 ? 0 : 2);
      t.SetResult(b, r, result == 0 ? 0 : result == 1 ? 1 : 2);
    }
    if (n % 2 == 1) t.SetResult(order.back(), r, static_cast<int>(PlayerResult::WinForfeit));
  }
  t.currentRound = played + 1;
  PreparePairingData(TestContext(), played);
}

// Random fields, their engine's pairs drawn at random too: each completion is
// as close in score as the closest legal pairing with its BYE, and it is
// refused only when there is none.
TEST_F(RoundCompletionTest, EveryCompletionIsAsCloseAsTheClosestLegalPairing) {
  std::mt19937 rng(57);
  int compared = 0;
  for (int k = 0; k < 300; ++k) {
    const int n = 6 + static_cast<int>(rng() % 35), played = 1 + static_cast<int>(rng() % 6);
    PlayRandomRounds(n, played,
                     static_cast<int>(rng() % 4) == 0 ? 0 : 2 + static_cast<int>(rng() % 3), rng);
    std::vector<int> players;
    for (int id = 1; id <= n; ++id) players.push_back(id);
    std::stable_sort(players.begin(), players.end(),
                     [](int a, int b) { return TestFields()[a].score > TestFields()[b].score; });
    std::vector<int> shuffled = players;
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    std::vector<PlayerPair> kept;
    for (size_t i = 0; i + 1 < shuffled.size(); i += 2)
      kept.push_back({shuffled[i], shuffled[i + 1]});
    std::vector<int> candidates;
    for (int id : players)
      if (MayHaveBye(id, played + 1)) candidates.insert(candidates.begin(), id);
    const RoundCompletion done =
        FindCompletePairing(TestContext(), players, kept, n % 2 ? candidates : std::vector<int>{},
                            played + 1, [](int i, int j) { return static_cast<int64_t>(j - i); });
    std::vector<int> others;
    for (int id : players)
      if (id != done.bye) others.push_back(id);
    const PointsOf points = [](int id) { return std::llround(TestFields()[id].score * 100.0); };
    const std::string what = "field " + std::to_string(k) + " of " + std::to_string(n);
    EXPECT_EQ(done.complete, LegalFieldPairingExists(players, played + 1)) << what;
    if (!done.complete) continue;
    const std::optional<Closeness> closest = ClosestLegalPairing(others, played + 1, points);
    ASSERT_TRUE(closest.has_value()) << what;
    std::vector<std::pair<int, int>> pairs;
    for (const PlayerPair& p : done.pairs) {
      EXPECT_TRUE(MayMeet(p.first, p.second, played + 1)) << what;
      pairs.push_back({p.first, p.second});
    }
    EXPECT_EQ(ClosenessOf(pairs, points), *closest) << what;
    ++compared;
  }
  EXPECT_GT(compared, 200);
}

}  // namespace
