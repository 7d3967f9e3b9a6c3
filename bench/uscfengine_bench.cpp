// Speed of the USCF engine: round 6 of a 151- and a 999-player tournament, paired through
// the dispatcher (pairing data, engine, colour equalisation, colours, board order).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bench/benchrounds.h"
#include "core/playerrecord.h"
#include "core/tournament.h"

using namespace norv;

namespace {

constexpr int kRoundsBefore = 5;

void SetUpTournament(int players, unsigned seed) {
  Tournament& t = theTournament;
  t = Tournament();
  for (auto& p : thePlayers) p = PlayerRecord();
  const std::string folder =
      (std::filesystem::temp_directory_path() / "norv-uscf-bench").string() + "/";
  std::filesystem::create_directories(folder);
  t.SetPairingSystem(PairingSystem::SwissUSCF);
  t.system = PairingSystem::SwissUSCF;
  t.rounds = 9;
  t.win = 1.0;
  t.draw = 0.5;
  t.isClosed = 1;
  t.isDefined = 1;
  t.verbose = 0;
  t.tournamentFolder = folder;
  t.numplayers = players;
  std::mt19937 rng(seed);
  for (int i = 1; i <= players; ++i) {
    PlayerRecord& p = thePlayers[i];
    p.name = "Player " + std::to_string(i);
    p.pairingRating = p.rtgfide = rng() % 10 == 0 ? 0 : 1000 + static_cast<int>(rng() % 1700);
    p.status = Availability::Available;
  }
  for (int round = 1; round <= kRoundsBefore; ++round) {
    if (!t.PairNextRound()) return;
    PlayRound(round, rng);
  }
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
