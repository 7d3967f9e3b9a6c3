// Speed of the USCF engine: round 6 of a 151- and a 999-player tournament, paired through
// the dispatcher (pairing data, engine, colour equalisation, colours, board order).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/benchrounds.h"
#include "core/playerrecord.h"
#include "core/tournament.h"

using namespace norv;

namespace {

constexpr int kRoundsBefore = 5;

void SetUpTournament(int players, unsigned seed) {
  SetUpBenchTournament(PairingSystem::SwissUSCF, players, seed, kRoundsBefore);
}

void BM_UscfRound6(benchmark::State& state) {
  SetUpTournament(static_cast<int>(state.range(0)), 11);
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
BENCHMARK(BM_UscfRound6)->Arg(151)->Arg(999)->Unit(benchmark::kMillisecond);

}  // namespace
