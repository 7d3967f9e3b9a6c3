// Speed of every system with "Avoid same Federation" ticked: 999 players, rounds
// 1 to 9 paired through the dispatcher one after the other, with random results
// between them. The players come from two federations (500 and 499) or from five
// (one of them 45 % of the field); the GROUP system pairs two sections. Each
// round must be paired within a second: the counters give every round's
// processor time (r1..r9, in ms), the worst of them and how many took over a
// second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "bench/benchrounds.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/files/playergroups.h"
#include "support/programsession.h"

using namespace norv;

namespace {

constexpr int kPlayers = 999;
constexpr int kRounds = 9;

// The players' federations: two of 500 and 499, or five with 45 % in the first
// and the rest shared evenly; drawn apart from the ratings. Under the GROUP
// system the players are then dealt into two sections in turn, so that each
// section holds about as many of each federation as the other.
void GiveFederations(int federations, unsigned seed, bool sections) {
  static const char* const kNames[] = {"ITA", "GER", "FRA", "ESP", "ENG"};
  std::vector<int> ids;
  for (int id = 1; id <= kPlayers; ++id) ids.push_back(id);
  std::shuffle(ids.begin(), ids.end(), std::mt19937(seed));
  const int first = federations == 2 ? 500 : kPlayers * 45 / 100;
  std::vector<PlayerGroups::Member> members;
  for (int k = 0; k < kPlayers; ++k) {
    const int f = k < first ? 0 : 1 + (k - first) % (federations - 1);
    thePlayers[ids[k]].country = kNames[f];
    members.push_back({ids[k], 1 + k % 2});
  }
  if (sections && !PlayerGroups().WriteGroups(theTournament.tournamentFolder, kPlayers, members))
    std::abort();
}

// The processor time of this thread: the machine's other work does not count.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void BM_FederationsApart999(benchmark::State& state) {
  const auto system = static_cast<PairingSystem>(state.range(0));
  const int federations = static_cast<int>(state.range(1));
  std::vector<double> seconds;
  for (auto _ : state) {
    seconds.clear();
    if (!SetUpBenchTournament(system, kPlayers, 11, 0)) std::abort();
    GiveFederations(federations, 23, system == PairingSystem::SwissGroup);
    theTournament.isAvoidSameFederation = 1;
    std::mt19937 rng(5);
    for (int round = 1; round <= kRounds; ++round) {
      const double start = CpuSeconds();
      const int paired = PairNextRoundSilently(theTournament);
      seconds.push_back(CpuSeconds() - start);
      if (!paired) {
        state.SkipWithError(("round " + std::to_string(round) + " was not paired").c_str());
        return;
      }
      PlayRound(round, rng);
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
BENCHMARK(BM_FederationsApart999)
    ->ArgNames({"system", "federations"})
    ->ArgsProduct({{1, 3, 4, 6, 7, 8, 10, 11}, {2, 5}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
