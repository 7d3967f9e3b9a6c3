#pragma once
// The Dubov engine (system 1), and the base of the Norv engine (system 3). Each
// score group keeps a White and a Black list by due colour. Its group step first
// finds opponents for the players who floated down into it, then, in the groups
// below, for its islands (players who can meet nobody else of it); an odd group
// brings up a player from below, chosen so that both groups can still pair (with
// the Danubian variant he meets the lowest player of the group who can meet him
// at once); the lists are evened out and paired against each other, and whoever
// is left floats down into the next group.
//
// Opponents found for floaters and islands wait in the group's queues: the i-th
// entry of its opponentQueue meets the i-th of its floaterQueue, and those pairs
// come first in the group's output.
#include <vector>

#include "pairing/engines/swissengine.h"

namespace norv {

class SwissDubovEngine : public SwissEngine {
 public:
  using SwissEngine::SwissEngine;

  bool AssignBye(int groups, int n) override;
  [[nodiscard]] bool PairGroup(int g, int round, int groups,
                               std::vector<PlayerPair>& pairs) override;
  // scgr<round>-<phase>.txt in the Dubov layout; phase 0 also makes the site's
  // score-group page.
  void WriteGroupReport(int groups, int phase) override;
  void WriteDubovGroupReport(int groups, int phase);
  void WriteGroupReportHtml(int groups);

  // The first player of groups from..to, in the order that suits the player's
  // due colour, who may meet him and is not yet reserved: reserved now; -1 for none.
  int FindOpponentIn(int player, int from, int round, int to);
  // FindOpponentIn for ids[1..count] in turn; opponents[0] gets their number.
  // False as soon as one finds nobody (those found stay reserved).
  [[nodiscard]] bool FindOpponents(const std::vector<int>& ids, int count,
                                   std::vector<int>& opponents, int from, int round, int to);
  // opponents[1]: the first of the nearest group that may meet the player whose
  // leaving lets his group pair completely, else the one that leaves it the most pairs.
  [[nodiscard]] bool FindOpponentForOne(int player, std::vector<int>& opponents, int from,
                                        int round, int groups);
  // opponents[1], [2]: two players of the nearest group with players, one for a and
  // one for b, whose leaving lets the rest pair completely; else the first two
  // whose leaving leaves the rest a pair at least.
  [[nodiscard]] bool FindOpponentsForTwo(int a, int b, std::vector<int>& opponents, int from,
                                         int round, int groups);
  // in[1..n] as the players due White (in their list order) and the others (in
  // theirs), taken one from each side in turn; out gets as many entries as needed.
  void InterleaveColours(const std::vector<int>& in, std::vector<int>& out, int n) const;
  // Brings a player up from the groups below into odd group g; false for none.
  [[nodiscard]] bool ResolveOddGroup(int g, int round, int groups);
  // The Danubian variant: upfloater u (from group h) is paired at once with a
  // player of g's n players, ordered by `type`; false when none of them may meet him.
  [[nodiscard]] bool PairUpfloaterDanubian(int u, int h, int n, const std::vector<int>& players,
                                           int type, int g, int round);
  // Evens out g's lists (White and Black counts) by moving |white - black| / 2
  // players across; their due colour stays.
  void BalanceColours(int g, int white, int black);
  void MoveToFloaters(int player, int from, int to);
  void MoveToOpponents(int player, int from, int to);
  // The pairs g's lists can make with the player added, or without him; -k when
  // they make the k pairs their colours allow (or when the search gave up).
  int CountPairsWith(int player, int g, bool add, int round);
  int CountPairsWithoutTwo(int a, int b, int g, int round);

 protected:
  void WriteMergedGroupReport(int groups) override;
  // A failing first group (an odd one without an upfloater, islands without
  // opponents) may still pair once the groups are merged.
  bool RetriesFailedFirstGroup() const override;

  void LogGroupBanner(int g);
  // g's White list then its Black list, or the other way round, from index 1.
  std::vector<int> ListsInOrder(int g, bool blackFirst) const;
  // The players whose opponents were found wait in g's floaterQueue, their
  // opponents in its opponentQueue, in the same order.
  void QueueOpponents(const std::vector<int>& opponents, int g);
  // Finds opponents for ids[1..n] in the groups from `from` on: for two, as a pair
  // first when `asPair`; one by one otherwise or when that fails. False, with
  // nobody left reserved, when someone finds nobody.
  [[nodiscard]] bool FindOpponentsFor(const std::vector<int>& ids, int n,
                                      std::vector<int>& opponents, int from, int round, int groups,
                                      bool asPair);
  // An odd group made even, then its lists evened out; false when no upfloater came.
  [[nodiscard]] bool EvenOutGroup(int g, int round, int groups, const char* colourLogLead);
  // g's White list against its Black list for as many pairs as their due colours
  // allow, told in the log after `heading`: true when every player of the White
  // list got a partner. The pairs and the players left out come back.
  [[nodiscard]] bool PairLists(int g, int round, const char* heading,
                               std::vector<PlayerPair>& pairs, std::vector<int>& unpaired);
  // The backtracking pairer on ids[1..n] for `target` pairs: its result, its pairs
  // and the players it left out.
  int SearchPairs(int n, int target, const std::vector<int>& ids, std::vector<PlayerPair>& pairs,
                  std::vector<int>& unpaired, int round);
  // The group's output: its queued pairs, then `more`.
  void GroupOutput(int g, const std::vector<PlayerPair>& more,
                   std::vector<PlayerPair>& pairs) const;

 private:
  [[nodiscard]] bool PairFloaters(int g, int round, int groups);
  [[nodiscard]] bool PairIslands(int g, int round, int groups);
  [[nodiscard]] bool PairStandardCase(int g, int round, int groups,
                                      std::vector<PlayerPair>& standard);
  void Requeue(int g, const std::vector<int>& floaters, int n);
  void MoveToQueue(int player, int from, int to, PlayerQueue& queue, const char* kind);
  // The candidates of group h for a player: both lists, the one `type` prefers
  // first, sorted for floating (type 1: due White first, 2: due Black first).
  std::vector<int> Candidates(int h, int type) const;
  // Group h's candidates that may meet the player, in the order his due colour prefers.
  std::vector<int> OpponentsIn(int h, int player, int round) const;
  // The upfloater of group h for odd group g: the first who lets both groups pair
  // completely, else the best; 0 for none.
  int UpfloaterFrom(int h, int g, const std::vector<int>& players, int n, int type, int round);
  // The first group from `from` on that holds players; 0 for none.
  int FirstGroupWithPlayers(int from, int groups) const;
  // For two players, one opponent each from group h (of n listed players), among
  // their candidates: the first pair whose leaving lets the rest pair completely,
  // else the first that leaves them a pair; none (0, 0) when neither is there.
  PlayerPair OpponentPairIn(int h, int n, const std::vector<int>& forA,
                            const std::vector<int>& forB, int round);
  // The player who crosses from one list to the other in BalanceColours.
  int PlayerToCross(int g, bool fromWhite) const;
  // g's listed players but a and b (0 for none), from index 1.
  std::vector<int> ListedWithout(int g, int a, int b) const;
  // The pairs ids[1..] can make (evened out by the placeholder when `evenOut`).
  int CountPairs(std::vector<int>& ids, int round, bool evenOut);
  // The BYE's candidate of group g; 0 for none.
  int ByeCandidate(int g) const;
};

}  // namespace norv
