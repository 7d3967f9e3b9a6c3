/*
 * Pairs a Lim round around the median group. The BYE record, id 0, is sorted with the median score
 * to mark that group. PairRound first builds the groups and gives the BYE. It then processes the
 * groups above the median downward, handing the players each cannot keep to the next group, and
 * the groups below it upward. Last, the median group absorbs whole neighbouring groups until it
 * pairs, and every group is paired for good, top to bottom. Players float by moving between the
 * whiteList entries of the groups. Pairs made in advance wait in floaterQueue and opponentQueue.
 * thePlayers[0].score holds the median score only while the round is being paired.
 */
#include "pairing/swisslimengine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/standingsorder.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "pairing/limgroupsolver.h"
#include "pairing/pairingorder.h"

namespace norv {

namespace {

// The result code written on the BYE board.
constexpr int kByeDigit = static_cast<int>(BoardResult::WhiteWinsForfeit);
// The starting "lowest" rating in AssignBye. A player whose pairingRating is not below it is never
// chosen.
constexpr int kByeRatingBound = 1000000;

float Score(int id) { return thePlayers[id].score; }
DueColour Due(int id) { return thePlayers[id].dueColour; }

const std::string kGroupRule(32, '=');
const std::string kPhaseRule(63, '-');
const std::string kReportRule(29, '-');

// The ids without one of them, from index 1.
std::vector<int> Without(const std::vector<int>& ids, int count, int player) {
  // Slot 0 holds a 0 placeholder so that the rest is 1-based, like the other id lists here.
  std::vector<int> rest(1, 0);
  for (int k = 1; k <= count; ++k)
    if (ids[k] != player) rest.push_back(ids[k]);
  return rest;
}

// Players of ids[1..count] that are in no pair, in list order.
std::vector<int> Unpaired(const std::vector<int>& ids, int count,
                          const std::vector<PlayerPair>& pairs) {
  std::vector<int> left;
  for (int k = 1; k <= count; ++k) {
    const int id = ids[k];
    // Pair vectors keep a placeholder at index 0, so the search starts at begin() + 1. The vector
    // must therefore hold at least that slot.
    const bool paired = std::any_of(pairs.begin() + 1, pairs.end(), [id](const PlayerPair& p) {
      return p.first == id || p.second == id;
    });
    if (!paired) left.push_back(id);
  }
  return left;
}

// The first pass of the floater choice: within one score, players whose due
// colour is not `colour` move above those whose due colour is.
void LiftOtherColour(std::vector<int>& ids, int count, DueColour colour) {
  // An insertion pass: each player not due `colour` climbs past the adjacent players of the same
  // score who are due it. Example with colour White and dues W, B, W at one score: the B climbs to
  // the top, giving B, W, W. Players of different scores never cross.
  for (int i = 2; i <= count; ++i) {
    if (Due(ids[i]) == colour) continue;
    for (int j = i; j > 1 && Due(ids[j - 1]) == colour && Score(ids[j - 1]) == Score(ids[j]); --j)
      std::swap(ids[j], ids[j - 1]);
  }
}

}  // namespace

// ids[0] is left 0. Any previous content of ids is discarded.
int SwissLimEngine::ListIds(int g, std::vector<int>& ids) const {
  const int count = whiteList[g].Count();
  ids.assign(count + 1, 0);
  whiteList[g].CopyTo(ids);
  return count;
}

void SwissLimEngine::LogGroupBanner(const char* title, int g) {
  Log("\n", kGroupRule, "\n", title, g, "\n", kGroupRule, "\n");
}

// Examples with win 1 and draw 0.5: round 3 gives 1 * 2 * 0.5 = 1, and round 2 gives the draw,
// 0.5. With win 3, round 4 gives 4.5, floored to 4. Round 1 without acceleration gives 0.
// Accelerated round 2 with accpointshigh 1 gives (1 + 1) * 0.5 = 1.
float SwissLimEngine::MedianScore() {
  const Tournament& t = theTournament;
  const int c = t.currentRound;
  double s = 0;
  if (t.isaccelerated && c <= t.accrounds) {
    s = ((c - 1) * t.win + t.accpointshigh) * 0.5;
  } else if (c == 2) {
    s = t.draw;
  } else {
    s = t.win * (c - 1) * 0.5;
    if (t.win > 1) s = std::floor(s);
  }
  return static_cast<float>(s);
}

int SwissLimEngine::BuildScoreGroups(int numplayers, int& groups, int& median, bool& byeMissing) {
  Tournament& t = theTournament;
  byeMissing = false;
  std::vector<int> sorted;
  // Ids run from 1 to min(numplayers, kMaxPlayerId). Only players marked Available are taken.
  for (int id = 1; id <= std::min(numplayers, kMaxPlayerId); ++id)
    if (thePlayers[id].status == Availability::Available) sorted.push_back(id);
  // `available` is counted before the marker is added, so it counts real players only.
  const int available = static_cast<int>(sorted.size());

  // The BYE record carries the median score and is sorted with the players: its
  // group is the median group.
  thePlayers[0].score = MedianScore();
  sorted.push_back(0);
  // The stable sort keeps the id order for records that CompareStandings ranks as equal.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](int a, int b) { return CompareStandings(a, b) < 0; });
  // Counts the score changes between neighbours, exactly as the grouping loop below does. The
  // limit is checked before any groupScore entry is written.
  int count = 0;
  for (size_t k = 0; k < sorted.size(); ++k)
    if (k == 0 || Score(sorted[k]) != Score(sorted[k - 1])) ++count;
  if (count > kMaxGroups) return -1;

  groups = 0;
  median = 0;
  for (int id : sorted) {
    PlayerRecord& p = thePlayers[id];
    // groupScore is compared through a float cast, so a group starts wherever the float score
    // changes.
    if (groups == 0 || p.score != static_cast<float>(groupScore[groups])) {
      ++groups;
      groupScore[groups] = p.score;
    }
    // firstScoreGroup keeps the starting group. MarkFloaters later compares it with the group a
    // player ends in.
    p.firstScoreGroup = p.scoreGroup = groups;
    if (id == 0)
      median = groups;  // the marker itself joins no list: the median group may be empty
    else
      whiteList[groups].Insert(id, 1);
  }
  // groupsInUse_ only grows. ClearGroups uses it to clear every list this round may have filled.
  groupsInUse_ = std::max(groupsInUse_, groups);

  // The BYE is assigned only for an odd number of real players, and after the marker has its
  // group.
  if (available % 2 == 1) byeMissing = !AssignBye(groups, available);
  RecordHalfPointByes(numplayers);

  // Round 2: two players of group 2 who may not meet, under an even group 1, get
  // the first two players of group 3 beside them. With fewer than two players
  // in group 3 there is nobody to bring.
  if (t.currentRound == 2 && groups >= 3 && whiteList[2].Count() == 2) {
    std::vector<int> two;
    ListIds(2, two);
    // CanPair returns 0 when the two may not meet. Group 1 must be even, so no floater comes down
    // from it.
    if (CanPair(two[1], two[2], 2) == 0 && whiteList[1].Count() % 2 == 0 &&
        whiteList[3].Count() >= 2) {
      std::vector<int> third;
      ListIds(3, third);
      // third was copied before the moves, so both indexes still refer to the first two players of
      // group 3.
      MovePlayer(third[1], 3, 2);
      MovePlayer(third[2], 3, 2);
    }
  }
  return available;
}

bool SwissLimEngine::AssignBye(int groups, int n) {
  Tournament& t = theTournament;
  std::vector<int> ids;
  for (int g = groups; g >= 1; --g) {
    if (GroupSize(g) == 0) continue;
    const int count = ListIds(g, ids);
    int candidate = 0, lowest = kByeRatingBound;
    for (int k = count; k >= 1; --k) {
      const PlayerRecord& p = thePlayers[ids[k]];
      // A half point without a game does not take away the right to the BYE.
      if (p.byeState != 1 && p.byeState != 2) continue;
      if (p.pairingRating < lowest) {
        candidate = ids[k];
        lowest = p.pairingRating;
      }
    }
    if (candidate == 0) continue;
    // The BYE takes the board after all the pairs. With n = 15 that is (15 - 1) / 2 + 1 = board 8.
    t.SetPairCode((n - 1) / 2 + 1, t.currentRound, t.EncodePair(candidate, 0, kByeDigit));
    whiteList[g].Remove(candidate);
    Log(" BYE awarded to player: ", candidate, " ", thePlayers[candidate].name, ", in group ", g,
        ", Rating = ", thePlayers[candidate].pairingRating, "\n");
    return true;
  }
  Dialogs().Exclamation("I cannot assign the BYE.&Do it manually");
  return false;
}

void SwissLimEngine::WriteGroupReport(int groups, int phase) {
  const Tournament& t = theTournament;
  // For example, round 3 at phase 0 writes scgr3-0.txt. Binary mode writes each "\n" unchanged.
  std::ofstream out(t.tournamentFolder + "scgr" + std::to_string(t.currentRound) + "-" +
                        std::to_string(phase) + ".txt",
                    std::ios::out | std::ios::trunc | std::ios::binary);
  // If the file cannot be opened, no report is written and no message is given.
  if (!out) return;
  out << "Score groups of the round " << t.currentRound << "\n";
  const char* label = t.isNationalGrades ? "Grd" : "Rtg";
  std::vector<int> ids;
  for (int g = 1; g <= groups && g <= kMaxGroups; ++g) {
    const int n = ListIds(g, ids);
    out << "\n"
        << kReportRule << "\n"
        << "   Group " << g << ", score = " << ScoreText(groupScore[g]) << ", players = " << n
        << "\n"
        << kReportRule << "\n";
    if (n == 0) continue;
    out << "   ID  dueC   " << label << "  cd   f\n"
        << "  " << std::string(25, '-') << "\n";
    for (int k = 1; k <= n; ++k) {
      const PlayerRecord& p = thePlayers[ids[k]];
      // "F" marks a player who is not colour flexible, and "n" a player who may not float up.
      const char* fixed = p.colourFlexible ? " " : "F";
      const char* stays = p.mayFloatUp ? " " : "n";
      const char* layout = p.dueColour == DueColour::White   ? " %4d   W    %04d   %s   %s\n"
                           : p.dueColour == DueColour::Black ? " %4d     B  %04d   %s   %s\n"
                                                             : " %4d    N   %04d   %s   %s\n";
      out << StrFormat(layout, ids[k], p.sortKey, fixed, stays);
    }
  }
}

void SwissLimEngine::ProcessGroupDownward(int g, int round, int lim, int median) {
  ProcessGroup(g, round, lim, median, true);
}

void SwissLimEngine::ProcessGroupUpward(int g, int round, int lim, int median) {
  ProcessGroup(g, round, lim, median, false);
}

// With lim set to median - 1 or median + 1, as PairRound passes it, the last group of either phase
// is next to the median group. Its floaters then go there.
void SwissLimEngine::ProcessGroup(int g, int round, int lim, int median, bool down) {
  // The last group of a phase hands its floaters to the median group itself.
  const int next = g == lim ? median : (down ? g + 1 : g - 1);
  LogGroupBanner(" Pairing group ", g);
  Log("\n");
  currentGroupScore = static_cast<float>(groupScore[g]);
  // The solver gets both the group's own score and the median score.
  const float medianScore = static_cast<float>(groupScore[median]);
  std::vector<int> ids;

  // Players who can meet nobody else of the group float at once.
  if (whiteList[g].Count() >= 2) {
    std::vector<int> islands;
    // islands is 1-based and holds k players.
    const int k = FindIslands(g, islands, round);
    if (k > 0) {
      Log(" Found ", k, " floater(s):");
      for (int i = 1; i <= k; ++i) Log(" ", islands[i], ", ");
      Log("\n");
      for (int i = 1; i <= k; ++i) MovePlayer(islands[i], g, next);
    }
  }

  // An odd group: the floaters that came in are paired first, then one player leaves.
  if (whiteList[g].Count() % 2 == 1) {
    const int count = ListIds(g, ids);
    int floaters = 0;
    for (int k = 1; k <= count; ++k) {
      // Downward, the incoming floaters are looked for from the top; upward, from the bottom. The
      // scan stops at the first player whose score is not beyond the group's score.
      const int p = down ? ids[k] : ids[count + 1 - k];
      if (down ? !(Score(p) > currentGroupScore) : !(Score(p) < currentGroupScore)) break;
      // Indexes refer to the snapshot in ids, so moving a player away does not shift the later
      // ones. A floater for whom CanPairWithAll is zero moves on to `next` at once.
      if (CanPairWithAll(p, Without(ids, count, p), count - 1, round))
        ++floaters;
      else
        MovePlayer(p, g, next);
    }
    if (floaters > 0) {
      const int n = ListIds(g, ids);
      LimGroupSolver solver;
      std::vector<PlayerPair> pairs;
      std::vector<int> left;
      std::string trace;
      // At most min(n - floaters, floaters) pairs are asked for. The result is taken as an
      // absolute value, so a negative return still counts its pairs.
      const int found =
          std::abs(solver.PairGroup(n, std::min(n - floaters, floaters), ids, pairs, left, round,
                                    currentGroupScore, medianScore, trace));
      Log(trace);
      // For each pair found, the first player goes to floaterQueue and the second to
      // opponentQueue. Both leave whiteList, so the pair is fixed before the trial pairing.
      for (int s = 1; s <= found; ++s) {
        floaterQueue[g].Append(pairs[s].first);
        Log("  pairing floater ", pairs[s].first);
        whiteList[g].Remove(pairs[s].first);
        QueueOpponent(pairs[s].second, g, g);
      }
    }
    // The group can still be odd, for example after a floater was moved on. Exactly one more
    // player then leaves, in the phase's direction.
    if (whiteList[g].Count() % 2 == 1) {
      Log(" The group is odd: ");
      if (down)
        ChooseDownfloater(g, round, median);
      else
        ChooseUpfloater(g, round, median);
    }
  }

  // The trial pairing: whoever it leaves out floats on.
  const int n = ListIds(g, ids);
  if (n == 0) return;
  LimGroupSolver solver;
  std::vector<PlayerPair> pairs;
  std::vector<int> left;
  std::string trace;
  solver.PairGroup(n, MaxPairs(n, ids), ids, pairs, left, round, currentGroupScore, medianScore,
                   trace);
  Log(trace);
  Log("\n Standard pairing with ", n, " players", "\n");
  for (size_t s = 1; s < pairs.size(); ++s)
    Log(StrFormat(" %3d - %3d\n", pairs[s].first, pairs[s].second));
  const std::vector<int> floaters = Unpaired(ids, n, pairs);
  if (floaters.empty()) return;
  Log(" There are floater(s) after the standard pairing: ", floaters.size(), "\n");
  for (int id : floaters) Log("  ", id, "\n");
  for (int id : floaters) MovePlayer(id, g, next);
}

void SwissLimEngine::ChooseDownfloater(int g, int round, int median) {
  // The target is the first group below that has players, but the search stops at the median group
  // even when that group is empty.
  int target = g + 1;
  while (target < median && GroupSize(target) == 0) ++target;
  std::vector<int> below;
  // With no list to read, belowCount 0 makes every candidate acceptable on that side.
  const int belowCount = target <= kMaxGroups ? ListIds(target, below) : 0;

  std::vector<int> ids;
  const int count = ListIds(g, ids);
  if (count == 0) return;
  // h is the full number of pairs. PickFloater takes the first candidate who still leaves h pairs
  // and can meet the group below.
  const int h = count / 2;
  int white = 0, black = 0;
  for (int k = 1; k <= count; ++k) {
    if (Due(ids[k]) == DueColour::White) ++white;
    if (Due(ids[k]) == DueColour::Black) ++black;
  }
  // The majority colour goes to the bottom, where the floater is taken from.
  LiftOtherColour(ids, count, white > black ? DueColour::White : DueColour::Black);
  // Players who may not float, and a higher score, go above those who may.
  for (int i = 2; i <= count; ++i) {
    const int p = ids[i];
    // A player moves up past the preceding players who may float when he may not float himself, or
    // when his score is above that of the player before him.
    if (thePlayers[p].mayFloatUp && !(Score(p) > Score(ids[i - 1]))) continue;
    for (int j = i; j > 1 && thePlayers[ids[j - 1]].mayFloatUp; --j) std::swap(ids[j], ids[j - 1]);
  }

  std::vector<int> candidates;
  // Candidates run from the bottom up. The bottom player is the fallback.
  for (int k = count; k >= 1; --k) candidates.push_back(ids[k]);
  const int choice = PickFloater(
      candidates, g, round, h,
      [&](int p) { return belowCount == 0 || CanPairWithAll(p, below, belowCount, round) != 0; },
      ids[count]);
  MovePlayer(choice, g, target);
}

void SwissLimEngine::ChooseUpfloater(int g, int round, int median) {
  int target = g - 1;
  while (target > median && GroupSize(target) == 0) --target;
  std::vector<int> above;
  const int aboveCount = target >= 1 ? ListIds(target, above) : 0;

  std::vector<int> ids;
  const int count = ListIds(g, ids);
  if (count == 0) return;
  const int h = count / 2;
  int white = 0, black = 0, none = 0;
  for (int k = 1; k <= count; ++k) {
    if (Due(ids[k]) == DueColour::White) ++white;
    if (Due(ids[k]) == DueColour::Black) ++black;
    if (Due(ids[k]) == DueColour::None) ++none;
  }
  // The majority colour goes to the top, where the floater is taken from.
  LiftOtherColour(ids, count, white < black ? DueColour::White : DueColour::Black);
  // Players who may not float go below those who may.
  for (int i = count - 1; i >= 1; --i) {
    if (thePlayers[ids[i]].mayFloatUp) continue;
    for (int j = i; j < count && thePlayers[ids[j + 1]].mayFloatUp; ++j)
      std::swap(ids[j], ids[j + 1]);
  }

  // In round 2, one due colour can outnumber the other and the colourless players together; for
  // example 5 White against 1 Black and 2 None. The first player with a due colour then floats up
  // at once, without PickFloater.
  if (round == 2 && (white > black + none || black > white + none)) {
    for (int k = 1; k <= count; ++k) {
      if (Due(ids[k]) == DueColour::None) continue;
      MovePlayer(ids[k], g, target);
      return;
    }
  }

  // Candidates run from the top down. The top player is the fallback.
  const std::vector<int> candidates(ids.begin() + 1, ids.begin() + 1 + count);
  const int choice = PickFloater(
      candidates, g, round, h,
      [&](int p) { return aboveCount == 0 || CanPairWithAll(p, above, aboveCount, round) != 0; },
      ids[1]);
  MovePlayer(choice, g, target);
}

// Every player of g, queued ones included, goes back into the median list. The median group can
// then pair them freely.
void SwissLimEngine::AbsorbGroup(int g, int median) {
  std::vector<int> ids;
  const int count = ListIds(g, ids);
  for (int k = 1; k <= count; ++k) MovePlayer(ids[k], g, median);
  // Pairs made in advance in g are dissolved.
  for (PlayerQueue* queue : {&floaterQueue[g], &opponentQueue[g]}) {
    while (queue->Count() > 0) {
      const int id = queue->PopFront();
      whiteList[median].Insert(id, 1);
      thePlayers[id].scoreGroup = median;
    }
  }
}

int SwissLimEngine::PairMedianGroup(int median, int round, int groups) {
  // An empty median group counts as paired.
  if (whiteList[median].Count() == 0) return 1;
  bool canDown = true, canUp = true;
  // Returns the first group from `from` to `to` that has players, or 0 when none has.
  auto firstWithPlayers = [this](int from, int to, int step) {
    for (int g = from; step > 0 ? g <= to : g >= to; g += step)
      if (GroupSize(g) > 0) return g;
    return 0;
  };
  std::vector<int> ids;
  for (;;) {
    const int n = ListIds(median, ids);
    const int h = n / 2;
    currentGroupScore = static_cast<float>(groupScore[median]);
    std::vector<int> islands;
    const int k = FindIslands(median, islands, round);
    // found stays 0 when islands exist, which forces an absorb on this pass.
    int found = 0;
    std::vector<PlayerPair> pairs(1);
    if (k == 0) {
      LimGroupSolver solver;
      std::vector<int> left;
      std::string trace;
      found = std::abs(solver.PairGroup(n, h, ids, pairs, left, round, currentGroupScore,
                                        currentGroupScore, trace));
      Log(trace);
    }
    // The pairs are only logged and are not kept. The final PairGroup pairs the median group
    // again.
    if (found == h) {
      for (int s = 1; s <= found; ++s)
        Log(StrFormat(" %3d - %3d\n", pairs[s].first, pairs[s].second));
      return 1;
    }
    Log(" There are still floaters in the median group!\n");
    int up = 0, down = 0;
    // up counts the players who came from groups above, and down those from groups below.
    for (int i = 1; i <= n; ++i) {
      if (Score(ids[i]) > currentGroupScore) ++up;
      if (Score(ids[i]) < currentGroupScore) ++down;
    }
    auto takeBelow = [&] {
      const int g = firstWithPlayers(median + 1, groups, 1);
      if (g == 0)
        canDown = false;
      else
        AbsorbGroup(g, median);
    };
    auto takeAbove = [&] {
      const int g = firstWithPlayers(median - 1, 1, -1);
      if (g == 0)
        canUp = false;
      else
        AbsorbGroup(g, median);
    };
    // When the arrivals from above are at least as many, a group below is taken first. If that
    // side has nothing left, a group above is taken in the same pass.
    if (up >= down) {
      if (canDown) {
        Log(" I'm going to get players in the lower score group\n");
        takeBelow();
      }
      if (!canDown && canUp) {
        Log(" I can't go down. Let's get players in the higher score group\n");
        takeAbove();
      }
    } else {
      if (canUp) {
        Log(" I'm going to get players in the higher score group\n");
        takeAbove();
      }
      if (!canUp && canDown) {
        Log(" I can't go up. Let's get players in the lower score group\n");
        takeBelow();
      }
    }
    // Each absorb empties a neighbouring group, so the loop ends either with a full pairing or
    // with both sides exhausted.
    if (!canDown && !canUp) {
      Log(" The pairing is impossible! Try a manual pairing\n");
      return 0;
    }
  }
}

int SwissLimEngine::PairGroup(int g, int median, int round, int groups,
                              std::vector<PlayerPair>& pairs) {
  std::vector<int> ids;
  // ids and all pair vectors keep a placeholder at index 0.
  const int n = ListIds(g, ids);
  std::vector<PlayerPair> found(1);
  std::vector<int> left;
  // Asks for n / 2 pairs, judged against the group score and the median score.
  if (n > 0) {
    currentGroupScore = static_cast<float>(groupScore[g]);
    LimGroupSolver solver;
    std::string trace;
    solver.PairGroup(n, n / 2, ids, found, left, round, currentGroupScore,
                     static_cast<float>(groupScore[median]), trace);
    // Everyone on no board goes on, the odd one of an odd list included.
    left = Unpaired(ids, n, found);
  }
  if (!left.empty()) {
    // The leftovers need a group below, and at least as many players from g + 1 down. The check
    // comes before any move, so a 0 return changes nothing.
    if (g >= groups || CountPlayersFrom(g + 1, groups) < static_cast<int>(left.size())) return 0;
    for (int id : left) MovePlayer(id, g, g + 1);
  }
  std::vector<int> floaters, opponents;
  floaterQueue[g].CopyTo(floaters);
  opponentQueue[g].CopyTo(opponents);
  // The queued floaters and opponents are paired by position.
  const int made = std::min(floaterQueue[g].Count(), opponentQueue[g].Count());
  for (int i = 1; i <= made; ++i) pairs.push_back({floaters[i], opponents[i]});
  // The pairs made in advance come before the solver's pairs.
  pairs.insert(pairs.end(), found.begin() + 1, found.end());
  return 1;
}

void SwissLimEngine::MarkFloaters(int round) {
  Tournament& t = theTournament;
  // Boards are clamped to 0..MaxBoard, so a bad count reads no board outside the table.
  const int boards = std::clamp(t.Boards(round), 0, t.MaxBoard());
  for (int b = 1; b <= boards; ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    for (int id : {white, black}) {
      const PlayerRecord& p = thePlayers[id];
      // Each player on the board gets 1 when he ended in a score group other than his first, and 0
      // otherwise.
      t.SetFloater(id, round, p.scoreGroup != p.firstScoreGroup ? 1 : 0);
    }
  }
}

int SwissLimEngine::PairRound(int numplayers, int round) {
  Tournament& t = theTournament;
  ClearGroups(t.currentRound);
  OpenVerboseLog(round);
  Log("***** Pairing round ", round, "\n", "The colors are not yet assigned", "\n");
  int groups = 0, median = 0;
  bool byeMissing = false;
  const int available = BuildScoreGroups(numplayers, groups, median, byeMissing);
  // Whatever ends the pairing, the BYE record does not keep the median score.
  auto fail = [] {
    thePlayers[0].score = 0;
    ShowImpossible();
    return 0;
  };
  if (available < 0) return fail();
  // The report is written even when the BYE could not be given.
  WriteGroupReport(groups, 0);
  // With an odd number of players and nobody to take the BYE, someone would be
  // left without a board.
  if (byeMissing) return fail();
  Log(" The MEDIAN group is group ", median, " with ", ScoreText(groupScore[median]), " points\n");

  auto banner = [this](const char* title) { Log("\n", kPhaseRule, "\n", title, kPhaseRule, "\n"); };
  auto logEmpty = [this](int g) {
    Log("\n", kGroupRule, "\n", "Group ", g, " without players\n", kGroupRule, "\n");
  };
  // Each phase skips its empty groups but stays within its own side of the median.
  banner("      Process the groups DOWNWARD up to the median group\n");
  // The inner while skips and logs empty groups. It can pass median - 1, which the break then
  // catches.
  for (int g = 1; g <= median - 1; ++g) {
    while (g <= median - 1 && GroupSize(g) == 0) logEmpty(g++);
    if (g > median - 1) break;
    ProcessGroupDownward(g, round, median - 1, median);
  }
  banner("      Process the groups UPWARD up to the median group\n");
  // The upward phase does the same from the bottom group to median + 1.
  for (int g = groups; g >= median + 1; --g) {
    while (g >= median + 1 && GroupSize(g) == 0) logEmpty(g--);
    if (g < median + 1) break;
    ProcessGroupUpward(g, round, median + 1, median);
  }
  banner("      Process the MEDIAN group\n");
  if (!PairMedianGroup(median, round, groups)) return fail();

  // The final pairing goes unlogged: the verbose option is off and the log set aside.
  const unsigned char verbose = t.verbose;
  // After the move the moved-from stream holds no file, so verboseLog has no open file until it is
  // moved back.
  t.verbose = 0;
  std::ofstream log = std::move(verboseLog);
  std::vector<PlayerPair> pairs;
  bool paired = true;
  // The loop stops once no group from g down holds players.
  for (int g = 1; g <= groups && CountPlayersFrom(g, groups) > 0; ++g) {
    while (g <= groups && GroupSize(g) == 0) ++g;
    if (g > groups) break;
    // A group whose leftovers nobody below can take ends the pairing.
    if (!PairGroup(g, median, round, groups, pairs)) {
      paired = false;
      break;
    }
  }
  verboseLog = std::move(log);
  t.verbose = verbose;
  if (!paired) return fail();
  // A failed StorePairs clears the marker score but shows no ShowImpossible message.
  if (!StorePairs(available, pairs)) {
    thePlayers[0].score = 0;
    return 0;
  }

  thePlayers[0].score = 0;
  if (verboseLog.is_open()) {
    // The flush makes pending write errors visible in the stream state before it closes.
    verboseLog.flush();
    if (!verboseLog) Dialogs().Exclamation(Tr("Error while writing verbose file"));
    verboseLog.close();
  }
  // Floaters are marked only after the pairs are stored.
  MarkFloaters(t.currentRound);
  return 1;
}

}  // namespace norv
