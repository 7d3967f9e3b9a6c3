// The complete search behind every engine: a complete pairing whenever one
// exists, the earliest BYE candidate it can keep, then the engine's pairs, then
// the nearest pairs.
#include "pairing/engines/roundcompletion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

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
    ResetGlobals();
    MakeSwissField(PairingSystem::SwissDutch, std::vector<int>(c.players, 2000),
                   std::vector<float>(c.players, 1), 1 + static_cast<int>(c.met.size()),
                   TempFolder());
    int round = 1;
    for (const PlayerPair& p : c.met) {
      theTournament.SetOpponent(p.first, round, p.second);
      theTournament.SetOpponent(p.second, round++, p.first);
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

}  // namespace
