#pragma once
// A small undirected graph of vertices 1..n with 64-bit edge weights, the input
// of the maximum-weight matching. Knows nothing of players.
#include <cstdint>
#include <functional>
#include <vector>

#include "pairing/matching/blossommatcher.h"

namespace norv {

class WeightedGraph {
 public:
  struct Edge {
    int to;
    int64_t weight;
  };

  explicit WeightedGraph(int n = 0);

  int VertexCount() const { return n_; }
  // Adds u-v to both adjacency lists; out-of-range ends and loops are ignored.
  void AddEdge(int u, int v, int64_t weight);
  const std::vector<Edge>& EdgesOf(int v) const;

 private:
  int n_;
  std::vector<std::vector<Edge>> edges_;
};

WeightedGraph NewWeightedGraph(int n);
void AddWeightedEdge(WeightedGraph& graph, int u, int v, int64_t weight);
// How a graph of several connected parts is matched: as one, which finds the
// matching the matcher always found there, or each part on its own, which
// finds one just as heavy (of the matchings equally heavy, maybe another) in a
// fraction of the time: the matcher's work grows with the cube of its vertices.
enum class MatchedParts { Together, Apart };

// The partner of every vertex, indexed 1..n; 0 when the vertex stays unmatched.
std::vector<int> MaxWeightMatching(const WeightedGraph& graph,
                                   MatchingMode mode = MatchingMode::MaxWeight,
                                   MatchedParts parts = MatchedParts::Together);

// A graph of vertices 1..n told by two functions instead of a list of its
// edges, for a graph too large to hold them all: whether u and v (u < v) are
// joined, and the weight of their edge.
struct EdgeFunctions {
  std::function<bool(int u, int v)> joined;
  std::function<int64_t(int u, int v)> weight;
};

// MaxWeightMatching over such a graph, each connected part on its own (as
// MatchedParts::Apart), without a list of its edges.
std::vector<int> MaxWeightMatching(int n, const EdgeFunctions& edges, MatchingMode mode);

}  // namespace norv
