// The matcher against an exhaustive search on small random graphs, on the
// whole graph and each connected part on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <tuple>
#include <vector>

#include "pairing/matching/weightedgraph.h"

using namespace norv;

namespace {

constexpr int64_t kNone = INT64_MIN;

struct SmallGraph {
  int n = 0;
  std::vector<std::vector<int64_t>> w;  // kNone: no edge
};

// Best (pairs, weight) over all matchings inside `mask`, by dynamic programming
// over vertex subsets: the lowest vertex stays single or takes a partner.
struct Best {
  int pairs;
  int64_t weight;
};

Best Exhaustive(const SmallGraph& g, bool cardinalityFirst) {
  const int states = 1 << g.n;
  std::vector<Best> best(states, Best{0, 0});
  auto better = [&](const Best& a, const Best& b) {
    if (cardinalityFirst && a.pairs != b.pairs) return a.pairs > b.pairs;
    return a.weight > b.weight;
  };
  for (int mask = 1; mask < states; ++mask) {
    int i = __builtin_ctz(mask);
    Best b = best[mask & ~(1 << i)];
    for (int j = i + 1; j < g.n; ++j) {
      if (!(mask & (1 << j)) || g.w[i][j] == kNone) continue;
      const Best& rest = best[mask & ~(1 << i) & ~(1 << j)];
      Best cand{rest.pairs + 1, rest.weight + g.w[i][j]};
      if (better(cand, b)) b = cand;
    }
    best[mask] = b;
  }
  return best[states - 1];
}

// Checks that `mate` is a matching of g's edges and gives its (pairs, weight).
Best Evaluate(const SmallGraph& g, const std::vector<int>& mate) {
  Best b{0, 0};
  EXPECT_EQ(static_cast<int>(mate.size()), g.n + 1);
  for (int u = 1; u <= g.n; ++u) {
    const int v = mate[u];
    if (v == 0) continue;
    EXPECT_TRUE(v >= 1 && v <= g.n && v != u) << "vertex " << u << " mate " << v;
    if (v < 1 || v > g.n || v == u) continue;
    EXPECT_EQ(mate[v], u);
    EXPECT_NE(g.w[u - 1][v - 1], kNone) << "matched without an edge: " << u << "-" << v;
    if (u < v) {
      ++b.pairs;
      b.weight += g.w[u - 1][v - 1];
    }
  }
  return b;
}

std::vector<int> Solve(const SmallGraph& g, MatchingMode mode, MatchedParts parts) {
  WeightedGraph graph = NewWeightedGraph(g.n);
  for (int i = 0; i < g.n; ++i)
    for (int j = i + 1; j < g.n; ++j)
      if (g.w[i][j] != kNone) AddWeightedEdge(graph, i + 1, j + 1, g.w[i][j]);
  return MaxWeightMatching(graph, mode, parts);
}

TEST(WeightedMatching, MatchesExhaustiveSearchOnRandomGraphs) {
  std::mt19937_64 rng(20240611);
  // Weight ranges: small with many ties, zero and negative mixed in, large (the
  // last one needs the wide arithmetic).
  const std::vector<std::pair<int64_t, int64_t>> ranges = {{0, 3},
                                                           {-5, 5},
                                                           {-100, 100},
                                                           {1, 1000000},
                                                           {-(int64_t{1} << 40), int64_t{1} << 40},
                                                           {9990000, 10000000},
                                                           {0, 0},
                                                           {-(int64_t{1} << 60), int64_t{1} << 60}};
  int graphs = 0;
  for (int round = 0; round < 300; ++round) {
    for (int n = 1; n <= 12; ++n) {
      const auto [lo, hi] = ranges[(round + n) % ranges.size()];
      const double density = 0.15 + 0.85 * ((round * 7 + n) % 10) / 9.0;
      SmallGraph g{n, std::vector<std::vector<int64_t>>(n, std::vector<int64_t>(n, kNone))};
      std::uniform_int_distribution<int64_t> weight(lo, hi);
      std::uniform_real_distribution<double> coin(0, 1);
      for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
          if (coin(rng) < density) g.w[i][j] = g.w[j][i] = weight(rng);
      // The sparser graphs fall apart: each part matched on its own is as good.
      for (const MatchedParts parts : {MatchedParts::Together, MatchedParts::Apart}) {
        for (bool cardinality : {false, true}) {
          const Best want = Exhaustive(g, cardinality);
          const Best got = Evaluate(
              g, Solve(g, cardinality ? MatchingMode::MaxCardinality : MatchingMode::MaxWeight,
                       parts));
          ASSERT_EQ(got.weight, want.weight)
              << "graph " << graphs << " n=" << n << " cardinality-first=" << cardinality
              << " apart=" << (parts == MatchedParts::Apart);
          if (cardinality) {
            ASSERT_EQ(got.pairs, want.pairs) << "graph " << graphs;
          }
        }
      }
      ++graphs;
    }
  }
  EXPECT_EQ(graphs, 3600);
}

TEST(WeightedMatching, PlainMaximumMayLeaveVerticesThatAPerfectMatchingCovers) {
  // Path 1-2-3-4 with a heavy middle edge: maximum weight takes 2-3 alone (10),
  // the perfect form takes 1-2 and 3-4 (1 + 1).
  WeightedGraph g = NewWeightedGraph(4);
  AddWeightedEdge(g, 1, 2, 1);
  AddWeightedEdge(g, 2, 3, 10);
  AddWeightedEdge(g, 3, 4, 1);
  EXPECT_EQ(MaxWeightMatching(g), (std::vector<int>{0, 0, 3, 2, 0}));
  EXPECT_EQ(MaxWeightMatching(g, MatchingMode::MaxCardinality), (std::vector<int>{0, 2, 1, 4, 3}));
}

TEST(WeightedMatching, OddCycleNeedsABlossom) {
  // Triangle 1-2-3 with a tail 3-4 and 1-5: the perfect-size answer has to
  // leave the triangle through both tails.
  WeightedGraph g = NewWeightedGraph(6);
  AddWeightedEdge(g, 1, 2, 8);
  AddWeightedEdge(g, 2, 3, 8);
  AddWeightedEdge(g, 1, 3, 8);
  AddWeightedEdge(g, 3, 4, 2);
  AddWeightedEdge(g, 4, 6, 7);
  AddWeightedEdge(g, 1, 5, 1);
  // Best: 2-3 (8), 4-6 (7), 1-5 (1) = 16, all six matched.
  EXPECT_EQ(MaxWeightMatching(g), (std::vector<int>{0, 5, 3, 2, 6, 1, 4}));
}

// A graph of 150 vertices with many ties: the same pairs whether its weights
// are kept in 32 bits, in 64 or in the widest form (all scaled alike, the
// search takes the same steps).
TEST(WeightedMatching, TheWidthOfTheWeightsChangesNoPair) {
  std::mt19937_64 rng(73);
  constexpr int kN = 150;
  std::vector<std::tuple<int, int, int64_t>> edges;
  for (int u = 1; u <= kN; ++u)
    for (int v = u + 1; v <= kN; ++v)
      if (rng() % 10 != 0) edges.emplace_back(u, v, 1 + static_cast<int64_t>(rng() % 20));
  std::vector<std::vector<int>> found;
  for (const int64_t scale : {int64_t{1}, int64_t{1} << 33, int64_t{1} << 50}) {
    WeightedGraph g = NewWeightedGraph(kN);
    for (const auto& [u, v, w] : edges) AddWeightedEdge(g, u, v, w * scale);
    found.push_back(MaxWeightMatching(g));
  }
  EXPECT_EQ(found[0], found[1]);
  EXPECT_EQ(found[0], found[2]);
  EXPECT_EQ(std::count(found[0].begin() + 1, found[0].end(), 0), 0);
}

}  // namespace
