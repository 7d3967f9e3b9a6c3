// The growing matching against the weighted matcher: on random graphs of every
// density, built up one vertex at a time, it keeps as many pairs as a maximum
// matching has, along the graph's edges; and through odd cycles.
#include "pairing/growingmatching.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "pairing/blossommatcher.h"

using namespace norv;

namespace {

TEST(GrowingMatchingTest, AnAugmentingPathThroughAnOddCycle) {
  // 0-1 matched, then 2 joined to both (a triangle), then 3 to 0 only: the new
  // path 3-0=1-2 flips to 3-0 and 1-2.
  GrowingMatching m;
  m.AddVertex({});
  m.AddVertex({0});
  m.AddVertex({0, 1});
  EXPECT_EQ(m.PairCount(), 1);
  EXPECT_FALSE(m.IsPerfect());
  m.AddVertex({0});
  EXPECT_TRUE(m.IsPerfect());
  EXPECT_EQ(m.Mate(3), 0);
  EXPECT_EQ(m.Mate(1), 2);
  // A pentagon: the search from 4 runs into the odd cycle 0-1-2-3-4 and shrinks
  // it, finding no path; a tail 5 on 4 then takes it.
  GrowingMatching c;
  for (const std::vector<int>& edges :
       std::vector<std::vector<int>>{{}, {0}, {1}, {2}, {3, 0}, {4}})
    c.AddVertex(edges);
  EXPECT_EQ(c.PairCount(), 3);
  EXPECT_EQ(c.Mate(5), 4);
}

TEST(GrowingMatchingTest, AsManyPairsAsAMaximumMatchingOnRandomGraphs) {
  std::mt19937 rng(5);
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 1 + static_cast<int>(rng() % 14);
    const unsigned density = 10 + rng() % 80;
    GrowingMatching growing;
    BlossomMatcher weighted(n);
    std::set<std::pair<int, int>> edges;
    for (int v = 0; v < n; ++v) {
      std::vector<int> neighbours;
      for (int u = 0; u < v; ++u) {
        if (rng() % 100 >= density) continue;
        neighbours.push_back(u);
        edges.insert({u, v});
        weighted.AddEdge(u + 1, v + 1, 1);
      }
      growing.AddVertex(neighbours);
    }
    const std::vector<int> mate = weighted.Solve(MatchingMode::MaxCardinality);
    int pairs = 0;
    for (int v = 1; v <= n; ++v) pairs += mate[v] > v;
    ASSERT_EQ(growing.PairCount(), pairs) << "trial " << trial;
    int matched = 0;
    for (int v = 0; v < n; ++v) {
      const int w = growing.Mate(v);
      if (w < 0) continue;
      ++matched;
      EXPECT_EQ(growing.Mate(w), v);
      EXPECT_TRUE(edges.count({std::min(v, w), std::max(v, w)})) << v << "-" << w;
    }
    EXPECT_EQ(matched, 2 * pairs);
  }
}

}  // namespace
