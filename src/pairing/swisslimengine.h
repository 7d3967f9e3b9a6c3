#pragma once
// The Lim engine (system 7, the default). Everything turns on the median group,
// the score group at half of what a player could have won so far: the groups
// above it are processed from the top down, each handing the players it cannot
// keep to the group below; the groups below it from the bottom up, handing them
// upwards; the median group comes last and takes in whole neighbouring groups
// until it can be paired. Then every group is paired for good, top to bottom, by
// LimGroupSolver. The engine decides who meets whom; the colours come after.
#include <vector>

#include "pairing/pairingmatchers.h"
#include "pairing/swissuscfengine.h"

namespace norv {

class SwissLimEngine : public SwissUSCFEngine {
 public:
  SwissLimEngine() = default;
  ~SwissLimEngine() = default;

  // 1 when `round` (= currentRound) is paired and stored, 0 after a message.
  int PairRound(int numplayers, int round);
  // The groups by score with the median marker (id 0) among them; gives the
  // number of available players (-1 when more than 100 groups would be needed),
  // the number of groups and the median group. `byeMissing` tells that the BYE
  // was due and nobody could take it.
  int BuildScoreGroups(int numplayers, int& groups, int& median, bool& byeMissing);
  // The half of the points a player could have won before the current round.
  static float MedianScore();
  // False when nobody may take the BYE.
  bool AssignBye(int groups, int n);
  // scgr<round>-<phase>.txt in the tournament folder.
  void WriteGroupReport(int groups, int phase);
  void ProcessGroupDownward(int g, int round, int lim, int median);
  void ProcessGroupUpward(int g, int round, int lim, int median);
  void ChooseDownfloater(int g, int round, int median);
  void ChooseUpfloater(int g, int round, int median);
  // 1 when the median group (enlarged as needed) pairs completely, else 0.
  int PairMedianGroup(int median, int round, int groups);
  void AbsorbGroup(int g, int median);
  // The final pairing of g: the pairs made in advance, then the solver's; the
  // players left over go to g + 1. 1 with the pairs appended, 0 (nothing changed)
  // when the groups below cannot take them.
  int PairGroup(int g, int median, int round, int groups, std::vector<PlayerPair>& pairs);
  void MarkFloaters(int round);

  float currentGroupScore = 0;

 private:
  // The shared body of the two phases; `down` picks the direction.
  void ProcessGroup(int g, int round, int lim, int median, bool down);
  // The ids of g's list into ids[1..]; their count.
  int ListIds(int g, std::vector<int>& ids) const;
  void LogGroupBanner(const char* title, int g);
};

}  // namespace norv
