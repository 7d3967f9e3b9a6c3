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
  // The first free entry with candidates (the lists are built before the search).
  int NextRow(int slot) override;

 private:
  PairingContext ctx_;
};

}  // namespace norv
