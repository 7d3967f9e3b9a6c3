#include "pairing/engines/backtrackpairer.h"

#include <algorithm>

#include "pairing/engines/pairingorder.h"

namespace norv {

int BacktrackPairer::NextRow(int slot) {
  (void)slot;
  const int row = FirstFree();
  return row < n ? row : 0;
}

int BacktrackPairer::TrialEntry(int entry, int k) const {
  if (firstRows_ >= 0) return entry <= firstRows_ && k < half ? half + 1 + k : 0;
  if (entry <= half) {
    if (k < half) return half + 1 + k;
    return entry + (k - half) <= n - half ? entry + (k - half) : 0;
  }
  return entry < n && 2 * half - k > entry ? 2 * half - k : 0;
}

bool BacktrackPairer::Extend(int entry) {
  std::vector<int>& list = candidates[entry];
  for (int e; (e = TrialEntry(entry, tried_[entry])) != 0;) {
    ++tried_[entry];
    if (CanPair(ctx_, ids[entry], ids[e], round) != 1) continue;
    list.push_back(e);
    ++list[0];
    return true;
  }
  return false;
}

int BacktrackPairer::PairGroup(int count, int wanted, const std::vector<int>& list,
                               std::vector<PlayerPair>& pairs, std::vector<int>& unpaired, int r) {
  Setup(count, wanted, 0, list, r);
  firstRows_ = -1;
  tried_.assign(n + 1, 0);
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
  firstRows_ = k;
  tried_.assign(n + 1, 0);
  matchWhenStuck = ctx_.t.isAvoidSameFederation != 0;
  Search(k);
  candidates.clear();
  pairs.assign(1, PlayerPair{});
  if (found != k || limitHit) return 0;
  for (int s = 1; s <= k; ++s) pairs.push_back({ids[current[s].first], ids[current[s].second]});
  return k;
}

}  // namespace norv
