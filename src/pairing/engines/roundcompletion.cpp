#include "pairing/engines/roundcompletion.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "pairing/engines/pairingmatchers.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/matching/sparsematching.h"

namespace norv {

namespace {

// A kept pair outweighs all the distances of a matching of up to 1000 players.
constexpr int64_t kKeptWeight = int64_t{1} << 30;
// The nearest partners of each player the weighted search looks at first; a
// search that finds no complete pairing among them looks at four times as many.
constexpr size_t kFirstPartners = 32;

// By place from 0: the places each player may meet.
using Neighbours = std::vector<std::vector<int>>;

Neighbours AllowedPairs(const PairingContext& ctx, const std::vector<int>& players, int round) {
  const int n = static_cast<int>(players.size());
  Neighbours allowed(n);
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (CanPair(ctx, players[i], players[j], round)) {
        allowed[i].push_back(j);
        allowed[j].push_back(i);
      }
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

// The heaviest complete pairing of `players` (places in the whole list): a kept
// pair first, then the nearest pairs. Searched among each player's nearest
// partners and his kept one, more of them while none pairs everybody; the
// places' partners, or empty when even all pairs leave somebody out.
std::vector<int> HeaviestPairing(const std::vector<int>& places, const Neighbours& allowed,
                                 const std::unordered_map<int, int>& partner,
                                 const PairDistance& distance) {
  const int m = static_cast<int>(places.size());
  std::vector<int> vertexOf(allowed.size(), -1);
  for (int v = 0; v < m; ++v) vertexOf[places[v]] = v;
  // Per vertex its edges; a kept pair weighs most.
  std::vector<std::vector<MatchingEdge>> edgesOf(m);
  for (int v = 0; v < m; ++v) {
    const int i = places[v];
    const auto kept = partner.find(i);
    for (int j : allowed[i]) {
      const int u = vertexOf[j];
      if (u < 0) continue;
      const bool isKept = kept != partner.end() && kept->second == j;
      const int64_t gap = distance(std::min(i, j) + 1, std::max(i, j) + 1);
      const int64_t near = kMaxPairDistance - std::clamp<int64_t>(gap, 0, kMaxPairDistance - 1);
      edgesOf[v].push_back({v, u, near + (isKept ? kKeptWeight : 0)});
    }
  }
  // Heavier first; of equal weights the nearer vertex.
  const auto heavier = [](const MatchingEdge& a, const MatchingEdge& b) {
    return a.weight != b.weight ? a.weight > b.weight : a.v < b.v;
  };
  // The kept pairs join first, each at once a pair, then the others.
  std::vector<int> order;
  for (int v = 0; v < m; ++v)
    if (partner.count(places[v]) && vertexOf[partner.at(places[v])] > v)
      order.insert(order.end(), {v, vertexOf[partner.at(places[v])]});
  for (int v = 0; v < m; ++v)
    if (!partner.count(places[v]) || vertexOf[partner.at(places[v])] < 0) order.push_back(v);
  for (size_t count = kFirstPartners;; count *= 4) {
    std::vector<MatchingEdge> edges;
    bool all = true;
    for (std::vector<MatchingEdge>& list : edgesOf) {
      all = all && list.size() <= count;
      const auto end = list.begin() + static_cast<long>(std::min(count, list.size()));
      std::nth_element(list.begin(), end, list.end(), heavier);
      edges.insert(edges.end(), list.begin(), end);
    }
    const SparseMatching matching(m, std::move(edges), order);
    std::vector<int> mate(m);
    bool perfect = true;
    for (int v = 0; v < m; ++v) perfect = perfect && (mate[v] = matching.Mate(v)) >= 0;
    if (perfect) return mate;
    if (all) return {};
  }
}

}  // namespace

RoundCompletion FindCompletePairing(const PairingContext& ctx, const std::vector<int>& players,
                                    const std::vector<PlayerPair>& kept,
                                    const std::vector<int>& byeCandidates, int round,
                                    const PairDistance& distance) {
  const int n = static_cast<int>(players.size());
  const Neighbours allowed = AllowedPairs(ctx, players, round);
  RoundCompletion done;
  int leaver = -1;
  if (n % 2 == 1) {
    std::vector<int> ids(1, 0);
    ids.insert(ids.end(), players.begin(), players.end());
    done.bye = FirstFreeToLeave(ctx, n, ids, byeCandidates, round);
    if (done.bye == 0) return done;
    leaver = static_cast<int>(std::find(players.begin(), players.end(), done.bye) - players.begin());
  }
  std::vector<int> places;
  for (int i = 0; i < n; ++i)
    if (i != leaver) places.push_back(i);
  const std::unordered_map<int, int> partner = KeptPartners(ctx, players, kept, round);
  const std::vector<int> mate = HeaviestPairing(places, allowed, partner, distance);
  if (mate.empty() && !places.empty()) return RoundCompletion{};
  for (size_t v = 0; v < places.size(); ++v) {
    const int i = places[v], j = places[mate[v]];
    if (j < i) continue;
    const bool reversed = std::find(kept.begin(), kept.end(), PlayerPair{players[j], players[i]}) !=
                          kept.end();
    done.pairs.push_back(reversed ? PlayerPair{players[j], players[i]}
                                  : PlayerPair{players[i], players[j]});
  }
  done.complete = true;
  return done;
}

}  // namespace norv
