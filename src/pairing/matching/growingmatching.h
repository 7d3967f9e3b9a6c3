#pragma once
// A maximum-cardinality matching of a graph that only grows: each vertex comes
// with its edges to the vertices already there, and one search for an augmenting
// path from the newcomer keeps the matching maximum (a path that avoided it would
// have been there before). Edmonds' blossoms let the search run on any graph, so
// a graph built up to n vertices costs at most n searches of O(n^2) each. Knows
// vertices 0..n-1 and nothing else.
#include <utility>
#include <vector>

#include "pairing/matching/joinedpairs.h"

namespace norv {

class GrowingMatching {
 public:
  GrowingMatching() = default;
  // A graph known in full, whose vertices join in their order (JoinNext):
  // each vertex's edges are looked at as AddVertex would have them with its
  // earlier neighbours from the latest down, without lists of them.
  explicit GrowingMatching(JoinedPairs graph) : graph_(std::move(graph)), whole_(true) {}

  // Adds the next vertex joined to these earlier ones; gives its number. Not
  // for a graph known in full.
  int AddVertex(const std::vector<int>& neighbours);
  // Of a graph known in full: its next vertex joins; gives its number.
  int JoinNext();
  int VertexCount() const { return static_cast<int>(mate_.size()); }
  int PairCount() const { return pairs_; }
  // Whether every vertex is matched.
  bool IsPerfect() const { return 2 * pairs_ == VertexCount(); }
  // The partner of v, -1 when it is unmatched.
  int Mate(int v) const { return mate_[v]; }
  // Per vertex, 1 when some maximum matching leaves it unmatched: those an
  // alternating path of even length reaches from an unmatched vertex.
  std::vector<char> MissedByAMaximumMatching();

 private:
  // An augmenting path from the free vertex `root`, flipped along; false when none.
  bool Augment(int root);
  // The free vertex an alternating path from `root` reaches, -1 for none; the
  // path is left in parent_.
  int FindPath(int root);
  int CommonBase(int a, int b);
  void MarkBlossom(int v, int base, int child);
  // v's edges to the vertices so far, in the order AddVertex lists them, while
  // `visit` gives false; true when it stopped.
  template <class Visit>
  bool ForEdges(int v, Visit&& visit) const;
  // A vertex added: a search when some earlier one is unmatched.
  int Joined(int v);

  JoinedPairs graph_;
  bool whole_ = false;
  std::vector<std::vector<int>> edges_;
  std::vector<int> mate_;
  int pairs_ = 0;
  // Work of one search.
  std::vector<int> parent_, base_;
  std::vector<char> used_, inBlossom_;
};

// A maximum matching of vertices 0..n-1, neighbours[v] listing v's neighbours
// (each edge in the lists of both ends), each list in the order v prefers them.
// The vertices join it pair by pair as a first greedy pairing meets them (each
// vertex in turn with the first free later vertex of its list), so that only
// those the greedy pairing left over need a real search: a graph of a thousand
// vertices in a few milliseconds. vertexOf[v] is v's vertex in the matching.
GrowingMatching GreedyFirstMatching(const std::vector<std::vector<int>>& neighbours,
                                    std::vector<int>& vertexOf);
// The same over a graph of bits, each vertex's neighbours ascending.
GrowingMatching GreedyFirstMatching(const JoinedPairs& neighbours, std::vector<int>& vertexOf);

}  // namespace norv
