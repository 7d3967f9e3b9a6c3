#pragma once
// The heaviest perfect matching of a graph given by its edges, when it has one
// (else as many pairs as it allows, with no promise on their weight): Edmonds'
// blossom algorithm in Galil's primal-dual form, each search scanning the edges
// of the vertices it labels. The vertices join one at a time in the order the
// caller gives, each with duals that keep every edge; whenever two stand
// unmatched the matching is completed as far as it goes. An order in which the
// best matching of the vertices so far mostly stays the best when more join
// keeps every search short. Knows vertices 0..n-1 and 64-bit weights, nothing
// else.
#include <cassert>
#include <cstdint>
#include <functional>
#include <vector>

namespace norv {

struct MatchingEdge {
  int u = 0;
  int v = 0;
  int64_t weight = 0;
};

class SparseMatching {
 public:
  // Solves at once. Edges with an end outside 0..n-1, and loops, are left out;
  // of a pair given twice the heavier edge counts. `order` lists the vertices
  // in the order they join (empty: 0..n-1); a vertex it leaves out never joins.
  SparseMatching(int n, std::vector<MatchingEdge> edges, const std::vector<int>& order = {});

  // The partner of v, -1 when it is unmatched.
  int Mate(int v) const {
    assert(v >= 0 && v < n_);
    return mate_[v] < 0 ? -1 : Endpoint(mate_[v]);
  }

 private:
  // Dual values and slacks, in quarters of a weight, summed over many changes.
  using Cost = __int128;
  enum Label : int { kFree = 0, kOuter = 1, kInner = 2, kSeen = 4 };

  void KeepDistinctEdges(std::vector<MatchingEdge>&& edges);
  // Every partner has its vertex as partner.
  bool MatesAgree() const;
  void Solve(const std::vector<int>& order);
  void Join(int v);
  void CompleteMatching();

  Cost Slack(int k) const;
  int EdgeOf(int endpoint) const { return endpoint / 2; }
  int Endpoint(int p) const { return p % 2 == 0 ? edges_[p / 2].u : edges_[p / 2].v; }
  // The far ends of v's edges, as endpoints.
  const int* NeighboursBegin(int v) const { return &neighbours_[firstNeighbour_[v]]; }
  const int* NeighboursEnd(int v) const { return &neighbours_[firstNeighbour_[v + 1]]; }
  template <class Visit>
  void ForLeaves(int b, Visit&& visit) const;
  int ChildAt(int b, int j) const;
  int EndpointAt(int b, int j) const;

  bool StartStage();
  bool ScanQueue();
  bool ScanEdge(int v, int p);
  void NoteBestEdge(int v, int w, int k, Cost slack);
  bool ChangeDuals();
  void EndStage();
  void AssignLabel(int w, int t, int p);
  int ScanBlossom(int v, int w);
  void AddBlossom(int base, int k);
  void GatherBestEdges(int b);
  void ExpandBlossom(int b, bool endStage);
  void RelabelExpanded(int b);
  void AugmentBlossom(int b, int v);
  void AugmentMatching(int k);

  int n_ = 0;
  std::vector<MatchingEdge> edges_;
  std::vector<int> firstNeighbour_, neighbours_;
  std::vector<char> joined_;
  int unmatched_ = 0;      // joined vertices without a partner
  std::vector<int> mate_;  // per vertex, the far end of its matched edge
  // Per vertex and blossom (ids n..2n-1).
  std::vector<int> label_, labelEnd_, inBlossom_, parent_, base_, bestEdge_;
  std::vector<std::vector<int>> childs_, endps_, bestEdges_;
  std::vector<char> hasBestEdges_;
  std::vector<int> unusedBlossoms_;
  std::vector<Cost> dual_;
  // An edge known tight in this stage carries the stage's number.
  std::vector<int> allowedIn_;
  int stage_ = 0;
  std::vector<int> queue_;
};

// An order for vertices 0..n-1 to join (n = the lists' count): `start` as it
// stands (pairs to join as such), then each vertex in turn with the far end v
// of its first edge to a vertex not yet placed, each vertex's edges listed
// heaviest first: a greedy pairing, mostly close to the heaviest, which keeps
// the searches short. The vertices it leaves over come last.
std::vector<int> GreedyJoiningOrder(const std::vector<std::vector<MatchingEdge>>& edgesOf,
                                    std::vector<int> start = {});
// The same for vertices 0..n-1 whose edges `edgesOf(v, list)` puts into the
// list, heaviest first, when they are wanted: no lists of them all are kept.
using EdgesOfVertex = std::function<void(int v, std::vector<MatchingEdge>& list)>;
std::vector<int> GreedyJoiningOrder(int n, const EdgesOfVertex& edgesOf,
                                    std::vector<int> start = {});

}  // namespace norv
