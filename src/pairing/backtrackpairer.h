#pragma once
// Pairs a list of players by depth-first search: the first half against the
// second half first, every pair CanPair allows, remembering dead ends so that no
// partial pairing is searched twice, and giving up after a fixed number of them.
// It knows nothing of score groups or colours: the caller orders the list and
// says how many pairs it wants.
#include <array>
#include <unordered_set>
#include <vector>

#include "pairing/pairingmatchers.h"

namespace norv {

class BacktrackPairer {
 public:
  static constexpr int kMaxEntries = 999;
  // Stored dead ends; the table holds their count in slot 0 and one spare slot.
  static constexpr int kMaxDeadEnds = 9998;
  static constexpr int kDeadEndTableSize = 10000;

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

  // The next free entry of the entry's candidate list after its cursor (the cursor
  // moves there), or 0 at the end of the list (the cursor goes back to 0).
  int NextCandidate(int entry);
  // Entries 1..n free; with the placeholder as entry 1 the entry `half` is not.
  void ResetFree();
  // The natural opponent of each entry (PairFirst: none above the first half).
  void BuildOrder();
  // The first free entry with candidates, or n.
  int FirstFree() const;

  // The limit message is shown once per pairing: each engine calls this when it
  // starts a pairing.
  static void ResetLimitMessage();

  // The work record of one call (entries 1..n).
  int n = 0;
  int half = 0;
  int firstCount = 0;
  int target = 0;
  int limitHit = 0;
  int found = 0;
  int round = 0;
  std::vector<int> ids;
  std::vector<int> free;
  std::vector<int> order;
  std::vector<int> cursor;
  std::vector<std::vector<int>> candidates;  // [e][0] = count, then entries in trial order
  std::vector<PlayerPair> current;           // entry numbers, slots 1..half
  std::vector<PlayerPair> best;
  int bestSize = 0;
  int unpairedCount = 0;

 private:
  void Setup(int count, int wanted, int first, const std::vector<int>& list, int r);
  void Search(int maxPairs);
  // Dead ends: the table as laid out (count in slot 0) and a hash of the same
  // signatures so that the membership test does not scan it.
  std::array<int, kDeadEndTableSize> deadEnds_{};
  std::unordered_set<int> deadEndSet_;
};

}  // namespace norv
