// Speed of the Lim engine (system 7): round 6 of a 151- and a 999-player tournament,
// paired through the dispatcher (pairing data, engine, colours, board order), with
// the verbose option off and on (its log and the trial pairings' traces written);
// and whole large tournaments, with and without acceleration, counting the rounds
// paired and any rematch or broken colour limit.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include "bench/benchrounds.h"
#include "commands/session.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/tournamentdispatch.h"

using namespace norv;

namespace {

constexpr int kRoundsBefore = 5;

// False when a round before the measured one could not be paired.
bool SetUpTournament(Session& s, int players, unsigned seed, bool verbose,
                     int roundsBefore = kRoundsBefore, bool accelerated = false) {
  if (!SetUpBenchTournament(s, PairingSystem::SwissLim, players, seed, roundsBefore, accelerated))
    return false;
  s.tournament.verbose = verbose ? 1 : 0;
  return true;
}

void BM_LimRound6(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  if (!SetUpTournament(s, static_cast<int>(state.range(0)), 11, state.range(1) != 0)) {
    state.SkipWithError("an earlier round could not be paired");
    return;
  }
  MeasureNextRound(state, s);
}
BENCHMARK(BM_LimRound6)
    ->ArgNames({"players", "verbose"})
    ->Args({151, 0})
    ->Args({999, 0})
    ->Args({999, 1})
    ->Unit(benchmark::kMillisecond);

// Rematches and broken colour limits (difference or run above the round's limit)
// among the rounds played so far.
void CountFaults(Session& s, int players, int& rematches, int& colourFaults) {
  const Tournament& t = s.tournament;
  for (int id = 1; id <= players; ++id) {
    std::set<int> met;
    int sum = 0, run = 0, last = 0;
    for (int r = 1; r <= t.currentRound; ++r) {
      const int o = t.Opponent(id, r);
      if (o != 0 && !met.insert(o).second) ++rematches;
      const int c = t.Color(id, r);
      if (c == 0) continue;
      sum += c;
      run = c == last ? run + 1 : 1;
      last = c;
      if (run > ColourLimit(t, r - 1)) ++colourFaults;
    }
    if (std::abs(sum) > ColourLimit(t, t.currentRound - 1)) ++colourFaults;
  }
}

void BM_LimWholeTournament(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const int players = static_cast<int>(state.range(0));
  const bool accelerated = state.range(1) != 0;
  int paired = 0, rematches = 0, colourFaults = 0;
  unsigned seed = 1;
  for (auto _ : state) {
    SetUpTournament(s, players, seed++, false, 0, accelerated);
    Tournament& t = s.tournament;
    t.rounds = 11;
    std::mt19937 rng(seed);
    while (t.currentRound < t.rounds && PairNextRoundSilently(s)) PlayRound(s, t.currentRound, rng);
    paired += t.currentRound;
    CountFaults(s, players, rematches, colourFaults);
  }
  state.counters["rounds"] = benchmark::Counter(paired, benchmark::Counter::kAvgIterations);
  state.counters["rematches"] = rematches;
  state.counters["colour_faults"] = colourFaults;
}
BENCHMARK(BM_LimWholeTournament)
    ->ArgNames({"players", "accelerated"})
    ->Args({999, 0})
    ->Args({999, 1})
    ->Args({151, 0})
    ->Args({151, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
