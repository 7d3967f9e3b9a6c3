// Speed of the maximum-weight matching: a complete graph of 999 vertices, a
// score group of 999 players through the pairing step that builds its graph,
// and the completion of a round of 999 players that an engine left unpaired.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bench/benchrounds.h"
#include "commands/session.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/pairingmatchers.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/engines/roundcompletion.h"
#include "pairing/matching/weightedgraph.h"

using namespace norv;

namespace {

constexpr int kVertices = 999;

void BM_CompleteGraphRandomWeights(benchmark::State& state) {
  const auto mode = state.range(0) ? MatchingMode::MaxCardinality : MatchingMode::MaxWeight;
  std::mt19937_64 rng(7);
  WeightedGraph graph = NewWeightedGraph(kVertices);
  for (int u = 1; u <= kVertices; ++u)
    for (int v = u + 1; v <= kVertices; ++v)
      AddWeightedEdge(graph, u, v, static_cast<int64_t>(rng() % 1000000));
  for (auto _ : state) benchmark::DoNotOptimize(MaxWeightMatching(graph, mode));
}
BENCHMARK(BM_CompleteGraphRandomWeights)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CompleteGraphFirstRoundWeights(benchmark::State& state) {
  WeightedGraph graph = NewWeightedGraph(kVertices);
  for (int u = 1; u <= kVertices; ++u)
    for (int v = u + 1; v <= kVertices; ++v)
      AddWeightedEdge(graph, u, v, FirstRoundWeight(kVertices, u, v));
  for (auto _ : state)
    benchmark::DoNotOptimize(MaxWeightMatching(graph, MatchingMode::MaxCardinality));
}
BENCHMARK(BM_CompleteGraphFirstRoundWeights)->Unit(benchmark::kMillisecond);

// 999 players of a late round: scores 0..6 in half points, due colours mixed, a
// few earlier opponents each, so the group's graph is nearly complete.
void MakeLateRound(Session& s, std::mt19937& rng) {
  s.tournament = Tournament();
  s.tournament.numplayers = kVertices;
  BenchFields() = PairingFields{};
  for (int id = 1; id <= kVertices; ++id) {
    PairingRow& p = BenchFields()[id];
    p.score = static_cast<float>(rng() % 13) / 2.0f;
    p.dueColour = static_cast<DueColour>(static_cast<int>(rng() % 3) - 1);
    p.colourFlexible = rng() % 4 != 0;
    s.players[id].pairingRating = 1200 + static_cast<int>(rng() % 1400);
    for (int r = 1; r <= 6; ++r) s.tournament.SetOpponent(id, r, 1 + rng() % kVertices);
  }
}

void BM_ScoreGroup999(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  std::mt19937 rng(11);
  MakeLateRound(s, rng);
  std::vector<int> ids(kVertices + 1);
  for (int i = 0; i <= kVertices; ++i) ids[i] = i;
  std::vector<PlayerPair> pairs;
  std::vector<int> unpaired;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        MatchScoreGroup(BenchContext(s), kVertices, 0, ids, pairs, unpaired, 7));
  state.counters["pairs"] = static_cast<double>(pairs.size() - 1);
}
BENCHMARK(BM_ScoreGroup999)->Unit(benchmark::kMillisecond);

// The same 999 players in standings order, state.range(0) of them paired by the
// engine top down (neighbours, where they may meet), the BYE's candidates from
// the bottom up: the search that completes the round.
void BM_CompleteRound999(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  std::mt19937 rng(11);
  MakeLateRound(s, rng);
  std::vector<int> players;
  for (int id = 1; id <= kVertices; ++id) players.push_back(id);
  std::stable_sort(players.begin(), players.end(),
                   [](int a, int b) { return BenchFields()[a].score > BenchFields()[b].score; });
  std::vector<PlayerPair> kept;
  for (size_t k = 0; k + 1 < players.size() && static_cast<int64_t>(k) < state.range(0); k += 2)
    if (CanPair(BenchContext(s), players[k], players[k + 1], 7))
      kept.push_back({players[k], players[k + 1]});
  const std::vector<int> candidates(players.rbegin(), players.rend());
  for (auto _ : state)
    benchmark::DoNotOptimize(
        FindCompletePairing(BenchContext(s), players, kept, candidates, 7,
                            [](int i, int j) { return static_cast<int64_t>(j - i); }));
  state.counters["kept"] = static_cast<double>(kept.size());
}
BENCHMARK(BM_CompleteRound999)->Arg(0)->Arg(600)->Arg(998)->Unit(benchmark::kMillisecond);

}  // namespace
