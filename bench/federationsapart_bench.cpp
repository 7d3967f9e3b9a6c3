// Speed of every system with "Avoid same Federation" ticked: 999 players, rounds
// 1 to 9 paired through the dispatcher one after the other, with random results
// between them. The players come from two federations (500 and 499) or from 3,
// 5 or 20 (one of them 45 % of the field, the rest shared evenly); with 0 the
// option is off. The GROUP system pairs two or three sections, each holding
// about as many of each federation as the others. Each round must be paired
// within a second: the counters give every round's processor time (r1..r9, in
// ms), the worst of them and how many took over a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "bench/benchrounds.h"
#include "commands/session.h"
#include "core/playerrecord.h"
#include "core/tournament.h"

using namespace norv;

namespace {

constexpr int kPlayers = 999;
constexpr int kRounds = 9;

void BM_FederationsApart999(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const auto system = static_cast<PairingSystem>(state.range(0));
  const int federations = static_cast<int>(state.range(1));
  const int sections = static_cast<int>(state.range(2));
  std::vector<double> seconds;
  for (auto _ : state) {
    seconds.clear();
    if (!SetUpBenchTournament(s, system, kPlayers, 11, 0)) std::abort();
    GiveBenchFederations(s, federations, 23, sections);
    s.tournament.isAvoidSameFederation = federations > 0 ? 1 : 0;
    std::mt19937 rng(5);
    for (int round = 1; round <= kRounds; ++round) {
      const double start = ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
      const int paired = PairNextRoundSilently(s);
      seconds.push_back(ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - start);
      if (!paired) {
        state.SkipWithError(("round " + std::to_string(round) + " was not paired").c_str());
        return;
      }
      PlayRound(s, round, rng);
    }
  }
  double worst = 0;
  int over = 0;
  for (size_t k = 0; k < seconds.size(); ++k) {
    state.counters["r" + std::to_string(k + 1)] = 1000 * seconds[k];
    worst = std::max(worst, seconds[k]);
    over += seconds[k] > 1.0 ? 1 : 0;
  }
  state.counters["worst_ms"] = 1000 * worst;
  state.counters["over_1s"] = over;
}
// Every system but the GROUP one in one field; the GROUP system in two and three sections.
BENCHMARK(BM_FederationsApart999)
    ->ArgNames({"system", "federations", "sections"})
    ->ArgsProduct({{1, 3, 4, 6, 7, 8, 10}, {2, 3, 5, 20}, {0}})
    ->ArgsProduct({{11}, {0, 2, 3, 5, 20}, {2, 3}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
