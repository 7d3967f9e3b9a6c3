#include "pairing/matching/sparsematching.h"

#include <algorithm>
#include <utility>

namespace norv {

// Edge k joins endpoint 2k (its u) and endpoint 2k + 1 (its v); a vertex's
// list and its mate name the far endpoint, so p ^ 1 is the near one.
SparseMatching::SparseMatching(int n, std::vector<MatchingEdge> edges,
                               const std::vector<int>& order)
    : n_(std::max(n, 0)) {
  KeepDistinctEdges(std::move(edges));
  const int m = static_cast<int>(edges_.size());
  firstNeighbour_.assign(n_ + 1, 0);
  for (const MatchingEdge& e : edges_) {
    ++firstNeighbour_[e.u + 1];
    ++firstNeighbour_[e.v + 1];
  }
  for (int v = 0; v < n_; ++v) firstNeighbour_[v + 1] += firstNeighbour_[v];
  neighbours_.resize(2 * m + 1, -1);  // the end of the last list is an element too
  std::vector<int> next(firstNeighbour_.begin(), firstNeighbour_.end() - 1);
  for (int k = 0; k < m; ++k) {
    neighbours_[next[edges_[k].u]++] = 2 * k + 1;
    neighbours_[next[edges_[k].v]++] = 2 * k;
  }
  Solve(order);
  assert(MatesAgree());
}

bool SparseMatching::MatesAgree() const {
  for (int v = 0; v < n_; ++v)
    if (const int m = Mate(v); m >= 0 && (m == v || Mate(m) != v)) return false;
  return true;
}

void SparseMatching::KeepDistinctEdges(std::vector<MatchingEdge>&& edges) {
  std::erase_if(edges, [&](const MatchingEdge& e) {
    return e.u < 0 || e.v < 0 || e.u >= n_ || e.v >= n_ || e.u == e.v;
  });
  // Grouped by their lower end (a counting sort), repeats show up against a
  // mark per higher end; a pair keeps the place of its first edge and the
  // heaviest weight.
  const int m = static_cast<int>(edges.size());
  std::vector<int> groupStart(n_ + 1, 0);
  for (const MatchingEdge& e : edges) ++groupStart[std::min(e.u, e.v) + 1];
  for (int v = 0; v < n_; ++v) groupStart[v + 1] += groupStart[v];
  std::vector<int> grouped(m);
  for (int k = 0; k < m; ++k) grouped[groupStart[std::min(edges[k].u, edges[k].v)]++] = k;
  std::vector<int> firstOf(n_, -1), markedBy(n_, -1);
  std::vector<char> repeat(m, 0);
  for (int k : grouped) {
    const int low = std::min(edges[k].u, edges[k].v);
    const int high = std::max(edges[k].u, edges[k].v);
    if (markedBy[high] != low) {
      markedBy[high] = low;
      firstOf[high] = k;
      continue;
    }
    repeat[k] = 1;
    int64_t& kept = edges[firstOf[high]].weight;
    kept = std::max(kept, edges[k].weight);
  }
  int kept = 0;
  for (int k = 0; k < m; ++k)
    if (!repeat[k]) edges[kept++] = edges[k];
  edges.resize(kept);
  edges_ = std::move(edges);
}

// ---- Joining ----

void SparseMatching::Solve(const std::vector<int>& order) {
  const int size = 2 * n_;
  mate_.assign(n_, -1);
  label_.assign(size, kFree);
  labelEnd_.assign(size, -1);
  inBlossom_.resize(n_);
  for (int v = 0; v < n_; ++v) inBlossom_[v] = v;
  parent_.assign(size, -1);
  base_.assign(size, -1);
  for (int v = 0; v < n_; ++v) base_[v] = v;
  childs_.assign(size, {});
  endps_.assign(size, {});
  bestEdge_.assign(size, -1);
  bestEdges_.assign(size, {});
  hasBestEdges_.assign(size, 0);
  for (int b = size - 1; b >= n_; --b) unusedBlossoms_.push_back(b);
  dual_.assign(size, 0);
  allowedIn_.assign(edges_.size(), 0);
  joined_.assign(n_, 0);
  for (int v : order)
    if (v >= 0 && v < n_ && !joined_[v]) Join(v);
  if (order.empty())
    for (int v = 0; v < n_; ++v) Join(v);
}

// The newcomer's dual is the least that keeps each of its edges; every
// unmatched vertex has a dual of one parity, so a slack between two vertices of
// the search's trees halves exactly.
void SparseMatching::Join(int v) {
  joined_[v] = 1;
  bool any = false;
  for (const int* p = NeighboursBegin(v); p != NeighboursEnd(v); ++p) {
    const int u = Endpoint(*p);
    if (!joined_[u]) continue;
    const Cost need = 4 * static_cast<Cost>(edges_[EdgeOf(*p)].weight) - dual_[u];
    if (!any || need > dual_[v]) dual_[v] = need;
    any = true;
  }
  for (int r = 0; r < n_; ++r) {
    if (r == v || !joined_[r] || mate_[r] != -1) continue;
    if ((dual_[v] - dual_[r]) % 2 != 0) ++dual_[v];
    break;
  }
  if (++unmatched_ >= 2) CompleteMatching();
}

// Stages, each one growing the matching by a pair, until none can.
void SparseMatching::CompleteMatching() {
  while (StartStage()) {
    bool augmented = false;
    while (!(augmented = ScanQueue()) && ChangeDuals()) {
    }
    if (!augmented) return;
    EndStage();
  }
}

SparseMatching::Cost SparseMatching::Slack(int k) const {
  const MatchingEdge& e = edges_[k];
  return dual_[e.u] + dual_[e.v] - 4 * static_cast<Cost>(e.weight);
}

template <class Visit>
void SparseMatching::ForLeaves(int b, Visit&& visit) const {
  if (b < n_) {
    visit(b);
    return;
  }
  for (int sub : childs_[b]) ForLeaves(sub, visit);
}

// The cycle of a blossom read with any index, negative ones from the end.
int SparseMatching::ChildAt(int b, int j) const {
  const int size = static_cast<int>(childs_[b].size());
  return childs_[b][((j % size) + size) % size];
}

int SparseMatching::EndpointAt(int b, int j) const {
  const int size = static_cast<int>(endps_[b].size());
  return endps_[b][((j % size) + size) % size];
}

// ---- A stage ----

// False when fewer than two vertices are unmatched: no path can join them.
bool SparseMatching::StartStage() {
  if (unmatched_ < 2) return false;
  ++stage_;
  std::fill(label_.begin(), label_.end(), kFree);
  std::fill(bestEdge_.begin(), bestEdge_.end(), -1);
  for (int b = n_; b < 2 * n_; ++b) {
    bestEdges_[b].clear();
    hasBestEdges_[b] = 0;
  }
  queue_.clear();
  for (int v = 0; v < n_; ++v)
    if (joined_[v] && mate_[v] == -1 && label_[inBlossom_[v]] == kFree) AssignLabel(v, kOuter, -1);
  return true;
}

// True when the matching grew.
bool SparseMatching::ScanQueue() {
  while (!queue_.empty()) {
    const int v = queue_.back();
    queue_.pop_back();
    for (const int* p = NeighboursBegin(v); p != NeighboursEnd(v); ++p)
      if (joined_[Endpoint(*p)] && ScanEdge(v, *p)) return true;
  }
  return false;
}

bool SparseMatching::ScanEdge(int v, int p) {
  const int k = EdgeOf(p);
  const int w = Endpoint(p);
  if (inBlossom_[v] == inBlossom_[w]) return false;
  Cost slack = 0;
  if (allowedIn_[k] != stage_) {
    slack = Slack(k);
    if (slack <= 0) allowedIn_[k] = stage_;
  }
  if (allowedIn_[k] != stage_) {
    NoteBestEdge(v, w, k, slack);
    return false;
  }
  const int bw = inBlossom_[w];
  if (label_[bw] == kFree) {
    AssignLabel(w, kInner, p ^ 1);
  } else if (label_[bw] == kOuter) {
    const int base = ScanBlossom(v, w);
    if (base < 0) {
      AugmentMatching(k);
      return true;
    }
    AddBlossom(base, k);
  } else if (label_[w] == kFree) {
    // An inner blossom reached at another of its vertices: kept for its expansion.
    label_[w] = kInner;
    labelEnd_[w] = p ^ 1;
  }
  return false;
}

void SparseMatching::NoteBestEdge(int v, int w, int k, Cost slack) {
  if (label_[inBlossom_[w]] == kOuter) {
    const int b = inBlossom_[v];
    if (bestEdge_[b] == -1 || slack < Slack(bestEdge_[b])) bestEdge_[b] = k;
  } else if (label_[w] == kFree) {
    if (bestEdge_[w] == -1 || slack < Slack(bestEdge_[w])) bestEdge_[w] = k;
  }
}

// The least change of the duals that makes an edge tight or an inner blossom's
// dual zero; made, and acted on. False when nothing more can change.
bool SparseMatching::ChangeDuals() {
  int type = 0, edge = -1, blossom = -1;
  Cost delta = 0;
  auto lower = [&](Cost d, int t) {
    if (type != 0 && d >= delta) return false;
    delta = d;
    type = t;
    return true;
  };
  for (int v = 0; v < n_; ++v)
    if (label_[inBlossom_[v]] == kFree && bestEdge_[v] != -1 && lower(Slack(bestEdge_[v]), 2))
      edge = bestEdge_[v];
  for (int b = 0; b < 2 * n_; ++b)
    if (parent_[b] == -1 && label_[b] == kOuter && bestEdge_[b] != -1 &&
        lower(Slack(bestEdge_[b]) / 2, 3))
      edge = bestEdge_[b];
  for (int b = n_; b < 2 * n_; ++b)
    if (base_[b] >= 0 && parent_[b] == -1 && label_[b] == kInner && lower(dual_[b], 4)) blossom = b;
  if (type == 0) return false;  // no edge can become tight: as many pairs as there can be
  for (int v = 0; v < n_; ++v) {
    const int l = label_[inBlossom_[v]];
    dual_[v] += l == kOuter ? -delta : (l == kInner ? delta : 0);
  }
  for (int b = n_; b < 2 * n_; ++b)
    if (base_[b] >= 0 && parent_[b] == -1)
      dual_[b] += label_[b] == kOuter ? delta : (label_[b] == kInner ? -delta : 0);
  if (type == 4) {
    ExpandBlossom(blossom, false);
    return true;
  }
  allowedIn_[edge] = stage_;
  int i = edges_[edge].u;
  if (label_[inBlossom_[i]] != kOuter) i = edges_[edge].v;
  queue_.push_back(i);
  return true;
}

void SparseMatching::EndStage() {
  // Outer blossoms whose dual fell to zero are no longer needed.
  for (int b = n_; b < 2 * n_; ++b)
    if (parent_[b] == -1 && base_[b] >= 0 && label_[b] == kOuter && dual_[b] == 0)
      ExpandBlossom(b, true);
}

// ---- Labels and blossoms ----

void SparseMatching::AssignLabel(int w, int t, int p) {
  const int b = inBlossom_[w];
  label_[w] = label_[b] = t;
  labelEnd_[w] = labelEnd_[b] = p;
  bestEdge_[w] = bestEdge_[b] = -1;
  if (t == kOuter) {
    ForLeaves(b, [&](int v) { queue_.push_back(v); });
  } else {
    const int base = base_[b];
    AssignLabel(Endpoint(mate_[base]), kOuter, mate_[base] ^ 1);
  }
}

// The base of the blossom that the tight edge v-w closes, or -1 when the edge
// joins two trees (an augmenting path).
int SparseMatching::ScanBlossom(int v, int w) {
  std::vector<int> path;
  int base = -1;
  while (v != -1 || w != -1) {
    int b = inBlossom_[v];
    if (label_[b] & kSeen) {
      base = base_[b];
      break;
    }
    path.push_back(b);
    label_[b] = kOuter | kSeen;
    if (labelEnd_[b] == -1) {
      v = -1;
    } else {
      v = Endpoint(labelEnd_[b]);
      b = inBlossom_[v];
      v = Endpoint(labelEnd_[b]);
    }
    if (w != -1) std::swap(v, w);
  }
  for (int b : path) label_[b] = kOuter;
  return base;
}

void SparseMatching::AddBlossom(int base, int k) {
  int v = edges_[k].u, w = edges_[k].v;
  const int bb = inBlossom_[base];
  int bv = inBlossom_[v], bw = inBlossom_[w];
  const int b = unusedBlossoms_.back();
  unusedBlossoms_.pop_back();
  base_[b] = base;
  parent_[b] = -1;
  parent_[bb] = b;
  std::vector<int>& path = childs_[b];
  std::vector<int>& endps = endps_[b];
  path.clear();
  endps.clear();
  for (; bv != bb; bv = inBlossom_[v]) {
    parent_[bv] = b;
    path.push_back(bv);
    endps.push_back(labelEnd_[bv]);
    v = Endpoint(labelEnd_[bv]);
  }
  path.push_back(bb);
  std::reverse(path.begin(), path.end());
  std::reverse(endps.begin(), endps.end());
  endps.push_back(2 * k);
  for (; bw != bb; bw = inBlossom_[w]) {
    parent_[bw] = b;
    path.push_back(bw);
    endps.push_back(labelEnd_[bw] ^ 1);
    w = Endpoint(labelEnd_[bw]);
  }
  label_[b] = kOuter;
  labelEnd_[b] = labelEnd_[bb];
  dual_[b] = 0;
  ForLeaves(b, [&](int x) {
    if (label_[inBlossom_[x]] == kInner) queue_.push_back(x);
    inBlossom_[x] = b;
  });
  GatherBestEdges(b);
}

// The least-slack edge from the new blossom to each outer blossom around it.
void SparseMatching::GatherBestEdges(int b) {
  std::vector<int> bestTo(2 * n_, -1);
  auto consider = [&](int k) {
    int j = edges_[k].v;
    if (inBlossom_[j] == b) j = edges_[k].u;
    const int bj = inBlossom_[j];
    if (bj != b && label_[bj] == kOuter && (bestTo[bj] == -1 || Slack(k) < Slack(bestTo[bj])))
      bestTo[bj] = k;
  };
  for (int sub : childs_[b]) {
    if (hasBestEdges_[sub]) {
      for (int k : bestEdges_[sub]) consider(k);
    } else {
      ForLeaves(sub, [&](int x) {
        for (const int* p = NeighboursBegin(x); p != NeighboursEnd(x); ++p) consider(EdgeOf(*p));
      });
    }
    bestEdges_[sub].clear();
    hasBestEdges_[sub] = 0;
    bestEdge_[sub] = -1;
  }
  bestEdges_[b].clear();
  hasBestEdges_[b] = 1;
  bestEdge_[b] = -1;
  for (int k : bestTo) {
    if (k == -1) continue;
    bestEdges_[b].push_back(k);
    if (bestEdge_[b] == -1 || Slack(k) < Slack(bestEdge_[b])) bestEdge_[b] = k;
  }
}

void SparseMatching::ExpandBlossom(int b, bool endStage) {
  for (int sub : childs_[b]) {
    parent_[sub] = -1;
    if (sub < n_)
      inBlossom_[sub] = sub;
    else if (endStage && dual_[sub] == 0)
      ExpandBlossom(sub, endStage);
    else
      ForLeaves(sub, [&](int v) { inBlossom_[v] = sub; });
  }
  if (!endStage && label_[b] == kInner) RelabelExpanded(b);
  label_[b] = labelEnd_[b] = -1;
  childs_[b].clear();
  endps_[b].clear();
  base_[b] = -1;
  bestEdges_[b].clear();
  hasBestEdges_[b] = 0;
  bestEdge_[b] = -1;
  unusedBlossoms_.push_back(b);
}

// An inner blossom taken apart mid-stage: its sub-blossoms on the even path
// from where it was entered to its base stay in the tree, the others go free
// unless an outer vertex outside already reached them.
void SparseMatching::RelabelExpanded(int b) {
  const int entry = inBlossom_[Endpoint(labelEnd_[b] ^ 1)];
  const auto& childs = childs_[b];
  int j = static_cast<int>(std::find(childs.begin(), childs.end(), entry) - childs.begin());
  const bool forward = j & 1;
  if (forward) j -= static_cast<int>(childs.size());
  const int step = forward ? 1 : -1, trick = forward ? 0 : 1;
  int p = labelEnd_[b];
  while (j != 0) {
    label_[Endpoint(p ^ 1)] = kFree;
    label_[Endpoint(EndpointAt(b, j - trick) ^ trick ^ 1)] = kFree;
    AssignLabel(Endpoint(p ^ 1), kInner, p);
    allowedIn_[EdgeOf(EndpointAt(b, j - trick))] = stage_;
    j += step;
    p = EndpointAt(b, j - trick) ^ trick;
    allowedIn_[EdgeOf(p)] = stage_;
    j += step;
  }
  const int bv = ChildAt(b, j);
  label_[Endpoint(p ^ 1)] = label_[bv] = kInner;
  labelEnd_[Endpoint(p ^ 1)] = labelEnd_[bv] = p;
  bestEdge_[bv] = -1;
  for (j += step; ChildAt(b, j) != entry; j += step) {
    const int sub = ChildAt(b, j);
    if (label_[sub] == kOuter) continue;
    int reached = -1;
    ForLeaves(sub, [&](int v) {
      if (reached < 0 && label_[v] != kFree) reached = v;
    });
    if (reached < 0) continue;
    label_[reached] = kFree;
    label_[Endpoint(mate_[base_[sub]])] = kFree;
    AssignLabel(reached, kInner, labelEnd_[reached]);
  }
}

// ---- Augmenting ----

// Flips the matching inside b along the even path from v to its base; v becomes
// the base.
void SparseMatching::AugmentBlossom(int b, int v) {
  int t = v;
  while (parent_[t] != b) t = parent_[t];
  if (t >= n_) AugmentBlossom(t, v);
  const auto& childs = childs_[b];
  const int i = static_cast<int>(std::find(childs.begin(), childs.end(), t) - childs.begin());
  const bool forward = i & 1;
  int j = forward ? i - static_cast<int>(childs.size()) : i;
  const int step = forward ? 1 : -1, trick = forward ? 0 : 1;
  while (j != 0) {
    j += step;
    const int p = EndpointAt(b, j - trick) ^ trick;
    if (ChildAt(b, j) >= n_) AugmentBlossom(ChildAt(b, j), Endpoint(p));
    j += step;
    if (ChildAt(b, j) >= n_) AugmentBlossom(ChildAt(b, j), Endpoint(p ^ 1));
    mate_[Endpoint(p)] = p ^ 1;
    mate_[Endpoint(p ^ 1)] = p;
  }
  std::rotate(childs_[b].begin(), childs_[b].begin() + i, childs_[b].end());
  std::rotate(endps_[b].begin(), endps_[b].begin() + i, endps_[b].end());
  base_[b] = base_[childs_[b][0]];
}

void SparseMatching::AugmentMatching(int k) {
  const std::pair<int, int> ends[] = {{edges_[k].u, 2 * k + 1}, {edges_[k].v, 2 * k}};
  for (auto [s, p] : ends) {
    // Back from s to the root of its tree, flipping matched and unmatched edges.
    for (;;) {
      const int bs = inBlossom_[s];
      if (bs >= n_) AugmentBlossom(bs, s);
      mate_[s] = p;
      if (labelEnd_[bs] == -1) break;
      const int bt = inBlossom_[Endpoint(labelEnd_[bs])];
      s = Endpoint(labelEnd_[bt]);
      const int j = Endpoint(labelEnd_[bt] ^ 1);
      if (bt >= n_) AugmentBlossom(bt, j);
      mate_[j] = labelEnd_[bt];
      p = labelEnd_[bt] ^ 1;
    }
  }
  unmatched_ -= 2;
}

std::vector<int> GreedyJoiningOrder(const std::vector<std::vector<MatchingEdge>>& edgesOf,
                                    std::vector<int> start) {
  return GreedyJoiningOrder(
      static_cast<int>(edgesOf.size()),
      [&](int v, std::vector<MatchingEdge>& list) { list = edgesOf[v]; }, std::move(start));
}

std::vector<int> GreedyJoiningOrder(int n, const EdgesOfVertex& edgesOf, std::vector<int> start) {
  std::vector<char> placed(n, 0);
  for (int v : start) placed[v] = 1;
  std::vector<int> order = std::move(start), left;
  std::vector<MatchingEdge> list;
  for (int v = 0; v < n; ++v) {
    if (placed[v]) continue;
    placed[v] = 1;
    edgesOf(v, list);
    const auto free =
        std::find_if(list.begin(), list.end(), [&](const MatchingEdge& e) { return !placed[e.v]; });
    if (free == list.end()) {
      left.push_back(v);
      continue;
    }
    placed[free->v] = 1;
    order.insert(order.end(), {v, free->v});
  }
  order.insert(order.end(), left.begin(), left.end());
  return order;
}

}  // namespace norv
