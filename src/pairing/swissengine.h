#pragma once
// The frame of the Swiss engines: the score-group store every engine of the
// family shares (a White and a Black list, a floater and an opponent queue and a
// score per group), the building of the groups, the loop that pairs them from the
// top down and merges a group that cannot be paired into the group above, the
// retry ladder, the storing of the pairs and the floater flags. SwissEngine pairs
// the Dubov (1) and Norv (3) systems and is the base of SwissUSCFEngine.
//
// Plain classes, no virtual operations: an engine of the family that needs its
// own form of an operation declares it under the same name, and each engine calls
// the form it means by name.
#include <array>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "pairing/pairingmatchers.h"
#include "pairing/playerqueue.h"
#include "pairing/sortedplayerlist.h"

namespace norv {

class SwissEngine {
 public:
  static constexpr int kMaxGroups = 100;
  static constexpr int kGroupSlots = kMaxGroups + 1;  // groups 1..100, slot 0 unused
  static constexpr int kMaxPairs = 500;

  SwissEngine();
  ~SwissEngine();
  SwissEngine(const SwissEngine&) = delete;
  SwissEngine& operator=(const SwissEngine&) = delete;

  // Systems 1 and 3: 1 when `round` (= currentRound) is paired and stored, 0 after a message.
  int PairRound(int numplayers, int round);
  // The groups of the available players by score; gives their number n (or -1,
  // after nothing is filed, when they would need more than 100 groups).
  int BuildScoreGroups(int numplayers, int& groups);
  // The BYE of systems 1 and 3 (built with their group steps).
  void AssignBye(int groups, int n);
  // Merges group g into the first non-empty group above; gives that group (1 when none).
  int MergeGroup(int g);
  void MovePlayer(int player, int fromGroup, int fromWhite, int toGroup, int toWhite);
  int GroupSize(int g) const;
  int CountPlayersFrom(int from, int to) const;
  // The most pairs ids[1..n] can form under their due colours.
  static int MaxPairs(int n, const std::vector<int>& ids);
  void ClearGroups(int round);
  void MarkFloaters(int round);
  // Players of g's lists (White, then Black) who can meet nobody else of them,
  // into islands[1..]; their number (0 when the lists hold more than `round`).
  int FindIslands(int g, std::vector<int>& islands, int round);
  // Group steps and reports of systems 1 and 3 (built with those systems).
  int PairGroupDubov(int g, int round, int groups, std::vector<PlayerPair>& pairs);
  int PairGroupStandard(int g, int round, int groups, std::vector<PlayerPair>& pairs);
  void WriteDubovGroupReport(int groups, int phase);
  void WriteGroupReport(int groups, int phase);

  // The shortest text of a score (2.5, 3), as the logs and reports show it.
  static std::string ScoreText(double score);

  // The score-group store, shared by every engine of the family.
  std::array<SortedPlayerList, kGroupSlots> whiteList;
  std::array<SortedPlayerList, kGroupSlots> blackList;
  std::array<PlayerQueue, kGroupSlots> floaterQueue;
  std::array<PlayerQueue, kGroupSlots> opponentQueue;
  std::ofstream verboseLog;
  std::array<double, kGroupSlots> groupScore{};

 protected:
  // What the top-down loop needs of an engine: its forms of the group operations
  // and the stages of its retry ladder (each rebuilds the groups and gives their number).
  struct GroupLoop {
    std::function<int(int)> groupSize;
    std::function<int(int, int)> countPlayersFrom;
    std::function<int(int g, int groups, std::vector<PlayerPair>& pairs)> pairGroup;
    std::function<int(int)> mergeGroup;
    std::vector<std::function<int()>> ladder;
  };
  // Pairs the groups from the top; false after the impossibility message.
  bool PairGroupsTopDown(GroupLoop& loop, int& groups, int round, std::vector<PlayerPair>& pairs);
  // Writes the round's pairs (and the board count) into the PairCodeTable; false
  // after the impossibility message when they do not cover the n players.
  bool StorePairs(int n, const std::vector<PlayerPair>& pairs);
  // Available players (status "1") in standings order.
  static std::vector<int> AvailableInStandingsOrder(int numplayers);
  // Gives each sorted player his group by score (firstScoreGroup = scoreGroup) and
  // fills groupScore; false when more than 100 groups would be needed.
  bool GroupByScore(const std::vector<int>& sorted, int& groups);
  // The players who asked for a half-point bye get it in the table of the round.
  static void RecordHalfPointByes(int numplayers);
  // Opens verbose<round>.txt when the verbose option is on.
  void OpenVerboseLog(int round);
  static void ShowImpossible();
  bool Verbose() const { return verboseLog.is_open(); }
  template <class... Parts>
  void Log(const Parts&... parts) {
    if (!Verbose()) return;
    (verboseLog << ... << parts);
  }
  // Groups in use by the last build, so that ClearGroups can empty every one of them.
  int groupsInUse_ = 0;
};

}  // namespace norv
