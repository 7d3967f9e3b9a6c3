// Speed of the Dubov and Norv engines (systems 1 and 3): round 6 of a 151- and a
// 999-player tournament, paired through the dispatcher (pairing data, engine,
// colours, board order), Dubov with and without the Danubian variant and with the
// verbose option off and on (its log and the reports of every phase written).
// Target: under 0.5 s for 999 players.
#include <benchmark/benchmark.h>

#include "bench/benchrounds.h"
#include "commands/session.h"
#include "core/tournament.h"

using namespace norv;

namespace {

constexpr int kRoundsBefore = 5;

void BM_DubovNorvRound6(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const auto system = static_cast<PairingSystem>(state.range(0));
  if (!SetUpBenchTournament(s, system, static_cast<int>(state.range(1)), 11, kRoundsBefore)) {
    state.SkipWithError("an earlier round could not be paired");
    return;
  }
  s.tournament.isDanubian = state.range(2) != 0 ? 1 : 0;
  s.tournament.verbose = state.range(3) != 0 ? 1 : 0;
  MeasureNextRound(state, s);
}
BENCHMARK(BM_DubovNorvRound6)
    ->ArgNames({"system", "players", "danubian", "verbose"})
    ->Args({1, 151, 0, 0})
    ->Args({1, 999, 0, 0})
    ->Args({1, 999, 1, 0})
    ->Args({1, 999, 0, 1})
    ->Args({3, 151, 0, 0})
    ->Args({3, 999, 0, 0})
    ->Args({3, 999, 1, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
