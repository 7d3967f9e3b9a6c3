#pragma once
// Pairs a list of players by the backtracking search: the first half against the
// second half first, every pair CanPair allows. The caller orders the list and
// says how many pairs it wants, and hears from limitHit that the search gave up
// at its dead-end limit.
#include <vector>

#include "pairing/engines/pairingcontext.h"
#include "pairing/engines/pairingmatchers.h"
#include "pairing/matching/backtracksearch.h"

namespace norv {

class BacktrackPairer : public BacktrackSearch {
 public:
  explicit BacktrackPairer(const PairingContext& ctx) : ctx_(ctx) {}

  // Pairs the whole list ids[1..n] (an id, or the placeholder -1 that meets anyone),
  // stopping once `target` pairs stand. pairs[1..found] gets the complete pairing
  // when found is n/2, else the best partial pairing seen; unpaired[0] the count
  // 2 * (n/2 - found) and unpaired[1..] the ids left out, in list order (with an odd
  // n the last entry, which is never paired, is not counted). Gives found, negated
  // when the dead-end limit was reached.
  int PairGroup(int n, int target, const std::vector<int>& ids, std::vector<PlayerPair>& pairs,
                std::vector<int>& unpaired, int round);
  // Pairs only entries 1..k, each with an entry of the second half. Gives k with
  // pairs[1..k] when all k were paired, else 0 (also at the dead-end limit).
  int PairFirst(int n, int k, const std::vector<int>& ids, std::vector<PlayerPair>& pairs,
                int round);

 protected:
  // The first free entry with candidates.
  int NextRow(int slot) override;
  // The lists grow as the search reaches their end, each in its order of trial
  // (below), every entry CanPair allows.
  bool Extend(int entry) override;

 private:
  // The entry's candidates in the order they are tried, allowed or not: for an
  // entry of the first half the second half in order, then the first half from
  // the entry on (PairFirst: only the second half, for entries 1..k); for one
  // of the second half the entries after it, from the last down. 0 past the end.
  int TrialEntry(int entry, int k) const;

  PairingContext ctx_;
  // The entries of the first half that PairFirst pairs; -1 for PairGroup.
  int firstRows_ = -1;
  // Per entry how many of its trial order its list has looked at.
  std::vector<int> tried_;
};

}  // namespace norv
