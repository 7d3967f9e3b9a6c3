#include "pairing/matching/weightedgraph.h"

#include "pairing/matching/blossommatcher.h"

namespace norv {

WeightedGraph::WeightedGraph(int n) : n_(n < 0 ? 0 : n), edges_(n_ + 1) {}

void WeightedGraph::AddEdge(int u, int v, int64_t weight) {
  if (u < 1 || v < 1 || u > n_ || v > n_ || u == v) return;
  edges_[u].push_back({v, weight});
  edges_[v].push_back({u, weight});
}

const std::vector<WeightedGraph::Edge>& WeightedGraph::EdgesOf(int v) const {
  static const std::vector<Edge> kNone;
  return (v < 1 || v > n_) ? kNone : edges_[v];
}

WeightedGraph NewWeightedGraph(int n) { return WeightedGraph(n); }

void AddWeightedEdge(WeightedGraph& graph, int u, int v, int64_t weight) {
  graph.AddEdge(u, v, weight);
}

std::vector<int> MaxWeightMatching(const WeightedGraph& graph, MatchingMode mode) {
  const int n = graph.VertexCount();
  BlossomMatcher matcher(n);
  for (int u = 1; u <= n; ++u)
    for (const auto& e : graph.EdgesOf(u))
      if (e.to > u) matcher.AddEdge(u, e.to, e.weight);
  return matcher.Solve(mode);
}

}  // namespace norv
