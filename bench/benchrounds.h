#pragma once
// Shared by the pairing benchmarks: random results for a round's open boards.
#include <random>

#include "core/tournament.h"

namespace norv {

// Random results (white wins, black wins, draws) for every open board of the
// round, then applied.
inline void PlayRound(int round, std::mt19937& rng) {
  Tournament& t = theTournament;
  for (int b = 1; b <= t.Boards(round); ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    if (black == 0) continue;
    const unsigned roll = rng() % 100;
    digit = roll < 40 ? 1 : roll < 75 ? 0 : 5;
    t.SetPairCode(b, round, t.EncodePair(white, black, digit));
  }
  t.ApplyRoundResults(round);
}

}  // namespace norv
