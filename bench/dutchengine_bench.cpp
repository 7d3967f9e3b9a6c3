// Speed of the Dutch engine (system 10): round 6 of a 151- and a 999-player
// tournament, paired through the dispatcher (pairing data, engine, colours, board
// order). Target: under 0.5 s for 999 players.
#include <benchmark/benchmark.h>

#include "bench/benchrounds.h"
#include "core/tournament.h"

using namespace norv;

namespace {

constexpr int kRoundsBefore = 5;

void BM_DutchRound6(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  if (!SetUpBenchTournament(s, PairingSystem::SwissDutch, static_cast<int>(state.range(0)), 11,
                            kRoundsBefore)) {
    state.SkipWithError("an earlier round could not be paired");
    return;
  }
  MeasureNextRound(state, s);
}
BENCHMARK(BM_DutchRound6)->Arg(151)->Arg(999)->Unit(benchmark::kMillisecond);

}  // namespace
