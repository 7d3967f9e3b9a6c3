#include "pairing/engines/roundcompletion.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/playerrecord.h"
#include "pairing/engines/pairingmatchers.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/matching/growingmatching.h"
#include "pairing/matching/joinedpairs.h"
#include "pairing/matching/sparsematching.h"

namespace norv {

namespace {

// The tiers of a pair's weight, each outweighing everything below it over a
// whole pairing of up to 499 pairs: a hundredth of a point of score difference,
// then a kept pair, then the nearness (below kMaxPairDistance = 2^20).
constexpr int64_t kKeptWeight = int64_t{1} << 29;  // above 499 * 2^20
constexpr int64_t kGapWeight = int64_t{1} << 38;   // above 499 * (2^29 + 2^20)
// Score differences beyond any real one count as this many hundredths, so that
// the weights stay within 64 bits.
constexpr int64_t kMaxGap = int64_t{1} << 20;
constexpr int64_t kMostPairs = kMaxPlayerId / 2;
static_assert(kMostPairs * kMaxPairDistance < kKeptWeight,
              "the nearness of a whole pairing must weigh less than one kept pair");
static_assert(kMostPairs * (kKeptWeight + kMaxPairDistance) < kGapWeight,
              "the kept pairs and the nearness of a whole pairing must weigh less than a "
              "hundredth of a point");
static_assert(kMaxGap <= (std::numeric_limits<int64_t>::max() - kKeptWeight - kMaxPairDistance) /
                             kGapWeight,
              "a pair's weight must stay within 64 bits");

// Each player in one pair at most, and the BYE in none.
[[maybe_unused]] bool EachPlayerOnce(const std::vector<PlayerPair>& pairs, int bye) {
  std::vector<int> ids;
  for (const PlayerPair& p : pairs) ids.insert(ids.end(), {p.first, p.second});
  std::sort(ids.begin(), ids.end());
  const bool once = std::adjacent_find(ids.begin(), ids.end()) == ids.end();
  return once && (bye == 0 || !std::binary_search(ids.begin(), ids.end(), bye));
}

// The best partners of each player the weighted search looks at first; a search
// that finds no complete pairing among them, or none proven closest, looks at
// four times as many.
constexpr size_t kFirstPartners = 32;

// By place from 0: the places each player may meet.
JoinedPairs AllowedPairs(const PairingContext& ctx, const std::vector<int>& players, int round) {
  const int n = static_cast<int>(players.size());
  JoinedPairs allowed(n);
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (CanPair(ctx, players[i], players[j], round)) allowed.Join(i, j);
  return allowed;
}

// The engine's pairs of two players of the list who may still meet, by place.
std::unordered_map<int, int> KeptPartners(const PairingContext& ctx,
                                          const std::vector<int>& players,
                                          const std::vector<PlayerPair>& kept, int round) {
  std::unordered_map<int, int> place;
  for (size_t i = 0; i < players.size(); ++i) place.emplace(players[i], static_cast<int>(i));
  std::unordered_map<int, int> partner;
  for (const PlayerPair& p : kept) {
    const auto a = place.find(p.first), b = place.find(p.second);
    if (a == place.end() || b == place.end() || partner.count(a->second) ||
        partner.count(b->second) || !CanPair(ctx, p.first, p.second, round))
      continue;
    partner[a->second] = b->second;
    partner[b->second] = a->second;
  }
  return partner;
}

// The players to pair (places in the whole list) with what the pairing weighs:
// their points in hundredths and who may meet whom.
struct Field {
  std::vector<int> places;
  const JoinedPairs& allowed;
  std::vector<int64_t> points;  // by place in the whole list
  std::vector<int> vertexOf;    // by place in the whole list; -1 for one not to pair
  // The search starts from a greedy pairing. With federations kept apart the
  // completion pairs many a round of a large field, and so it keeps its search
  // short; otherwise a round it completes keeps the pairing it always had (of
  // pairings equally close and near, the order of the search decides).
  bool greedyStart = false;

  int64_t Gap(int i, int j) const {
    return std::min<int64_t>(std::llabs(points[i] - points[j]), kMaxGap);
  }
  // The places i may meet among those to pair, ascending, as vertices.
  template <class Visit>
  void ForPartners(int i, Visit&& visit) const {
    allowed.ForNeighbours(i, [&](int j) {
      if (vertexOf[j] >= 0) visit(j, vertexOf[j]);
    });
  }
};

Field MakeField(const PairingContext& ctx, const std::vector<int>& players, int leaver,
                const JoinedPairs& allowed) {
  Field f{{}, allowed, {}, std::vector<int>(players.size(), -1), ctx.t.isAvoidSameFederation != 0};
  for (int i = 0; i < static_cast<int>(players.size()); ++i) {
    f.points.push_back(std::llround(static_cast<double>(ctx.fields[players[i]].score) * 100));
    if (i == leaver) continue;
    f.vertexOf[i] = static_cast<int>(f.places.size());
    f.places.push_back(i);
  }
  return f;
}

// Whether the players can all be paired with no pair further apart in score than `limit`.
bool PairableWithin(const Field& f, int64_t limit) {
  JoinedPairs within(static_cast<int>(f.places.size()));
  for (size_t v = 0; v < f.places.size(); ++v) {
    const int i = f.places[v];
    f.ForPartners(i, [&](int j, int u) {
      if (u > static_cast<int>(v) && f.Gap(i, j) <= limit) within.Join(static_cast<int>(v), u);
    });
  }
  std::vector<int> vertexOf;
  return GreedyFirstMatching(within, vertexOf).IsPerfect();
}

// The score differences the largest of a complete pairing may have: none below
// the farthest that some player's nearest partner stands, and each a difference
// between two scores of the field; ascending.
std::vector<int64_t> CandidateGaps(const Field& f) {
  int64_t low = 0;
  std::vector<int64_t> levels;
  for (int i : f.places) {
    int64_t nearest = kMaxGap;
    f.ForPartners(i, [&](int j, int) { nearest = std::min(nearest, f.Gap(i, j)); });
    low = std::max(low, nearest);
    levels.push_back(f.points[i]);
  }
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  std::vector<int64_t> gaps{low};
  for (int64_t a : levels)
    for (int64_t b : levels)
      if (a < b && std::min(b - a, kMaxGap) > low) gaps.push_back(std::min(b - a, kMaxGap));
  std::sort(gaps.begin(), gaps.end());
  gaps.erase(std::unique(gaps.begin(), gaps.end()), gaps.end());
  return gaps;
}

// The smallest score difference that the largest of a complete pairing can
// have (the players can all be paired): the first candidate that suffices, the
// lowest tried first, as it mostly is; the largest suffices.
int64_t SmallestLargestGap(const Field& f) {
  const std::vector<int64_t> gaps = CandidateGaps(f);
  size_t lo = 0, hi = gaps.size() - 1;
  while (lo < hi) {
    const size_t mid = lo == 0 ? 0 : (lo + hi) / 2;
    if (PairableWithin(f, gaps[mid]))
      hi = mid;
    else
      lo = mid + 1;
  }
  return gaps[lo];
}

// The pairs that must cross between the `up` players above a step of the
// scores and the `down` below it: an odd number when those above are odd in
// number, and with federations kept apart as many as one federation outnumbers
// the others on either side (`above` and `total` count each federation's
// players above the step and in all).
int Crossings(int up, int down, const std::map<std::string, int>& above,
              const std::map<std::string, int>* total) {
  int crossing = up % 2;
  if (!total) return crossing;
  for (const auto& [federation, count] : *total) {
    const auto it = above.find(federation);
    const int a = it == above.end() ? 0 : it->second;
    crossing = std::max({crossing, 2 * a - up, 2 * (count - a) - down});
  }
  return crossing;
}

// No complete pairing has a smaller sum of score differences than the pairs that
// must cross each step between two neighbouring scores of the field give.
int64_t LeastGapSum(const PairingContext& ctx, const std::vector<int>& players, const Field& f) {
  std::vector<int> byPoints = f.places;
  std::stable_sort(byPoints.begin(), byPoints.end(),
                   [&](int a, int b) { return f.points[a] > f.points[b]; });
  std::map<std::string, int> total, above;
  // Players without a federation meet anybody: they count in none.
  const auto count = [&](std::map<std::string, int>& counts, int i) {
    const PlayerRecord& p = ctx.players[players[i]];
    if (HasFederation(p)) ++counts[p.country];
  };
  for (int i : byPoints) count(total, i);
  const std::map<std::string, int>* apart = ctx.t.isAvoidSameFederation ? &total : nullptr;
  const int all = static_cast<int>(byPoints.size());
  int64_t sum = 0;
  for (int k = 0; k + 1 < all; ++k) {
    count(above, byPoints[k]);
    const int64_t step = f.Gap(byPoints[k], byPoints[k + 1]);
    if (step > 0) sum += step * Crossings(k + 1, all - k - 1, above, apart);
  }
  return sum;
}

int64_t GapSum(const Field& f, const std::vector<int>& mate) {
  int64_t sum = 0;
  for (size_t v = 0; v < mate.size(); ++v)
    if (mate[v] > static_cast<int>(v)) sum += f.Gap(f.places[v], f.places[mate[v]]);
  return sum;
}

// The edges within `limit` of each vertex in turn, heaviest first: the closer
// in score, then a kept pair, then the nearer pair. Made again whenever they
// are wanted, so that no list of all the edges of a large field is kept.
class WeighedEdges {
 public:
  WeighedEdges(const Field& f, int64_t limit, const std::unordered_map<int, int>& partner,
               const PairDistance& distance)
      : f_(f), limit_(limit), partner_(partner), distance_(distance) {}

  int VertexCount() const { return static_cast<int>(f_.places.size()); }
  void Of(int v, std::vector<MatchingEdge>& list) const {
    list.clear();
    const int i = f_.places[v];
    const auto kept = partner_.find(i);
    f_.ForPartners(i, [&](int j, int u) {
      const int64_t gap = f_.Gap(i, j);
      if (gap > limit_) return;
      const bool isKept = kept != partner_.end() && kept->second == j;
      const int64_t apart = distance_(std::min(i, j) + 1, std::max(i, j) + 1);
      const int64_t near = kMaxPairDistance - std::clamp<int64_t>(apart, 0, kMaxPairDistance - 1);
      list.push_back({v, u, near + (isKept ? kKeptWeight : 0) - gap * kGapWeight});
    });
    std::sort(list.begin(), list.end(), [](const MatchingEdge& a, const MatchingEdge& b) {
      return a.weight != b.weight ? a.weight > b.weight : a.v < b.v;
    });
  }

 private:
  const Field& f_;
  int64_t limit_;
  const std::unordered_map<int, int>& partner_;
  const PairDistance& distance_;
};

// The order the vertices join the matching: the kept pairs first, each at once
// a pair, then the others; with `greedy` in the pairs of a greedy pairing.
std::vector<int> JoiningOrder(const Field& f, const WeighedEdges& edges,
                              const std::unordered_map<int, int>& partner, bool greedy) {
  const int m = static_cast<int>(f.places.size());
  std::vector<int> order;
  for (int v = 0; v < m; ++v) {
    const auto kept = partner.find(f.places[v]);
    if (kept != partner.end() && f.vertexOf[kept->second] > v)
      order.insert(order.end(), {v, f.vertexOf[kept->second]});
  }
  if (greedy)
    return GreedyJoiningOrder(
        m, [&](int v, std::vector<MatchingEdge>& list) { edges.Of(v, list); }, std::move(order));
  for (int v = 0; v < m; ++v) {
    const auto kept = partner.find(f.places[v]);
    if (kept == partner.end() || f.vertexOf[kept->second] < 0) order.push_back(v);
  }
  return order;
}

int64_t Gap(const Field& f, const MatchingEdge& e) { return f.Gap(f.places[e.u], f.places[e.v]); }

// The vertices' first `count` edges of each score difference, and each one's
// kept pair; `all` tells whether that is every edge.
std::vector<MatchingEdge> OfferedEdges(const Field& f, const WeighedEdges& edges,
                                       const std::unordered_map<int, int>& partner, size_t count,
                                       bool& all) {
  std::vector<MatchingEdge> offered, list;
  // A pair offered by both its players is listed once, where the first offers
  // it, as the matching would keep it.
  JoinedPairs listed(edges.VertexCount());
  all = true;
  for (int v = 0; v < edges.VertexCount(); ++v) {
    edges.Of(v, list);
    const auto kept = partner.find(f.places[v]);
    const int keptVertex = kept == partner.end() ? -1 : f.vertexOf[kept->second];
    // The list runs by score difference.
    size_t taken = 0;
    for (size_t k = 0; k < list.size(); ++k) {
      taken = k > 0 && Gap(f, list[k]) == Gap(f, list[k - 1]) ? taken + 1 : 1;
      const bool isOffered = taken <= count || list[k].v == keptVertex;
      all = all && isOffered;
      if (!isOffered || listed.Joined(v, list[k].v)) continue;
      listed.Join(v, list[k].v);
      offered.push_back(list[k]);
    }
  }
  return offered;
}

// The heaviest complete pairing over the edges OfferedEdges gives, the vertices
// joining in `order`; their partners, -1 for a vertex left out.
std::vector<int> HeaviestOver(const Field& f, const WeighedEdges& edges,
                              const std::unordered_map<int, int>& partner, size_t count,
                              const std::vector<int>& order, bool& all) {
  const int m = static_cast<int>(f.places.size());
  const SparseMatching matching(m, OfferedEdges(f, edges, partner, count, all), order);
  std::vector<int> mate(m);
  for (int v = 0; v < m; ++v) mate[v] = matching.Mate(v);
  return mate;
}

bool IsPerfect(const std::vector<int>& mate) {
  return std::all_of(mate.begin(), mate.end(), [](int u) { return u >= 0; });
}

// The order in which the vertices join again: as `mate` paired them, each
// pair at the place of its first vertex in `order`.
std::vector<int> PairedOrder(const std::vector<int>& order, const std::vector<int>& mate) {
  std::vector<int> paired;
  std::vector<char> placed(mate.size(), 0);
  for (int v : order)
    if (!placed[v]) {
      paired.insert(paired.end(), {v, mate[v]});
      placed[v] = placed[mate[v]] = 1;
    }
  return paired;
}

// The closest complete pairing within `limit` (one exists): the least sum of
// score differences, then the most kept pairs, then the nearest pairs; the
// vertices' partners. Searched among each player's best partners of each
// score difference and his kept one, more of them while they pair nobody
// completely or their sum of differences does not reach `leastSum`, which
// proves it the least; each search after a complete pairing has its vertices
// join as that pairing paired them, which keeps it short.
std::vector<int> ClosestPairing(const Field& f, int64_t limit,
                                const std::unordered_map<int, int>& partner,
                                const PairDistance& distance, int64_t leastSum) {
  const WeighedEdges edges(f, limit, partner, distance);
  std::vector<int> order = JoiningOrder(f, edges, partner, f.greedyStart);
  for (size_t count = kFirstPartners;; count *= 4) {
    bool all = false;
    const std::vector<int> mate = HeaviestOver(f, edges, partner, count, order, all);
    const bool perfect = IsPerfect(mate);
    if (all || (perfect && GapSum(f, mate) == leastSum)) return perfect ? mate : std::vector<int>{};
    if (perfect) order = PairedOrder(order, mate);
  }
}

// The pairs of the vertices' partners in the order of their higher-placed
// player; a pair of the engine as the engine gave it, any other with the
// higher-placed player first.
std::vector<PlayerPair> PairsOf(const std::vector<int>& players,
                                const std::vector<PlayerPair>& kept, const Field& f,
                                const std::vector<int>& mate) {
  std::vector<PlayerPair> pairs;
  for (size_t v = 0; v < f.places.size(); ++v) {
    const int i = f.places[v], j = f.places[mate[v]];
    if (j < i) continue;
    const PlayerPair reversed{players[j], players[i]};
    const bool asKept = std::find(kept.begin(), kept.end(), reversed) != kept.end();
    pairs.push_back(asKept ? reversed : PlayerPair{players[i], players[j]});
  }
  return pairs;
}

// The largest score difference of the pairs and their sum; a pair of a player
// from outside the list counts as beyond any difference.
std::pair<int64_t, int64_t> GapsOf(const Field& f, const std::vector<int>& players,
                                   const std::vector<PlayerPair>& pairs) {
  std::unordered_map<int, int> place;
  for (size_t i = 0; i < players.size(); ++i) place.emplace(players[i], static_cast<int>(i));
  int64_t largest = 0, sum = 0;
  for (const PlayerPair& p : pairs) {
    const auto a = place.find(p.first), b = place.find(p.second);
    const int64_t gap =
        a == place.end() || b == place.end() ? kMaxGap : f.Gap(a->second, b->second);
    largest = std::max(largest, gap);
    sum += gap;
  }
  return {largest, sum};
}

}  // namespace

RoundCompletion FindCompletePairing(const PairingContext& ctx, const std::vector<int>& players,
                                    const std::vector<PlayerPair>& kept,
                                    const std::vector<int>& byeCandidates, int round,
                                    const PairDistance& distance) {
  const int n = static_cast<int>(players.size());
  const JoinedPairs allowed = AllowedPairs(ctx, players, round);
  RoundCompletion done;
  int leaver = -1;
  if (n % 2 == 1) {
    std::vector<int> ids(1, 0);
    ids.insert(ids.end(), players.begin(), players.end());
    done.bye = FirstFreeToLeave(allowed, ids, byeCandidates);
    if (done.bye == 0) return done;
    leaver =
        static_cast<int>(std::find(players.begin(), players.end(), done.bye) - players.begin());
  }
  const Field f = MakeField(ctx, players, leaver, allowed);
  // The BYE of an odd field was chosen so that the others can all be paired.
  if (f.places.empty() || (n % 2 == 0 && !PairableWithin(f, kMaxGap))) {
    done.complete = f.places.empty();
    return done;
  }
  const std::vector<int> mate =
      ClosestPairing(f, SmallestLargestGap(f), KeptPartners(ctx, players, kept, round), distance,
                     LeastGapSum(ctx, players, f));
  if (mate.empty()) return RoundCompletion{};
  done.pairs = PairsOf(players, kept, f, mate);
  assert(EachPlayerOnce(done.pairs, done.bye));
  done.complete = true;
  return done;
}

RoundCompletion KeepCloseInScore(const PairingContext& ctx, const std::vector<int>& players,
                                 const std::vector<PlayerPair>& pairs, int bye, int round,
                                 const PairDistance& distance) {
  RoundCompletion given{true, true, pairs, bye};
  const auto at = std::find(players.begin(), players.end(), bye);
  const int leaver = bye && at != players.end() ? static_cast<int>(at - players.begin()) : -1;
  const JoinedPairs allowed = AllowedPairs(ctx, players, round);
  const Field f = MakeField(ctx, players, leaver, allowed);
  if (f.places.empty()) return given;
  const auto [largest, sum] = GapsOf(f, players, pairs);
  const int64_t smallest = SmallestLargestGap(f);
  const int64_t least = LeastGapSum(ctx, players, f);
  // The bound proven by the least sum's lower bound spares the search.
  if (largest <= smallest && WithinCloseSum(sum, least)) return given;
  const std::vector<int> mate =
      ClosestPairing(f, smallest, KeptPartners(ctx, players, pairs, round), distance, least);
  if (mate.empty() || (largest <= smallest && WithinCloseSum(sum, GapSum(f, mate)))) return given;
  return RoundCompletion{true, false, PairsOf(players, pairs, f, mate), bye};
}

}  // namespace norv
