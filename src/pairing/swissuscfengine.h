#pragma once
// The USCF engine (system 4), and the base of the Dutch, GROUP and Lim engines.
// One list per score group (no colour split); odd players are carried down into
// the next group; each group is paired top half against bottom half, first by
// transpositions only, then across the halves when the colours demand it; a
// failing group is merged into the group above. After the pairing the colours
// are evened out between boards by transpositions and interchanges within rating
// limits of 80 and 200 points.
#include <fstream>
#include <functional>
#include <vector>

#include "pairing/swissengine.h"

namespace norv {

class SwissUSCFEngine : public SwissEngine {
 public:
  SwissUSCFEngine() = default;
  ~SwissUSCFEngine();

  // 1 when `round` (= currentRound) is paired and stored, 0 after a message.
  int PairRound(int numplayers, int round);
  // Groups by score, every player in his group's one list; the BYE when n is odd.
  // Gives n (or -1 when more than 100 groups would be needed).
  int BuildScoreGroups(int numplayers, int& groups);
  void AssignBye(int groups, int n);
  // One group step: carried players, islands, an odd group, the standard pairing.
  // pairs[1..] gets the group's pairs; 1 success, 0 failure.
  int PairGroup(int g, int round, int groups, std::vector<PlayerPair>& pairs);
  int MergeGroup(int g);
  void MovePlayer(int player, int from, int to);
  void CarryDown(int player, int from, int to);
  void QueueOpponent(int player, int from, int to);
  // The list, the carriedList and the opponentQueue of g.
  int GroupSize(int g) const;
  // The lists and opponentQueues of groups from..to.
  int CountPlayersFrom(int from, int to) const;
  // The White list then the Black list of g into ids[1..]; their count.
  int GroupArray(int g, std::vector<int>& ids) const;
  int FindIslands(int g, std::vector<int>& islands, int round);
  void ChooseDownfloater(int g, int round);
  // The pairs g can make without the player.
  int CountPairsWithout(int player, int g, int round);
  // The floater of g among the candidates, in their order: the first whose leaving
  // keeps `full` pairs in g and who can meet the next group; else the one leaving
  // the most pairs, one who can meet the next group preferred; else `fallback`.
  int PickFloater(const std::vector<int>& candidates, int g, int round, int full,
                  const std::function<bool(int)>& canMeet, int fallback);
  // A new order of in[1..n] in which k pairs of complementary colours face each
  // other across the halves.
  static void ReorderForColours(int k, int n, const std::vector<int>& in, std::vector<int>& out);
  void ClearGroups(int round);
  // scgr<round>-<phase>.txt in the tournament folder.
  void WriteGroupReport(int groups, int phase);

  // The colour equalisation between the boards of the current round (colorlog<round>.txt).
  void EqualizeColors();
  static int ColourClass(int a, int b);
  static int TranspositionCost(int a, int b, int p, int q);
  static int InterchangeCost(int a, int b, int p, int q, int kind);
  // kind 1 interchange, 0 transposition; 1 when applied.
  int ApplySwap(int i, int j, int a, int b, int p, int q, int kind);

  std::ofstream colourLog;
  std::array<SortedPlayerList, kGroupSlots> carriedList;
};

}  // namespace norv
