#pragma once
// The Dutch engine (system 10), and the base of the GROUP engine. It keeps the
// frame, the carried players and the BYE of the USCF engine and differs in the
// standard pairing of a group: every player of a score group stands in its one
// list, whatever his due colour, and one maximum-weight matching (MatchScoreGroup)
// pairs the list; nobody evens out the colours between the boards afterwards.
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
};

}  // namespace norv
