#include "pairing/engines/backtrackpairer.h"

#include <algorithm>

#include "pairing/engines/pairingorder.h"

namespace norv {

int BacktrackPairer::NextRow(int slot) {
  (void)slot;
  const int row = FirstFree();
  return row < n ? row : 0;
}

int BacktrackPairer::PairGroup(int count, int wanted, const std::vector<int>& list,
                               std::vector<PlayerPair>& pairs, std::vector<int>& unpaired, int r) {
  Setup(count, wanted, 0, list, r);
  for (int i = 1; i <= half; ++i) {
    std::vector<int>& c = candidates[i];
    auto add = [&](int e) {
      if (CanPair(ctx_, ids[i], ids[e], round) == 1) c.push_back(e);
    };
    for (int e = half + 1; e <= 2 * half; ++e) add(e);
    for (int e = i; e <= n - half; ++e) add(e);
    c[0] = static_cast<int>(c.size()) - 1;
  }
  for (int i = half + 1; i <= n - 1; ++i) {
    std::vector<int>& c = candidates[i];
    for (int e = 2 * half; e >= i + 1; --e)
      if (CanPair(ctx_, ids[i], ids[e], round) == 1) c.push_back(e);
    c[0] = static_cast<int>(c.size()) - 1;
  }
  // With federations kept apart many a list cannot be paired completely, and
  // the search would spend every dead end it may store before it ended.
  matchWhenStuck = ctx_.t.isAvoidSameFederation != 0;
  Search(half);
  // The last entry of an odd list stands in no candidate list: it is not counted.
  Answer(pairs, unpaired, 2 * half);
  candidates.clear();
  return limitHit ? -found : found;
}

int BacktrackPairer::PairFirst(int count, int k, const std::vector<int>& list,
                               std::vector<PlayerPair>& pairs, int r) {
  Setup(count, k, k, list, r);
  k = std::clamp(k, 0, half);
  target = k;
  for (int i = 1; i <= k; ++i) {
    std::vector<int>& c = candidates[i];
    for (int e = half + 1; e <= 2 * half; ++e)
      if (CanPair(ctx_, ids[i], ids[e], round) == 1) c.push_back(e);
    c[0] = static_cast<int>(c.size()) - 1;
  }
  matchWhenStuck = ctx_.t.isAvoidSameFederation != 0;
  Search(k);
  candidates.clear();
  pairs.assign(1, PlayerPair{});
  if (found != k || limitHit) return 0;
  for (int s = 1; s <= k; ++s) pairs.push_back({ids[current[s].first], ids[current[s].second]});
  return k;
}

}  // namespace norv
