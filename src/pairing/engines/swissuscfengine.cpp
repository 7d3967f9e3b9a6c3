/*
 * Pairs a round score group by score group, from the top down. Each group first pairs the players
 * carried into it from above, whose opponents are queued. It then carries its islands and, when
 * odd, a downfloater into the next group's carried list, and pairs the rest by backtracking
 * search. Whoever that search leaves out is carried down too. MovePlayer, CarryDown and
 * QueueOpponent keep a player's scoreGroup in step with the list he sits in. After the pairing,
 * EqualizeColors swaps opponents between two boards whose colour classes differ, within rating-gap
 * limits of 80 and 200.
 */
#include "pairing/engines/swissuscfengine.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/format.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/backtrackpairer.h"
#include "pairing/engines/pairingorder.h"

namespace norv {

namespace {

// Returned as a cost when a swap would make a pair that may not meet; it is above both limits of
// 80 and 200, so such a swap is never chosen.
constexpr int kForbidden = 100000;
// Above this many players the pairs a group can make are not searched.
constexpr int kCountPairsLimit = 50;
// The carried players' candidates fill the second half of the search's list, so
// it takes no more than half of its entries of them: the closest in score.
constexpr int kMaxCandidates = BacktrackSearch::kMaxEntries / 2;

// +1 for a player due white, -1 for one due black, 0 for one due neither.
int DueSign(const PairingContext& ctx, int id) {
  const DueColour due = ctx.fields[id].dueColour;
  return due == DueColour::White ? 1 : (due == DueColour::Black ? -1 : 0);
}

int Rating(const PairingContext& ctx, int id) { return ctx.players[id].pairingRating; }

// The gap between two ratings, whatever they hold: two ints may lie up to
// 2^32 - 1 apart, more than an int holds, so the gap stops at the largest int.
int RatingGap(int x, int y) {
  const long long gap = std::llabs(static_cast<long long>(x) - y);
  return static_cast<int>(std::min<long long>(gap, INT_MAX));
}

}  // namespace

void SwissUSCFEngine::LogStart(int round) {
  Log("***** Pairing round ", round, "\n", "The colors are not yet assigned", "\n");
}

bool SwissUSCFEngine::RetriesWithUpfloaters() const { return false; }

void SwissUSCFEngine::WriteMergedGroupReport(int groups) {
  // Only a verbose run writes the merged groups, always as phase 1.
  if (Verbose()) WriteGroupReport(groups, 1);
}

void SwissUSCFEngine::WriteFinalGroupReport(int groups) { (void)groups; }

void SwissUSCFEngine::MarkFloaters(RoundPairing& round) { (void)round; }

// ---- The groups ----

void SwissUSCFEngine::FileIntoLists(const std::vector<int>& sorted, int groups) {
  (void)groups;
  // Every player goes into the white list of the group already stored in his row, so `groups` is
  // not needed.
  for (int id : sorted) whiteList[Row(id).scoreGroup].Insert(ctx_, id, 1);
}

// Out-of-range groups count as empty. The size counts the white list, the carried list and the
// opponent queue.
int SwissUSCFEngine::GroupSize(int g) const {
  if (g < 1 || g > kMaxGroups) return 0;
  return whiteList[g].Count() + carriedList[g].Count() + opponentQueue[g].Count();
}

// The range is clamped to 1..kMaxGroups, so a `from` past the last group gives 0. This count takes
// the black lists, not the carried ones.
int SwissUSCFEngine::CountPlayersFrom(int from, int to) const {
  int count = 0;
  for (int g = std::max(from, 1); g <= std::min(to, kMaxGroups); ++g)
    count += whiteList[g].Count() + blackList[g].Count() + opponentQueue[g].Count();
  return count;
}

void SwissUSCFEngine::MovePlayer(int player, int from, int to) {
  Log("    > moving player ", player, " from group ", from, " to group ", to, "\n");
  // The player leaves the old white list before joining the new one, and his row follows him.
  TakeFromList(whiteList[from], player);
  whiteList[to].Insert(ctx_, player, 1);
  Row(player).scoreGroup = to;
  Row(player).floaterOpponentTaken = 0;
}

void SwissUSCFEngine::CarryDown(int player, int from, int to) {
  PairingRow& p = Row(player);
  // The list colour is set from the due colour, and he joins the carried list of `to` rather than
  // its white list.
  p.listColour = static_cast<int>(p.dueColour);
  Log("  > moving player ", player, " from group ", from, " to Floater group ", to, "\n");
  carriedList[to].Insert(ctx_, player, 1);
  TakeFromList(whiteList[from], player);
  p.scoreGroup = to;
}

void SwissUSCFEngine::QueueOpponent(int player, int from, int to) {
  if (from == to)
    Log("    > with opponent ", player, " in Group ", to, "\n");
  else
    Log("    > moving opponent ", player, " from Group ", from, " to group ", to, "\n");
  // Opponents are appended in call order, so PairGroup can match the k-th queued opponent to the
  // k-th carried player.
  opponentQueue[to].Append(player);
  TakeFromList(whiteList[from], player);
  Row(player).scoreGroup = to;
}

int SwissUSCFEngine::MergeGroup(int g) {
  // A target below 1 means there is nothing to merge into; the group stays as it is and 1 is
  // returned.
  const int p = MergeTarget(g);
  if (p < 1) return 1;
  std::vector<int> ids;
  const int count = GroupArray(g, ids);
  for (int k = 1; k <= count; ++k) MovePlayer(ids[k], g, p);
  auto intoList = [&](int id) {
    whiteList[p].Insert(ctx_, id, 1);
    Row(id).scoreGroup = p;
  };
  auto emptyCarried = [&](SortedPlayerList& carried) {
    // The ids are copied before Clear empties the list, and the count is read before the Clear as
    // well.
    carried.CopyTo(ids);
    const int c = carried.Count();
    carried.Clear();
    for (int k = 1; k <= c; ++k) intoList(ids[k]);
  };
  auto emptyQueue = [&](PlayerQueue& queue) {
    while (queue.Count() > 0) intoList(queue.PopFront());
  };
  // The carried players and queued opponents of both g and p go back into p's white list as plain
  // players, so any pairs made in advance in either group are dissolved.
  emptyCarried(carriedList[g]);
  emptyQueue(opponentQueue[g]);
  emptyCarried(carriedList[p]);
  emptyQueue(opponentQueue[p]);
  return p;
}

// ---- The BYE ----

SwissUSCFEngine::ByeChoice SwissUSCFEngine::ChooseBye(int groups, const ByeRule& rule) {
  std::vector<int> ids;
  // The search starts in the last group and works upwards to the first group that offers a
  // candidate.
  for (int g = groups; g >= 1; --g) {
    if (GroupSize(g) == 0) continue;
    whiteList[g].CopyTo(ids);
    int candidate = 0;
    long long lowest = rule.ratingBound;
    // The list is scanned from the bottom, and only a strictly lower rating replaces the
    // candidate. With two players rated 1500 at places 5 and 3, the one at place 5 is kept.
    for (int k = whiteList[g].Count(); k >= 1; --k) {
      const PairingRow& p = Row(ids[k]);
      const bool mayHaveIt =
          p.byeState == ByeState::Eligible ||
          (rule.halfPoint == HalfPointBye::KeepsTheRight && p.byeState == ByeState::HadHalfPoint);
      if (!mayHaveIt) continue;
      if (ByeTried(ids[k])) continue;
      const int rated = Player(ids[k]).pairingRating;
      // With UnratedPlace::Last, a rating of 0 counts as kUnratedForBye, so unrated players are
      // compared against that value.
      const int rating = rule.unrated == UnratedPlace::Last && rated == 0 ? kUnratedForBye : rated;
      if (rating < lowest) {
        candidate = ids[k];
        lowest = rating;
      }
    }
    // A group without a candidate passes the search on to the next higher group.
    if (candidate == 0) continue;
    TakeFromList(whiteList[g], candidate);
    GiveBye(candidate);
    return {candidate, g};
  }
  // With no candidate in any group, the notice is sent and a choice with player 0 comes back.
  Notify(PairingNotice::ByeNotAssigned);
  return {};
}

bool SwissUSCFEngine::AssignBye(int groups, int n) {
  (void)n;
  // A half point without a game takes the right away; unrated players come last.
  const ByeChoice bye =
      ChooseBye(groups, {.halfPoint = HalfPointBye::TakesTheRight, .unrated = UnratedPlace::Last});
  if (bye.player) Log(" --- BYE awarded to player ", bye.player, "\n");
  return bye.player != 0;
}

// ---- The group step ----

bool SwissUSCFEngine::PairGroup(int g, int round, int groups, std::vector<PlayerPair>& pairs) {
  pairs.assign(1, PlayerPair{});
  Log("\n================================\n", " Pairing group ", g, "\n",
      "================================\n");
  std::vector<int> carried;
  carriedList[g].CopyTo(carried);
  const int c = carriedList[g].Count();
  // The carried players are paired first, so their opponents have left the white lists before the
  // islands are looked for.
  if (c > 0 && !PairCarried(g, round, groups, carried, c)) return false;
  const int islands = CarryIslandsDown(g, round, groups);
  if (islands < 0) return false;
  // A downfloater is chosen only when some group below still holds players.
  if (whiteList[g].Count() % 2 == 1 && CountPlayersFrom(g + 1, groups) > 0) {
    Log(" The group is odd! There is(are) ", whiteList[g].Count(), " player(s)", "\n");
    ChooseDownfloater(g, round);
  }
  std::vector<PlayerPair> standard(1);
  if (!PairStandard(g, round, groups, islands, standard)) return false;
  std::vector<int> opponents;
  opponentQueue[g].CopyTo(opponents);
  // Each carried player is paired with the opponent queued in the same position by PairCarried.
  for (int k = 1; k <= c; ++k) pairs.push_back({carried[k], opponents[k]});
  pairs.insert(pairs.end(), standard.begin() + 1, standard.end());
  return true;
}

bool SwissUSCFEngine::PairCarried(int g, int round, int groups, const std::vector<int>& carried,
                                  int c) {
  // The groups from g down must hold at least as many players as there are carried players.
  if (CountPlayersFrom(g, groups) < c) return false;
  Log(" Found ", c, " ODD player(s) from previous group:");
  for (int k = 1; k <= c; ++k) Log("  ", carried[k], ", ");
  Log("\n");
  // The candidates gather group by group, in pairing order, until the carried
  // players can all be paired.
  SortedPlayerList candidates;
  for (int h = g; h <= groups && CountPlayersFrom(h, groups) > 0; ++h) {
    if (GroupSize(h) == 0) continue;
    Log("   Looking for opponents in group ", h, "\n");
    std::vector<int> more;
    const int added = GroupArray(h, more);
    for (int k = 1; k <= added; ++k) candidates.Insert(ctx_, more[k], 1);
    // The candidates grow group by group, but at most kMaxCandidates of them enter the search.
    const int m = std::min(candidates.Count(), kMaxCandidates);
    // A group that adds nobody, or too few candidates for the carried players, sends the loop on
    // to the next group.
    if (added == 0 || m < c) continue;
    // The carried players fill ids[1..c], the places up to m stay 0, and the candidates fill
    // ids[m+1..2m]. With c = 2 and m = 3, ids[3] is 0 and the candidates sit in ids[4..6].
    std::vector<int> ids(2 * m + 1, 0), sorted;
    for (int k = 1; k <= c; ++k) ids[k] = carried[k];
    candidates.CopyTo(sorted);
    for (int k = 1; k <= m; ++k) ids[m + k] = sorted[k];
    BacktrackPairer pairer(ctx_);
    std::vector<PlayerPair> found;
    const bool paired = pairer.PairFirst(2 * m, c, ids, found, round) == c;
    NoteSearchLimit(pairer);
    // More groups would add nobody the search can take.
    if (!paired && m == kMaxCandidates) return false;
    if (!paired) continue;
    Log("\n The ODD player(s) have been paired\n");
    for (int k = 1; k <= c; ++k) {
      const int opponent = found[k].second;
      // Each opponent leaves the white list of the group he is in and joins g's queue.
      QueueOpponent(opponent, Row(opponent).scoreGroup, g);
    }
    return true;
  }
  return false;
}

int SwissUSCFEngine::CarryIslandsDown(int g, int round, int groups) {
  if (whiteList[g].Count() == 0) return 0;
  std::vector<int> islands;
  const int count = FindIslands(g, islands, round);
  if (count == 0) return 0;
  // -1 tells PairGroup that the groups below are too small to take the islands.
  if (CountPlayersFrom(g + 1, groups) < count) return -1;
  Log(" Found ", count, " ODD player(s):");
  for (int k = 1; k <= count; ++k) Log(" ", islands[k], ", ");
  Log("\n");
  // The islands go into the carried list of g + 1, where that group pairs them before anything
  // else.
  for (int k = 1; k <= count; ++k) CarryDown(islands[k], g, g + 1);
  return count;
}

void SwissUSCFEngine::SearchStandard(int n, const std::vector<int>& ids,
                                     std::vector<PlayerPair>& standard, int round) {
  standard.assign(1, PlayerPair{});
  if (EngineStuck()) return;
  const ColourCounts counts = CountDueColours(n, ids);
  // A positive excess means the due colours are out of balance.
  const int excess = counts.Excess();
  BacktrackPairer pairer(ctx_);
  std::vector<int> unpaired;
  int k = n / 2;
  int r = 0;
  // With balanced colours, a single search for n / 2 pairs is made.
  if (excess <= 0) {
    r = pairer.PairGroup(n, n / 2, ids, standard, unpaired, round);
  } else {
    Log("nwf=", counts.white, ", nbf=", counts.black, ", ncc=", counts.others, "\n");
    // With an excess, the search first takes the first pairs it finds. If they fall short, it aims
    // for n / 2 - excess / 2 pairs: n = 10 with an excess of 4 gives 3 pairs.
    r = pairer.PairFirst(n, n / 2, ids, standard, round);
    NoteSearchLimit(pairer);
    if (r < n / 2) {
      Log("Trying interchanges because the transposition are not enough", "\n");
      k = n / 2 - excess / 2;
      r = pairer.PairGroup(n, k, ids, standard, unpaired, round);
    }
  }
  NoteSearchLimit(pairer);
  // Only a negative result, the one given when the search stops at its limit, leads to the second
  // search on the reordered list.
  if (r >= 0) return;
  std::vector<int> reordered;
  ReorderForColours(k, n, ids, reordered);
  // A second search that also hits its limit still gives its best pairs.
  pairer.PairGroup(n, k, reordered, standard, unpaired, round);
  NoteSearchLimit(pairer);
}

bool SwissUSCFEngine::PairStandard(int g, int round, int groups, int islands,
                                   std::vector<PlayerPair>& standard) {
  std::vector<int> ids;
  const int n = GroupArray(g, ids);
  SearchStandard(n, ids, standard, round);
  Log("\n Standard pairing with ", n, " players", "\n");
  LogPairs(standard, static_cast<int>(standard.size()) - 1);
  // Everyone of the list who is on no board goes down, the odd one of an odd
  // list included: nobody may be left out of the round.
  std::vector<bool> onBoard(kPlayerRecords, false);
  for (size_t s = 1; s < standard.size(); ++s)
    onBoard[standard[s].first] = onBoard[standard[s].second] = true;
  std::vector<int> left;
  for (int i = 1; i <= n; ++i)
    if (!onBoard[ids[i]]) left.push_back(ids[i]);
  const int m = static_cast<int>(left.size());
  if (m == 0) return true;
  Log(" There are odd players after the standard pairing: ", m, "\n");
  for (int id : left) Log("  ", id, "\n");
  // The players left over, together with the islands carried down earlier, must find room from g +
  // 1 on.
  if (g >= groups || CountPlayersFrom(g + 1, groups) < islands + m) return false;
  for (int id : left) CarryDown(id, g, g + 1);
  return true;
}

// ---- Floaters ----

int SwissUSCFEngine::CountPairsWithout(int player, int g, int round) {
  std::vector<int> all, ids(1, 0);
  const int count = GroupArray(g, all);
  for (int k = 1; k <= count; ++k)
    if (all[k] != player) ids.push_back(all[k]);
  // The count of players left in g once `player` is taken out.
  const int n = static_cast<int>(ids.size()) - 1;
  const int excess = CountDueColours(n, ids).Excess();
  // With a colour excess, the pair count is estimated and no search is made.
  if (excess > 0) return n / 2 - excess / 2;
  // Above kCountPairsLimit players, a full pairing is assumed.
  if (n > kCountPairsLimit) return n / 2;
  BacktrackPairer pairer(ctx_);
  std::vector<PlayerPair> pairs;
  std::vector<int> unpaired;
  // The search result is taken as a count even when it is negative.
  const int r = std::abs(pairer.PairGroup(n, n / 2, ids, pairs, unpaired, round));
  NoteSearchLimit(pairer);
  return r;
}

std::vector<int> SwissUSCFEngine::DownfloaterOrder(const std::vector<int>& ids, int n) const {
  // Unrated players are the last to float down: the rated ones above the first
  // of them are tried first, from him upwards.
  int firstUnrated = 0;
  // A sortKey of 0 marks an unrated player. With n = 5 and the first unrated at place 4, the order
  // is ids[3], ids[2], ids[1], ids[5], ids[4].
  for (int k = 1; k <= n && !firstUnrated; ++k)
    if (Row(ids[k]).sortKey == 0) firstUnrated = k;
  std::vector<int> order;
  if (firstUnrated) {
    for (int k = firstUnrated - 1; k >= 1; --k) order.push_back(ids[k]);
    for (int k = n; k >= firstUnrated; --k) order.push_back(ids[k]);
  } else {
    for (int k = n; k >= 1; --k) order.push_back(ids[k]);
  }
  return order;
}

void SwissUSCFEngine::ChooseDownfloater(int g, int round) {
  int h = g + 1;
  while (h <= kMaxGroups && whiteList[h].Count() == 0) ++h;
  std::vector<int> below;
  int belowCount = 0;
  if (h <= kMaxGroups)
    belowCount = GroupArray(h, below);
  else
    h = std::min(g + 1, kMaxGroups);
  std::vector<int> ids;
  const int n = GroupArray(g, ids);
  if (n == 0) return;
  // With an odd n, taking one player out leaves n - 1 players, so n / 2 pairs means the rest of
  // the group pairs fully.
  const int choice = PickFloater(
      DownfloaterOrder(ids, n), g, round, n / 2,
      [&](int player) { return CanPairWithAll(ctx_, player, below, belowCount, round) != 0; },
      ids[n]);
  CarryDown(choice, g, h);
}

int SwissUSCFEngine::PickFloater(const std::vector<int>& candidates, int g, int round, int full,
                                 const std::function<bool(int)>& canMeet, int fallback) {
  // The first candidate who leaves `full` pairs and can meet the target is returned at once.
  // Otherwise the candidate who leaves the most pairs wins, and on a tie one who can meet the
  // target is preferred. If no candidate leaves any pair, the fallback is used.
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
                                        std::vector<int>& out) const {
  const int half = n / 2;
  k = std::clamp(k, 0, half);
  const ColourCounts counts = CountDueColours(n, in);
  // On a tie between the two colours, white counts as the majority.
  const DueColour majority = counts.white >= counts.black ? DueColour::White : DueColour::Black;
  auto goesBottom = [&](int id) {
    const PairingRow& p = Row(id);
    return !p.colourFlexible && p.dueColour == majority;
  };
  out.assign(n + 1, 0);
  // Each of the first k players keeps his place in the column he belongs to. With half = 4, a
  // bottom player at place 2 goes to out[6].
  for (int i = 1; i <= k; ++i) out[goesBottom(in[i]) ? half + i : i] = in[i];
  auto nextFree = [&](int from, int to) {
    for (int p = from; p <= to; ++p)
      if (out[p] == 0) return p;
    return 0;
  };
  for (int i = k + 1; i <= n; ++i) {
    const bool bottom = goesBottom(in[i]);
    int p = bottom ? nextFree(half + 1, 2 * half) : nextFree(1, half);
    // If the player's own column is full, he takes a place in the other column.
    if (p == 0) p = bottom ? nextFree(1, half) : nextFree(half + 1, 2 * half);
    if (p == 0) p = nextFree(2 * half + 1, n);  // the odd one out
    out[p] = in[i];
  }
  // In each pair of places p and half + p, the higher sortKey goes to the top half.
  for (int p = 1; p <= half; ++p)
    if (Row(out[p]).sortKey < Row(out[half + p]).sortKey) std::swap(out[p], out[half + p]);
}

// ---- The report ----

void SwissUSCFEngine::WriteGroupReport(int groups, int phase) {
  std::ostringstream out;
  out << "Score groups of the round " << tournament_.currentRound << "\n";
  std::vector<int> ids;
  for (int g = 1; g <= groups && g <= kMaxGroups; ++g) {
    out << "\n"
        << std::string(42, '-') << "\n"
        << " Group " << g << ", score = " << ScoreText(groupScore[g]) << "\n"
        << std::string(42, '-') << "\n";
    // Only the white lists are listed in the report.
    const int n = whiteList[g].Count();
    if (n == 0) continue;
    out << StrFormat("   ID  dueC  %4s  cd  \n", "Rat") << "  " << std::string(41, '-') << "\n";
    whiteList[g].CopyTo(ids);
    for (int k = 1; k <= n; ++k) {
      const PairingRow& p = Row(ids[k]);
      const char* c = p.colourFlexible ? " " : "F";
      const char* layout = p.dueColour == DueColour::White   ? " %4d   W    %4d  %s \n"
                           : p.dueColour == DueColour::Black ? " %4d     B  %4d  %s \n"
                                                             : " %4d    N   %4d  %s \n";
      out << StrFormat(layout, ids[k], p.sortKey, c);
    }
  }
  logs_.GroupReport(phase, out.str());
}

// ---- The colour equalisation ----

int SwissUSCFEngine::ColourClass(int a, int b) const {
  // The class is 1 or -1 when the due colours lean to one side, 10 when one player is due white
  // and the other due black, and 0 when neither has a due colour.
  const int ea = DueSign(ctx_, a), eb = DueSign(ctx_, b);
  const int sum = ea + eb;
  if (sum > 0) return 1;
  if (sum < 0) return -1;
  return (ea != 0 || eb != 0) ? 10 : 0;
}

int SwissUSCFEngine::TranspositionCost(const PairingContext& ctx, int round, int a, int b, int p,
                                       int q) {
  // A transposition makes a play q and p play b. If either player is unrated, the cost is 0;
  // otherwise it is the smaller of the gaps between a and p and between b and q.
  if (!CanPair(ctx, p, b, round) || !CanPair(ctx, a, q, round)) return kForbidden;
  if (Rating(ctx, a) == 0 || Rating(ctx, b) == 0 || Rating(ctx, p) == 0 || Rating(ctx, q) == 0)
    return 0;
  return std::min(RatingGap(Rating(ctx, a), Rating(ctx, p)),
                  RatingGap(Rating(ctx, b), Rating(ctx, q)));
}

int SwissUSCFEngine::InterchangeCost(const PairingContext& ctx, int round, int a, int b, int p,
                                     int q, int kind) {
  // Both kinds make a play p and b play q. Kind 1 measures the gap between a and q, kind 0 the gap
  // between b and p.
  if (!CanPair(ctx, p, a, round) || !CanPair(ctx, b, q, round)) return kForbidden;
  const int x = kind == 1 ? Rating(ctx, a) : Rating(ctx, b);
  const int y = kind == 1 ? Rating(ctx, q) : Rating(ctx, p);
  if (x == 0 || y == 0) return 0;
  return RatingGap(x, y);
}

int SwissUSCFEngine::ApplySwap(std::vector<PlayerPair>& boards, int i, int j, int kind) {
  const auto [a, b] = boards[i];
  const auto [p, q] = boards[j];
  auto score = [this](int id) { return Row(id).score; };
  if (kind == 1) {
    // An interchange is applied only when b and p, or a and q, share a score; otherwise the boards
    // stay as they are and 0 is returned.
    if (score(b) != score(p) && score(a) != score(q)) return 0;
    boards[i] = {a, p};
    boards[j] = {b, q};
    colourLog_ << "Done Interchange between pairs " << i << ", " << j << "\n";
    return 1;
  }
  if (score(b) != score(q) && score(a) != score(q)) return 0;
  boards[i] = {a, q};
  boards[j] = {p, b};
  colourLog_ << "Done Transposition between pairs " << i << ", " << j << "\n";
  return 1;
}

SwissUSCFEngine::Swap SwissUSCFEngine::ChooseSwap(int a, int b, int p, int q) const {
  auto cd = [this](int id) { return Row(id).colourDifference; };
  Swap s;
  // r80 holds when the colour differences on each board sum to zero. r200 holds when the two
  // differences on either board share a sign.
  s.r80 = (cd(a) + cd(b) == 0 && cd(p) + cd(q) == 0) ? 1 : 0;
  s.r200 = (cd(a) * cd(b) > 0 || cd(p) * cd(q) > 0) ? 1 : 0;
  const int round = tournament_.currentRound;
  s.dt = TranspositionCost(ctx_, round, a, b, p, q);
  s.di1 = InterchangeCost(ctx_, round, a, b, p, q, 1);
  s.di0 = InterchangeCost(ctx_, round, a, b, p, q, 0);
  const bool transposition = (s.r80 && s.dt <= 80) || (s.r200 && s.dt <= 200);
  // The interchange whose rating gap fits; both kinds are applied alike.
  int interchangeCost = -1;
  if ((s.r200 && s.di1 <= 200) || (s.r80 && s.di1 <= 80))
    interchangeCost = s.di1;
  else if ((s.r200 && s.di0 <= 200) || (s.r80 && s.di0 <= 80 && s.di0 < s.di1))
    interchangeCost = s.di0;
  const bool interchange = interchangeCost >= 0;
  auto choose = [&s](int kind, int tag) {
    s.kind = kind;
    s.tag = tag;
    return s;
  };
  // The tag records which branch chose the swap. For example, r200 with dt = 150 and di1 = 120
  // makes both swaps possible, and since 150 > 120, the interchange is chosen with tag 4.
  if (transposition && s.dt <= 80) return choose(0, 1);
  if (transposition && !interchange && s.r200) return choose(0, 2);
  if (transposition && interchange && s.r200) {
    if (s.dt < interchangeCost) return choose(0, 3);
    if (s.dt > interchangeCost) return choose(1, 4);
    // Equal costs leave the Swap as it was built, and EqualizeColors skips a Swap whose kind is
    // negative.
    return s;
  }
  if (!transposition && interchange) return choose(1, 6);
  return s;
}

void SwissUSCFEngine::EqualizeColors(std::vector<PlayerPair>& boards) {
  colourLog_.str("");
  const int count = static_cast<int>(boards.size()) - 1;
  for (int i = 1; i <= count - 1; ++i) {
    const auto [a, b] = boards[i];
    // A board with no second player is skipped, as is one whose colours already balance.
    if (b == 0) continue;
    const int classI = ColourClass(a, b);
    if (classI == 10) continue;
    for (int j = i + 1; j <= count; ++j) {
      const auto [p, q] = boards[j];
      if (q == 0) continue;
      const int classJ = ColourClass(p, q);
      if (classJ == 10 || classJ == classI) continue;
      const Swap s = ChooseSwap(a, b, p, q);
      if (s.kind < 0) continue;
      if (ApplySwap(boards, i, j, s.kind))
        colourLog_ << "[" << s.tag << "] R80 = " << s.r80 << ", R200 = " << s.r200
                   << ": D_trans = " << s.dt << ", D_inter_1 = " << s.di1
                   << ", D_inter_0 = " << s.di0 << "\n\n";
      // After the first board j that passes the class checks, the loop moves on to the next i,
      // whether or not the swap was applied.
      break;
    }
  }
  logs_.ColourLog(colourLog_.str());
}

}  // namespace norv
