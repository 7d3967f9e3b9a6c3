#pragma once
// Shared by the pairing benchmarks: a tournament of random players, random
// results for a round's open boards, and the timing of the next round's pairing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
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

// A closed tournament of `system` over 9 rounds in the temporary folder `folder`,
// without the verbose log: `players` available players rated 1000..2699, one in ten
// unrated, drawn from `rng`.
inline void MakeBenchTournament(PairingSystem system, int players, const char* folder,
                                std::mt19937& rng) {
  Tournament& t = theTournament;
  t = Tournament();
  for (auto& p : thePlayers) p = PlayerRecord();
  const std::string path = (std::filesystem::temp_directory_path() / folder).string() + "/";
  std::filesystem::create_directories(path);
  t.SetPairingSystem(system);
  t.system = system;
  t.rounds = 9;
  t.win = 1.0;
  t.draw = 0.5;
  t.isClosed = 1;
  t.isDefined = 1;
  t.verbose = 0;
  t.tournamentFolder = path;
  t.numplayers = players;
  for (int i = 1; i <= players; ++i) {
    PlayerRecord& p = thePlayers[i];
    p.name = "Player " + std::to_string(i);
    p.pairingRating = p.rtgfide = rng() % 10 == 0 ? 0 : 1000 + static_cast<int>(rng() % 1700);
    p.status = Availability::Available;
  }
}

// Rounds 1..rounds paired and played; false when one could not be paired.
inline bool PairAndPlayRounds(int rounds, std::mt19937& rng) {
  for (int round = 1; round <= rounds; ++round) {
    if (!theTournament.PairNextRound()) return false;
    PlayRound(round, rng);
  }
  return true;
}

// The next round paired again and again from the same tables, timed by `state`.
inline void TimeNextRound(benchmark::State& state) {
  Tournament& t = theTournament;
  const auto tables = std::make_unique<SwissLayout>(t.swiss);
  const int round = t.currentRound;
  int paired = 0;
  for (auto _ : state) {
    t.swiss = *tables;
    t.currentRound = round;
    paired = t.PairNextRound();
    benchmark::DoNotOptimize(paired);
  }
  state.counters["round"] = round + 1;
  state.counters["paired"] = paired;
}

}  // namespace norv
