/*
 * Pairs a USCF-style Swiss round group by group, from the top down. Each group keeps four
 * collections: whiteList and blackList for its own players, carriedList for players brought down
 * from above, and opponentQueue for opponents fixed in advance. PairGroup first finds opponents
 * for the carried players, then carries down its islands and one odd player, and pairs the rest
 * with BacktrackPairer. Anyone left over is carried to the group below. PairRound drives this
 * through a GroupLoop of callbacks, with a fallback that merges every group into one.
 * EqualizeColors runs separately over the stored boards and swaps opponents between pairs of
 * boards to balance the colours, logging each swap to a colour log file.
 */
#include "pairing/swissuscfengine.h"

#include <algorithm>
#include <cstdlib>

#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "pairing/backtrackpairer.h"
#include "pairing/pairingorder.h"

namespace norv {

namespace {

constexpr int kByeDigit = static_cast<int>(BoardResult::WhiteWinsForfeit);
constexpr int kOpenDigit = static_cast<int>(BoardResult::NotPlayed);
// When the BYE is chosen, an unrated player (rating 0) counts as rated 10000, so rated players
// with lower ratings come first.
constexpr int kUnratedForBye = 10000;
// The cost of a swap that makes a forbidden pair. It exceeds both limits EqualizeColors accepts
// (80 and 200), so such a swap is never chosen.
constexpr int kForbidden = 100000;

struct ColourCounts {
  int white = 0;   // due White, not flexible
  int black = 0;   // due Black, not flexible
  int others = 0;  // flexible or without a due colour
  // Counts the fixed players of the larger colour who cannot be balanced. Example: 5 White, 1
  // Black and 2 others give |5 - 1| - 2 = 2. A value of 0 or below means the colours can all be
  // met.
  int Excess() const { return std::abs(white - black) - others; }
};

ColourCounts CountColours(int n, const std::vector<int>& ids) {
  ColourCounts c;
  for (int k = 1; k <= n; ++k) {
    const PlayerRecord& p = thePlayers[ids[k]];
    if (p.dueColour == DueColour::White && !p.colourFlexible)
      ++c.white;
    else if (p.dueColour == DueColour::Black && !p.colourFlexible)
      ++c.black;
    else
      ++c.others;
  }
  return c;
}

int DueSign(int id) {
  const DueColour due = thePlayers[id].dueColour;
  // Gives +1 for White, -1 for Black and 0 when there is no due colour.
  return due == DueColour::White ? 1 : (due == DueColour::Black ? -1 : 0);
}

int Rating(int id) { return thePlayers[id].pairingRating; }

}  // namespace

SwissUSCFEngine::~SwissUSCFEngine() {
  if (colourLog.is_open()) colourLog.close();
}

void SwissUSCFEngine::ClearGroups(int round) {
  SwissEngine::ClearGroups(round);
  // Clears up to max(4 * round, groupsInUse_) groups, capped at kMaxGroups. Round 3, for example,
  // clears at least 12.
  const int last = std::min(kMaxGroups, std::max(4 * round, groupsInUse_));
  for (int g = 1; g <= last; ++g) carriedList[g].Clear();
}

int SwissUSCFEngine::GroupSize(int g) const {
  if (g < 1 || g > kMaxGroups) return 0;
  // Counts carriedList but not blackList. CountPlayersFrom counts the reverse, so the two can
  // differ for the same group.
  return whiteList[g].Count() + carriedList[g].Count() + opponentQueue[g].Count();
}

int SwissUSCFEngine::CountPlayersFrom(int from, int to) const {
  int count = 0;
  for (int g = std::max(from, 1); g <= std::min(to, kMaxGroups); ++g)
    count += whiteList[g].Count() + blackList[g].Count() + opponentQueue[g].Count();
  return count;
}

int SwissUSCFEngine::GroupArray(int g, std::vector<int>& ids) const {
  // The whiteList players come first, then the blackList players, from index 1. ids[0] is 0.
  ids.assign(1, 0);
  std::vector<int> part;
  for (const SortedPlayerList* list : {&whiteList[g], &blackList[g]}) {
    list->CopyTo(part);
    for (int k = 1; k <= list->Count(); ++k) ids.push_back(part[k]);
  }
  return static_cast<int>(ids.size()) - 1;
}

int SwissUSCFEngine::FindIslands(int g, std::vector<int>& islands, int round) {
  return SwissEngine::FindIslands(g, islands, round);
}

void SwissUSCFEngine::MovePlayer(int player, int from, int to) {
  Log("    > moving player ", player, " from group ", from, " to group ", to, "\n");
  whiteList[from].Remove(player);
  whiteList[to].Insert(player, 1);
  thePlayers[player].scoreGroup = to;
  // A moved player loses any opponent already taken for him as a floater.
  thePlayers[player].floaterOpponentTaken = 0;
}

void SwissUSCFEngine::CarryDown(int player, int from, int to) {
  PlayerRecord& p = thePlayers[player];
  // The due colour is copied into listColour before the player joins the carried list.
  p.listColour = static_cast<int>(p.dueColour);
  Log("  > moving player ", player, " from group ", from, " to Floater group ", to, "\n");
  carriedList[to].Insert(player, 1);
  whiteList[from].Remove(player);
  p.scoreGroup = to;
}

void SwissUSCFEngine::QueueOpponent(int player, int from, int to) {
  if (from == to)
    Log("    > with opponent ", player, " in Group ", to, "\n");
  else
    Log("    > moving opponent ", player, " from Group ", from, " to group ", to, "\n");
  opponentQueue[to].Append(player);
  whiteList[from].Remove(player);
  thePlayers[player].scoreGroup = to;
}

int SwissUSCFEngine::MergeGroup(int g) {
  // Finds the nearest group above g that holds players in whiteList, carriedList or opponentQueue.
  int p = g - 1;
  while (p >= 1 && whiteList[p].Count() + carriedList[p].Count() + opponentQueue[p].Count() == 0)
    --p;
  // With no such group it returns 1. The merge-all loop in PairRound relies on this to stop.
  if (p < 1) return 1;
  Log("   >>> I am going to merge group ", g, " with group ", p, "\n");
  std::vector<int> ids;
  const int count = GroupArray(g, ids);
  for (int k = 1; k <= count; ++k) MovePlayer(ids[k], g, p);
  auto intoList = [&](int id) {
    whiteList[p].Insert(id, 1);
    thePlayers[id].scoreGroup = p;
  };
  // Both carried lists, and then both opponent queues, are folded into whiteList[p]. This
  // dissolves every advance placement of the two groups.
  for (SortedPlayerList* carried : {&carriedList[g], &carriedList[p]}) {
    carried->CopyTo(ids);
    const int c = carried->Count();
    carried->Clear();
    for (int k = 1; k <= c; ++k) intoList(ids[k]);
    if (carried == &carriedList[g]) {
      while (opponentQueue[g].Count() > 0) intoList(opponentQueue[g].PopFront());
    }
  }
  while (opponentQueue[p].Count() > 0) intoList(opponentQueue[p].PopFront());
  return p;
}

int SwissUSCFEngine::BuildScoreGroups(int numplayers, int& groups) {
  const std::vector<int> sorted = AvailableInStandingsOrder(numplayers);
  const int n = static_cast<int>(sorted.size());
  if (!GroupByScore(sorted, groups)) return -1;
  const PairingSystem system = theTournament.system;
  // Only these two systems get their whiteList entries filled here.
  if (system == PairingSystem::SwissUSCF || system == PairingSystem::SwissLim) {
    for (int id : sorted) whiteList[thePlayers[id].scoreGroup].Insert(id, 1);
  }
  // With an odd number of players, the BYE is given before the half-point BYEs are recorded.
  if (n % 2 == 1) AssignBye(groups, n);
  RecordHalfPointByes(numplayers);
  return n;
}

void SwissUSCFEngine::AssignBye(int groups, int n) {
  Tournament& t = theTournament;
  std::vector<int> ids;
  // Searches from the lowest group upward and from the bottom of each list. A strictly lower
  // rating is needed to replace the candidate, so of equal ratings the lowest-placed player takes
  // the BYE. Only byeState 1 qualifies.
  for (int g = groups; g >= 1; --g) {
    if (GroupSize(g) == 0) continue;
    whiteList[g].CopyTo(ids);
    int candidate = 0, lowest = 0;
    for (int k = whiteList[g].Count(); k >= 1; --k) {
      const PlayerRecord& p = thePlayers[ids[k]];
      if (p.byeState != 1) continue;
      const int rating = p.pairingRating == 0 ? kUnratedForBye : p.pairingRating;
      if (candidate == 0 || rating < lowest) {
        candidate = ids[k];
        lowest = rating;
      }
    }
    if (candidate == 0) continue;
    // The BYE board follows the pairs: 15 players put it on board 8.
    t.SetPairCode((n - 1) / 2 + 1, t.currentRound, t.EncodePair(candidate, 0, kByeDigit));
    whiteList[g].Remove(candidate);
    Log(" --- BYE awarded to player ", candidate, "\n");
    return;
  }
  // When nobody qualifies, only the message is shown. The caller is told nothing.
  Dialogs().Exclamation("I cannot assign the BYE.&Do it manually");
}

// Estimates how many pairs group g could make without `player`.
int SwissUSCFEngine::CountPairsWithout(int player, int g, int round) {
  std::vector<int> all, ids(1, 0);
  const int count = GroupArray(g, all);
  for (int k = 1; k <= count; ++k)
    if (all[k] != player) ids.push_back(all[k]);
  const int n = static_cast<int>(ids.size()) - 1;
  const int excess = CountColours(n, ids).Excess();
  // With a colour excess it returns a quick figure and no search. For example, n = 8 and an excess
  // of 2 give 4 - 1 = 3 pairs.
  if (excess > 0) return n / 2 - excess / 2;
  // Above 50 players a full pairing is assumed, again without a search.
  if (n > 50) return n / 2;
  Tournament& t = theTournament;
  const unsigned char verbose = t.verbose;
  // Verbose output is switched off for the trial search and restored afterwards. The absolute
  // value counts the pairs of a search that stopped at its limit.
  t.verbose = 0;
  BacktrackPairer pairer;
  std::vector<PlayerPair> pairs;
  std::vector<int> unpaired;
  const int r = std::abs(pairer.PairGroup(n, n / 2, ids, pairs, unpaired, round));
  t.verbose = verbose;
  return r;
}

void SwissUSCFEngine::ChooseDownfloater(int g, int round) {
  // The target is the first group below that has players in whiteList. Without one, h falls back
  // to g + 1, capped at kMaxGroups, and belowCount stays 0.
  int h = g + 1;
  while (h <= kMaxGroups && whiteList[h].Count() == 0) ++h;
  std::vector<int> below;
  int belowCount = 0;
  if (h <= kMaxGroups) {
    belowCount = GroupArray(h, below);
  } else {
    h = std::min(g + 1, kMaxGroups);
  }
  std::vector<int> ids;
  const int n = GroupArray(g, ids);
  if (n == 0) return;
  const int half = n / 2;
  // Unrated players are the last to float down: the rated ones above the first
  // of them are tried first, from him upwards.
  std::vector<int> tryOrder;
  int firstUnrated = 0;
  for (int k = 1; k <= n && !firstUnrated; ++k)
    if (thePlayers[ids[k]].sortKey == 0) firstUnrated = k;
  if (firstUnrated) {
    for (int k = firstUnrated - 1; k >= 1; --k) tryOrder.push_back(k);
    for (int k = n; k >= firstUnrated; --k) tryOrder.push_back(k);
  } else {
    for (int k = n; k >= 1; --k) tryOrder.push_back(k);
  }
  std::vector<int> candidates;
  for (int k : tryOrder) candidates.push_back(ids[k]);
  const int choice = PickFloater(
      candidates, g, round, half,
      [&](int player) { return CanPairWithAll(player, below, belowCount, round) != 0; }, ids[n]);
  // The chosen player goes into the target group's carried list, not into its whiteList.
  CarryDown(choice, g, h);
}

int SwissUSCFEngine::PickFloater(const std::vector<int>& candidates, int g, int round, int full,
                                 const std::function<bool(int)>& canMeet, int fallback) {
  // The first candidate who leaves `full` pairs and can meet wins at once. Otherwise the one
  // leaving the most pairs is kept, and at equal counts one who can meet beats one who cannot. The
  // fallback survives only when every candidate leaves 0 pairs and none can meet.
  int choice = fallback, bestPairs = 0;
  bool bestOk = false;
  for (int player : candidates) {
    const int pairs = CountPairsWithout(player, g, round);
    const bool ok = canMeet(player);
    if (pairs == full && ok) return player;
    if (pairs > bestPairs) {
      choice = player;
      bestPairs = pairs;
      bestOk = ok;
    } else if (pairs == bestPairs && !bestOk && ok) {
      choice = player;
      bestOk = true;
    }
  }
  return choice;
}

void SwissUSCFEngine::ReorderForColours(int k, int n, const std::vector<int>& in,
                                        std::vector<int>& out) {
  const int half = n / 2;
  // k is clamped to 0..n/2, so slots i and half + i of the first k players never collide.
  k = std::clamp(k, 0, half);
  const ColourCounts counts = CountColours(n, in);
  const DueColour majority = counts.white >= counts.black ? DueColour::White : DueColour::Black;
  auto goesBottom = [&](int id) {
    const PlayerRecord& p = thePlayers[id];
    return !p.colourFlexible && p.dueColour == majority;
  };
  out.assign(n + 1, 0);
  // Each of the first k players keeps his pair slot. He goes to the bottom half when he has the
  // fixed majority colour, and to the top half otherwise.
  for (int i = 1; i <= k; ++i) out[goesBottom(in[i]) ? half + i : i] = in[i];
  auto nextFree = [&](int from, int to) {
    for (int p = from; p <= to; ++p)
      if (out[p] == 0) return p;
    return 0;
  };
  for (int i = k + 1; i <= n; ++i) {
    const bool bottom = goesBottom(in[i]);
    int p = bottom ? nextFree(half + 1, 2 * half) : nextFree(1, half);
    // When a player's half is full he goes to the other half. Slot n is used only for the odd one
    // out.
    if (p == 0) p = bottom ? nextFree(1, half) : nextFree(half + 1, 2 * half);
    if (p == 0) p = nextFree(2 * half + 1, n);  // the odd one out
    out[p] = in[i];
  }
  // In each pair, the player with the higher sortKey moves to the top half.
  for (int p = 1; p <= half; ++p)
    if (thePlayers[out[p]].sortKey < thePlayers[out[half + p]].sortKey)
      std::swap(out[p], out[half + p]);
}

int SwissUSCFEngine::PairGroup(int g, int round, int groups, std::vector<PlayerPair>& pairs) {
  // Index 0 of pairs is the placeholder. Earlier content is discarded.
  pairs.assign(1, PlayerPair{});
  Log("\n================================\n", " Pairing group ", g, "\n",
      "================================\n");

  // Players carried down from above find their opponents first, here or below.
  std::vector<int> carried;
  carriedList[g].CopyTo(carried);
  const int c = carriedList[g].Count();
  if (c > 0) {
    // The carried players need at least as many opponents from g down.
    if (CountPlayersFrom(g, groups) < c) return 0;
    Log(" Found ", c, " ODD player(s) from previous group:");
    for (int k = 1; k <= c; ++k) Log("  ", carried[k], ", ");
    Log("\n");
    SortedPlayerList candidates;
    bool paired = false;
    // Candidates accumulate group by group from g downward until at least c are present.
    for (int h = g; h <= groups && CountPlayersFrom(h, groups) > 0 && !paired; ++h) {
      if (GroupSize(h) == 0) continue;
      Log("   Looking for opponents in group ", h, "\n");
      std::vector<int> more;
      const int added = GroupArray(h, more);
      for (int k = 1; k <= added; ++k) candidates.Insert(more[k], 1);
      const int m = candidates.Count();
      if (added == 0 || m < c) continue;
      // The carried players fill slots 1..c, and slots c + 1..m stay 0. The candidates fill m +
      // 1..2m, so PairFirst sees them as the bottom half.
      std::vector<int> ids(2 * m + 1, 0), sorted;
      for (int k = 1; k <= c; ++k) ids[k] = carried[k];
      candidates.CopyTo(sorted);
      for (int k = 1; k <= m; ++k) ids[m + k] = sorted[k];
      BacktrackPairer pairer;
      std::vector<PlayerPair> found;
      // Success means every carried player got an opponent. Each opponent is queued in g, from
      // whichever group he was in.
      if (pairer.PairFirst(2 * m, c, ids, found, round) == c) {
        Log("\n The ODD player(s) have been paired\n");
        for (int k = 1; k <= c; ++k) {
          const int opponent = found[k].second;
          QueueOpponent(opponent, thePlayers[opponent].scoreGroup, g);
        }
        paired = true;
      }
    }
    if (!paired) return 0;
  }

  // Players who can meet nobody else of the group go down.
  int islandCount = 0;
  if (whiteList[g].Count() > 0) {
    std::vector<int> islands;
    islandCount = FindIslands(g, islands, round);
    if (islandCount > 0) {
      // The islands need at least as many players below them. Otherwise the group fails before
      // anything moves.
      if (CountPlayersFrom(g + 1, groups) < islandCount) return 0;
      Log(" Found ", islandCount, " ODD player(s):");
      for (int k = 1; k <= islandCount; ++k) Log(" ", islands[k], ", ");
      Log("\n");
      for (int k = 1; k <= islandCount; ++k) CarryDown(islands[k], g, g + 1);
    }
  }

  // Only one player is carried down, and only when someone below can take him.
  if (whiteList[g].Count() % 2 == 1 && CountPlayersFrom(g + 1, groups) > 0) {
    Log(" The group is odd! There is(are) ", whiteList[g].Count(), " player(s)", "\n");
    ChooseDownfloater(g, round);
  }

  // The standard pairing: top half against bottom half.
  std::vector<int> ids;
  const int n = GroupArray(g, ids);
  std::vector<PlayerPair> standard(1);
  {
    const ColourCounts counts = CountColours(n, ids);
    const int excess = counts.Excess();
    BacktrackPairer pairer;
    std::vector<int> unpaired;
    int k = n / 2;
    int r = 0;
    // With no colour excess the pairer searches for n / 2 pairs directly. Otherwise it first tries
    // PairFirst. If that falls short, the target drops by excess / 2, the pairs the colours cannot
    // give.
    if (excess <= 0) {
      r = pairer.PairGroup(n, n / 2, ids, standard, unpaired, round);
    } else {
      Log("nwf=", counts.white, ", nbf=", counts.black, ", ncc=", counts.others, "\n");
      r = pairer.PairFirst(n, n / 2, ids, standard, round);
      if (r < n / 2) {
        Log("Trying interchanges because the transposition are not enough", "\n");
        k = n / 2 - excess / 2;
        r = pairer.PairGroup(n, k, ids, standard, unpaired, round);
      }
    }
    std::vector<int> reordered;
    // A negative r marks a search that stopped at its limit. The list is then reordered for
    // colours and searched again.
    if (r < 0) {
      ReorderForColours(k, n, ids, reordered);
      // A second search that also hits its limit still gives its best pairs.
      r = std::abs(pairer.PairGroup(n, k, reordered, standard, unpaired, round));
    }
    Log("\n Standard pairing with ", n, " players", "\n");
    for (size_t s = 1; s < standard.size(); ++s)
      Log(StrFormat(" %3d - %3d\n", standard[s].first, standard[s].second));

    // Everyone of the list who is on no board goes down, the odd one of an odd
    // list included: nobody may be left out of the round.
    std::vector<bool> onBoard(kPlayerRecords, false);
    for (size_t s = 1; s < standard.size(); ++s)
      onBoard[standard[s].first] = onBoard[standard[s].second] = true;
    std::vector<int> left;
    for (int i = 1; i <= n; ++i)
      if (!onBoard[ids[i]]) left.push_back(ids[i]);
    const int m = static_cast<int>(left.size());
    if (m > 0) {
      Log(" There are odd players after the standard pairing: ", m, "\n");
      for (int id : left) Log("  ", id, "\n");
      // The check includes islandCount because the islands carried to g + 1 also need opponents
      // there.
      if (g >= groups || CountPlayersFrom(g + 1, groups) < islandCount + m) return 0;
      for (int id : left) CarryDown(id, g, g + 1);
    }
  }

  std::vector<int> opponents;
  opponentQueue[g].CopyTo(opponents);
  // The opponents were queued in the same order as the carried players, so position k pairs them
  // up.
  for (int k = 1; k <= c; ++k) pairs.push_back({carried[k], opponents[k]});
  pairs.insert(pairs.end(), standard.begin() + 1, standard.end());
  return 1;
}

void SwissUSCFEngine::WriteGroupReport(int groups, int phase) {
  const Tournament& t = theTournament;
  std::ofstream out(t.tournamentFolder + "scgr" + std::to_string(t.currentRound) + "-" +
                        std::to_string(phase) + ".txt",
                    std::ios::out | std::ios::trunc | std::ios::binary);
  if (!out) return;
  out << "Score groups of the round " << t.currentRound << "\n";
  std::vector<int> ids;
  for (int g = 1; g <= groups && g <= kMaxGroups; ++g) {
    out << "\n"
        << std::string(42, '-') << "\n"
        << " Group " << g << ", score = " << ScoreText(groupScore[g]) << "\n"
        << std::string(42, '-') << "\n";
    // Only the whiteList players of each group are printed.
    const int n = whiteList[g].Count();
    if (n == 0) continue;
    out << StrFormat("   ID  dueC  %4s  cd  \n", "Rat") << "  " << std::string(41, '-') << "\n";
    whiteList[g].CopyTo(ids);
    for (int k = 1; k <= n; ++k) {
      const PlayerRecord& p = thePlayers[ids[k]];
      const char* c = p.colourFlexible ? " " : "F";
      if (p.dueColour == DueColour::White)
        out << StrFormat(" %4d   W    %4d  %s \n", ids[k], p.sortKey, c);
      else if (p.dueColour == DueColour::Black)
        out << StrFormat(" %4d     B  %4d  %s \n", ids[k], p.sortKey, c);
      else
        out << StrFormat(" %4d    N   %4d  %s \n", ids[k], p.sortKey, c);
    }
  }
}

int SwissUSCFEngine::PairRound(int numplayers, int round) {
  Tournament& t = theTournament;
  // The pairer's limit message is reset so it can be shown once in this round.
  BacktrackPairer::ResetLimitMessage();
  ClearGroups(t.currentRound);
  OpenVerboseLog(round);
  Log("***** Pairing round ", round, "\n", "The colors are not yet assigned", "\n");
  int groups = 0;
  const int n = BuildScoreGroups(numplayers, groups);
  if (n < 0) {
    ShowImpossible();
    return 0;
  }
  WriteGroupReport(groups, 0);

  GroupLoop loop;
  loop.groupSize = [this](int g) { return GroupSize(g); };
  loop.countPlayersFrom = [this](int a, int b) { return CountPlayersFrom(a, b); };
  // The callbacks pass the loop's group count into PairGroup and the round captured here.
  loop.pairGroup = [this, round](int g, int all, std::vector<PlayerPair>& out) {
    return PairGroup(g, round, all, out);
  };
  loop.mergeGroup = [this](int g) { return MergeGroup(g); };
  // The fallback step rebuilds the groups from scratch, merges them all into the top group, and
  // returns the rebuilt group count.
  loop.ladder.push_back([&] {
    Log("\n\n", std::string(61, '+'), "\n",
        "  I can't do pairing!\n  Trying to merge all the group and restart\n",
        std::string(63, '+'), "\n", "\n");
    Dialogs().Exclamation(
        Tr("I cannot do the pairing!&Trying to merge all the groups and restart"));
    ClearGroups(round);
    int rebuilt = 0;
    BuildScoreGroups(numplayers, rebuilt);
    // Each merge returns the group it merged into, which lies above g. The loop ends when
    // MergeGroup returns 1.
    for (int g = rebuilt; g > 1;) g = MergeGroup(g);
    if (Verbose()) WriteGroupReport(rebuilt, 1);
    return rebuilt;
  });

  std::vector<PlayerPair> pairs;
  if (!PairGroupsTopDown(loop, groups, round, pairs)) return 0;
  if (!StorePairs(n, pairs)) return 0;
  // A failed pairing returns earlier and leaves the verbose log open.
  if (verboseLog.is_open()) verboseLog.close();
  return 1;
}

int SwissUSCFEngine::ColourClass(int a, int b) {
  const int ea = DueSign(a), eb = DueSign(b);
  const int sum = ea + eb;
  if (sum > 0) return 1;
  if (sum < 0) return -1;
  // 1 means both players lean White and -1 both Black. 10 means the pair already has opposite due
  // colours, or one colour with a player due none; EqualizeColors leaves such a pair alone. 0
  // means neither player has a due colour. Example: White with None gives 1; White with Black
  // gives 10.
  return (ea != 0 || eb != 0) ? 10 : 0;
}

int SwissUSCFEngine::TranspositionCost(int a, int b, int p, int q) {
  const int round = theTournament.currentRound;
  // The transposition makes the pairs (a, q) and (p, b), as ApplySwap writes them. An unrated
  // player among the four makes the cost 0.
  if (!CanPair(p, b, round) || !CanPair(a, q, round)) return kForbidden;
  if (Rating(a) == 0 || Rating(b) == 0 || Rating(p) == 0 || Rating(q) == 0) return 0;
  return std::min(std::abs(Rating(a) - Rating(p)), std::abs(Rating(b) - Rating(q)));
}

int SwissUSCFEngine::InterchangeCost(int a, int b, int p, int q, int kind) {
  const int round = theTournament.currentRound;
  // Kind 1 compares a with q, and kind 0 compares b with p. Either kind makes the pairs (a, p) and
  // (b, q).
  if (!CanPair(p, a, round) || !CanPair(b, q, round)) return kForbidden;
  const int x = kind == 1 ? Rating(a) : Rating(b);
  const int y = kind == 1 ? Rating(q) : Rating(p);
  if (x == 0 || y == 0) return 0;
  return std::abs(x - y);
}

int SwissUSCFEngine::ApplySwap(int i, int j, int a, int b, int p, int q, int kind) {
  Tournament& t = theTournament;
  const int round = t.currentRound;
  auto score = [](int id) { return thePlayers[id].score; };
  if (kind == 1) {
    // A swap is made only when one new pair joins players of equal score. Otherwise the function
    // returns 0 and writes nothing.
    if (score(b) != score(p) && score(a) != score(q)) return 0;
    // The new pair codes carry the not-played result code.
    t.SetPairCode(i, round, t.EncodePair(a, p, kOpenDigit));
    t.SetPairCode(j, round, t.EncodePair(b, q, kOpenDigit));
    if (colourLog) colourLog << "Done Interchange between pairs " << i << ", " << j << "\n";
    return 1;
  }
  if (score(b) != score(q) && score(a) != score(q)) return 0;
  t.SetPairCode(i, round, t.EncodePair(a, q, kOpenDigit));
  t.SetPairCode(j, round, t.EncodePair(p, b, kOpenDigit));
  if (colourLog) colourLog << "Done Transposition between pairs " << i << ", " << j << "\n";
  return 1;
}

void SwissUSCFEngine::EqualizeColors() {
  Tournament& t = theTournament;
  const int round = t.currentRound;
  colourLog.open(t.tournamentFolder + "colorlog" + std::to_string(round) + ".txt",
                 std::ios::out | std::ios::trunc | std::ios::binary);
  const int boards = std::clamp(t.Boards(round), 0, t.MaxBoard());
  auto cd = [](int id) { return thePlayers[id].colourDifference; };
  // Each board i is compared with the later boards j, and at most one swap is made for each i.
  for (int i = 1; i <= boards - 1; ++i) {
    int a = 0, b = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(i, round), a, b, digit);
    if (b == 0) continue;
    const int classI = ColourClass(a, b);
    if (classI == 10) continue;
    for (int j = i + 1; j <= boards; ++j) {
      int p = 0, q = 0;
      Tournament::DecodePair(t.PairCode(j, round), p, q, digit);
      if (q == 0) continue;
      const int classJ = ColourClass(p, q);
      if (classJ == 10 || classJ == classI) continue;
      // r80 holds when the colour differences of each pair cancel. Example: 1, -1 and 0, 0 give
      // r80 = 1 and r200 = 0. r200 holds when either pair has two differences of the same sign.
      const int r80 = (cd(a) + cd(b) == 0 && cd(p) + cd(q) == 0) ? 1 : 0;
      const int r200 = (cd(a) * cd(b) > 0 || cd(p) * cd(q) > 0) ? 1 : 0;
      const int dt = TranspositionCost(a, b, p, q);
      const int di1 = InterchangeCost(a, b, p, q, 1);
      const int di0 = InterchangeCost(a, b, p, q, 0);
      const bool transposition = (r80 && dt <= 80) || (r200 && dt <= 200);
      // The interchange whose rating gap fits; both kinds are applied alike.
      int interchangeCost = -1;
      if ((r200 && di1 <= 200) || (r80 && di1 <= 80))
        interchangeCost = di1;
      else if ((r200 && di0 <= 200) || (r80 && di0 <= 80 && di0 < di1))
        interchangeCost = di0;
      const bool interchange = interchangeCost >= 0;

      int swap = -1, tag = 0;  // swap: 0 transposition, 1 interchange
      if (!transposition && !interchange) continue;
      // A transposition within 80 is taken first. After that, under r200, the cheaper of the two
      // kinds wins, and an equal cost skips board j. An interchange is taken alone only when no
      // transposition fits.
      if (transposition && dt <= 80) {
        swap = 0, tag = 1;
      } else if (transposition && !interchange && r200) {
        swap = 0, tag = 2;
      } else if (transposition && interchange && r200) {
        if (dt < interchangeCost)
          swap = 0, tag = 3;
        else if (dt > interchangeCost)
          swap = 1, tag = 4;
        else
          continue;
      } else if (transposition) {
        continue;
      } else {
        swap = 1, tag = 6;
      }
      if (ApplySwap(i, j, a, b, p, q, swap) && colourLog)
        colourLog << "[" << tag << "] R80 = " << r80 << ", R200 = " << r200 << ": D_trans = " << dt
                  << ", D_inter_1 = " << di1 << ", D_inter_0 = " << di0 << "\n\n";
      // The inner loop ends at the first board j that passes the choice, whether or not ApplySwap
      // made the swap.
      break;
    }
  }
  // The colour log is closed after every board has been compared.
  colourLog.close();
}

}  // namespace norv
