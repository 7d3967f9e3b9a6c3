#pragma once
// The last word on a round an engine could not pair by its own rules: a complete
// pairing of the players whenever one exists, every pair allowed by CanPair and,
// in an odd field, the BYE to one of the candidates the system allows. The BYE
// goes to the first candidate whose absence lets the others all be paired. Of
// their complete pairings it takes the closest in score, as the Swiss rule wants
// players to meet their own score: the smallest largest score difference of a
// pair first (nobody is taken further from his score than he must be), then the
// smallest sum of the differences (as few points between partners as the field
// allows); among pairings equally close, the one that keeps the most of the
// engine's own pairs, then the nearest pairs. The weighted search looks at each
// player's best partners first (all of them in a field of up to 33 players) and
// widens only when they pair nobody completely or their sum of differences is not
// proven the least, which keeps a field of 999 players well within a second.
#include <cstdint>
#include <functional>
#include <vector>

#include "pairing/engines/pairingcontext.h"
#include "pairing/matching/playerpair.h"

namespace norv {

// How far apart two players stand, by their places i < j (from 1) in the order
// given: 0 for the pair wanted most, below kMaxPairDistance.
using PairDistance = std::function<int64_t(int i, int j)>;
constexpr int64_t kMaxPairDistance = int64_t{1} << 20;

struct RoundCompletion {
  bool complete = false;
  // The pairs are those the engine gave, as it gave them.
  bool asGiven = false;
  // In the order of their higher-placed player; a pair of the engine as the
  // engine gave it, any other with the higher-placed player first.
  std::vector<PlayerPair> pairs;
  int bye = 0;  // 0 for none
};

// Pairs `players` (ids in their order) in `round`, their score differences those
// of the points the pairing ranks by (the pairing's table); `kept` are the
// engine's pairs to keep where they fit, `byeCandidates` who may take the BYE of
// an odd field, the first preferred (none: an odd field cannot be completed).
RoundCompletion FindCompletePairing(const PairingContext& ctx, const std::vector<int>& players,
                                    const std::vector<PlayerPair>& kept,
                                    const std::vector<int>& byeCandidates, int round,
                                    const PairDistance& distance);

// Whether a sum of score differences (in hundredths of a point) stands within a
// quarter of `least` plus one point: close enough to the closest pairing to
// stay as the engine paired it.
constexpr bool WithinCloseSum(int64_t sum, int64_t least) { return 4 * sum <= 5 * least + 400; }

// The engine's complete pairing `pairs` of `players` (ids in their order; `bye`,
// 0 for none, left out) as it stands when it is as close in score as the
// players allow: no pair further apart than the smallest largest score
// difference of a complete pairing, and a sum of the differences within the
// bound of WithinCloseSum. Otherwise the closest complete pairing, keeping the
// engine's pairs where they fit and its BYE.
RoundCompletion KeepCloseInScore(const PairingContext& ctx, const std::vector<int>& players,
                                 const std::vector<PlayerPair>& pairs, int bye, int round,
                                 const PairDistance& distance);

}  // namespace norv
