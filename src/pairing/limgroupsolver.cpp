/*
 * Pairs the players of one score group by a backtracking search. PairGroup fills the per-run state
 * (ids of rows 1..n, free flags, current and best pairs) and calls Search. Each step picks a start
 * row with ChooseStart and orders its candidates with BuildCandidates, then takes a free opponent
 * CanPair accepts or backtracks. Dead ends are remembered as signatures of the pairs before them,
 * and the number of backtracks is capped by kMaxDeadEnds. Index 0 of the per-row vectors is unused
 * or holds a count.
 */
#include "pairing/limgroupsolver.h"

#include <algorithm>
#include <sstream>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "pairing/pairingorder.h"

namespace norv {

namespace {

// Looks up a record in the global player table by player id, not by row.
const PlayerRecord& Player(int id) { return thePlayers[id]; }

}  // namespace

template <class... Parts>
void LimGroupSolver::Trace(const Parts&... parts) {
  if (!tracing_) return;
  std::ostringstream out;
  (out << ... << parts);
  log += out.str();
}

// Example with c = 8 and above: 5 6 7 8 4 3 2 1, the lower half first and then the upper half
// reversed. Below, it gives 4 3 2 1 5 6 7 8, only the first quarter mirrored within the first
// half. A c of 0 or less gives just {0}.
std::vector<int> LimGroupSolver::HalfSwapOrder(int c, bool above) {
  std::vector<int> pos(std::max(c, 0) + 1, 0);
  for (int i = 1; i <= c; ++i) pos[i] = i;
  const int h = c / 2;
  if (above) {
    for (int i = 1; i <= h; ++i) std::swap(pos[i], pos[h + i]);
    for (int i = 1; i <= c / 4; ++i) std::swap(pos[h + i], pos[c + 1 - i]);
  } else {
    for (int i = 1; i <= c / 4; ++i) std::swap(pos[i], pos[h + 1 - i]);
  }
  return pos;
}

int LimGroupSolver::ChooseStart(int& type) const {
  int first = 0, last = 0;
  for (int r = 1; r <= n; ++r) {
    if (!free[r]) continue;
    if (first == 0) first = r;
    last = r;
  }
  // A free player who scores above the group is paired first, as a downfloater.
  if (first != 0 && Player(ids[first]).score > groupScore) {
    type = kDownfloater;
    return first;
  }
  // Otherwise a free player who scores below the group is taken from the bottom, as an upfloater.
  if (last != 0 && Player(ids[last]).score < groupScore) {
    type = kUpfloater;
    return last;
  }
  type = kPlainRow;
  // With no floater, a group at or above the median starts from its first free row, and one below
  // it from its last.
  return aboveMedian ? first : last;
}

std::vector<int> LimGroupSolver::BuildCandidates(int row, int type) {
  // All free rows are listed, including row itself; Search drops it when it builds the list.
  std::vector<int> rows(1, 0);
  for (int r = 1; r <= n; ++r)
    if (free[r]) rows.push_back(r);
  const int c = static_cast<int>(rows.size()) - 1;
  std::vector<int> order(c + 1, 0);
  if (type == kDownfloater) {
    Trace("(downfloater) ");
    order = rows;
  } else if (type == kUpfloater) {
    Trace("(upfloater) ");
    // The free rows are tried in reverse, from the bottom of the group.
    for (int i = 1; i <= c; ++i) order[i] = rows[c + 1 - i];
  } else {
    const std::vector<int> pos = HalfSwapOrder(c, aboveMedian != 0);
    for (int i = 1; i <= c; ++i) order[i] = rows[pos[i]];
  }
  // Among equal scores, players of another due colour are tried first.
  const DueColour due = Player(ids[row]).dueColour;
  if (due != DueColour::None) {
    for (int i = 2; i <= c; ++i) {
      const PlayerRecord& moving = Player(ids[order[i]]);
      if (moving.dueColour == due) continue;
      // The moving player climbs past neighbours that share row's due colour and have the same
      // score, and stops at the first that differs in either. A player with no due colour also
      // counts as another colour.
      for (int j = i; j > 1; --j) {
        const PlayerRecord& above = Player(ids[order[j - 1]]);
        if (above.dueColour != due || above.score != moving.score) break;
        std::swap(order[j], order[j - 1]);
      }
    }
  }
  return order;
}

void LimGroupSolver::Search() {
  ResetFree();
  std::fill(cursor.begin(), cursor.end(), 0);
  deadEndCount_ = 0;
  deadEndSignatures_.clear();
  // prefix[k]: the signature of pairs 1..k-1.
  std::vector<long long> prefix(half + 2, 0);
  bool deadEndTest = false;
  bestSize = 0;
  int k = 1;
  while (k <= half) {
    // Once target pairs are made, the search stops early and those pairs become the best.
    if (k > target) {
      std::copy(current.begin(), current.begin() + target + 1, best.begin());
      bestSize = target;
      found = target;
      return;
    }
    Trace(" pair ", k, " : ");
    int type = kPlainRow;
    const int row = ChooseStart(type);
    const std::vector<int> order = BuildCandidates(row, type);
    std::vector<int>& list = candidates[row];
    list.assign(1, 0);
    for (size_t i = 1; i < order.size(); ++i)
      if (order[i] != row && CanPair(ids[row], ids[order[i]], round) == 1) list.push_back(order[i]);
    // list[0] holds how many candidates follow.
    list[0] = static_cast<int>(list.size()) - 1;
    Trace(ids[row]);

    int opp = 0;
    while ((opp = NextCandidate(row)) != 0) {
      Trace(" try opponent ", ids[opp], "\n");
      // Only after a first backtrack are candidates skipped whose pair would repeat a prefix
      // already found to be a dead end.
      if (deadEndTest && deadEndSignatures_.count(prefix[k] + static_cast<long long>(row) * opp))
        continue;
      break;
    }
    if (opp != 0) {
      free[row] = 0;
      free[opp] = 0;
      current[k] = {row, opp};
      prefix[k + 1] = prefix[k] + static_cast<long long>(row) * opp;
      ++k;
      continue;
    }

    // Backtrack from step k.
    Trace(" has no suitable opponent! restart... ", "\n");
    // The longest partial pairing so far, pairs 1..k-1, is kept in best.
    if (k - 1 > bestSize) {
      std::copy(current.begin(), current.begin() + k, best.begin());
      bestSize = k - 1;
    }
    // With no opponent for the first pair, nothing can be undone, and the search ends with the
    // best so far.
    if (k == 1) {
      found = bestSize;
      return;
    }
    if (deadEndCount_ + 1 > kMaxDeadEnds) {
      Dialogs().Exclamation(" The iteration limit has been reached.&I am going out...");
      limitHit = 1;
      found = bestSize;
      return;
    }
    ++deadEndCount_;
    // The prefix that led to this dead end is recorded. Pairs 1..k-2 are then taken again, freeing
    // pair k-1's players so that step k-1 can be tried anew.
    deadEndSignatures_.insert(prefix[k]);
    ResetFree();
    for (int s = 1; s <= k - 2; ++s) {
      free[current[s].first] = 0;
      free[current[s].second] = 0;
    }
    --k;
    deadEndTest = true;
  }
  // The loop ends only with every row paired, all half pairs.
  found = half;
}

int LimGroupSolver::PairGroup(int count, int wanted, const std::vector<int>& list,
                              std::vector<PlayerPair>& pairs, std::vector<int>& leftovers, int r,
                              float score, float medianScore, std::string& trace) {
  log.clear();
  tracing_ = theTournament.verbose != 0;
  // list is read from index 1, so n is at most list.size() - 1 and at most kMaxEntries.
  n = std::clamp(count, 0, std::min(kMaxEntries, static_cast<int>(list.size()) - 1));
  half = n / 2;
  // A wanted count of 0 or less stops Search at once with no pairs.
  target = std::max(wanted, 0);
  round = r;
  groupScore = score;
  aboveMedian = score >= medianScore ? 1 : 0;
  limitHit = 0;
  found = 0;
  bestSize = 0;
  ids.assign(n + 1, 0);
  for (int e = 1; e <= n; ++e) ids[e] = list[e];
  free.assign(n + 1, 0);
  cursor.assign(n + 1, 0);
  candidates.assign(n + 1, std::vector<int>(1, 0));
  current.assign(half + 1, PlayerPair{});
  best.assign(half + 1, PlayerPair{});

  Search();

  // A full pairing is in current; otherwise best holds the stopping point or the longest partial.
  const std::vector<PlayerPair>& answer = found == half ? current : best;
  pairs.assign(found + 1, PlayerPair{});
  std::vector<bool> inPair(n + 1, false);
  for (int s = 1; s <= found; ++s) {
    pairs[s] = {ids[answer[s].first], ids[answer[s].second]};
    inPair[answer[s].first] = inPair[answer[s].second] = true;
  }
  // Example: n = 7 and found = 2 give unpairedCount 2. leftovers then holds 2, followed by the
  // first two unpaired ids in row order.
  unpairedCount = 2 * (half - found);
  leftovers.assign(1, unpairedCount);
  for (int e = 1; e <= n && static_cast<int>(leftovers.size()) <= unpairedCount; ++e)
    if (!inPair[e]) leftovers.push_back(ids[e]);
  candidates.clear();
  trace = log;
  // A negative count means the iteration limit was hit, for example -4 for four pairs found.
  return limitHit ? -found : found;
}

}  // namespace norv
