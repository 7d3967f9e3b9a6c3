/*
 * Pairs entries by depth-first search over slots, backing up from each dead end and remembering it
 * so that no partial pairing is explored twice. Setup fills the work record, Search runs
 * SearchOnce first with sum keys and then, if short of its goal, with exact bit keys. When
 * matchWhenStuck is set and enough dead ends pile up, a greedy-first matching answers instead.
 * Answer turns entry numbers back into ids and lists those left unpaired. NextRow, Extend,
 * PairableEntries, Tried and DeadEnd are the hooks a derived search overrides.
 */
#include "pairing/matching/backtracksearch.h"

#include <algorithm>
#include <functional>

#include "pairing/matching/growingmatching.h"

namespace norv {

namespace {

constexpr int kPlaceholder = -1;

}  // namespace

size_t BacktrackSearch::KeyHash::operator()(const std::vector<uint64_t>& key) const {
  // The key's words are mixed in order, so two keys with the same words in different places
  // usually hash apart.
  uint64_t h = 0x9e3779b97f4a7c15ull;
  for (uint64_t word : key) {
    h ^= word;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 32;
  }
  return static_cast<size_t>(h);
}

void BacktrackSearch::Setup(int count, int wanted, int first, const std::vector<int>& list, int r) {
  // n never exceeds kMaxEntries or the list's last index: with count 10 and a list of 8 (index 0
  // unused), n is 7 and half 3.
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
  // Entry 0 stands for "none" in candidates and cursors, so it must never look free.
  if (!free.empty()) free[0] = 0;
  if (n >= 1 && ids[1] == kPlaceholder && half >= 1) free[half] = 0;
}

void BacktrackSearch::BuildOrder() {
  for (int e = 1; e <= n; ++e) {
    // With n = 8 and half = 4, entry 1 faces 5 and entry 4 faces 8; entry 5 faces 1 unless
    // firstCount is set, then 0.
    if (e <= half)
      order[e] = e + half;
    else
      order[e] = firstCount > 0 ? 0 : e - half;
  }
}

int BacktrackSearch::FirstFree() {
  for (int e = 1; e < n; ++e)
    if (free[e] && (candidates[e][0] > 0 || Extend(e))) return e;
  return n;
}

int BacktrackSearch::NextCandidate(int entry) {
  // Extend appends to the list, so the bound candidates[entry][0] rises while the loop runs and p
  // then reads the new candidate.
  for (int p = cursor[entry] + 1; p <= candidates[entry][0] || Extend(entry); ++p) {
    const int c = candidates[entry][p];
    if (free[c]) {
      cursor[entry] = p;
      return c;
    }
  }
  cursor[entry] = 0;
  return 0;
}

bool BacktrackSearch::Extend(int entry) {
  (void)entry;
  return false;
}

void BacktrackSearch::Tried(int row, int candidate) { (void)row, (void)candidate; }

void BacktrackSearch::DeadEnd() {}

int BacktrackSearch::NextUntried(int row, int signature) {
  int c = 0;
  while ((c = NextCandidate(row)) != 0) {
    Tried(row, c);
    // With no stored dead end, the lookup is skipped.
    if (deadEndCount_ == 0 || !IsDeadEnd(signature, row, c)) break;
  }
  return c;
}

bool BacktrackSearch::IsDeadEnd(int signature, int row, int candidate) {
  // The key of the pairing with (row, candidate) added, matching what SearchOnce stores as
  // prefix[j + 1].
  if (!exactKeys_) return deadEnds_.count(signature + row * candidate) > 0;
  // The two bits are set only for the lookup and cleared again, so paired_ is unchanged
  // afterwards.
  MarkPaired(row, true);
  MarkPaired(candidate, true);
  const bool dead = exactDeadEnds_.count(paired_) > 0;
  MarkPaired(row, false);
  MarkPaired(candidate, false);
  return dead;
}

void BacktrackSearch::MarkPaired(int entry, bool paired) {
  // Entry 70 lands in word 1, bit 6; paired_ has n / 64 + 1 words, so entry n always fits.
  const uint64_t bit = uint64_t{1} << (entry % 64);
  if (paired)
    paired_[entry / 64] |= bit;
  else
    paired_[entry / 64] &= ~bit;
}

bool BacktrackSearch::BackUp(int j, int signature) {
  // current[1..j-1] holds j - 1 pairs; slot 0 is copied along.
  if (j - 1 > bestSize) {
    std::copy(current.begin(), current.begin() + j, best.begin());
    bestSize = j - 1;
  }
  found = bestSize;
  // At slot 1 there is no pair to undo: the search has tried everything.
  if (j == 1) return false;
  if (deadEndCount_ >= kMaxDeadEnds) {
    limitHit = 1;
    return false;
  }
  ++deadEndCount_;
  // A search that keeps meeting dead ends may have a target it cannot reach.
  if (matchWhenStuck && deadEndCount_ == kDeadEndsBeforeMatching) {
    AnswerByMatching(std::min(static_cast<int>(current.size()) - 1, target));
    matched_ = true;
    return false;
  }
  if (exactKeys_)
    exactDeadEnds_.insert(paired_);
  else
    deadEnds_.insert(signature);
  ResetFree();
  // free is rebuilt from slots 1..j-2, which frees both entries of slot j-1.
  for (int s = 1; s <= j - 2; ++s) free[current[s].first] = free[current[s].second] = 0;
  MarkPaired(current[j - 1].first, false);
  MarkPaired(current[j - 1].second, false);
  return true;
}

std::vector<std::vector<int>> BacktrackSearch::PairableEntries() const {
  std::vector<std::vector<int>> partners(n + 1);
  for (int e = 1; e < static_cast<int>(candidates.size()) && e <= n; ++e)
    for (int k = 1; k <= candidates[e][0]; ++k) {
      // Lists are made symmetric; an edge listed by both ends appears twice.
      partners[e].push_back(candidates[e][k]);
      partners[candidates[e][k]].push_back(e);
    }
  return partners;
}

void BacktrackSearch::AnswerByMatching(int wanted) {
  // Every list is grown to its end first, so the matching sees all candidates, not only those the
  // search reached.
  for (int e = 1; e < static_cast<int>(candidates.size()); ++e)
    while (Extend(e)) {
    }
  const std::vector<std::vector<int>> partners = PairableEntries();
  // The entries as vertices from 0: every one but the entry ResetFree keeps
  // out, whatever the search holds now.
  const int out = n >= 1 && ids[1] == kPlaceholder && half >= 1 ? half : 0;
  std::vector<int> vertex(n + 1, -1), entry;
  for (int e = 1; e <= n; ++e)
    if (e != out) {
      vertex[e] = static_cast<int>(entry.size());
      entry.push_back(e);
    }
  std::vector<std::vector<int>> neighbours(entry.size());
  for (size_t v = 0; v < entry.size(); ++v)
    for (int p : partners[entry[v]])
      if (vertex[p] >= 0) neighbours[v].push_back(vertex[p]);
  std::vector<int> vertexOf;
  const GrowingMatching matching = GreedyFirstMatching(neighbours, vertexOf);
  std::vector<int> entryOfVertex(entry.size());
  // vertexOf maps each compact vertex to the matching's own numbering; this array maps back.
  for (size_t v = 0; v < entry.size(); ++v) entryOfVertex[vertexOf[v]] = entry[v];
  found = 0;
  for (size_t v = 0; v < entry.size(); ++v) {
    const int mate = matching.Mate(vertexOf[v]);
    // Taking a pair only from its lower entry records each pair once; at most wanted pairs are
    // kept.
    if (found < wanted && mate >= 0 && entryOfVertex[mate] > entry[v])
      current[++found] = {entry[v], entryOfVertex[mate]};
  }
  bestSize = found;
  std::copy(current.begin(), current.begin() + found + 1, best.begin());
  limitHit = 0;
}

void BacktrackSearch::Search(int maxPairs) {
  matched_ = false;
  SearchOnce(maxPairs, false);
  if (matched_) return;
  if (found >= std::min(maxPairs, target)) return;
  // Ended short: the sums may have hidden a pairing. The first answer stands
  // unless the exact search pairs more.
  const int firstFound = found, firstLimit = limitHit;
  const std::vector<PlayerPair> firstBest = best;
  ResetFree();
  std::fill(cursor.begin(), cursor.end(), 0);
  bestSize = found = limitHit = 0;
  SearchOnce(maxPairs, true);
  // current is left as the exact search ended; only found, bestSize, limitHit and best are
  // restored.
  if (found > firstFound) return;
  found = bestSize = firstFound;
  limitHit = firstLimit;
  best = firstBest;
}

void BacktrackSearch::SearchOnce(int maxPairs, bool exactKeys) {
  exactKeys_ = exactKeys;
  deadEndCount_ = 0;
  deadEnds_.clear();
  exactDeadEnds_.clear();
  paired_.assign(n / 64 + 1, 0);
  // prefix[j]: the signature of slots 1..j-1.
  std::vector<int> prefix(maxPairs + 2, 0);
  for (int j = 1;;) {
    if (j > maxPairs || j > target) {
      // Reaching the goal ends the search; the pairs in current are the answer.
      found = bestSize = std::min(maxPairs, target);
      std::copy(current.begin(), current.begin() + found + 1, best.begin());
      break;
    }
    const int row = NextRow(j);
    const int c = row ? NextUntried(row, prefix[j]) : 0;
    if (c) {
      free[row] = free[c] = 0;
      MarkPaired(row, true);
      MarkPaired(c, true);
      current[j] = {row, c};
      prefix[j + 1] = prefix[j] + row * c;
      ++j;
      continue;
    }
    DeadEnd();
    if (!BackUp(j, prefix[j])) break;
    --j;
  }
  exactKeys_ = false;
}

void BacktrackSearch::Answer(std::vector<PlayerPair>& pairs, std::vector<int>& unpaired,
                             int lastRow) {
  // A complete pairing stands in current; a short one only in best.
  const std::vector<PlayerPair>& answer = found == half ? current : best;
  pairs.assign(found + 1, PlayerPair{});
  std::vector<bool> inPair(n + 1, false);
  for (int s = 1; s <= found; ++s) {
    pairs[s] = {ids[answer[s].first], ids[answer[s].second]};
    inPair[answer[s].first] = inPair[answer[s].second] = true;
  }
  unpairedCount = 2 * (half - found);
  unpaired.assign(1, unpairedCount);
  // The loop stops once unpairedCount entries follow the count: with half 4 and found 3, two.
  for (int e = 1; e <= lastRow && static_cast<int>(unpaired.size()) <= unpairedCount; ++e)
    if (!inPair[e]) unpaired.push_back(ids[e]);
}

}  // namespace norv
