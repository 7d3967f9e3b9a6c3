#include "pairing/engines/limgroupsolver.h"

#include <algorithm>
#include <sstream>

#include "pairing/engines/pairingorder.h"

namespace norv {

template <class... Parts>
void LimGroupSolver::Trace(const Parts&... parts) {
  // The trace tells the search as the arbiter knows it; a second search, run
  // when the first ends short, is not traced.
  if (!tracing_ || SearchingAgain()) return;
  std::ostringstream out;
  (out << ... << parts);
  log += out.str();
}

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
  if (first != 0 && ctx_.fields[ids[first]].score > groupScore) {
    type = kDownfloater;
    return first;
  }
  if (last != 0 && ctx_.fields[ids[last]].score < groupScore) {
    type = kUpfloater;
    return last;
  }
  type = kPlainRow;
  return aboveMedian ? first : last;
}

std::vector<int> LimGroupSolver::BuildCandidates(int row, int type) {
  std::vector<int> rows(1, 0);
  for (int r = 1; r <= n; ++r)
    if (free[r]) rows.push_back(r);
  const int c = static_cast<int>(rows.size()) - 1;
  std::vector<int> tries(c + 1, 0);
  if (type == kDownfloater) {
    Trace("(downfloater) ");
    tries = rows;
  } else if (type == kUpfloater) {
    Trace("(upfloater) ");
    for (int i = 1; i <= c; ++i) tries[i] = rows[c + 1 - i];
  } else {
    const std::vector<int> pos = HalfSwapOrder(c, aboveMedian != 0);
    for (int i = 1; i <= c; ++i) tries[i] = rows[pos[i]];
  }
  PreferOtherColour(tries, c, ctx_.fields[ids[row]].dueColour);
  return tries;
}

void LimGroupSolver::PreferOtherColour(std::vector<int>& tries, int c, DueColour due) const {
  // Among equal scores, players of another due colour are tried first.
  if (due == DueColour::None) return;
  for (int i = 2; i <= c; ++i) {
    const PairingRow& moving = ctx_.fields[ids[tries[i]]];
    if (moving.dueColour == due) continue;
    for (int j = i; j > 1; --j) {
      const PairingRow& above = ctx_.fields[ids[tries[j - 1]]];
      if (above.dueColour != due || above.score != moving.score) break;
      std::swap(tries[j], tries[j - 1]);
    }
  }
}

int LimGroupSolver::NextRow(int slot) {
  Trace(" pair ", slot, " : ");
  int type = kPlainRow;
  const int row = ChooseStart(type);
  // The row's list is built again at every step, from the rows free now; its
  // cursor goes on after the opponent it took before.
  const std::vector<int> tries = BuildCandidates(row, type);
  std::vector<int>& list = candidates[row];
  list.assign(1, 0);
  for (size_t i = 1; i < tries.size(); ++i)
    if (tries[i] != row && CanPair(ctx_, ids[row], ids[tries[i]], round) == 1)
      list.push_back(tries[i]);
  list[0] = static_cast<int>(list.size()) - 1;
  Trace(ids[row]);
  return row;
}

std::vector<std::vector<int>> LimGroupSolver::PairableEntries() const {
  // The candidate lists are built step by step: every pair CanPair allows.
  std::vector<std::vector<int>> partners(n + 1);
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b)
      if (CanPair(ctx_, ids[a], ids[b], round) == 1) {
        partners[a].push_back(b);
        partners[b].push_back(a);
      }
  return partners;
}

void LimGroupSolver::Tried(int row, int candidate) {
  (void)row;
  Trace(" try opponent ", ids[candidate], "\n");
}

void LimGroupSolver::DeadEnd() { Trace(" has no suitable opponent! restart... ", "\n"); }

int LimGroupSolver::PairGroup(int count, int wanted, const std::vector<int>& list,
                              std::vector<PlayerPair>& pairs, std::vector<int>& leftovers, int r,
                              float score, float medianScore, std::string& trace) {
  log.clear();
  Setup(count, wanted, 0, list, r);
  groupScore = score;
  aboveMedian = score >= medianScore ? 1 : 0;
  // With federations kept apart many a group cannot be paired completely, and
  // the search would spend every dead end it may store before it ended.
  matchWhenStuck = ctx_.t.isAvoidSameFederation != 0;
  Search(half);
  Answer(pairs, leftovers, n);
  candidates.clear();
  trace = log;
  return limitHit ? -found : found;
}

}  // namespace norv
