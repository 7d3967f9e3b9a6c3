#pragma once
// Pairs one score group of the Lim engine by the backtracking search, with its own
// choice of who is paired next and of the order in which his opponents are tried: floaters first,
// then the top of a group at or above the median (the bottom of one below it), opponents from the
// other half of the group first, and among equal scores those of another due
// colour ahead of those of the same.
#include <string>
#include <vector>

#include "pairing/engines/pairingcontext.h"
#include "pairing/engines/pairingmatchers.h"
#include "pairing/matching/backtracksearch.h"

namespace norv {

class LimGroupSolver : public BacktrackSearch {
 public:
  // What ChooseStart found the row to be.
  static constexpr int kPlainRow = 0;
  static constexpr int kDownfloater = 1;
  static constexpr int kUpfloater = 2;

  // `tracing`: the search's log is kept (the verbose option).
  LimGroupSolver(const PairingContext& ctx, bool tracing) : ctx_(ctx), tracing_(tracing) {}

  // Pairs ids[1..n] (n <= 999), stopping once `target` pairs stand. pairs[1..found]
  // gets the complete pairing when found is n/2, else the best partial pairing met;
  // leftovers[0] = 2 * (n/2 - found) and leftovers[1..] the unpaired ids in row order
  // (with n odd the last unpaired one is not counted). `trace` gets the search's log
  // while it is kept. Gives found, negated when the dead-end limit stopped the search.
  int PairGroup(int n, int target, const std::vector<int>& ids, std::vector<PlayerPair>& pairs,
                std::vector<int>& leftovers, int round, float groupScore, float medianScore,
                std::string& trace);

  // The row that makes the next pair and its kind (kPlainRow, kDownfloater, kUpfloater).
  int ChooseStart(int& type) const;
  // The free rows (the row itself among them) in the order the row tries them.
  std::vector<int> BuildCandidates(int row, int type);
  // The order of positions 1..c before the colour step: the other half of the
  // group first, as a row at or above the median (or below it) tries it.
  static std::vector<int> HalfSwapOrder(int c, bool aboveMedian);

  float groupScore = 0;
  int aboveMedian = 0;
  std::string log;

 protected:
  int NextRow(int slot) override;
  std::vector<std::vector<int>> PairableEntries() const override;
  void Tried(int row, int candidate) override;
  void DeadEnd() override;

 private:
  // Moves the rows tries[2..c] of another due colour than `due` above those of
  // that colour with the same score.
  void PreferOtherColour(std::vector<int>& tries, int c, DueColour due) const;
  template <class... Parts>
  void Trace(const Parts&... parts);
  PairingContext ctx_;
  bool tracing_ = false;
};

}  // namespace norv
