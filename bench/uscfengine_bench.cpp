// Speed of the USCF engine: round 6 of a 151- and a 999-player tournament, paired through
// the dispatcher (pairing data, engine, colour equalisation, colours, board order).
#include <benchmark/benchmark.h>

#include "bench/benchrounds.h"
#include "core/playerrecord.h"
#include "core/tournament.h"

using namespace norv;

namespace {

constexpr int kRoundsBefore = 5;

void SetUpTournament(Session& s, int players, unsigned seed) {
  SetUpBenchTournament(s, PairingSystem::SwissUSCF, players, seed, kRoundsBefore);
}

void BM_UscfRound6(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  SetUpTournament(s, static_cast<int>(state.range(0)), 11);
  MeasureNextRound(state, s);
}
BENCHMARK(BM_UscfRound6)->Arg(151)->Arg(999)->Unit(benchmark::kMillisecond);

}  // namespace
