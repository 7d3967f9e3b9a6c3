#include "pairing/matching/blossommatcher.h"

#include <algorithm>
#include <utility>

namespace norv {

// Vertex labels of the alternating forest.
namespace {
constexpr int64_t kNoEdge = INT64_MIN;
constexpr int kUnlabelled = -1;
constexpr int kOuter = 0;  // even distance from an exposed vertex
constexpr int kInner = 1;  // odd distance
}  // namespace

// The algorithm proper. Cost holds dual values and slacks; the caller picks a
// type wide enough for the weights at hand.
template <class Cost>
class BlossomSolver {
 public:
  using Mode = MatchingMode;
  explicit BlossomSolver(int n) : n_(n) {}
  std::vector<int> Solve(const std::vector<int64_t>& input, Mode mode) {
    Prepare(input, mode);
    while (Stage(mode)) {
    }
    std::vector<int> result(n_ + 1, 0);
    for (int u = 1; u <= n_; ++u) result[u] = mate_[u];
    return result;
  }

 private:
  struct EdgeRef {
    int u = 0;  // end inside the first (top-level) vertex or blossom, 0: no edge
    int v = 0;  // end inside the second
  };

  // Doubled weight of u-v (kAbsent when there is no edge).
  Cost W2(int u, int v) const { return weight2_[static_cast<size_t>(u) * (n_ + 1) + v]; }
  EdgeRef& Ref(int a, int b) { return ref_[static_cast<size_t>(a) * stride_ + b]; }
  int& FlowerFrom(int b, int x) { return flowerFrom_[static_cast<size_t>(b) * (n_ + 1) + x]; }
  Cost Delta(const EdgeRef& e) const { return lab_[e.u] + lab_[e.v] - W2(e.u, e.v); }

  void Prepare(const std::vector<int64_t>& input, Mode mode);
  void FindParts();
  bool Stage(Mode mode);
  void UpdateSlack(int u, int x);
  void ClearSlack(int x) {
    slack_[x] = 0;
    slackDelta_[x] = kNoSlack;
  }
  void SetSlack(int x);
  void QueuePush(int x);
  void SetTop(int x, int b);
  int EvenRotation(int b, int xr);
  void SetMate(int u, int v);
  void Augment(int u, int v);
  int CommonAncestor(int u, int v);
  void AddBlossom(int u, int lca, int v);
  void ExpandBlossom(int b);
  bool OnTightEdge(const EdgeRef& e);
  bool ScanOuterVertex(int u);

  // Bounds chosen from the dual range each Cost is used for (see Solve): every
  // real slack stays below kNoSlack, which stands for "no candidate edge yet",
  // and a missing edge (weight kAbsent) always looks slacker than that.
  static constexpr Cost kNoSlack = static_cast<Cost>(1) << (sizeof(Cost) > 8 ? 100 : 61);
  static constexpr Cost kAbsent = -(static_cast<Cost>(1) << (sizeof(Cost) > 8 ? 110 : 62));

  int n_ = 0;
  int nx_ = 0;                    // highest vertex or blossom id in use
  int stride_ = 0;                // 2n + 1
  std::vector<Cost> weight2_;     // doubled weights in use, kAbsent when there is no edge
  std::vector<EdgeRef> ref_;      // best edge between two vertices/blossoms
  std::vector<int> flowerFrom_;   // sub-blossom of b holding vertex x
  std::vector<Cost> lab_;         // dual values (vertex duals doubled with the weights)
  std::vector<Cost> slackDelta_;  // slack of the edge slack_[x], kept in step with the duals
  // The connected part of each vertex (by the edges in use) and the vertices of
  // each part in order: a vertex of another part is never reached by an edge
  // from u, so its scan passes it over just as it would pass over the missing edge.
  std::vector<int> partOf_;
  std::vector<std::vector<int>> parts_;
  std::vector<int> mate_, slack_, top_, parent_, label_, visit_;
  std::vector<std::vector<int>> flower_;
  std::vector<int> queue_;
  size_t queueHead_ = 0;
  int stamp_ = 0;
};

BlossomMatcher::BlossomMatcher(int n) : n_(n < 0 ? 0 : n) {
  input_.assign(static_cast<size_t>(n_ + 1) * (n_ + 1), kNoEdge);
}

void BlossomMatcher::AddEdge(int u, int v, int64_t weight) {
  if (u < 1 || v < 1 || u > n_ || v > n_ || u == v) return;
  weight = std::clamp(weight, -kMaxMatchingWeight, kMaxMatchingWeight);
  int64_t& a = input_[static_cast<size_t>(u) * (n_ + 1) + v];
  int64_t& b = input_[static_cast<size_t>(v) * (n_ + 1) + u];
  if (a == kNoEdge || weight > a) a = b = weight;
}

std::vector<int> BlossomMatcher::Solve(MatchingMode mode) {
  // Duals of the cardinality-first form may drift to about n times the weight
  // range; 64-bit arithmetic is used whenever that cannot overflow.
  int64_t lowest = 0, highest = 0;
  for (int64_t w : input_) {
    if (w == kNoEdge) continue;
    lowest = std::min(lowest, w);
    highest = std::max(highest, w);
  }
  const __int128 range = static_cast<__int128>(highest) - lowest + 1;
  const __int128 limit = (static_cast<__int128>(1) << 60) / (8 * (static_cast<__int128>(n_) + 1));
  if (range <= limit) return BlossomSolver<int64_t>(n_).Solve(input_, mode);
  return BlossomSolver<__int128>(n_).Solve(input_, mode);
}

template <class Cost>
void BlossomSolver<Cost>::Prepare(const std::vector<int64_t>& input, Mode mode) {
  // Max weight: an edge of weight 0 or less never raises the total, so it is
  // left out. Max cardinality: every edge counts, and shifting all weights by
  // one constant keeps the order of matchings of equal size.
  int64_t shift = 0;
  if (mode == Mode::MaxCardinality) {
    int64_t lowest = 1;
    for (int64_t w : input)
      if (w != kNoEdge) lowest = std::min(lowest, w);
    shift = 1 - lowest;
  }
  int64_t highest = 0;
  weight2_.assign(input.size(), kAbsent);
  for (size_t i = 0; i < input.size(); ++i) {
    const int64_t w = input[i];
    if (w == kNoEdge || (mode == Mode::MaxWeight && w <= 0)) continue;
    weight2_[i] = 2 * static_cast<Cost>(w + shift);
    highest = std::max(highest, w + shift);
  }

  FindParts();
  stride_ = 2 * n_ + 1;
  ref_.assign(static_cast<size_t>(stride_) * stride_, EdgeRef{});
  for (int u = 1; u <= n_; ++u)
    for (int v = 1; v <= n_; ++v)
      if (W2(u, v) != kAbsent) Ref(u, v) = EdgeRef{u, v};
  flowerFrom_.assign(static_cast<size_t>(stride_) * (n_ + 1), 0);
  for (int x = 1; x <= n_; ++x) FlowerFrom(x, x) = x;
  lab_.assign(stride_, 0);
  for (int u = 1; u <= n_; ++u) lab_[u] = highest;
  mate_.assign(stride_, 0);
  slack_.assign(stride_, 0);
  slackDelta_.assign(stride_, kNoSlack);
  top_.assign(stride_, 0);
  parent_.assign(stride_, 0);
  label_.assign(stride_, kUnlabelled);
  visit_.assign(stride_, 0);
  for (int x = 1; x <= n_; ++x) top_[x] = x;
  flower_.assign(stride_, {});
  queue_.clear();
  queue_.reserve(stride_);
  queueHead_ = 0;
  stamp_ = 0;
  nx_ = n_;
}

template <class Cost>
void BlossomSolver<Cost>::FindParts() {
  partOf_.assign(n_ + 1, -1);
  parts_.clear();
  for (int start = 1; start <= n_; ++start) {
    if (partOf_[start] >= 0) continue;
    const int part = static_cast<int>(parts_.size());
    std::vector<int> members{start};
    partOf_[start] = part;
    for (size_t k = 0; k < members.size(); ++k)
      for (int v = 1; v <= n_; ++v)
        if (partOf_[v] < 0 && W2(members[k], v) != kAbsent) {
          partOf_[v] = part;
          members.push_back(v);
        }
    std::sort(members.begin(), members.end());
    parts_.push_back(std::move(members));
  }
}

// u: a vertex in an outer blossom; x: a top-level vertex or blossom.
template <class Cost>
void BlossomSolver<Cost>::UpdateSlack(int u, int x) {
  const Cost d = Delta(Ref(u, x));
  if (d < slackDelta_[x]) {
    slack_[x] = u;
    slackDelta_[x] = d;
  }
}

template <class Cost>
void BlossomSolver<Cost>::SetSlack(int x) {
  ClearSlack(x);
  for (int u = 1; u <= n_; ++u)
    if (Ref(u, x).u != 0 && top_[u] != x && label_[top_[u]] == kOuter) UpdateSlack(u, x);
}

template <class Cost>
void BlossomSolver<Cost>::QueuePush(int x) {
  if (x <= n_) {
    queue_.push_back(x);
    return;
  }
  for (int sub : flower_[x]) QueuePush(sub);
}

template <class Cost>
void BlossomSolver<Cost>::SetTop(int x, int b) {
  top_[x] = b;
  if (x > n_)
    for (int sub : flower_[x]) SetTop(sub, b);
}

// Position of sub-blossom xr in b's cycle, turning the cycle round when needed so
// that the path from the base to xr has even length.
template <class Cost>
int BlossomSolver<Cost>::EvenRotation(int b, int xr) {
  auto& f = flower_[b];
  const int pos = static_cast<int>(std::find(f.begin(), f.end(), xr) - f.begin());
  if (pos % 2 == 1) {
    std::reverse(f.begin() + 1, f.end());
    return static_cast<int>(f.size()) - pos;
  }
  return pos;
}

// Matches top-level u towards v, fixing the matching inside u when it is a blossom.
template <class Cost>
void BlossomSolver<Cost>::SetMate(int u, int v) {
  const EdgeRef e = Ref(u, v);
  mate_[u] = e.v;
  if (u <= n_) return;
  const int xr = FlowerFrom(u, e.u);
  const int pos = EvenRotation(u, xr);
  auto& f = flower_[u];
  for (int i = 0; i < pos; ++i) SetMate(f[i], f[i ^ 1]);
  SetMate(xr, v);
  std::rotate(f.begin(), f.begin() + pos, f.end());
}

template <class Cost>
void BlossomSolver<Cost>::Augment(int u, int v) {
  for (;;) {
    const int xnv = top_[mate_[u]];
    SetMate(u, v);
    if (xnv == 0) return;
    SetMate(xnv, top_[parent_[xnv]]);
    u = top_[parent_[xnv]];
    v = xnv;
  }
}

template <class Cost>
int BlossomSolver<Cost>::CommonAncestor(int u, int v) {
  for (++stamp_; u != 0 || v != 0; std::swap(u, v)) {
    if (u == 0) continue;
    if (visit_[u] == stamp_) return u;
    visit_[u] = stamp_;
    u = top_[mate_[u]];
    if (u != 0) u = top_[parent_[u]];
  }
  return 0;
}

template <class Cost>
void BlossomSolver<Cost>::AddBlossom(int u, int lca, int v) {
  int b = n_ + 1;
  while (b <= nx_ && top_[b] != 0) ++b;
  if (b > nx_) ++nx_;
  lab_[b] = 0;
  label_[b] = kOuter;
  mate_[b] = mate_[lca];
  auto& f = flower_[b];
  f.clear();
  f.push_back(lca);
  for (int x = u, y; x != lca; x = top_[parent_[y]]) {
    f.push_back(x);
    y = top_[mate_[x]];
    f.push_back(y);
    QueuePush(y);
  }
  std::reverse(f.begin() + 1, f.end());
  for (int x = v, y; x != lca; x = top_[parent_[y]]) {
    f.push_back(x);
    y = top_[mate_[x]];
    f.push_back(y);
    QueuePush(y);
  }
  SetTop(b, b);
  for (int x = 1; x <= nx_; ++x) Ref(b, x) = Ref(x, b) = EdgeRef{};
  for (int x = 1; x <= n_; ++x) FlowerFrom(b, x) = 0;
  for (int xs : f) {
    for (int x = 1; x <= nx_; ++x) {
      const EdgeRef e = Ref(xs, x);
      if (e.u == 0) continue;
      if (Ref(b, x).u == 0 || Delta(e) < Delta(Ref(b, x))) {
        Ref(b, x) = e;
        Ref(x, b) = Ref(x, xs);
      }
    }
    for (int x = 1; x <= n_; ++x)
      if (FlowerFrom(xs, x) != 0) FlowerFrom(b, x) = xs;
  }
  SetSlack(b);
}

// An inner blossom whose dual reached zero dissolves into its sub-blossoms.
template <class Cost>
void BlossomSolver<Cost>::ExpandBlossom(int b) {
  auto f = flower_[b];
  for (int sub : f) SetTop(sub, sub);
  const int xr = FlowerFrom(b, Ref(b, parent_[b]).u);
  const int pos = EvenRotation(b, xr);
  f = flower_[b];
  for (int i = 0; i < pos; i += 2) {
    const int xs = f[i];
    const int xns = f[i + 1];
    parent_[xs] = Ref(xns, xs).u;
    label_[xs] = kInner;
    label_[xns] = kOuter;
    ClearSlack(xs);
    SetSlack(xns);
    QueuePush(xns);
  }
  label_[xr] = kInner;
  parent_[xr] = parent_[b];
  for (size_t i = pos + 1; i < f.size(); ++i) {
    label_[f[i]] = kUnlabelled;
    SetSlack(f[i]);
  }
  top_[b] = 0;
  flower_[b].clear();
}

// A tight edge from an outer vertex: grow the forest, form a blossom or augment.
template <class Cost>
bool BlossomSolver<Cost>::OnTightEdge(const EdgeRef& e) {
  const int u = top_[e.u];
  const int v = top_[e.v];
  if (label_[v] == kUnlabelled) {
    parent_[v] = e.u;
    label_[v] = kInner;
    const int nu = top_[mate_[v]];
    ClearSlack(v);
    ClearSlack(nu);
    label_[nu] = kOuter;
    QueuePush(nu);
  } else if (label_[v] == kOuter) {
    const int lca = CommonAncestor(u, v);
    if (lca == 0) {
      Augment(u, v);
      Augment(v, u);
      return true;
    }
    AddBlossom(u, lca, v);
  }
  return false;
}

// Records for every top-level vertex and blossom its least slack edge from u and
// acts at once on tight edges to plain vertices. True when it augmented.
// The hot loop of the algorithm: plain pointers, as the arrays keep their size.
template <class Cost>
bool BlossomSolver<Cost>::ScanOuterVertex(int u) {
  if (label_[top_[u]] != kOuter) return false;
  const Cost* row = &weight2_[static_cast<size_t>(u) * (n_ + 1)];
  const Cost* lab = lab_.data();
  const int* top = top_.data();
  int* slack = slack_.data();
  Cost* slackDelta = slackDelta_.data();
  const Cost labU = lab[u];
  // True when the tight edge to v augmented.
  const auto scan = [&](int v) {
    if (top[v] != v) return false;
    const Cost delta = labU + lab[v] - row[v];
    if (delta >= slackDelta[v]) return false;
    if (delta == 0 && label_[v] != kInner) return OnTightEdge(EdgeRef{u, v});
    slackDelta[v] = delta;
    slack[v] = u;
    return false;
  };
  // The vertices of u's part, in order; of a part of nearly all the vertices,
  // all of them, a plain run being quicker than the list.
  const std::vector<int>& part = parts_[partOf_[u]];
  if (4 * part.size() > 3 * static_cast<size_t>(n_)) {
    for (int v = 1; v <= n_; ++v)
      if (scan(v)) return true;
  } else {
    for (int v : part)
      if (scan(v)) return true;
  }
  const int topU = top_[u];
  for (int b = n_ + 1; b <= nx_; ++b)
    if (top_[b] == b && b != topU && Ref(u, b).u != 0) UpdateSlack(u, b);
  return false;
}

// One augmentation: true when the matching grew by one pair.
template <class Cost>
bool BlossomSolver<Cost>::Stage(Mode mode) {
  std::fill(label_.begin(), label_.begin() + nx_ + 1, kUnlabelled);
  std::fill(slack_.begin(), slack_.begin() + nx_ + 1, 0);
  std::fill(slackDelta_.begin(), slackDelta_.begin() + nx_ + 1, kNoSlack);
  queue_.clear();
  queueHead_ = 0;
  for (int x = 1; x <= nx_; ++x) {
    if (top_[x] == x && mate_[x] == 0) {
      parent_[x] = 0;
      label_[x] = kOuter;
      QueuePush(x);
    }
  }
  if (queue_.empty()) return false;
  for (;;) {
    for (bool progress = true; progress;) {
      while (queueHead_ < queue_.size())
        if (ScanOuterVertex(queue_[queueHead_++])) return true;
      // Tight edges to blossoms and those left by a change of the duals grow the
      // forest, form blossoms or augment; newly outer vertices are scanned in turn.
      progress = false;
      for (int x = 1; x <= nx_; ++x) {
        if (top_[x] != x || slack_[x] == 0 || slackDelta_[x] != 0 || label_[x] == kInner ||
            top_[slack_[x]] == x)
          continue;
        if (OnTightEdge(Ref(slack_[x], x))) return true;
        progress = true;
      }
    }
    bool bounded = false;
    Cost d = 0;
    auto lower = [&](Cost c) {
      if (!bounded || c < d) d = c;
      bounded = true;
    };
    for (int b = n_ + 1; b <= nx_; ++b)
      if (top_[b] == b && label_[b] == kInner) lower(lab_[b] / 2);
    for (int x = 1; x <= nx_; ++x) {
      if (top_[x] != x || slack_[x] == 0) continue;
      if (label_[x] == kUnlabelled)
        lower(slackDelta_[x]);
      else if (label_[x] == kOuter)
        lower(slackDelta_[x] / 2);
    }
    if (mode == Mode::MaxWeight) {
      // Exposed vertices carry the lowest dual; when it would fall to zero the
      // matching is optimal.
      for (int u = 1; u <= n_; ++u)
        if (label_[top_[u]] == kOuter && (!bounded || lab_[u] <= d)) return false;
    } else if (!bounded) {
      return false;  // no edge can become tight: the matching is as large as it gets
    }
    for (int u = 1; u <= n_; ++u) {
      if (label_[top_[u]] == kOuter)
        lab_[u] -= d;
      else if (label_[top_[u]] == kInner)
        lab_[u] += d;
    }
    for (int b = n_ + 1; b <= nx_; ++b) {
      if (top_[b] != b) continue;
      if (label_[b] == kOuter)
        lab_[b] += 2 * d;
      else if (label_[b] == kInner)
        lab_[b] -= 2 * d;
    }
    // The remembered slack of each top-level vertex or blossom moves with the duals
    // of its outer end and of itself.
    for (int x = 1; x <= nx_; ++x) {
      if (top_[x] != x || slack_[x] == 0) continue;
      if (label_[x] == kUnlabelled)
        slackDelta_[x] -= d;
      else if (label_[x] == kOuter)
        slackDelta_[x] -= 2 * d;
    }
    for (int b = n_ + 1; b <= nx_; ++b)
      if (top_[b] == b && label_[b] == kInner && lab_[b] == 0) ExpandBlossom(b);
  }
}

}  // namespace norv
