/*
 * Implements BacktrackPairer's depth-first search over entry numbers 1..n of a caller's id list.
 * Setup copies the ids and resets the work record. PairGroup or PairFirst then fill the candidate
 * lists of the entries through CanPair, and Search extends a partial pairing one slot at a time,
 * backing up on dead ends. Answer, or PairFirst itself, turns the entry numbers back into ids. The
 * candidate lists are cleared at the end of each call, so the record serves one call at a time.
 */
#include "pairing/backtrackpairer.h"

#include <algorithm>

#include "pairing/pairingorder.h"

namespace norv {

namespace {

// In entry 1, this id stands for the placeholder that can meet anyone.
constexpr int kPlaceholder = -1;

}  // namespace

void BacktrackPairer::Setup(int count, int wanted, int first, const std::vector<int>& list, int r) {
  // Entries start at 1 and list[0] is not an entry, so n is bounded by the list's last index as
  // well as by kMaxEntries.
  n = std::clamp(count, 0, std::min(kMaxEntries, static_cast<int>(list.size()) - 1));
  half = n / 2;
  target = std::max(wanted, 0);
  firstCount = first;
  round = r;
  limitHit = 0;
  found = 0;
  bestSize = 0;
  unpairedCount = 0;
  ids.assign(n + 1, 0);
  for (int e = 1; e <= n; ++e) ids[e] = list[e];
  free.assign(n + 1, 0);
  order.assign(n + 1, 0);
  cursor.assign(n + 1, 0);
  candidates.assign(n + 1, std::vector<int>(1, 0));
  current.assign(half + 1, PlayerPair{});
  best.assign(half + 1, PlayerPair{});
  ResetFree();
  BuildOrder();
}

void BacktrackPairer::ResetFree() {
  std::fill(free.begin(), free.end(), 1);
  if (!free.empty()) free[0] = 0;
  // With the placeholder in entry 1, entry half is taken out of the search on every reset as well
  // as at setup.
  if (n >= 1 && ids[1] == kPlaceholder && half >= 1) free[half] = 0;
}

// In the PairGroup layout, a first-half entry e faces e + half; with n 8 that gives 1-5, 2-6, 3-7
// and 4-8. With PairFirst (firstCount > 0) the second half gets no natural opponent.
void BacktrackPairer::BuildOrder() {
  for (int e = 1; e <= n; ++e) {
    if (e <= half)
      order[e] = e + half;
    else
      order[e] = firstCount > 0 ? 0 : e - half;
  }
}

int BacktrackPairer::FirstFree() const {
  // Entry n is never returned as a free row. n stands for "nothing free", which NextRow turns into
  // 0.
  for (int e = 1; e < n; ++e)
    if (free[e] && candidates[e][0] > 0) return e;
  return n;
}

int BacktrackPairer::NextCandidate(int entry) {
  const std::vector<int>& list = candidates[entry];
  // The cursor resumes after the last candidate taken, so after backing up a row offers its next
  // opponent instead of the same one again.
  for (int p = cursor[entry] + 1; p <= list[0]; ++p) {
    if (free[list[p]]) {
      cursor[entry] = p;
      return list[p];
    }
  }
  cursor[entry] = 0;
  return 0;
}

int BacktrackPairer::NextRow(int slot) {
  (void)slot;
  const int row = FirstFree();
  return row < n ? row : 0;
}

void BacktrackPairer::Tried(int row, int candidate) { (void)row, (void)candidate; }

void BacktrackPairer::DeadEnd() {}

int BacktrackPairer::NextUntried(int row, int signature) {
  int c = 0;
  while ((c = NextCandidate(row)) != 0) {
    Tried(row, c);
    // signature + row * c is the signature the next slot would have. A candidate whose extension
    // was already recorded as a dead end is skipped.
    if (deadEndCount_ == 0 || !deadEnds_.count(signature + row * c)) break;
  }
  return c;
}

bool BacktrackPairer::BackUp(int j, int signature) {
  // best keeps the longest partial pairing seen. A dead end at slot 4 means slots 1..3 stand, so
  // bestSize becomes 3 if it was smaller.
  if (j - 1 > bestSize) {
    std::copy(current.begin(), current.begin() + j, best.begin());
    bestSize = j - 1;
  }
  found = bestSize;
  if (j == 1) return false;
  if (deadEndCount_ >= kMaxDeadEnds) {
    limitHit = 1;
    return false;
  }
  ++deadEndCount_;
  deadEnds_.insert(signature);
  ResetFree();
  // Free flags are rebuilt from slots 1..j-2 only. This releases the pair of slot j-1, so its row
  // can try its next candidate when the loop steps back.
  for (int s = 1; s <= j - 2; ++s) free[current[s].first] = free[current[s].second] = 0;
  return true;
}

void BacktrackPairer::Search(int maxPairs) {
  deadEndCount_ = 0;
  deadEnds_.clear();
  // prefix[j]: the signature of slots 1..j-1.
  std::vector<int> prefix(maxPairs + 2, 0);
  for (int j = 1;;) {
    // Reaching maxPairs or target ends the search with success; found then counts the slots filled
    // in current.
    if (j > maxPairs || j > target) {
      found = bestSize = std::min(maxPairs, target);
      std::copy(current.begin(), current.begin() + found + 1, best.begin());
      return;
    }
    const int row = NextRow(j);
    const int c = row ? NextUntried(row, prefix[j]) : 0;
    if (c) {
      free[row] = free[c] = 0;
      current[j] = {row, c};
      // A signature is the sum of row times candidate over the slots. For example, pairs 1-5 then
      // 2-6 give 5, then 5 + 12 = 17. Different pairings can have the same sum.
      prefix[j + 1] = prefix[j] + row * c;
      ++j;
      continue;
    }
    DeadEnd();
    if (!BackUp(j, prefix[j])) return;
    --j;
  }
}

void BacktrackPairer::Answer(std::vector<PlayerPair>& pairs, std::vector<int>& unpaired,
                             int lastRow) {
  // A complete pairing is still in current; otherwise best holds the longest partial one.
  const std::vector<PlayerPair>& answer = found == half ? current : best;
  pairs.assign(found + 1, PlayerPair{});
  std::vector<bool> inPair(n + 1, false);
  for (int s = 1; s <= found; ++s) {
    pairs[s] = {ids[answer[s].first], ids[answer[s].second]};
    inPair[answer[s].first] = inPair[answer[s].second] = true;
  }
  unpairedCount = 2 * (half - found);
  unpaired.assign(1, unpairedCount);
  // The scan stops once unpairedCount ids are collected after the count kept in unpaired[0].
  for (int e = 1; e <= lastRow && static_cast<int>(unpaired.size()) <= unpairedCount; ++e)
    if (!inPair[e]) unpaired.push_back(ids[e]);
}

int BacktrackPairer::PairGroup(int count, int wanted, const std::vector<int>& list,
                               std::vector<PlayerPair>& pairs, std::vector<int>& unpaired, int r) {
  Setup(count, wanted, 0, list, r);
  for (int i = 1; i <= half; ++i) {
    std::vector<int>& c = candidates[i];
    auto add = [&](int e) {
      if (CanPair(ids[i], ids[e], round) == 1) c.push_back(e);
    };
    // A first-half entry tries the second half first, in entry order, and then entries i..n-half.
    for (int e = half + 1; e <= 2 * half; ++e) add(e);
    for (int e = i; e <= n - half; ++e) add(e);
    c[0] = static_cast<int>(c.size()) - 1;
  }
  for (int i = half + 1; i <= n - 1; ++i) {
    std::vector<int>& c = candidates[i];
    // A second-half entry lists only higher entries, from the top down. Entry n gets no list of
    // its own.
    for (int e = 2 * half; e >= i + 1; --e)
      if (CanPair(ids[i], ids[e], round) == 1) c.push_back(e);
    c[0] = static_cast<int>(c.size()) - 1;
  }
  Search(half);
  // The last entry of an odd list stands in no candidate list: it is not counted.
  Answer(pairs, unpaired, 2 * half);
  candidates.clear();
  return limitHit ? -found : found;
}

int BacktrackPairer::PairFirst(int count, int k, const std::vector<int>& list,
                               std::vector<PlayerPair>& pairs, int r) {
  Setup(count, k, k, list, r);
  // k is clamped to half, and target is set again because Setup had set it from the unclamped k.
  k = std::clamp(k, 0, half);
  target = k;
  for (int i = 1; i <= k; ++i) {
    std::vector<int>& c = candidates[i];
    for (int e = half + 1; e <= 2 * half; ++e)
      if (CanPair(ids[i], ids[e], round) == 1) c.push_back(e);
    c[0] = static_cast<int>(c.size()) - 1;
  }
  Search(k);
  candidates.clear();
  pairs.assign(1, PlayerPair{});
  // The result is all or nothing: any shortfall or the limit leaves pairs with only slot 0 and
  // returns 0.
  if (found != k || limitHit) return 0;
  for (int s = 1; s <= k; ++s) pairs.push_back({ids[current[s].first], ids[current[s].second]});
  return k;
}

}  // namespace norv
