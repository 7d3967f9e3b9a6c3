#pragma once
// Maximum-weight matching on a general graph: Edmonds' blossom algorithm in its
// primal-dual form, O(n^3) on a dense edge matrix. It knows vertices 1..n and
// 64-bit integer weights, nothing else.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace norv {

// Weights are kept within +-kMaxMatchingWeight (larger ones are clamped), so
// shifted and doubled weights and the dual values never overflow.
constexpr int64_t kMaxMatchingWeight = int64_t{1} << 60;

enum class MatchingMode {
  // Largest total weight; vertices may stay unmatched.
  MaxWeight,
  // As many pairs as the graph allows, and among those the largest total
  // weight: a maximum-weight perfect matching whenever one exists.
  MaxCardinality,
};

class BlossomMatcher {
 public:
  explicit BlossomMatcher(int n);

  int VertexCount() const { return n_; }
  // Adds the edge u-v (1..n, u != v); of parallel edges the heavier one counts.
  void AddEdge(int u, int v, int64_t weight);
  // The partner of every vertex: result[i] for i = 1..n, 0 when unmatched
  // (result[0] is 0). Once: the weights move into the search.
  std::vector<int> Solve(MatchingMode mode);

 private:
  void Widen();

  int n_ = 0;
  // (n+1)^2 weights as given, the least value of their type when absent: in
  // 32 bits while every weight fits, which halves the memory a large graph
  // takes, else in 64.
  bool wide_ = false;
  std::vector<int32_t> narrow_;
  std::vector<int64_t> input_;
};

// A matching as the matchers give it, mate[v] for v = 1..n (0 unmatched, mate[0]
// 0): every partner a vertex of the graph that has the vertex as its partner.
bool MatesAgree(const std::vector<int>& mate);

}  // namespace norv
