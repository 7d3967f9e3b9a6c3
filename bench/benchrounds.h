#pragma once
// Shared by the pairing benchmarks, each on a session of its own (a
// SessionOwner, as the program's start-up makes one): a seeded tournament, random results for a
// round's open boards, and the measure of the next round's pairing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "commands/session.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/pairingcontext.h"
#include "pairing/engines/pairingnotices.h"
#include "pairing/engines/tournamentdispatch.h"
#include "results/tournamentresults.h"
#include "results/tournamentstandings.h"

namespace norv {

// Random results (white wins, black wins, draws) for every open board of the
// round, then applied and the standings counted, as "Update results" does.
inline void PlayRound(Session& s, int round, std::mt19937& rng) {
  Tournament& t = s.tournament;
  for (int b = 1; b <= t.Boards(round); ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    if (black == 0) continue;
    const unsigned roll = rng() % 100;
    digit = roll < 40 ? 1 : roll < 75 ? 0 : 5;
    t.SetPairCode(b, round, t.EncodePair(white, black, digit));
  }
  ApplyRoundResults(t, s.players, round);
  (void)ComputeStandings(t, s.players, round);
}

// The pairing's table that the benches of a single engine or matcher fill by
// hand, and the context of a session's tournament and players over it.
inline PairingFields& BenchFields() {
  static const auto fields = std::make_unique<PairingFields>();
  return *fields;
}
inline PairingContext BenchContext(Session& s) { return {s.tournament, s.players, BenchFields()}; }

// The folder of a system's bench tournaments, under the temporary folder.
inline std::string BenchFolder(PairingSystem system) {
  const std::string name = "norv-bench-" + std::to_string(static_cast<int>(system));
  return (std::filesystem::temp_directory_path() / name).string() + "/";
}

// The notices of an engine built by a bench, kept from anybody.
struct SilentNotices : PairingNotices {
  void Notice(PairingNotice) override {}
  void GroupNotice(PairingNotice, int) override {}
  void DetailNotice(PairingNotice, const std::string&) override {}
};

// The next round of the session's tournament paired through the dispatcher, its
// notices kept from anybody and round 1's WHITE question answered no.
inline int PairNextRoundSilently(Session& s) {
  SilentNotices notices;
  return PairNextRound(s.tournament, s.players, notices, false);
}

// A closed tournament of `system` over 9 rounds, without the verbose option, its
// files in `folder`; `players` players, every record empty.
inline void NewBenchTournament(Session& s, PairingSystem system, int players,
                               const std::string& folder) {
  Tournament& t = s.tournament;
  t = Tournament();
  for (auto& p : s.players) p = PlayerRecord();
  BenchFields() = PairingFields{};
  std::filesystem::create_directories(folder);
  t.SetPairingSystem(system);
  t.system = system;
  t.rounds = 9;
  t.win = 1.0;
  t.draw = 0.5;
  t.isClosed = 1;
  t.isDefined = 1;
  t.verbose = 0;
  t.tournamentFolder = folder;
  t.numplayers = players;
}

// A closed tournament of `system` over 9 rounds, its files in a folder of the
// system's own under the temporary folder, without the verbose option: `players`
// players with seeded ratings (a tenth unrated); with `accelerated` two rounds of
// acceleration (a point from 2000, half a point from 1500). Then `roundsBefore`
// rounds paired and played with random results; false when one could not be paired.
inline bool SetUpBenchTournament(Session& s, PairingSystem system, int players, unsigned seed,
                                 int roundsBefore, bool accelerated = false) {
  Tournament& t = s.tournament;
  NewBenchTournament(s, system, players, BenchFolder(system));
  if (accelerated) {
    t.isaccelerated = 1;
    t.accrounds = 2;
    t.acclimithigh = 2000;
    t.acclimitlow = 1500;
    t.accpointshigh = 1.0;
    t.accpointsmidlle = 0.5;
  }
  std::mt19937 rng(seed);
  for (int i = 1; i <= players; ++i) {
    PlayerRecord& p = s.players[i];
    p.name = "Player " + std::to_string(i);
    p.pairingRating = p.rtgfide = rng() % 10 == 0 ? 0 : 1000 + static_cast<int>(rng() % 1700);
    p.status = Availability::Available;
  }
  for (int round = 1; round <= roundsBefore; ++round) {
    if (!PairNextRoundSilently(s)) return false;
    PlayRound(s, round, rng);
  }
  return true;
}

// The next round paired through the dispatcher again and again, each time from
// the same tables; the counters tell which round it was and whether it was paired.
inline void MeasureNextRound(benchmark::State& state, Session& s) {
  Tournament& t = s.tournament;
  const auto tables = std::make_unique<SwissLayout>(t.swiss);
  const int round = t.currentRound;
  int paired = 0;
  for (auto _ : state) {
    t.swiss = *tables;
    t.currentRound = round;
    paired = PairNextRoundSilently(s);
    benchmark::DoNotOptimize(paired);
  }
  state.counters["round"] = round + 1;
  state.counters["paired"] = paired;
}

}  // namespace norv
