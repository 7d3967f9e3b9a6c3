#include "pairing/matching/growingmatching.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <functional>
#include <utility>

namespace norv {

int GrowingMatching::AddVertex(const std::vector<int>& neighbours) {
  assert(!whole_);
  const int v = VertexCount();
  edges_.emplace_back();
  for (int u : neighbours) {
    if (u < 0 || u >= v) continue;
    edges_[v].push_back(u);
    edges_[u].push_back(v);
  }
  return Joined(v);
}

int GrowingMatching::JoinNext() {
  // Without the graph, a vertex of no edges.
  if (!whole_) edges_.emplace_back();
  return Joined(VertexCount());
}

int GrowingMatching::Joined(int v) {
  mate_.push_back(-1);
  // With every earlier vertex matched no path can end anywhere: no search.
  if (2 * pairs_ < v && Augment(v)) ++pairs_;
  return v;
}

template <class Visit>
bool GrowingMatching::ForEdges(int v, Visit&& visit) const {
  if (!whole_) {
    for (int to : edges_[v])
      if (visit(to)) return true;
    return false;
  }
  // The earlier ones from the latest down, then the later ones as they joined.
  return graph_.Downwards(v, v, visit) || graph_.Upwards(v, v + 1, VertexCount(), visit);
}

std::vector<char> GrowingMatching::MissedByAMaximumMatching() {
  std::vector<char> missed(VertexCount(), 0);
  for (int root = 0; root < VertexCount(); ++root) {
    if (mate_[root] >= 0) continue;
    // The matching is maximum, so the search ends without a path; the vertices
    // it reached at an even distance are those it marked used.
    FindPath(root);
    for (int v = 0; v < VertexCount(); ++v) missed[v] |= used_[v];
  }
  return missed;
}

bool GrowingMatching::Augment(int root) {
  int v = FindPath(root);
  if (v < 0) return false;
  while (v >= 0) {
    const int previous = parent_[v];
    const int next = mate_[previous];
    mate_[v] = previous;
    mate_[previous] = v;
    v = next;
  }
  return true;
}

int GrowingMatching::FindPath(int root) {
  const int n = VertexCount();
  parent_.assign(n, -1);
  base_.resize(n);
  for (int i = 0; i < n; ++i) base_[i] = i;
  used_.assign(n, 0);
  used_[root] = 1;
  std::deque<int> queue{root};
  while (!queue.empty()) {
    const int v = queue.front();
    queue.pop_front();
    int found = -1;
    const bool ended = ForEdges(v, [&](int to) {
      if (base_[v] == base_[to] || mate_[v] == to) return false;
      if (to == root || (mate_[to] >= 0 && parent_[mate_[to]] >= 0)) {
        // An odd cycle: shrink it into its base, whose members all join the search.
        const int base = CommonBase(v, to);
        inBlossom_.assign(n, 0);
        MarkBlossom(v, base, to);
        MarkBlossom(to, base, v);
        for (int i = 0; i < n; ++i) {
          if (!inBlossom_[base_[i]]) continue;
          base_[i] = base;
          if (!used_[i]) {
            used_[i] = 1;
            queue.push_back(i);
          }
        }
      } else if (parent_[to] < 0) {
        parent_[to] = v;
        if (mate_[to] < 0) {
          found = to;
          return true;
        }
        used_[mate_[to]] = 1;
        queue.push_back(mate_[to]);
      }
      return false;
    });
    if (ended) return found;
  }
  return -1;
}

int GrowingMatching::CommonBase(int a, int b) {
  std::vector<char> seen(VertexCount(), 0);
  for (;;) {
    a = base_[a];
    seen[a] = 1;
    if (mate_[a] < 0) break;
    a = parent_[mate_[a]];
  }
  for (;;) {
    b = base_[b];
    if (seen[b]) return b;
    b = parent_[mate_[b]];
  }
}

void GrowingMatching::MarkBlossom(int v, int base, int child) {
  while (base_[v] != base) {
    inBlossom_[base_[v]] = inBlossom_[base_[mate_[v]]] = 1;
    parent_[v] = child;
    child = mate_[v];
    v = parent_[mate_[v]];
  }
}

namespace {

// The greedy pairing's order of joining: each vertex in turn with the first
// free later one among its neighbours (`firstFree(i, taken)`, -1 for none),
// the vertices it leaves over last; vertexOf[i] is i's place in it.
template <class FirstFree>
void GreedyOrder(int n, FirstFree&& firstFree, std::vector<int>& vertexOf) {
  std::vector<int> order, left;
  std::vector<char> greedy(n, 0);
  for (int i = 0; i < n; ++i) {
    if (greedy[i]) continue;
    const int free = firstFree(i, greedy);
    if (free < 0) {
      left.push_back(i);
      continue;
    }
    greedy[i] = greedy[free] = 1;
    order.insert(order.end(), {i, free});
  }
  order.insert(order.end(), left.begin(), left.end());
  vertexOf.assign(n, -1);
  for (int v = 0; v < n; ++v) vertexOf[order[v]] = v;
}

}  // namespace

GrowingMatching GreedyFirstMatching(const JoinedPairs& neighbours, std::vector<int>& vertexOf) {
  const int n = neighbours.VertexCount();
  GreedyOrder(
      n,
      [&](int i, const std::vector<char>& taken) {
        int free = -1;
        neighbours.Upwards(i, i + 1, n, [&](int j) {
          if (taken[j]) return false;
          free = j;
          return true;
        });
        return free;
      },
      vertexOf);
  // The same graph with the vertices in their order of joining.
  JoinedPairs joining(n);
  for (int i = 0; i < n; ++i)
    neighbours.Upwards(i, i + 1, n, [&](int j) {
      joining.Join(vertexOf[i], vertexOf[j]);
      return false;
    });
  GrowingMatching matching(std::move(joining));
  for (int v = 0; v < n; ++v) matching.JoinNext();
  return matching;
}

GrowingMatching GreedyFirstMatching(const std::vector<std::vector<int>>& neighbours,
                                    std::vector<int>& vertexOf) {
  const int n = static_cast<int>(neighbours.size());
  GreedyOrder(
      n,
      [&](int i, const std::vector<char>& taken) {
        const auto free = std::find_if(neighbours[i].begin(), neighbours[i].end(),
                                       [&](int j) { return j > i && !taken[j]; });
        return free == neighbours[i].end() ? -1 : *free;
      },
      vertexOf);
  std::vector<int> order(n);
  for (int v = 0; v < n; ++v) order[vertexOf[v]] = v;
  GrowingMatching matching;
  std::vector<int> earlier;
  for (int v = 0; v < n; ++v) {
    // The earlier vertices, the one that joined just before first.
    earlier.clear();
    for (int j : neighbours[order[v]])
      if (vertexOf[j] < v) earlier.push_back(vertexOf[j]);
    std::sort(earlier.begin(), earlier.end(), std::greater<>());
    matching.AddVertex(earlier);
  }
  return matching;
}

}  // namespace norv
