/*
 * Stores each edge in both ends' adjacency lists and feeds a BlossomMatcher, numbering vertices
 * from 1. Together mode adds every edge once to one matcher for the whole graph. Apart mode and
 * the EdgeFunctions form first join the ends of usable edges in a JoinedPairs and collect its
 * connected parts. Each part of two or more vertices is renumbered 1..m for a matcher of its own,
 * and the partners it finds are mapped back into one mate array.
 */
#include "pairing/matching/weightedgraph.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>

#include "pairing/matching/blossommatcher.h"
#include "pairing/matching/joinedpairs.h"

namespace norv {

// A negative n gives an empty graph; list 0 is unused.
WeightedGraph::WeightedGraph(int n) : n_(n < 0 ? 0 : n), edges_(n_ + 1) {}

void WeightedGraph::AddEdge(int u, int v, int64_t weight) {
  if (u < 1 || v < 1 || u > n_ || v > n_ || u == v) return;
  // No duplicate check: an edge added twice is stored, and matched, twice.
  edges_[u].push_back({v, weight});
  edges_[v].push_back({u, weight});
}

const std::vector<WeightedGraph::Edge>& WeightedGraph::EdgesOf(int v) const {
  // A static empty list, so the reference returned for an out-of-range v stays valid.
  static const std::vector<Edge> kNone;
  return (v < 1 || v > n_) ? kNone : edges_[v];
}

WeightedGraph NewWeightedGraph(int n) { return WeightedGraph(n); }

void AddWeightedEdge(WeightedGraph& graph, int u, int v, int64_t weight) {
  graph.AddEdge(u, v, weight);
}

namespace {

// Whether the matcher can use an edge: one of weight 0 or less never raises
// the total of the heaviest matching.
bool Usable(int64_t weight, MatchingMode mode) {
  // In MaxWeight mode, parts are joined only through positive edges.
  return mode == MatchingMode::MaxCardinality || weight > 0;
}

// The parts of more than one vertex, each ascending (vertex 0 is none).
std::vector<std::vector<int>> Parts(const JoinedPairs& joined) {
  const int n = joined.VertexCount() - 1;
  std::vector<char> seen(n + 1, 0);
  std::vector<std::vector<int>> parts;
  // Walks breadth-first from each unseen vertex, growing `part` while it is read.
  for (int start = 1; start <= n; ++start) {
    if (seen[start]) continue;
    std::vector<int> part{start};
    seen[start] = 1;
    for (size_t k = 0; k < part.size(); ++k)
      joined.ForNeighbours(part[k], [&](int v) {
        if (seen[v]) return;
        seen[v] = 1;
        part.push_back(v);
      });
    // A lone vertex is skipped and keeps mate 0.
    if (part.size() == 1) continue;
    std::sort(part.begin(), part.end());
    parts.push_back(std::move(part));
  }
  return parts;
}

// The matching of the vertices `part` (ascending), numbered from 1 in the
// matcher, written into `mate`.
void MatchInto(BlossomMatcher& matcher, const std::vector<int>& part, MatchingMode mode,
               std::vector<int>& mate) {
  const std::vector<int> found = matcher.Solve(mode);
  // The matcher's result has a slot 0 plus one per vertex; 0 means unmatched.
  assert(found.size() == part.size() + 1);
  for (size_t k = 0; k < part.size(); ++k)
    if (found[k + 1]) mate[part[k]] = part[found[k + 1] - 1];
}

// The vertices `part` (ascending) matched by the edges among them into `mate`.
void MatchPart(const WeightedGraph& graph, const std::vector<int>& part, MatchingMode mode,
               std::vector<int>& mate) {
  std::vector<int> local(graph.VertexCount() + 1, 0);
  // Local numbers start at 1, so 0 marks a vertex outside the part.
  for (size_t k = 0; k < part.size(); ++k) local[part[k]] = static_cast<int>(k) + 1;
  BlossomMatcher matcher(static_cast<int>(part.size()));
  for (int u : part)
    for (const auto& e : graph.EdgesOf(u))
      if (e.to > u && local[e.to]) matcher.AddEdge(local[u], local[e.to], e.weight);
  MatchInto(matcher, part, mode, mate);
}

}  // namespace

std::vector<int> MaxWeightMatching(const WeightedGraph& graph, MatchingMode mode,
                                   MatchedParts parts) {
  const int n = graph.VertexCount();
  std::vector<int> mate(n + 1, 0);
  if (parts == MatchedParts::Apart) {
    JoinedPairs joined(n + 1);
    for (int u = 1; u <= n; ++u)
      for (const auto& e : graph.EdgesOf(u))
        if (Usable(e.weight, mode)) joined.Join(u, e.to);
    for (const std::vector<int>& part : Parts(joined)) MatchPart(graph, part, mode, mate);
    assert(MatesAgree(mate));
    return mate;
  }
  BlossomMatcher matcher(n);
  for (int u = 1; u <= n; ++u)
    for (const auto& e : graph.EdgesOf(u))
      if (e.to > u) matcher.AddEdge(u, e.to, e.weight);
  // Together mode gives the matcher's own result, indexed 1..n.
  return matcher.Solve(mode);
}

namespace {

// A part matched by the dense matcher, as MatchPart matches it.
void MatchDensePart(const EdgeFunctions& edges, const JoinedPairs& joined,
                    const std::vector<int>& part, MatchingMode mode, std::vector<int>& mate) {
  const int m = static_cast<int>(part.size());
  BlossomMatcher matcher(m);
  for (int k = 0; k < m; ++k)
    for (int l = k + 1; l < m; ++l)
      if (joined.Joined(part[k], part[l]))
        matcher.AddEdge(k + 1, l + 1, edges.weight(part[k], part[l]));
  MatchInto(matcher, part, mode, mate);
}

}  // namespace

std::vector<int> MaxWeightMatching(int n, const EdgeFunctions& edges, MatchingMode mode) {
  n = std::max(n, 0);
  JoinedPairs joined(n + 1);
  // Queries every pair u < v, n(n-1)/2 calls; weight is asked only when joined holds.
  for (int u = 1; u <= n; ++u)
    for (int v = u + 1; v <= n; ++v)
      if (edges.joined(u, v) && Usable(edges.weight(u, v), mode)) joined.Join(u, v);
  std::vector<int> mate(n + 1, 0);
  for (const std::vector<int>& part : Parts(joined))
    MatchDensePart(edges, joined, part, mode, mate);
  assert(MatesAgree(mate));
  return mate;
}

}  // namespace norv
