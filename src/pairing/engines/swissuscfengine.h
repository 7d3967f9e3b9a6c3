#pragma once
// The USCF engine (system 4), and the base of the Dutch, GROUP and Lim engines.
// One list per score group (no colour split); odd players are carried down into
// the next group; each group is paired top half against bottom half, first by
// transpositions only, then across the halves when the colours demand it; a
// failing group is merged into the group above, and the only retry merges them
// all. After the pairing the colours are evened out between boards by
// transpositions and interchanges within rating limits of 80 and 200 points.
#include <climits>
#include <functional>
#include <sstream>
#include <vector>

#include "pairing/engines/swissengine.h"

namespace norv {

class SwissUSCFEngine : public SwissEngine {
 public:
  using SwissEngine::SwissEngine;

  bool AssignBye(int groups, int n) override;
  // Carried players, islands, an odd group, the standard pairing.
  [[nodiscard]] bool PairGroup(int g, int round, int groups,
                               std::vector<PlayerPair>& pairs) override;
  int MergeGroup(int g) override;
  // The list, the carriedList and the opponentQueue of g.
  int GroupSize(int g) const override;
  // The lists and opponentQueues of groups from..to.
  int CountPlayersFrom(int from, int to) const override;
  // scgr<round>-<phase>.txt.
  void WriteGroupReport(int groups, int phase) override;
  void MarkFloaters(RoundPairing& round) override;

  void MovePlayer(int player, int from, int to);
  void CarryDown(int player, int from, int to);
  void QueueOpponent(int player, int from, int to);
  // The player who leaves an odd group g, carried down into the next group with players.
  virtual void ChooseDownfloater(int g, int round);
  // The pairs g can make without the player.
  int CountPairsWithout(int player, int g, int round);
  // The floater of g among the candidates, in their order: the first whose leaving
  // keeps `full` pairs in g and who can meet the next group; else the one leaving
  // the most pairs, one who can meet the next group preferred; else `fallback`.
  int PickFloater(const std::vector<int>& candidates, int g, int round, int full,
                  const std::function<bool(int)>& canMeet, int fallback);
  // A new order of in[1..n] in which k pairs of complementary colours face each
  // other across the halves.
  void ReorderForColours(int k, int n, const std::vector<int>& in, std::vector<int>& out) const;

  // The colour equalisation between the boards[1..] of the current round, told in
  // the colour log.
  void EqualizeColors(std::vector<PlayerPair>& boards);
  int ColourClass(int a, int b) const;
  // The rating gaps of the swaps of boards (a, b) and (p, q); the Modify Colors
  // dialog shows them too.
  static int TranspositionCost(const PairingContext& ctx, int round, int a, int b, int p, int q);
  static int InterchangeCost(const PairingContext& ctx, int round, int a, int b, int p, int q,
                             int kind);
  // kind 1 interchange, 0 transposition of boards i and j; 1 when applied.
  int ApplySwap(std::vector<PlayerPair>& boards, int i, int j, int kind);

 protected:
  void LogStart(int round) override;
  void FileIntoLists(const std::vector<int>& sorted, int groups) override;
  bool RetriesWithUpfloaters() const override;
  void WriteMergedGroupReport(int groups) override;
  void WriteFinalGroupReport(int groups) override;

  // Who may have the BYE and who comes first for it.
  enum class HalfPointBye { TakesTheRight, KeepsTheRight };  // a half point without a game
  enum class UnratedPlace { AsRatedZero, Last };             // Last: counted as rated 10000
  struct ByeRule {
    HalfPointBye halfPoint = HalfPointBye::TakesTheRight;
    UnratedPlace unrated = UnratedPlace::AsRatedZero;
    long long ratingBound = LLONG_MAX;  // only ratings below it count
  };
  struct ByeChoice {
    int player = 0;
    int group = 0;
  };
  // The BYE's player, taken out of his list: the lowest-rated eligible player of
  // the lowest group that has one, each list scanned from its bottom (of equal
  // ratings the lowest placed). None: nobody moves, and the arbiter is told.
  ByeChoice ChooseBye(int groups, const ByeRule& rule);
  // The search of the standard pairing of ids[1..n] into standard[1..]: here
  // transpositions, then interchanges, then a new order when the search gives up.
  virtual void SearchStandard(int n, const std::vector<int>& ids, std::vector<PlayerPair>& standard,
                              int round);

 private:
  // The players carried down into g find their opponents, here or below.
  [[nodiscard]] bool PairCarried(int g, int round, int groups, const std::vector<int>& carried,
                                 int count);
  // Players who can meet nobody else of g go down; their number, or -1 when the
  // groups below cannot take them.
  int CarryIslandsDown(int g, int round, int groups);
  // The standard pairing of g's list; whoever it leaves out goes down. False when
  // the groups below cannot take them.
  [[nodiscard]] bool PairStandard(int g, int round, int groups, int islands,
                                  std::vector<PlayerPair>& standard);
  // The order of trial of an odd group's downfloater: unrated players last.
  std::vector<int> DownfloaterOrder(const std::vector<int>& ids, int n) const;
  // The swap of boards (a, b) and (p, q) that evens out their colours, if any.
  struct Swap {
    int kind = -1;  // -1 none, 0 transposition, 1 interchange
    int tag = 0;
    int r80 = 0, r200 = 0, dt = 0, di1 = 0, di0 = 0;
  };
  Swap ChooseSwap(int a, int b, int p, int q) const;

  std::ostringstream colourLog_;
};

}  // namespace norv
