#pragma once
// The Lim engine (system 7, the default). Everything turns on the median group,
// the score group at half of what a player could have won so far: the groups
// above it are processed from the top down, each handing the players it cannot
// keep to the group below; the groups below it from the bottom up, handing them
// upwards; the median group comes last and takes in whole neighbouring groups
// until it can be paired. Then every group is paired for good, top to bottom, by
// LimGroupSolver. The engine decides who meets whom; the colours come after.
#include <vector>

#include "pairing/engines/limgroupsolver.h"
#include "pairing/engines/pairingmatchers.h"
#include "pairing/engines/swissuscfengine.h"

namespace norv {

class SwissLimEngine : public SwissUSCFEngine {
 public:
  using SwissUSCFEngine::SwissUSCFEngine;

  // The groups by score with the median marker (id 0) among them; the marker's
  // group is the median group. Gives the number of available players (-1 when
  // more than 100 groups would be needed).
  int BuildScoreGroups(int numplayers, int& groups) override;
  // The median group of the last build, and whether its odd round found nobody
  // to take the BYE.
  int MedianGroup() const { return median_; }
  bool ByeMissing() const { return byeMissing_; }
  // The half of the points a player could have won before the current round.
  static float MedianScore(const Tournament& t);
  // False when nobody may take the BYE.
  bool AssignBye(int groups, int n) override;
  // scgr<round>-<phase>.txt.
  void WriteGroupReport(int groups, int phase) override;
  // Both sides of the median, the median group, then the final pairing.
  bool PairGroups(int numplayers, int round, int& groups, std::vector<PlayerPair>& pairs) override;
  // The final pairing of g: pairs[1..] gets the pairs made in advance, then the
  // solver's; the players left over go to g + 1. 1, or 0 (nothing changed) when
  // the groups below cannot take them.
  [[nodiscard]] bool PairGroup(int g, int round, int groups,
                               std::vector<PlayerPair>& pairs) override;
  // The players who left the group they started in.
  void MarkFloaters(RoundPairing& round) override;

  // Group g above (below) the median group; its floaters go to the next group,
  // from `lim` on to the median group.
  void ProcessGroupDownward(int g, int round, int lim);
  void ProcessGroupUpward(int g, int round, int lim);
  // The player who leaves an odd group above the median, moved down.
  void ChooseDownfloater(int g, int round) override;
  // The player who leaves an odd group below the median, moved up.
  void ChooseUpfloater(int g, int round);
  // 1 when the median group (enlarged as needed) pairs completely, else 0.
  int PairMedianGroup(int median, int round, int groups);
  void AbsorbGroup(int g, int median);

  float currentGroupScore = 0;

 protected:
  bool MergesFailedGroups() const override;
  void FinishLog() override;

 private:
  // What a run of the solver gives.
  struct Solved {
    int found = 0;
    std::vector<PlayerPair> pairs;
    std::vector<int> leftovers;
  };
  // Runs the solver on ids[1..n] for `target` pairs, its trace into the log.
  Solved Solve(const std::vector<int>& ids, int n, int target, int round, float medianScore);
  [[nodiscard]] bool PairAllGroups(int round, int& groups, std::vector<PlayerPair>& pairs);
  void ProcessSides(int round, int groups);
  // The shared body of the two sides; `down` picks the direction.
  void ProcessGroup(int g, int round, int lim, bool down);
  void FloatIslands(int g, int round, int next);
  // An odd group pairs the floaters that came in first, then one player leaves.
  void PairIncomingFloaters(int g, int round, int next, bool down);
  int KeepIncomingFloaters(int g, int round, int next, bool down);
  struct DueTally {
    int white = 0, black = 0, none = 0;
  };
  DueTally TallyDue(const std::vector<int>& ids, int count) const;
  // The floater among the candidates, in their order, who leaves g's pairs whole
  // and can meet the players of the target group.
  int PickFloaterFor(int target, const std::vector<int>& candidates, int g, int round,
                     int fallback);
  void TrialPairing(int g, int round, int next);
  // The group the median group takes in next, when it cannot pair: below or
  // above, as the floaters in it lean; false when there is none on either side.
  [[nodiscard]] bool EnlargeMedianGroup(int median, int groups, int up, int down, bool& canDown,
                                        bool& canUp);
  void ApplyRoundTwoRule(int groups);
  // The ids of g's list into ids[1..]; their count.
  int ListIds(int g, std::vector<int>& ids) const;
  void LogGroupBanner(const char* title, int g);

  int median_ = 0;
  bool byeMissing_ = false;
  // The final pairing keeps no log, nor does the solver a trace of it.
  bool finalPairing_ = false;
};

}  // namespace norv
