// The growing matching against the weighted matcher: on random graphs of every
// density, built up one vertex at a time, it keeps as many pairs as a maximum
// matching has, along the graph's edges; and through odd cycles. Who can be left
// unmatched by some maximum matching, against the matcher run without him.
#include "pairing/matching/growingmatching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "pairing/matching/blossommatcher.h"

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

// A random graph of 1..most vertices and some density, grown a vertex at a time.
struct RandomGraph {
  int n = 0;
  std::set<std::pair<int, int>> edges;
  GrowingMatching growing;
};

void Grow(std::mt19937& rng, int most, RandomGraph& g) {
  g.n = 1 + static_cast<int>(rng() % most);
  const unsigned density = 10 + rng() % 80;
  for (int v = 0; v < g.n; ++v) {
    std::vector<int> neighbours;
    for (int u = 0; u < v; ++u) {
      if (rng() % 100 >= density) continue;
      neighbours.push_back(u);
      g.edges.insert({u, v});
    }
    g.growing.AddVertex(neighbours);
  }
}

// The size of a maximum matching of the graph without `out` (-1: the whole graph).
int MaximumWithout(const RandomGraph& g, int out) {
  BlossomMatcher weighted(g.n);
  for (const auto& [u, v] : g.edges)
    if (u != out && v != out) weighted.AddEdge(u + 1, v + 1, 1);
  const std::vector<int> mate = weighted.Solve(MatchingMode::MaxCardinality);
  int pairs = 0;
  for (int v = 1; v <= g.n; ++v) pairs += mate[v] > v;
  return pairs;
}

TEST(GrowingMatchingTest, AsManyPairsAsAMaximumMatchingOnRandomGraphs) {
  std::mt19937 rng(5);
  for (int trial = 0; trial < 300; ++trial) {
    RandomGraph g;
    Grow(rng, 14, g);
    const int pairs = MaximumWithout(g, -1);
    ASSERT_EQ(g.growing.PairCount(), pairs) << "trial " << trial;
    int matched = 0;
    for (int v = 0; v < g.n; ++v) {
      const int w = g.growing.Mate(v);
      if (w < 0) continue;
      ++matched;
      EXPECT_EQ(g.growing.Mate(w), v);
      EXPECT_TRUE(g.edges.count({std::min(v, w), std::max(v, w)})) << v << "-" << w;
    }
    EXPECT_EQ(matched, 2 * pairs);
  }
}

TEST(GrowingMatchingTest, MissedByAMaximumMatchingAreThoseWhoseAbsenceCostsNoPair) {
  // The path 0-1-2: either end can be left out, not the middle.
  GrowingMatching path;
  path.AddVertex({});
  path.AddVertex({0});
  path.AddVertex({1});
  EXPECT_EQ(path.MissedByAMaximumMatching(), (std::vector<char>{1, 0, 1}));
  std::mt19937 rng(11);
  for (int trial = 0; trial < 300; ++trial) {
    RandomGraph g;
    Grow(rng, 11, g);
    const std::vector<char> missed = g.growing.MissedByAMaximumMatching();
    const int all = MaximumWithout(g, -1);
    for (int v = 0; v < g.n; ++v)
      EXPECT_EQ(missed[v] != 0, MaximumWithout(g, v) == all) << "trial " << trial << " " << v;
  }
}

// The greedy first matching over a graph of bits looks at each vertex's edges
// in the order of ascending lists: the same matching, vertex by vertex, and
// the same vertices that a maximum matching can leave out, on random graphs
// of up to 150 vertices.
TEST(GrowingMatchingTest, AGraphOfBitsMatchesAsItsAscendingLists) {
  std::mt19937 rng(29);
  for (int trial = 0; trial < 60; ++trial) {
    const int n = 1 + static_cast<int>(rng() % 150);
    const unsigned density = 2 + rng() % 60;
    std::vector<std::vector<int>> lists(n);
    JoinedPairs bits(n);
    for (int u = 0; u < n; ++u)
      for (int v = u + 1; v < n; ++v)
        if (rng() % 100 < density) {
          bits.Join(u, v);
          lists[u].push_back(v);
          lists[v].push_back(u);
        }
    for (std::vector<int>& list : lists) std::sort(list.begin(), list.end());
    std::vector<int> listOf, bitsOf;
    GrowingMatching byLists = GreedyFirstMatching(lists, listOf);
    GrowingMatching byBits = GreedyFirstMatching(bits, bitsOf);
    ASSERT_EQ(listOf, bitsOf) << "trial " << trial;
    for (int v = 0; v < n; ++v) ASSERT_EQ(byLists.Mate(v), byBits.Mate(v)) << "trial " << trial;
    EXPECT_EQ(byLists.MissedByAMaximumMatching(), byBits.MissedByAMaximumMatching());
  }
}

}  // namespace
