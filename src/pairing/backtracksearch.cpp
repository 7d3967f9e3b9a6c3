/*
 * The same depth-first pairing search as BacktrackPairer, kept as its own class. It has the same
 * setup, free flags, candidate cursors, dead-end record, backing up and answer extraction. Nothing
 * here fills the candidate lists: Setup leaves every list with a count of 0, so FirstFree finds no
 * row until the lists are filled between Setup and Search.
 */
#include "pairing/backtracksearch.h"

#include <algorithm>

namespace norv {

namespace {

constexpr int kPlaceholder = -1;

}  // namespace

void BacktrackSearch::Setup(int count, int wanted, int first, const std::vector<int>& list, int r) {
  // Entries start at 1 and list[0] is not an entry, so n cannot pass the list's last index or
  // kMaxEntries.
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

void BacktrackSearch::ResetFree() {
  std::fill(free.begin(), free.end(), 1);
  if (!free.empty()) free[0] = 0;
  // A placeholder in entry 1 keeps entry half out of the search, both at setup and after each
  // backup.
  if (n >= 1 && ids[1] == kPlaceholder && half >= 1) free[half] = 0;
}

void BacktrackSearch::BuildOrder() {
  for (int e = 1; e <= n; ++e) {
    if (e <= half)
      order[e] = e + half;
    else
      order[e] = firstCount > 0 ? 0 : e - half;
  }
}

int BacktrackSearch::FirstFree() const {
  // Only entries below n with at least one candidate can be returned; n means no free row is left.
  for (int e = 1; e < n; ++e)
    if (free[e] && candidates[e][0] > 0) return e;
  return n;
}

int BacktrackSearch::NextCandidate(int entry) {
  const std::vector<int>& list = candidates[entry];
  // Starting after the cursor means a row that is tried again after a backup moves on to its next
  // free candidate.
  for (int p = cursor[entry] + 1; p <= list[0]; ++p) {
    if (free[list[p]]) {
      cursor[entry] = p;
      return list[p];
    }
  }
  cursor[entry] = 0;
  return 0;
}

void BacktrackSearch::Tried(int row, int candidate) { (void)row, (void)candidate; }

void BacktrackSearch::DeadEnd() {}

int BacktrackSearch::NextUntried(int row, int signature) {
  int c = 0;
  while ((c = NextCandidate(row)) != 0) {
    Tried(row, c);
    // A candidate is skipped when the signature it would create is already stored as a dead end.
    if (deadEndCount_ == 0 || !deadEnds_.count(signature + row * c)) break;
  }
  return c;
}

bool BacktrackSearch::BackUp(int j, int signature) {
  if (j - 1 > bestSize) {
    // Slots 1..j-1 stand at a dead end in slot j; they become the best pairing when they are
    // longer than the best one so far.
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
  // Only slots 1..j-2 stay taken, which frees the pair of slot j-1 for its row's next try.
  for (int s = 1; s <= j - 2; ++s) free[current[s].first] = free[current[s].second] = 0;
  return true;
}

void BacktrackSearch::Search(int maxPairs) {
  deadEndCount_ = 0;
  deadEnds_.clear();
  // prefix[j]: the signature of slots 1..j-1.
  std::vector<int> prefix(maxPairs + 2, 0);
  for (int j = 1;;) {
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
      // The new signature adds row times candidate. For example, from 5 (pair 1-5) adding pair 2-6
      // gives 17.
      prefix[j + 1] = prefix[j] + row * c;
      ++j;
      continue;
    }
    DeadEnd();
    if (!BackUp(j, prefix[j])) return;
    --j;
  }
}

void BacktrackSearch::Answer(std::vector<PlayerPair>& pairs, std::vector<int>& unpaired,
                             int lastRow) {
  // Only a complete pairing is read from current; anything shorter comes from best.
  const std::vector<PlayerPair>& answer = found == half ? current : best;
  pairs.assign(found + 1, PlayerPair{});
  std::vector<bool> inPair(n + 1, false);
  for (int s = 1; s <= found; ++s) {
    pairs[s] = {ids[answer[s].first], ids[answer[s].second]};
    inPair[answer[s].first] = inPair[answer[s].second] = true;
  }
  unpairedCount = 2 * (half - found);
  unpaired.assign(1, unpairedCount);
  // Ids of unpaired entries are collected in list order until unpairedCount of them follow the
  // count in slot 0.
  for (int e = 1; e <= lastRow && static_cast<int>(unpaired.size()) <= unpairedCount; ++e)
    if (!inPair[e]) unpaired.push_back(ids[e]);
}

}  // namespace norv
