#include "pairing/engines/pairingmatchers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "core/playerrecord.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/matching/growingmatching.h"
#include "pairing/matching/joinedpairs.h"
#include "pairing/matching/sparsematching.h"
#include "pairing/matching/weightedgraph.h"

namespace norv {

namespace {

constexpr int64_t kBaseWeight = 10000000;

int ClampCount(int n, const std::vector<int>& ids) {
  return std::clamp(n, 0, static_cast<int>(ids.size()) - 1);
}

// The graph over positions 1..n with an edge for every pair CanPair allows,
// its weights by `weightOf`, without a list of its edges.
template <class WeightOf>
EdgeFunctions AllowedEdges(const PairingContext& ctx, const std::vector<int>& ids, int round,
                           WeightOf weightOf) {
  return {[&ctx, &ids, round](int i, int j) { return CanPair(ctx, ids[i], ids[j], round) != 0; },
          weightOf};
}

// Reads the pairs back in input order. With `unpaired` null an unmatched
// position fails the whole step (result 0).
int CollectPairs(int n, const std::vector<int>& ids, const std::vector<int>& mate,
                 std::vector<PlayerPair>& pairs, std::vector<int>* unpaired) {
  pairs.assign(1, PlayerPair{});
  if (unpaired) unpaired->assign(1, 0);
  std::vector<bool> taken(n + 1, false);
  for (int i = 1; i <= n; ++i) {
    if (taken[i]) continue;
    const int m = mate[i];
    if (m == 0) {
      if (!unpaired) return 0;
      unpaired->push_back(ids[i]);
      ++(*unpaired)[0];
      continue;
    }
    pairs.push_back({ids[i], ids[m]});
    taken[m] = true;
  }
  return static_cast<int>(pairs.size()) - 1;
}

// Positions 0..n-1 of ids[1..n] joined where CanPair allows the pair.
JoinedPairs AllowedPositions(const PairingContext& ctx, int n, const std::vector<int>& ids,
                             int round) {
  JoinedPairs allowed(n);
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (CanPair(ctx, ids[i], ids[j], round)) allowed.Join(i - 1, j - 1);
  return allowed;
}

// A maximum matching of positions 1..n over the pairs CanPair allows;
// vertexOf[i] is the vertex of position i.
GrowingMatching GrowMaximumMatching(const PairingContext& ctx, int n, const std::vector<int>& ids,
                                    int round, std::vector<int>& vertexOf) {
  std::vector<int> vertexOfPosition;
  GrowingMatching matching =
      GreedyFirstMatching(AllowedPositions(ctx, n, ids, round), vertexOfPosition);
  vertexOf.assign(n + 1, -1);
  for (int i = 1; i <= n; ++i) vertexOf[i] = vertexOfPosition[i - 1];
  return matching;
}

int DueColourSign(const PairingRow& a, const PairingRow& b) {
  if (a.dueColour == DueColour::None || b.dueColour == DueColour::None) return 0;
  return a.dueColour == b.dueColour ? 1 : -1;
}

const PairingRow& Row(const PairingContext& ctx, int id) {
  static const PairingRow kNobody;
  return (id >= 0 && id < kPlayerRecords) ? ctx.fields[id] : kNobody;
}

// The players' nearest partners of round 1 a side that the sparse matching
// looks at: those as near as they can be to n/2 places below and above.
constexpr int kFirstRoundPartners = 16;

// Round 1's edges of position i: to his nearest allowed partners n/2 places
// below and above, outwards from there as far as each side goes, and to
// `partner`; heaviest first.
std::vector<MatchingEdge> NearestPartnerEdges(const PairingContext& ctx, int n,
                                              const std::vector<int>& ids, int round, int i,
                                              int partner) {
  std::vector<MatchingEdge> edges;
  const auto add = [&](int j) {
    edges.push_back({i - 1, j - 1, FirstRoundWeight(n, std::min(i, j), std::max(i, j))});
  };
  for (const int side : {1, -1}) {
    const int centre = i + side * (n / 2);
    int found = 0;
    const auto consider = [&](int j) {
      if (found == kFirstRoundPartners || j < 1 || j > n || j == i || (j > i) != (side > 0)) return;
      if (!CanPair(ctx, ids[i], ids[j], round)) return;
      add(j);
      ++found;
    };
    consider(centre);
    for (int d = 1; found < kFirstRoundPartners && d < n; ++d) {
      consider(centre - d);
      consider(centre + d);
    }
  }
  add(partner);
  std::stable_sort(edges.begin(), edges.end(), [](const MatchingEdge& x, const MatchingEdge& y) {
    return x.weight > y.weight;
  });
  return edges;
}

// Round 1's heaviest matching of positions 1..n over each one's nearest
// partners and the pairs of `complete` (a complete pairing, so that one is
// always there), the positions joining as a greedy pairing pairs them; the
// partner of each position.
std::vector<int> MatchNearestPartners(const PairingContext& ctx, int n, const std::vector<int>& ids,
                                      int round, const std::vector<int>& complete) {
  std::vector<std::vector<MatchingEdge>> edgesOf;
  std::vector<MatchingEdge> edges;
  for (int i = 1; i <= n; ++i) {
    edgesOf.push_back(NearestPartnerEdges(ctx, n, ids, round, i, complete[i]));
    edges.insert(edges.end(), edgesOf.back().begin(), edgesOf.back().end());
  }
  const SparseMatching matching(n, std::move(edges), GreedyJoiningOrder(edgesOf));
  std::vector<int> mate(n + 1, 0);
  for (int i = 1; i <= n; ++i) mate[i] = matching.Mate(i - 1) + 1;
  return mate;
}

}  // namespace

int64_t FirstRoundWeight(int n, int i, int j) {
  const int64_t off = j - i - n / 2;
  return kBaseWeight - off * off;
}

int64_t ScoreGroupWeight(const PairingContext& ctx, int n, int offset, int i, int j, int firstId,
                         int secondId) {
  const PairingRow& x = Row(ctx, firstId);
  const PairingRow& y = Row(ctx, secondId);
  const double h = n / 2 - offset;
  const double k = j - i;
  const int sx = static_cast<int>(x.score * 100);
  const int sy = static_cast<int>(y.score * 100);
  const double colour = 0.5 * h * DueColourSign(x, y);
  const double position = 10.0 * (i + j);
  double w = 0;
  if (sx == sy)
    w = kBaseWeight - (h - k) * (h - k) - colour - position;
  else
    w = kBaseWeight - (25.0 * k * std::abs(sx - sy) - 500) - colour - position;
  return static_cast<int64_t>(w);  // truncated towards zero
}

int64_t AmalfiWeight(int64_t c) {
  // c^3/6 + c^2/2 + c truncated, computed exactly in whole numbers.
  return (c * c * c + 3 * c * c + 6 * c) / 6 + 100000;
}

int MatchFirstRound(const PairingContext& ctx, int n, const std::vector<int>& ids,
                    std::vector<PlayerPair>& pairs, int round) {
  n = ClampCount(n, ids);
  // A large field is matched over each player's nearest partners and the pairs
  // of one complete pairing; a field they all reach on the whole graph, as
  // always.
  if (2 * kFirstRoundPartners + 1 < n) {
    std::vector<int> vertexOf;
    const GrowingMatching largest = GrowMaximumMatching(ctx, n, ids, round, vertexOf);
    pairs.assign(1, PlayerPair{});
    if (!largest.IsPerfect()) return 0;
    std::vector<int> positionOf(n), complete(n + 1, 0);
    for (int i = 1; i <= n; ++i) positionOf[vertexOf[i]] = i;
    for (int i = 1; i <= n; ++i) complete[i] = positionOf[largest.Mate(vertexOf[i])];
    return CollectPairs(n, ids, MatchNearestPartners(ctx, n, ids, round, complete), pairs, nullptr);
  }
  const EdgeFunctions edges =
      AllowedEdges(ctx, ids, round, [n](int i, int j) { return FirstRoundWeight(n, i, j); });
  return CollectPairs(n, ids, MaxWeightMatching(n, edges, MatchingMode::MaxCardinality), pairs,
                      nullptr);
}

int MatchScoreGroup(const PairingContext& ctx, int n, int offset, const std::vector<int>& ids,
                    std::vector<PlayerPair>& pairs, std::vector<int>& unpaired, int round) {
  n = ClampCount(n, ids);
  // The parts of the graph (the user groups, or players who may meet nobody of
  // the rest) are matched apart: the matcher's work grows with the cube of its
  // players.
  const EdgeFunctions edges = AllowedEdges(ctx, ids, round, [&](int i, int j) {
    return ScoreGroupWeight(ctx, n, offset, i, j, ids[i], ids[j]);
  });
  return CollectPairs(n, ids, MaxWeightMatching(n, edges, MatchingMode::MaxWeight), pairs,
                      &unpaired);
}

int MatchAmalfi(const PairingContext& ctx, int n, const std::vector<int>& ids,
                std::vector<PlayerPair>& pairs, const std::vector<PlayerPair>& preferences,
                int round) {
  n = ClampCount(n, ids);
  // Edges come from the preference list itself, so each pair's place in it is at
  // hand; a pair the list does not name gets no edge.
  int maxId = 0;
  for (int i = 1; i <= n; ++i) maxId = std::max(maxId, ids[i]);
  std::vector<int> vertexOf(maxId + 1, 0);
  for (int i = n; i >= 1; --i)
    if (ids[i] >= 0) vertexOf[ids[i]] = i;
  auto vertex = [&](int id) { return id >= 0 && id <= maxId ? vertexOf[id] : 0; };
  const int64_t length = static_cast<int64_t>(preferences.size());
  std::vector<MatchingEdge> edges;
  edges.reserve(preferences.size());
  for (int64_t p = 0; p < length; ++p) {
    const PlayerPair& pair = preferences[p];
    const int a = vertex(pair.first), b = vertex(pair.second);
    // Of a pair named twice, the earlier (heavier) edge counts.
    if (a && b && a != b && CanPair(ctx, pair.first, pair.second, round))
      edges.push_back({a - 1, b - 1, AmalfiWeight(length - p)});
  }
  // The best pairing mostly pairs the upper half of the list with the lower
  // half: the players join the matching in pairs, one from each half, so that
  // each pair so far mostly stays as more join.
  std::vector<int> order;
  const int half = n / 2;
  for (int k = 0; k < n - half; ++k) {
    order.push_back(half + k);
    if (k < half) order.push_back(k);
  }
  const SparseMatching matching(n, std::move(edges), order);
  std::vector<int> mate(n + 1, 0);
  for (int i = 1; i <= n; ++i) mate[i] = matching.Mate(i - 1) + 1;
  return CollectPairs(n, ids, mate, pairs, nullptr);
}

int MatchRoommatesFallback(const PairingContext& ctx, int n, const std::vector<int>& ids,
                           std::vector<PlayerPair>& pairs, int round) {
  n = ClampCount(n, ids);
  const int rounds = ctx.t.rounds;
  // The preference set over places: from the place as many rounds below as remain
  // after this one, upwards to the next place, then further down.
  std::vector<std::pair<int, int>> wanted;
  for (int i = 1; i <= n; ++i) {
    const int t = i + rounds - round + 1;
    auto add = [&](int k) {
      if (k > i && k <= n && CanPair(ctx, ids[i], ids[k], round)) wanted.emplace_back(i, k);
    };
    if (t > n) {
      for (int k = n; k > i; --k) add(k);
    } else {
      for (int k = t; k > i; --k) add(k);
      for (int k = std::max(t + 1, i + 1); k <= n; ++k) add(k);
    }
  }
  const int64_t length = static_cast<int64_t>(wanted.size());
  WeightedGraph graph = NewWeightedGraph(n);
  for (size_t p = 0; p < wanted.size(); ++p) {
    const int64_t rest = length - static_cast<int64_t>(p);
    AddWeightedEdge(graph, wanted[p].first, wanted[p].second, (rest + 1) * rest);
  }
  return CollectPairs(n, ids, MaxWeightMatching(graph, MatchingMode::MaxCardinality), pairs,
                      nullptr);
}

int FirstFreeToLeave(const PairingContext& ctx, int n, const std::vector<int>& ids,
                     const std::vector<int>& candidates, int round) {
  n = ClampCount(n, ids);
  return FirstFreeToLeave(AllowedPositions(ctx, n, ids, round), ids, candidates);
}

int FirstFreeToLeave(const JoinedPairs& allowed, const std::vector<int>& ids,
                     const std::vector<int>& candidates) {
  const int n = allowed.VertexCount();
  std::vector<int> vertexOf;
  GrowingMatching matching = GreedyFirstMatching(allowed, vertexOf);
  if (2 * matching.PairCount() + 1 != n) return 0;
  // Those some maximum matching leaves out are those whose leaving lets the others pair.
  const std::vector<char> missed = matching.MissedByAMaximumMatching();
  for (int id : candidates)
    for (int i = 1; i <= n; ++i)
      if (ids[i] == id && missed[vertexOf[i - 1]]) return id;
  return 0;
}

int PairsFederationsAllow(const PairingContext& ctx, int n, const std::vector<int>& ids) {
  n = ClampCount(n, ids);
  if (!ctx.t.isAvoidSameFederation) return n / 2;
  // Few federations a list: counted side by side.
  std::vector<std::pair<const std::string*, int>> counts;
  int largest = 0;
  for (int i = 1; i <= n; ++i) {
    if (ids[i] < 0 || ids[i] >= kPlayerRecords || !HasFederation(ctx.players[ids[i]])) continue;
    const std::string& country = ctx.players[ids[i]].country;
    auto it = std::find_if(counts.begin(), counts.end(),
                           [&](const auto& c) { return *c.first == country; });
    if (it == counts.end()) it = counts.insert(counts.end(), {&country, 0});
    largest = std::max(largest, ++it->second);
  }
  return std::min(n / 2, n - largest);
}

int LargestPairing(const PairingContext& ctx, int n, const std::vector<int>& ids, int round) {
  n = ClampCount(n, ids);
  std::vector<int> vertexOf;
  return GrowMaximumMatching(ctx, n, ids, round, vertexOf).PairCount();
}

}  // namespace norv
