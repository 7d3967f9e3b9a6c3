#pragma once
// The depth-first search with backtracking that pairs a list of entries: slot by
// slot an entry takes the next free candidate of its list; from a dead end the
// search backs up one slot, remembering the dead end so that no partial pairing
// is searched twice, and it gives up after a fixed number of them. It knows
// nothing of score groups or colours, and reports the limit in limitHit.
//
// The first search remembers a dead end by a sum that two different partial
// pairings may share, and so may skip a branch that leads to a pairing. When it
// ends short of the pairs wanted, a second search remembers each dead end by the
// very entries it had paired; its answer is taken when it has more pairs.
//
// BacktrackPairer and LimGroupSolver derive from it: each builds the candidate
// lists and chooses the entry paired next (NextRow) in its own way.
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "pairing/matching/playerpair.h"

namespace norv {

class BacktrackSearch {
 public:
  static constexpr int kMaxEntries = 999;
  // The dead ends a search may store before it gives up.
  static constexpr int kMaxDeadEnds = 9998;

  virtual ~BacktrackSearch() = default;

  // The next free entry of the entry's candidate list after its cursor (the cursor
  // moves there), or 0 at the end of the list (the cursor goes back to 0).
  int NextCandidate(int entry);
  // Entries 1..n free; with the placeholder as entry 1 the entry `half` is not.
  void ResetFree();
  // The natural opponent of each entry (with firstCount set: none above the first half).
  void BuildOrder();
  // The first free entry with candidates, or n.
  int FirstFree();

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
  // A search that sets this gives up its backtracking after
  // kDeadEndsBeforeMatching dead ends: a maximum matching of the entries answers
  // instead, as many of its pairs as the target wants (all it has when they are
  // fewer). A search that has met so many has mostly a target it cannot reach,
  // and would spend every dead end it may store before it ended.
  bool matchWhenStuck = false;
  static constexpr int kDeadEndsBeforeMatching = 2000;
  // Whether the last search gave way to the matching.
  bool GaveWayToMatching() const { return matched_; }

 protected:
  // Takes the list and clears the work record for one call.
  void Setup(int count, int wanted, int first, const std::vector<int>& list, int r);
  // Fills slots 1.. until maxPairs (or target) pairs stand, backing up from each
  // dead end; found is the number of pairs of the answer.
  void Search(int maxPairs);
  // Whether the search running is the second one, which remembers dead ends exactly.
  bool SearchingAgain() const { return exactKeys_; }
  // The entry that makes the pair of `slot`, its candidate list ready; 0 for none.
  virtual int NextRow(int slot) = 0;
  // Per entry the entries it may be paired with: by default those of the
  // candidate lists, each made complete.
  virtual std::vector<std::vector<int>> PairableEntries() const;
  // Appends the entry's next candidate to its list, for lists that grow as the
  // search reaches their end (a search that pairs its list soon looks at few
  // candidates of each entry); false when there is none. By default every list
  // is complete from the start.
  virtual bool Extend(int entry);
  // What a trace of the search needs: a candidate tried, and a dead end.
  virtual void Tried(int row, int candidate);
  virtual void DeadEnd();
  // pairs[1..found] as ids; unpaired[0] = 2 * (half - found) and then as many
  // entries of rows 1..lastRow that are in no pair, in row order.
  void Answer(std::vector<PlayerPair>& pairs, std::vector<int>& unpaired, int lastRow);

 private:
  // The answer of a maximum matching of the entries, at most `wanted` of its pairs.
  void AnswerByMatching(int wanted);
  // One search from slot 1, its dead ends remembered by sum or exactly.
  void SearchOnce(int maxPairs, bool exactKeys);
  // The next candidate of the row that does not complete a stored dead end.
  int NextUntried(int row, int signature);
  bool IsDeadEnd(int signature, int row, int candidate);
  // Undoes the pair of slot j - 1 after a dead end at slot j, storing the dead
  // end; false when the search ends there.
  bool BackUp(int j, int signature);
  void MarkPaired(int entry, bool paired);

  // The signature of a partial pairing is the sum over its pairs of the product
  // of their entry numbers; different pairings may share one.
  int deadEndCount_ = 0;
  std::unordered_set<int> deadEnds_;
  // The exact key of a partial pairing: the entries it has paired, as bits. What
  // is left to pair, and so the rest of the search, depends on nothing else.
  struct KeyHash {
    size_t operator()(const std::vector<uint64_t>& key) const;
  };
  bool exactKeys_ = false;
  // The search ended with the answer of the matching.
  bool matched_ = false;
  std::vector<uint64_t> paired_;
  std::unordered_set<std::vector<uint64_t>, KeyHash> exactDeadEnds_;
};

}  // namespace norv
