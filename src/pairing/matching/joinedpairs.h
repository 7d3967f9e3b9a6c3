#pragma once
// Which pairs of vertices 0..n-1 are joined, a bit for each pair: a dense graph
// of a thousand vertices in an eighth of a megabyte, where lists of its edges
// would take megabytes of fresh memory. Knows nothing of players.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace norv {

class JoinedPairs {
 public:
  explicit JoinedPairs(int n = 0)
      : n_(n < 0 ? 0 : n), words_((n_ + 63) / 64), bits_(static_cast<size_t>(n_) * words_, 0) {}

  int VertexCount() const { return n_; }
  // A vertex past n would set a bit of another row unseen.
  void Join(int u, int v) {
    assert(IsVertex(u) && IsVertex(v));
    bits_[Word(u, v)] |= Bit(v);
    bits_[Word(v, u)] |= Bit(u);
  }
  bool Joined(int u, int v) const {
    assert(IsVertex(u) && IsVertex(v));
    return (bits_[Word(u, v)] & Bit(v)) != 0;
  }

  // v's neighbours w with from <= w < to, ascending, while `visit` gives false;
  // true when it stopped there.
  template <class Visit>
  bool Upwards(int v, int from, int to, Visit&& visit) const {
    for (int w = from / 64 * 64; w < to; w += 64) {
      uint64_t left = bits_[Word(v, w)] & RangeMask(w, from, to);
      for (; left; left &= left - 1)
        if (visit(w + __builtin_ctzll(left))) return true;
    }
    return false;
  }
  // v's neighbours w below `to`, descending, likewise.
  template <class Visit>
  bool Downwards(int v, int to, Visit&& visit) const {
    for (int w = (to - 1) / 64 * 64; to > 0 && w >= 0; w -= 64) {
      uint64_t left = bits_[Word(v, w)] & RangeMask(w, 0, to);
      for (; left; left &= ~(uint64_t{1} << (63 - __builtin_clzll(left))))
        if (visit(w + 63 - __builtin_clzll(left))) return true;
    }
    return false;
  }
  // All of v's neighbours, ascending.
  template <class Visit>
  void ForNeighbours(int v, Visit&& visit) const {
    Upwards(v, 0, n_, [&](int w) {
      visit(w);
      return false;
    });
  }

 private:
  bool IsVertex(int v) const { return v >= 0 && v < n_; }
  size_t Word(int u, int v) const { return static_cast<size_t>(u) * words_ + v / 64; }
  static uint64_t Bit(int v) { return uint64_t{1} << (v % 64); }
  // The bits of the word that starts at vertex `base` for vertices from..to-1.
  static uint64_t RangeMask(int base, int from, int to) {
    const int low = from > base ? from - base : 0;
    const int high = to - base >= 64 ? 64 : to - base;
    if (high <= low) return 0;
    const uint64_t upTo = high == 64 ? ~uint64_t{0} : (uint64_t{1} << high) - 1;
    return upTo & ~((uint64_t{1} << low) - 1);
  }

  int n_;
  size_t words_;
  std::vector<uint64_t> bits_;
};

}  // namespace norv
