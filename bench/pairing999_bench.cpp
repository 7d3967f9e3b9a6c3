// The pairings of 999 players that cost the most, each measured warm (the same
// round paired again and again in one process) and cold (each pairing in a
// fresh child process, as the first pairing after the program starts; the
// counters give its elapsed time too, which a busy machine stretches). Target:
// 0.3 s of processor time, 0.5 s with "Avoid same Federation", and within a
// second of elapsed time on a busy machine.
// - Rounds 6 to 9 with federations kept apart under Dubov, Norv, USCF and Lim:
//   five federations, one of them 45 % of the field.
// - Dutch round 2 after a first round of draws: one score group of nearly
//   everybody, with the option off and on.
// - GROUP round 1 in three user groups, the option off.
// - Amalfi round 1 (by rating and by colour) with the option, two and five
//   federations.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "bench/benchrounds.h"
#include "commands/session.h"
#include "core/tournament.h"

using namespace norv;

namespace {

constexpr int kPlayers = 999;

// Warm or cold, by the benchmark's last argument.
void Measure(benchmark::State& state, Session& s, int64_t cold) {
  if (cold)
    MeasureNextRoundCold(state, s);
  else
    MeasureNextRound(state, s);
}

// Rounds 1 to `played` paired and played with random results; false when one
// could not be paired.
bool PlayRounds(benchmark::State& state, Session& s, int played, std::mt19937& rng) {
  for (int round = 1; round <= played; ++round) {
    if (!PairNextRoundSilently(s)) {
      state.SkipWithError("an earlier round could not be paired");
      return false;
    }
    PlayRound(s, round, rng);
  }
  return true;
}

void BM_FederationsApartLateRound(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const auto system = static_cast<PairingSystem>(state.range(0));
  if (!SetUpBenchTournament(s, system, kPlayers, 11, 0)) std::abort();
  GiveBenchFederations(s, 5, 23, 0);
  s.tournament.isAvoidSameFederation = 1;
  std::mt19937 rng(5);
  if (PlayRounds(state, s, static_cast<int>(state.range(1)) - 1, rng))
    Measure(state, s, state.range(2));
}
BENCHMARK(BM_FederationsApartLateRound)
    ->ArgNames({"system", "round", "cold"})
    ->ArgsProduct({{1, 3, 4, 7}, {6, 9}, {0, 1}})
    ->Args({7, 7, 1})
    ->Args({7, 8, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Every game of the round drawn.
void DrawRound(Session& s, int round) {
  Tournament& t = s.tournament;
  for (int b = 1; b <= t.Boards(round); ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    if (black != 0) t.SetPairCode(b, round, t.EncodePair(white, black, 5));
  }
  ApplyRoundResults(t, s.players, round);
  (void)ComputeStandings(t, s.players, round);
}

void BM_DutchAfterADrawnRound(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  if (!SetUpBenchTournament(s, PairingSystem::SwissDutch, kPlayers, 11, 0)) std::abort();
  const bool apart = state.range(0) != 0;
  GiveBenchFederations(s, apart ? 5 : 0, 23, 0);
  s.tournament.isAvoidSameFederation = apart ? 1 : 0;
  if (!PairNextRoundSilently(s)) {
    state.SkipWithError("round 1 could not be paired");
    return;
  }
  DrawRound(s, 1);
  Measure(state, s, state.range(1));
}
BENCHMARK(BM_DutchAfterADrawnRound)
    ->ArgNames({"apart", "cold"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_GroupRoundOneInThreeGroups(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  if (!SetUpBenchTournament(s, PairingSystem::SwissGroup, kPlayers, 11, 0)) std::abort();
  GiveBenchFederations(s, 0, 23, 3);
  Measure(state, s, state.range(0));
}
BENCHMARK(BM_GroupRoundOneInThreeGroups)
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_AmalfiRoundOneApart(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const auto system = static_cast<PairingSystem>(state.range(0));
  if (!SetUpBenchTournament(s, system, kPlayers, 11, 0)) std::abort();
  GiveBenchFederations(s, static_cast<int>(state.range(1)), 23, 0);
  s.tournament.isAvoidSameFederation = 1;
  Measure(state, s, state.range(2));
}
BENCHMARK(BM_AmalfiRoundOneApart)
    ->ArgNames({"system", "federations", "cold"})
    ->ArgsProduct({{6, 8}, {2, 5}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
