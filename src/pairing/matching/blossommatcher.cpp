#include "pairing/matching/blossommatcher.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <type_traits>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace norv {

// Vertex labels of the alternating forest.
namespace {
constexpr int64_t kNoEdge = INT64_MIN;
constexpr int32_t kNoNarrowEdge = std::numeric_limits<int32_t>::min();
constexpr int kUnlabelled = -1;
constexpr int kOuter = 0;  // even distance from an exposed vertex
constexpr int kInner = 1;  // odd distance

// The row of an outer vertex u of dual labU, its doubled weights in `row`,
// scanned over the vertices [from, to): a top-level vertex v (top[v] == v)
// with a slack from u below the least it has so far takes it, unless the
// slack is zero and v not inner: that edge is the first one to act on, and its
// v is returned (`to` when there is none). Late in a scan few vertices take a
// slack: the hot loop of the algorithm.
template <class Cost, class Stored>
struct ScannedRow {
  const Stored* row;
  Cost labU;
  int u;
  const Cost* lab;
  const int* top;
  const int* label;
  Cost* slackDelta;
  int* slack;
};

// Whether a narrower stored weight marks a missing edge.
template <class Cost, class Stored>
bool MissingEdge(Stored w) {
  if constexpr (std::is_same_v<Stored, Cost>) return false;
  return w == std::numeric_limits<Stored>::min();
}

template <class Cost, class Stored>
int ScanRowPlain(const ScannedRow<Cost, Stored>& r, int from, int to) {
  for (int v = from; v < to; ++v) {
    if (r.top[v] != v || MissingEdge<Cost>(r.row[v])) continue;
    const Cost delta = r.labU + r.lab[v] - r.row[v];
    if (delta >= r.slackDelta[v]) continue;
    if (delta == 0 && r.label[v] != kInner) return v;
    r.slackDelta[v] = delta;
    r.slack[v] = r.u;
  }
  return to;
}

#if defined(__x86_64__)
// The same four vertices at a time, on a processor that has the instructions.
template <class Stored>
__attribute__((target("avx2"))) int ScanRowAvx2(const ScannedRow<int64_t, Stored>& r, int from,
                                                int to) {
  const __m256i dual = _mm256_set1_epi64x(r.labU);
  const __m128i four = _mm_set1_epi32(4);
  __m128i ids = _mm_setr_epi32(from, from + 1, from + 2, from + 3);
  int v = from;
  for (; v + 4 <= to; v += 4, ids = _mm_add_epi32(ids, four)) {
    const __m256i labs = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r.lab + v));
    const __m256i least = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r.slackDelta + v));
    const __m128i tops = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r.top + v));
    __m256i weights, present = _mm256_cvtepi32_epi64(_mm_cmpeq_epi32(tops, ids));
    if constexpr (std::is_same_v<Stored, int64_t>) {
      weights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r.row + v));
    } else {
      const __m128i narrow = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r.row + v));
      const __m128i missing = _mm_cmpeq_epi32(narrow, _mm_set1_epi32(INT32_MIN));
      weights = _mm256_cvtepi32_epi64(narrow);
      present = _mm256_andnot_si256(_mm256_cvtepi32_epi64(missing), present);
    }
    const __m256i delta = _mm256_sub_epi64(_mm256_add_epi64(dual, labs), weights);
    const __m256i below = _mm256_and_si256(_mm256_cmpgt_epi64(least, delta), present);
    if (_mm256_movemask_pd(_mm256_castsi256_pd(below)) == 0) continue;
    // A tight edge to a vertex not inner: the lanes one by one.
    const __m128i labels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r.label + v));
    const __m256i inner = _mm256_cvtepi32_epi64(_mm_cmpeq_epi32(labels, _mm_set1_epi32(kInner)));
    const __m256i tight = _mm256_andnot_si256(
        inner, _mm256_and_si256(below, _mm256_cmpeq_epi64(delta, _mm256_setzero_si256())));
    if (_mm256_movemask_pd(_mm256_castsi256_pd(tight)) != 0) {
      const int found = ScanRowPlain(r, v, v + 4);
      if (found < v + 4) return found;
      continue;
    }
    _mm256_maskstore_epi64(reinterpret_cast<long long*>(r.slackDelta + v), below, delta);
    const __m128i below32 = _mm256_castsi256_si128(
        _mm256_permutevar8x32_epi32(below, _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6)));
    _mm_maskstore_epi32(r.slack + v, below32, _mm_set1_epi32(r.u));
  }
  return ScanRowPlain(r, v, to);
}

// Eight at a time, where the processor has the wider instructions.
template <class Stored>
__attribute__((target("avx512f,avx512vl"))) int ScanRowAvx512(const ScannedRow<int64_t, Stored>& r,
                                                              int from, int to) {
  const __m512i dual = _mm512_set1_epi64(r.labU);
  const __m256i eight = _mm256_set1_epi32(8);
  __m256i ids =
      _mm256_add_epi32(_mm256_set1_epi32(from), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  int v = from;
  for (; v + 8 <= to; v += 8, ids = _mm256_add_epi32(ids, eight)) {
    const __m256i tops = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r.top + v));
    __mmask8 present = _mm256_cmpeq_epi32_mask(tops, ids);
    __m512i weights;
    if constexpr (std::is_same_v<Stored, int64_t>) {
      weights = _mm512_loadu_si512(r.row + v);
    } else {
      const __m256i narrow = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r.row + v));
      present &=
          static_cast<__mmask8>(~_mm256_cmpeq_epi32_mask(narrow, _mm256_set1_epi32(INT32_MIN)));
      weights = _mm512_maskz_cvtepi32_epi64(0xFF, narrow);
    }
    const __m512i delta =
        _mm512_sub_epi64(_mm512_add_epi64(dual, _mm512_loadu_si512(r.lab + v)), weights);
    const __mmask8 below =
        _mm512_mask_cmpgt_epi64_mask(present, _mm512_loadu_si512(r.slackDelta + v), delta);
    if (below == 0) continue;
    // A tight edge to a vertex not inner: the lanes one by one.
    const __m256i labels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r.label + v));
    const __mmask8 inner = _mm256_cmpeq_epi32_mask(labels, _mm256_set1_epi32(kInner));
    const __mmask8 zero = _mm512_cmpeq_epi64_mask(delta, _mm512_setzero_si512());
    if ((below & zero & static_cast<__mmask8>(~inner)) != 0) {
      const int found = ScanRowPlain(r, v, v + 8);
      if (found < v + 8) return found;
      continue;
    }
    _mm512_mask_storeu_epi64(r.slackDelta + v, below, delta);
    _mm256_mask_storeu_epi32(r.slack + v, below, _mm256_set1_epi32(r.u));
  }
  return ScanRowPlain(r, v, to);
}
#endif

template <class Cost, class Stored>
int ScanRow(const ScannedRow<Cost, Stored>& r, int from, int to) {
#if defined(__x86_64__)
  if constexpr (std::is_same_v<Cost, int64_t>) {
    static const int width = __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512f")
                                 ? 8
                                 : (__builtin_cpu_supports("avx2") ? 4 : 1);
    if (width == 8) return ScanRowAvx512(r, from, to);
    if (width == 4) return ScanRowAvx2(r, from, to);
  }
#endif
  return ScanRowPlain(r, from, to);
}
}  // namespace

// The algorithm proper. Cost holds dual values and slacks; the caller picks a
// type wide enough for the weights at hand.
template <class Cost, class Stored = Cost>
class BlossomSolver {
 public:
  using Mode = MatchingMode;
  explicit BlossomSolver(int n) : n_(n) {}
  template <class In>
  std::vector<int> Solve(std::vector<In>&& input, Mode mode) {
    Prepare(std::move(input), mode);
    while (Stage(mode)) {
    }
    std::vector<int> result(n_ + 1, 0);
    for (int u = 1; u <= n_; ++u) result[u] = mate_[u];
    assert(MatesAgree(result));
    return result;
  }

 private:
  struct EdgeRef {
    int u = 0;  // end inside the first (top-level) vertex or blossom, 0: no edge
    int v = 0;  // end inside the second
  };

  // Doubled weight of u-v (kAbsent when there is no edge).
  Cost W2(int u, int v) const {
    const Stored w = weight2_[static_cast<size_t>(u) * (n_ + 1) + v];
    if constexpr (!std::is_same_v<Stored, Cost>)
      if (w == kAbsentStored) return kAbsent;
    return w;
  }
  // The best edge between two vertices or blossoms: between two vertices the
  // edge itself; a blossom keeps its own row, and a column for the vertices.
  EdgeRef Ref(int a, int b) const {
    if (a > n_) return blossomRow_[a - n_ - 1][b];
    if (b > n_) return blossomColumn_[b - n_ - 1][a];
    return W2(a, b) != kAbsent ? EdgeRef{a, b} : EdgeRef{};
  }
  void SetRef(int a, int b, EdgeRef e) {
    if (a > n_)
      blossomRow_[a - n_ - 1][b] = e;
    else
      blossomColumn_[b - n_ - 1][a] = e;
  }
  // The sub-blossom of b that holds vertex x (0: none); a vertex holds itself.
  int FlowerFrom(int b, int x) const {
    if (b <= n_) return b == x ? x : 0;
    return flowerFrom_[b - n_ - 1][x];
  }
  Cost Delta(const EdgeRef& e) const { return lab_[e.u] + lab_[e.v] - W2(e.u, e.v); }

  template <class In>
  void Prepare(std::vector<In>&& input, Mode mode);
  template <class In>
  void ReadWeights(std::vector<In>&& input, Mode mode);
  void NewBlossomRows(int b);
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
  // Weights stored narrower than Cost mark a missing edge with their least value.
  static constexpr Stored kAbsentStored = std::is_same_v<Stored, Cost>
                                              ? static_cast<Stored>(kAbsent)
                                              : std::numeric_limits<Stored>::min();

  int n_ = 0;
  int nx_ = 0;                   // highest vertex or blossom id in use
  int stride_ = 0;               // 2n + 1
  std::vector<Stored> weight2_;  // doubled weights in use, kAbsentStored when there is no edge
  // Per blossom id (n+1..2n, from 0), once used: its best edges to every
  // vertex and blossom and from every vertex, and its sub-blossom holding
  // each vertex. Few blossoms are ever used at once: no matrix of them all.
  std::vector<std::vector<EdgeRef>> blossomRow_, blossomColumn_;
  std::vector<std::vector<int>> flowerFrom_;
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

bool MatesAgree(const std::vector<int>& mate) {
  const int n = static_cast<int>(mate.size()) - 1;
  for (int v = 0; v <= n; ++v) {
    const int m = mate[v];
    if (m == 0) continue;
    if (v == 0 || m < 1 || m > n || m == v || mate[m] != v) return false;
  }
  return true;
}

BlossomMatcher::BlossomMatcher(int n) : n_(n < 0 ? 0 : n) {
  narrow_.assign(static_cast<size_t>(n_ + 1) * (n_ + 1), kNoNarrowEdge);
}

void BlossomMatcher::AddEdge(int u, int v, int64_t weight) {
  if (u < 1 || v < 1 || u > n_ || v > n_ || u == v) return;
  weight = std::clamp(weight, -kMaxMatchingWeight, kMaxMatchingWeight);
  if (!wide_ && (weight <= kNoNarrowEdge || weight > std::numeric_limits<int32_t>::max())) Widen();
  const size_t uv = static_cast<size_t>(u) * (n_ + 1) + v;
  const size_t vu = static_cast<size_t>(v) * (n_ + 1) + u;
  if (wide_) {
    if (input_[uv] == kNoEdge || weight > input_[uv]) input_[uv] = input_[vu] = weight;
  } else if (narrow_[uv] == kNoNarrowEdge || weight > narrow_[uv]) {
    narrow_[uv] = narrow_[vu] = static_cast<int32_t>(weight);
  }
}

void BlossomMatcher::Widen() {
  input_.resize(narrow_.size());
  std::transform(narrow_.begin(), narrow_.end(), input_.begin(),
                 [](int32_t w) { return w == kNoNarrowEdge ? kNoEdge : w; });
  std::vector<int32_t>().swap(narrow_);
  wide_ = true;
}

std::vector<int> BlossomMatcher::Solve(MatchingMode mode) {
  // Duals of the cardinality-first form may drift to about n times the weight
  // range; 64-bit arithmetic is used whenever that cannot overflow.
  int64_t lowest = 0, highest = 0;
  const auto note = [&](int64_t w) {
    lowest = std::min(lowest, w);
    highest = std::max(highest, w);
  };
  if (wide_) {
    for (int64_t w : input_)
      if (w != kNoEdge) note(w);
  } else {
    for (int32_t w : narrow_)
      if (w != kNoNarrowEdge) note(w);
  }
  const __int128 range = static_cast<__int128>(highest) - lowest + 1;
  const __int128 limit = (static_cast<__int128>(1) << 60) / (8 * (static_cast<__int128>(n_) + 1));
  // The weights move into the solver, which needs no copy of them, stored
  // doubled in 32 bits when they fit (the cardinality-first form shifts them
  // to start at one).
  const int64_t doubledTop = 2 * (mode == MatchingMode::MaxCardinality ? range : highest);
  if (!wide_ && range <= limit && doubledTop <= std::numeric_limits<int32_t>::max())
    return BlossomSolver<int64_t, int32_t>(n_).Solve(std::move(narrow_), mode);
  if (!wide_) Widen();
  if (range <= limit) return BlossomSolver<int64_t>(n_).Solve(std::move(input_), mode);
  return BlossomSolver<__int128>(n_).Solve(std::move(input_), mode);
}

template <class Cost, class Stored>
template <class In>
void BlossomSolver<Cost, Stored>::Prepare(std::vector<In>&& input, Mode mode) {
  ReadWeights(std::move(input), mode);
  FindParts();
  stride_ = 2 * n_ + 1;
  blossomRow_.assign(n_, {});
  blossomColumn_.assign(n_, {});
  flowerFrom_.assign(n_, {});
  lab_.assign(stride_, 0);
  Cost highest = 0;
  for (const Stored w : weight2_) highest = std::max<Cost>(highest, w);
  for (int u = 1; u <= n_; ++u) lab_[u] = highest / 2;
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

// Max weight: an edge of weight 0 or less never raises the total, so it is
// left out. Max cardinality: every edge counts, and shifting all weights by
// one constant keeps the order of matchings of equal size. The weights are
// doubled in place when they are stored as given.
template <class Cost, class Stored>
template <class In>
void BlossomSolver<Cost, Stored>::ReadWeights(std::vector<In>&& input, Mode mode) {
  constexpr In kNone = std::numeric_limits<In>::min();
  Cost shift = 0;
  if (mode == Mode::MaxCardinality) {
    Cost lowest = 1;
    for (const In w : input)
      if (w != kNone) lowest = std::min<Cost>(lowest, w);
    shift = 1 - lowest;
  }
  const auto doubled = [&](In w) {
    return w == kNone || (mode == Mode::MaxWeight && w <= 0)
               ? kAbsentStored
               : static_cast<Stored>(2 * (static_cast<Cost>(w) + shift));
  };
  if constexpr (std::is_same_v<In, Stored>) {
    weight2_ = std::move(input);
    for (Stored& w : weight2_) w = doubled(w);
  } else {
    const std::vector<In> given = std::move(input);
    weight2_.resize(given.size());
    std::transform(given.begin(), given.end(), weight2_.begin(), doubled);
  }
}

// The rows of blossom b, made when its id is first used.
template <class Cost, class Stored>
void BlossomSolver<Cost, Stored>::NewBlossomRows(int b) {
  const int k = b - n_ - 1;
  if (!blossomRow_[k].empty()) return;
  blossomRow_[k].assign(stride_, EdgeRef{});
  blossomColumn_[k].assign(n_ + 1, EdgeRef{});
  flowerFrom_[k].assign(n_ + 1, 0);
}

template <class Cost, class Stored>
void BlossomSolver<Cost, Stored>::FindParts() {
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
template <class Cost, class Stored>
void BlossomSolver<Cost, Stored>::UpdateSlack(int u, int x) {
  const Cost d = Delta(Ref(u, x));
  if (d < slackDelta_[x]) {
    slack_[x] = u;
    slackDelta_[x] = d;
  }
}

template <class Cost, class Stored>
void BlossomSolver<Cost, Stored>::SetSlack(int x) {
  ClearSlack(x);
  for (int u = 1; u <= n_; ++u)
    if (Ref(u, x).u != 0 && top_[u] != x && label_[top_[u]] == kOuter) UpdateSlack(u, x);
}

template <class Cost, class Stored>
void BlossomSolver<Cost, Stored>::QueuePush(int x) {
  if (x <= n_) {
    queue_.push_back(x);
    return;
  }
  for (int sub : flower_[x]) QueuePush(sub);
}

template <class Cost, class Stored>
void BlossomSolver<Cost, Stored>::SetTop(int x, int b) {
  top_[x] = b;
  if (x > n_)
    for (int sub : flower_[x]) SetTop(sub, b);
}

// Position of sub-blossom xr in b's cycle, turning the cycle round when needed so
// that the path from the base to xr has even length.
template <class Cost, class Stored>
int BlossomSolver<Cost, Stored>::EvenRotation(int b, int xr) {
  auto& f = flower_[b];
  const int pos = static_cast<int>(std::find(f.begin(), f.end(), xr) - f.begin());
  if (pos % 2 == 1) {
    std::reverse(f.begin() + 1, f.end());
    return static_cast<int>(f.size()) - pos;
  }
  return pos;
}

// Matches top-level u towards v, fixing the matching inside u when it is a blossom.
template <class Cost, class Stored>
void BlossomSolver<Cost, Stored>::SetMate(int u, int v) {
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

template <class Cost, class Stored>
void BlossomSolver<Cost, Stored>::Augment(int u, int v) {
  for (;;) {
    const int xnv = top_[mate_[u]];
    SetMate(u, v);
    if (xnv == 0) return;
    SetMate(xnv, top_[parent_[xnv]]);
    u = top_[parent_[xnv]];
    v = xnv;
  }
}

template <class Cost, class Stored>
int BlossomSolver<Cost, Stored>::CommonAncestor(int u, int v) {
  for (++stamp_; u != 0 || v != 0; std::swap(u, v)) {
    if (u == 0) continue;
    if (visit_[u] == stamp_) return u;
    visit_[u] = stamp_;
    u = top_[mate_[u]];
    if (u != 0) u = top_[parent_[u]];
  }
  return 0;
}

template <class Cost, class Stored>
void BlossomSolver<Cost, Stored>::AddBlossom(int u, int lca, int v) {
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
  NewBlossomRows(b);
  for (int x = 1; x <= nx_; ++x) {
    SetRef(b, x, EdgeRef{});
    SetRef(x, b, EdgeRef{});
  }
  std::vector<int>& flowerOf = flowerFrom_[b - n_ - 1];
  std::fill(flowerOf.begin(), flowerOf.end(), 0);
  for (int xs : f) {
    for (int x = 1; x <= nx_; ++x) {
      const EdgeRef e = Ref(xs, x);
      if (e.u == 0) continue;
      if (Ref(b, x).u == 0 || Delta(e) < Delta(Ref(b, x))) {
        SetRef(b, x, e);
        SetRef(x, b, Ref(x, xs));
      }
    }
    if (xs <= n_) {
      flowerOf[xs] = xs;
      continue;
    }
    for (int x = 1; x <= n_; ++x)
      if (FlowerFrom(xs, x) != 0) flowerOf[x] = xs;
  }
  SetSlack(b);
}

// An inner blossom whose dual reached zero dissolves into its sub-blossoms.
template <class Cost, class Stored>
void BlossomSolver<Cost, Stored>::ExpandBlossom(int b) {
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
template <class Cost, class Stored>
bool BlossomSolver<Cost, Stored>::OnTightEdge(const EdgeRef& e) {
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
template <class Cost, class Stored>
bool BlossomSolver<Cost, Stored>::ScanOuterVertex(int u) {
  if (label_[top_[u]] != kOuter) return false;
  const ScannedRow<Cost, Stored> row{&weight2_[static_cast<size_t>(u) * (n_ + 1)],
                                     lab_[u],
                                     u,
                                     lab_.data(),
                                     top_.data(),
                                     label_.data(),
                                     slackDelta_.data(),
                                     slack_.data()};
  // The vertices of u's part, in order; of a part of nearly all the vertices,
  // all of them, a plain run being quicker than the list.
  const std::vector<int>& part = parts_[partOf_[u]];
  if (4 * part.size() > 3 * static_cast<size_t>(n_)) {
    for (int v = ScanRow(row, 1, n_ + 1); v <= n_; v = ScanRow(row, v + 1, n_ + 1))
      if (OnTightEdge(EdgeRef{u, v})) return true;
  } else {
    for (int v : part)
      if (ScanRow(row, v, v + 1) == v && OnTightEdge(EdgeRef{u, v})) return true;
  }
  const int topU = top_[u];
  for (int b = n_ + 1; b <= nx_; ++b)
    if (top_[b] == b && b != topU && Ref(u, b).u != 0) UpdateSlack(u, b);
  return false;
}

// One augmentation: true when the matching grew by one pair.
template <class Cost, class Stored>
bool BlossomSolver<Cost, Stored>::Stage(Mode mode) {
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
