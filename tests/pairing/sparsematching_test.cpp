// The matching that vertices join one at a time, against the dense weighted
// matcher (itself checked by exhaustive search): on random graphs with any
// weights and any joining order, as many pairs, and when everyone is paired
// the same total weight; a pair given twice counts with its heavier edge, and a
// vertex that never joins stays single.
#include "pairing/matching/sparsematching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "pairing/matching/blossommatcher.h"

using namespace norv;

namespace {

struct Outcome {
  int pairs = 0;
  int64_t weight = 0;
};

// The pairs of a matching by partner, each checked against the heaviest edge
// of its pair.
Outcome Read(int n, const std::vector<int>& partner,
             const std::map<std::pair<int, int>, int64_t>& heaviest) {
  Outcome o;
  for (int v = 0; v < n; ++v) {
    const int w = partner[v];
    if (w < 0 || w < v) continue;
    EXPECT_EQ(partner[w], v);
    const auto edge = heaviest.find({v, w});
    EXPECT_NE(edge, heaviest.end()) << "paired without an edge: " << v << "-" << w;
    if (edge == heaviest.end()) continue;
    ++o.pairs;
    o.weight += edge->second;
  }
  return o;
}

TEST(SparseMatchingTest, AsManyPairsAndAsHeavyAsTheDenseMatcher) {
  std::mt19937 rng(17);
  int perfect = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const int n = 1 + static_cast<int>(rng() % 12);
    const unsigned density = 20 + rng() % 80;
    // Weights small (many ties), signed, or as large as the Amalfi weights get.
    const int64_t scale = trial % 3 == 0 ? 5 : (trial % 3 == 1 ? 1000 : int64_t{1} << 55);
    std::vector<MatchingEdge> edges;
    std::map<std::pair<int, int>, int64_t> heaviest;
    BlossomMatcher dense(n);
    for (int u = 0; u < n; ++u)
      for (int v = u + 1; v < n; ++v) {
        if (rng() % 100 >= density) continue;
        // r * scale / 1000 without overflowing at the largest scale.
        const int64_t r = rng() % 1000;
        const int64_t w =
            r * (scale / 1000) + r * (scale % 1000) / 1000 - (trial % 5 == 0) * scale / 2;
        // Either way round, now and then twice.
        edges.push_back(rng() % 2 ? MatchingEdge{u, v, w} : MatchingEdge{v, u, w});
        if (rng() % 8 == 0) edges.push_back({v, u, w - 1 - static_cast<int64_t>(rng() % 3)});
        heaviest[{u, v}] = heaviest[{v, u}] = w;
        dense.AddEdge(u + 1, v + 1, w);
      }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    if (trial % 4 == 0) order.clear();
    const SparseMatching sparse(n, edges, order);
    std::vector<int> partner(n), densePartner(n);
    const std::vector<int> mate = dense.Solve(MatchingMode::MaxCardinality);
    for (int v = 0; v < n; ++v) {
      partner[v] = sparse.Mate(v);
      densePartner[v] = mate[v + 1] - 1;
    }
    const Outcome got = Read(n, partner, heaviest);
    const Outcome want = Read(n, densePartner, heaviest);
    ASSERT_EQ(got.pairs, want.pairs) << "trial " << trial;
    if (2 * want.pairs != n) continue;
    ++perfect;
    EXPECT_EQ(got.weight, want.weight) << "trial " << trial;
  }
  EXPECT_GT(perfect, 100);
}

TEST(SparseMatchingTest, APairGivenTwiceCountsWithItsHeavierEdge) {
  // 0-1 at 10 (given at 1 first) and 2-3 at 1 make 11, more than 0-2 and 1-3 at 5
  // each; were the lighter 0-1 taken, 0-2/1-3 would win.
  const std::vector<MatchingEdge> edges = {{0, 1, 1}, {2, 3, 1}, {0, 2, 5}, {1, 3, 5}, {1, 0, 10}};
  const SparseMatching m(4, edges);
  EXPECT_EQ(m.Mate(0), 1);
  EXPECT_EQ(m.Mate(2), 3);
}

TEST(SparseMatchingTest, OnlyTheVerticesThatJoinArePaired) {
  // A path 0-1-2-3 with 3 left out of the order, and edges that name no vertex.
  const std::vector<MatchingEdge> edges = {{0, 1, 1}, {1, 2, 9}, {2, 3, 9}, {3, 7, 1}, {-1, 0, 1}};
  const SparseMatching m(4, edges, {2, 1, 0});
  EXPECT_EQ(m.Mate(1), 2);
  EXPECT_EQ(m.Mate(0), -1);
  EXPECT_EQ(m.Mate(3), -1);
}

}  // namespace
