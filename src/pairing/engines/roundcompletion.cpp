#include "pairing/engines/roundcompletion.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "pairing/engines/pairingorder.h"
#include "pairing/matching/sparsematching.h"

namespace norv {

namespace {

// Each level outweighs everything below it in a matching of up to 1000 players:
// a kept pair all the distances, a better BYE candidate all the kept pairs.
constexpr int64_t kKeptWeight = int64_t{1} << 30;
constexpr int64_t kByeStep = int64_t{1} << 40;

// The graph's vertices: the players by place from 0, then the BYE's vertex.
struct Graph {
  std::vector<MatchingEdge> edges;
  std::vector<int> order;  // the order the vertices join the matching
};

// The engine's pairs of two players of the list who may still meet, by place.
std::unordered_map<int, int> KeptPartners(const std::vector<int>& players,
                                          const std::vector<PlayerPair>& kept, int round) {
  std::unordered_map<int, int> place;
  for (size_t i = 0; i < players.size(); ++i) place.emplace(players[i], static_cast<int>(i));
  std::unordered_map<int, int> partner;
  for (const PlayerPair& p : kept) {
    const auto a = place.find(p.first), b = place.find(p.second);
    if (a == place.end() || b == place.end() || partner.count(a->second) ||
        partner.count(b->second) || !CanPair(p.first, p.second, round))
      continue;
    partner[a->second] = b->second;
    partner[b->second] = a->second;
  }
  return partner;
}

Graph BuildGraph(const std::vector<int>& players, const std::unordered_map<int, int>& partner,
                 const std::vector<int>& byeCandidates, int round, const PairDistance& distance) {
  const int n = static_cast<int>(players.size());
  Graph g;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      if (!CanPair(players[i], players[j], round)) continue;
      const auto kept = partner.find(i);
      const bool isKept = kept != partner.end() && kept->second == j;
      const int64_t near = kMaxPairDistance - std::clamp<int64_t>(distance(i + 1, j + 1), 0,
                                                                  kMaxPairDistance - 1);
      g.edges.push_back({i, j, near + (isKept ? kKeptWeight : 0)});
    }
  // The BYE's vertex meets the candidates, the first weighing most; it joins
  // first with its first candidate, then the kept pairs, then everybody else.
  std::vector<char> joined(n + 1, 0);
  auto join = [&](int v) {
    if (!joined[v]) g.order.push_back(v);
    joined[v] = 1;
  };
  if (n % 2 == 1) {
    join(n);
    const int64_t count = static_cast<int64_t>(byeCandidates.size());
    for (int64_t k = 0; k < count; ++k) {
      const auto at = std::find(players.begin(), players.end(), byeCandidates[k]);
      if (at == players.end()) continue;
      const int place = static_cast<int>(at - players.begin());
      if (g.order.size() == 1) join(place);
      g.edges.push_back({n, place, (count - k) * kByeStep});
    }
  }
  for (int i = 0; i < n; ++i) {
    const auto kept = partner.find(i);
    if (kept == partner.end()) continue;
    join(i);
    join(kept->second);
  }
  for (int i = 0; i < n; ++i) join(i);
  return g;
}

}  // namespace

RoundCompletion FindCompletePairing(const std::vector<int>& players, const std::vector<PlayerPair>& kept,
                                    const std::vector<int>& byeCandidates, int round,
                                    const PairDistance& distance) {
  const int n = static_cast<int>(players.size());
  const std::unordered_map<int, int> partner = KeptPartners(players, kept, round);
  Graph g = BuildGraph(players, partner, byeCandidates, round, distance);
  const int vertices = n + n % 2;
  const SparseMatching matching(vertices, std::move(g.edges), g.order);
  RoundCompletion done;
  for (int v = 0; v < vertices; ++v)
    if (matching.Mate(v) < 0) return done;
  for (int i = 0; i < n; ++i) {
    const int m = matching.Mate(i);
    if (m == n) done.bye = players[i];
    if (m <= i || m == n) continue;
    const auto k = partner.find(i);
    const bool reversed = k != partner.end() && k->second == m &&
                          std::find(kept.begin(), kept.end(), PlayerPair{players[m], players[i]}) !=
                              kept.end();
    done.pairs.push_back(reversed ? PlayerPair{players[m], players[i]}
                                  : PlayerPair{players[i], players[m]});
  }
  done.complete = true;
  return done;
}

}  // namespace norv
