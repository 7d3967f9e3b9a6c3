#pragma once
// The Dutch engine (system 10), and the base of the GROUP engine. It keeps the
// frame, the carried players and the BYE of the USCF engine and differs in the
// standard pairing of a group: every player of a score group stands in its one
// list, whatever his due colour, and one maximum-weight matching (MatchScoreGroup)
// pairs the list; nobody evens out the colours between the boards afterwards.
#include <cstdint>
#include <map>
#include <vector>

#include "pairing/engines/swissuscfengine.h"

namespace norv {

class SwissDutchEngine : public SwissUSCFEngine {
 public:
  using SwissUSCFEngine::SwissUSCFEngine;

 protected:
  // Every player into his score group's one list.
  void FileIntoLists(const std::vector<int>& sorted, int groups) override;
  // The matching of the group's list; whoever it leaves out goes down.
  void SearchStandard(int n, const std::vector<int>& ids, std::vector<PlayerPair>& standard,
                      int round) override;

 private:
  // What the matching of a list reads: per player his id, score, due colour,
  // flexibility and group.
  std::vector<int64_t> MatchingInput(int n, const std::vector<int>& ids, int round) const;
  // The matchings of this pairing by their input. The top-down loop may give a
  // group again as it was (a failing group below merged into it, and its
  // leftovers left it again), and it gets the matching it had.
  std::map<std::vector<int64_t>, std::vector<PlayerPair>> matched_;
};

}  // namespace norv
