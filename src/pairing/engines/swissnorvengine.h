#pragma once
// The Norv engine (system 3): the Dubov engine's groups, BYE, odd groups and
// colour lists, with players ordered by their opponents' scores. A group's
// islands, and whoever its pairing leaves over, go down into the next group's
// lists rather than waiting there for opponents.
#include <vector>

#include "pairing/engines/swissdubovengine.h"

namespace norv {

class SwissNorvEngine : public SwissDubovEngine {
 public:
  using SwissDubovEngine::SwissDubovEngine;

  [[nodiscard]] bool PairGroup(int g, int round, int groups,
                               std::vector<PlayerPair>& pairs) override;
  // scgr<round>-<phase>.txt in the Norv layout (the merged groups keep the Dubov one).
  void WriteGroupReport(int groups, int phase) override;

 private:
  // g's islands into the next group; their number, or -1 when the groups below
  // hold too few players to take them.
  int DropIslands(int g, int round, int groups);
  // The pairing of g's lists; whoever it leaves over goes down. False when the
  // groups below cannot take them.
  [[nodiscard]] bool PairStandardPairing(int g, int round, int groups, int islands,
                                         std::vector<PlayerPair>& standard);
  void DropIntoNextGroup(int player, int g);
};

}  // namespace norv
