/*
 * Pairs one score group at a time in Dubov style. Each group g keeps a White list and a Black list
 * by due colour, a queue of floaters and a queue of their opponents, and PairGroup runs its steps
 * in a fixed order. First, queued floaters get opponents from the groups below, islands move to
 * the floater queue with opponents found below, an odd group takes an upfloater from below, and
 * unequal lists are evened by moving players across. The lists are then paired by a backtracking
 * search, and whoever stays unpaired floats to the next group with players. Most id vectors are
 * 1-based, with index 0 left blank or holding a count, and the floaterOpponentTaken marks on the
 * rows keep one opponent from serving two floaters until they are cleared.
 */
#include "pairing/engines/swissdubovengine.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/backtrackpairer.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/engines/scoregroupreport.h"

namespace norv {

namespace {

// A player that CanPair accepts with anyone: it evens out a list so that the
// pairs of the others can be counted.
constexpr int kPlaceholder = -1;
// Above this many players the pairs are counted against half the list, not
// against what the due colours allow.
constexpr int kCountedByColour = 30;

// The pairs n players can still make once one of them leaves.
int PairsAfterOneLeaves(int n) { return n <= 2 ? 0 : n / 2; }
// The same once two leave.
int PairsAfterTwoLeave(int n) { return std::max(n - 1, 0) / 2; }

// Whether p comes before q for the BYE: the lower rating, the higher ARO, the
// name that sorts later.
bool ComesFirstForBye(const PairingRow& p, const std::string& pName, const PairingRow& q,
                      const std::string& qName) {
  // A lower sortKey (the rating) wins first, e.g. 1800 before 1950; ties go to the higher
  // sortValue.
  if (p.sortKey != q.sortKey) return p.sortKey < q.sortKey;
  if (p.sortValue != q.sortValue) return p.sortValue > q.sortValue;
  // strcmp above 0 means pName sorts after qName, so that name comes first.
  return std::strcmp(pName.c_str(), qName.c_str()) > 0;
}

// Whether p rather than q changes list when the lists are evened out: from the
// White list the lower ARO, then the higher rating; from the Black list the
// higher ARO, then the lower rating.
bool CrossesFirst(const PairingRow& p, const PairingRow& q, bool fromWhite) {
  if (p.sortValue != q.sortValue)
    return fromWhite ? p.sortValue < q.sortValue : p.sortValue > q.sortValue;
  return fromWhite ? p.sortKey > q.sortKey : p.sortKey < q.sortKey;
}

// List 1 (White) takes every player not due Black, list 0 only those due Black.
int ListFor(const PairingRow& p) { return p.dueColour != DueColour::Black ? 1 : 0; }

}  // namespace

// ---- The BYE ----

int SwissDubovEngine::ByeCandidate(int g) const {
  // The counts are taken before the copies, because CopyTo fills ids from index 1 and only the
  // first Count entries are read.
  const int white = whiteList[g].Count(), black = blackList[g].Count();
  // Not a player whose BYE an earlier try of this pairing could not pair.
  auto mayHaveIt = [this](int id) {
    return Row(id).byeState != ByeState::HadFullPoint && !ByeTried(id);
  };
  std::vector<int> ids;
  whiteList[g].CopyTo(ids);
  int candidate = 0;
  // In the White list the full order of ComesFirstForBye decides among the players allowed.
  for (int k = 1; k <= white; ++k)
    if (mayHaveIt(ids[k]) &&
        (candidate == 0 || ComesFirstForBye(Row(ids[k]), Player(ids[k]).name, Row(candidate),
                                            Player(candidate).name)))
      candidate = ids[k];
  // From the Black list a lower rating wins, an equal one only when the White
  // list is the shorter.
  blackList[g].CopyTo(ids);
  // A Black-list player is compared on rating alone, so ARO and name never decide here.
  for (int k = 1; k <= black; ++k) {
    if (!mayHaveIt(ids[k])) continue;
    const int key = Row(ids[k]).sortKey;
    if (candidate == 0 || key < Row(candidate).sortKey ||
        (key == Row(candidate).sortKey && white < black))
      candidate = ids[k];
  }
  // 0 when nobody in either list of the group may have the BYE.
  return candidate;
}

bool SwissDubovEngine::AssignBye(int groups, int n) {
  (void)n;
  // Searches from the last group, capped at kMaxGroups, towards group 1; the first group holding a
  // candidate gives the BYE.
  for (int g = std::min(groups, kMaxGroups); g >= 1; --g) {
    const int id = ByeCandidate(g);
    if (id == 0) continue;
    const PairingRow& p = Row(id);
    const bool white = p.listColour == 1;
    // The player is removed from the list his listColour names, which can differ from his due
    // colour after a move between lists.
    TakeFromList((white ? whiteList : blackList)[g], id);
    GiveBye(id);
    Log(" BYE awarded to player: ", id, " ", Player(id).name, ", group ", g, "\n",
        white ? " duecolor = WHITE, Rating = " : " duecolor = BLACK, Rating = ", p.sortKey,
        ", ARO = ", ScoreText(p.sortValue), "\n");
    return true;
  }
  Notify(PairingNotice::ByeNotAssigned);
  return false;
}

// ---- The group step ----

void SwissDubovEngine::LogGroupBanner(int g) {
  Log("\n================================\n", " Pairing group ", g, "\n",
      "================================\n");
}

bool SwissDubovEngine::PairGroup(int g, int round, int groups, std::vector<PlayerPair>& pairs) {
  // Index 0 stays a blank pair, so the boards start at pairs[1].
  pairs.assign(1, PlayerPair{});
  LogGroupBanner(g);
  // The steps short-circuit, so a failing step leaves the later ones unrun, and each step sees the
  // lists as the previous one left them.
  if (!PairFloaters(g, round, groups) || !PairIslands(g, round, groups) ||
      !EvenOutGroup(g, round, groups, "\n"))
    return false;
  std::vector<PlayerPair> standard;
  if (!PairStandardCase(g, round, groups, standard)) return false;
  GroupOutput(g, standard, pairs);
  return true;
}

bool SwissDubovEngine::PairFloaters(int g, int round, int groups) {
  const int n = floaterQueue[g].Count();
  if (n == 0) return true;
  Log("[Ch 8] FLOATERS: ", n, "\n");
  // queued gets a 0 at index 0 so that the drained ids sit at 1..n, as InterleaveColours and
  // Requeue expect.
  std::vector<int> queued(1, 0), floaters, opponents;
  while (floaterQueue[g].Count() > 0) queued.push_back(floaterQueue[g].PopFront());
  InterleaveColours(queued, floaters, n);
  // Two floaters are searched as a pair only when the group has more than one player.
  if (!FindOpponentsFor(floaters, n, opponents, g, round, groups, GroupSize(g) > 1)) {
    // On failure the floaters go back in the order they were queued, and their opponents stay
    // where they were.
    Requeue(g, queued, n);
    return false;
  }
  // On success the interleaved order is queued, so floaters[k] lines up with the opponent found
  // for it when GroupOutput matches the two queues by position.
  Requeue(g, floaters, n);
  QueueOpponents(opponents, g);
  return true;
}

void SwissDubovEngine::Requeue(int g, const std::vector<int>& floaters, int n) {
  for (int k = 1; k <= n; ++k) floaterQueue[g].Append(floaters[k]);
}

bool SwissDubovEngine::PairIslands(int g, int round, int groups) {
  // With fewer than two players left there is nothing to cut off.
  if (whiteList[g].Count() + blackList[g].Count() < 2) return true;
  std::vector<int> found;
  const int n = FindIslands(g, found, round);
  // Islands with too few players below stay in the lists.
  if (n == 0 || CountPlayersFrom(g + 1, groups) < n) return true;
  Log("[Ch 7.1] found ", n, " ISLAND(s): ");
  for (int k = 1; k <= n; ++k) Log(" ", found[k], ", ");
  Log("\n");
  std::vector<int> islands = found, opponents;
  bool paired = false;
  // A single island gets the opponent that leaves the lower group the most pairs; two or more are
  // interleaved by colour and matched through FindOpponentsFor.
  if (n == 1) {
    paired = FindOpponentForOne(found[1], opponents, g + 1, round, groups);
  } else {
    InterleaveColours(found, islands, n);
    paired = FindOpponentsFor(islands, n, opponents, g + 1, round, groups, true);
  }
  if (!paired) return false;
  // The islands stay in group g, now as its floaters, and their opponents join g's opponent queue,
  // in the same positions.
  for (int k = 1; k <= n; ++k) MoveToFloaters(islands[k], g, g);
  QueueOpponents(opponents, g);
  return true;
}

bool SwissDubovEngine::FindOpponentsFor(const std::vector<int>& ids, int n,
                                        std::vector<int>& opponents, int from, int round,
                                        int groups, bool asPair) {
  // For two players, an opponent pair chosen jointly is tried first; when that fails, each one is
  // given an opponent in turn.
  if (n == 2 && asPair && FindOpponentsForTwo(ids[1], ids[2], opponents, from, round, groups))
    return true;
  if (FindOpponents(ids, n, opponents, from, round, groups)) return true;
  // FindOpponentIn marked each opponent it took; a failed search clears those marks so that later
  // searches may use the players again.
  for (int k = 1; k <= opponents[0]; ++k) Row(opponents[k]).floaterOpponentTaken = 0;
  return false;
}

void SwissDubovEngine::QueueOpponents(const std::vector<int>& opponents, int g) {
  for (int k = 1; k <= opponents[0]; ++k) {
    const int id = opponents[k];
    // The mark is cleared once the opponent leaves his group for g's opponent queue.
    Row(id).floaterOpponentTaken = 0;
    MoveToOpponents(id, Row(id).scoreGroup, g);
  }
}

bool SwissDubovEngine::EvenOutGroup(int g, int round, int groups, const char* colourLogLead) {
  const int oddWhite = whiteList[g].Count(), oddBlack = blackList[g].Count();
  // An odd group is evened only when some group below still has players; otherwise it stays odd.
  if ((oddWhite + oddBlack) % 2 == 1 && CountPlayersFrom(g + 1, groups) > 0) {
    Log("[Ch 7.2] Group odd! ", oddWhite, " White e ", oddBlack, " Black\n");
    if (!ResolveOddGroup(g, round, groups)) return false;
  }
  // The counts are read again because an upfloater may have joined one of the lists.
  const int white = whiteList[g].Count(), black = blackList[g].Count();
  if (white != black) {
    Log(colourLogLead, "[Ch 7.3 7.4] Colors not equal ", white, " White e ", black, " Black\n");
    BalanceColours(g, white, black);
  }
  return true;
}

bool SwissDubovEngine::PairLists(int g, int round, const char* heading,
                                 std::vector<PlayerPair>& pairs, std::vector<int>& unpaired) {
  const int white = whiteList[g].Count(), black = blackList[g].Count();
  std::vector<int> ids;
  const int n = GroupArray(g, ids);
  Log(heading, white, " White e ", black, " Black\n");
  // Succeeds only when the pairs found equal the White count, i.e. every White-list player is
  // paired once the lists are balanced.
  return SearchPairs(n, MaxPairs(n, ids), ids, pairs, unpaired, round) == white;
}

bool SwissDubovEngine::PairStandardCase(int g, int round, int groups,
                                        std::vector<PlayerPair>& standard) {
  standard.assign(1, PlayerPair{});
  // An empty group pairs trivially.
  if (whiteList[g].Count() + blackList[g].Count() == 0) return true;
  std::vector<int> unpaired;
  if (PairLists(g, round, "\n[Standard case] ", standard, unpaired)) {
    LogPairs(standard, static_cast<int>(standard.size()) - 1);
    return true;
  }
  // unpaired[0] holds how many players the search left over.
  const int m = unpaired[0];
  Log("\n[Ch 6.4] remained ", m, " floaters: ");
  for (int k = 1; k <= m; ++k) Log(" ", unpaired[k], ", ");
  Log("\n");
  // Fails when the search left nobody over yet did not pair the group, when g is the last group,
  // or when the groups below have fewer players than those left over.
  if (m == 0 || g >= groups || CountPlayersFrom(g + 1, groups) < m) return false;
  const int h = FirstGroupWithPlayers(g + 1, groups);
  // The leftover players become floaters of the first group below that has players, not
  // necessarily g+1.
  for (int k = 1; k <= m; ++k) MoveToFloaters(unpaired[k], g, h);
  return true;
}

int SwissDubovEngine::SearchPairs(int n, int target, const std::vector<int>& ids,
                                  std::vector<PlayerPair>& pairs, std::vector<int>& unpaired,
                                  int round) {
  // Once the engine is stuck no search runs: both outputs are reset and 0 pairs are reported,
  // which counting callers read as no complete pairing.
  if (EngineStuck()) {
    pairs.assign(1, PlayerPair{});
    unpaired.assign(1, 0);
    return 0;
  }
  BacktrackPairer pairer(ctx_);
  const int found = pairer.PairGroup(n, target, ids, pairs, unpaired, round);
  // Every search passes its pairer to NoteSearchLimit, including searches made only to count
  // pairs.
  NoteSearchLimit(pairer);
  return found;
}

void SwissDubovEngine::GroupOutput(int g, const std::vector<PlayerPair>& more,
                                   std::vector<PlayerPair>& pairs) const {
  std::vector<int> floaters, opponents;
  floaterQueue[g].CopyTo(floaters);
  opponentQueue[g].CopyTo(opponents);
  // Floaters and opponents pair position by position, up to the shorter queue.
  const int queued = std::min(floaterQueue[g].Count(), opponentQueue[g].Count());
  for (int k = 1; k <= queued; ++k) pairs.push_back({floaters[k], opponents[k]});
  // The searched pairs follow, skipping their blank index 0.
  pairs.insert(pairs.end(), more.begin() + 1, more.end());
}

// ---- Opponents for floaters and islands ----

std::vector<int> SwissDubovEngine::ListsInOrder(int g, bool blackFirst) const {
  std::vector<int> ids(1, 0), part;
  // The Black list comes first when blackFirst is set, otherwise the White list.
  for (const SortedPlayerList* list :
       {blackFirst ? &blackList[g] : &whiteList[g], blackFirst ? &whiteList[g] : &blackList[g]}) {
    list->CopyTo(part);
    // Only the first Count ids after index 0 are taken from each copy.
    ids.insert(ids.end(), part.begin() + 1, part.begin() + 1 + list->Count());
  }
  return ids;
}

std::vector<int> SwissDubovEngine::Candidates(int h, int type) const {
  std::vector<int> ids = ListsInOrder(h, type == 2);
  // Type 2 starts with the Black list; ExchangeSortFloat then orders the joined ids by that type.
  ExchangeSortFloat(ctx_, type, static_cast<int>(ids.size()) - 1, ids);
  return ids;
}

std::vector<int> SwissDubovEngine::OpponentsIn(int h, int player, int round) const {
  // A player due White is offered the Black list first (type 2); anyone else is offered the White
  // list first.
  const int type = Row(player).dueColour == DueColour::White ? 2 : 1;
  const std::vector<int> candidates = Candidates(h, type);
  std::vector<int> allowed;
  for (size_t k = 1; k < candidates.size(); ++k)
    if (CanPair(ctx_, candidates[k], player, round)) allowed.push_back(candidates[k]);
  return allowed;
}

int SwissDubovEngine::FindOpponentIn(int player, int from, int round, int to) {
  // Here only a player due Black gets type 1; every other due colour gets type 2.
  const int type = Row(player).dueColour == DueColour::Black ? 1 : 2;
  // Groups are tried from `from` downwards, the first one giving an allowed, unmarked player;
  // `from` is raised to 1 and `to` capped at kMaxGroups.
  for (int h = std::max(from, 1); h <= std::min(to, kMaxGroups); ++h) {
    const std::vector<int> candidates = Candidates(h, type);
    for (size_t k = 1; k < candidates.size(); ++k) {
      PairingRow& c = Row(candidates[k]);
      if (c.floaterOpponentTaken || !CanPair(ctx_, candidates[k], player, round)) continue;
      // The mark keeps the next floater of the same search from taking this player.
      c.floaterOpponentTaken = 1;
      return candidates[k];
    }
  }
  return -1;
}

bool SwissDubovEngine::FindOpponents(const std::vector<int>& ids, int count,
                                     std::vector<int>& opponents, int from, int round, int to) {
  // opponents[0] counts the opponents found, so that a caller can clear their marks after a
  // partial failure.
  opponents.assign(1, 0);
  for (int k = 1; k <= count; ++k) {
    const int opponent = FindOpponentIn(ids[k], from, round, to);
    // Returns at once, leaving the opponents found so far marked and counted.
    if (opponent < 0) return false;
    opponents.push_back(opponent);
    ++opponents[0];
  }
  return true;
}

bool SwissDubovEngine::FindOpponentForOne(int player, std::vector<int>& opponents, int from,
                                          int round, int groups) {
  opponents.assign(1, 0);
  for (int h = std::max(from, 1); h <= std::min(groups, kMaxGroups); ++h) {
    // Target pairs for group h once the opponent leaves: with 5 players it is 2.
    const int target = PairsAfterOneLeaves(whiteList[h].Count() + blackList[h].Count());
    int best = 0, bestPairs = 0;
    for (int c : OpponentsIn(h, player, round)) {
      // A negative d means CountPairs reached its target; with a target of 0 no count runs and d
      // is 0.
      const int d = target > 0 ? CountPairsWith(c, h, false, round) : 0;
      const bool complete = d == target || d < 0;
      // Example with target 2: a candidate with d=1 becomes best, and a later one with d=-2 is
      // complete and ends the search.
      if (!complete && d <= bestPairs) continue;
      Log("    ... ", c, " better opponent: (D=", d, ")\n");
      best = c;
      bestPairs = std::abs(d);
      if (complete) break;
    }
    // A group with no allowed opponent passes the search to the next group.
    if (best == 0) continue;
    opponents = {1, best};
    return true;
  }
  return false;
}

int SwissDubovEngine::FirstGroupWithPlayers(int from, int groups) const {
  for (int h = std::max(from, 1); h <= std::min(groups, kMaxGroups); ++h)
    if (GroupSize(h) > 0) return h;
  return 0;
}

bool SwissDubovEngine::FindOpponentsForTwo(int a, int b, std::vector<int>& opponents, int from,
                                           int round, int groups) {
  opponents.assign(1, 0);
  // Only the first group below with players is searched for the pair of opponents.
  const int h = FirstGroupWithPlayers(from, groups);
  const int n = h > 0 ? whiteList[h].Count() + blackList[h].Count() : 0;
  if (n <= 1) return false;
  const PlayerPair found =
      OpponentPairIn(h, n, OpponentsIn(h, a, round), OpponentsIn(h, b, round), round);
  if (found.first == 0) return false;
  opponents = {2, found.first, found.second};
  return true;
}

PlayerPair SwissDubovEngine::OpponentPairIn(int h, int n, const std::vector<int>& forA,
                                            const std::vector<int>& forB, int round) {
  // Example: with n=5, removing two opponents leaves three plus the placeholder, so the target is
  // 2.
  const int target = PairsAfterTwoLeave(n);
  // The first pair that leaves the others a pair at least, whichever opponent of
  // a it holds, serves when no pair leaves them complete.
  PlayerPair fallback;
  for (int ca : forA) {
    for (int cb : forB) {
      // The two players need different opponents.
      if (cb == ca) continue;
      const int d = CountPairsWithoutTwo(ca, cb, h, round);
      const bool complete = d == target || d < 0;
      // An incomplete pair is kept only as the first one leaving at least one pair; later
      // incomplete pairs are skipped.
      if (!complete && (d <= 0 || fallback.first != 0)) continue;
      Log("    ... better opponents ", ca, ", ", cb, ": (D=", d, ")\n");
      // The first complete pair in the order of forA, then forB, is returned.
      if (complete) return {ca, cb};
      fallback = {ca, cb};
    }
  }
  return fallback;
}

void SwissDubovEngine::InterleaveColours(const std::vector<int>& in, std::vector<int>& out,
                                         int n) const {
  SortedPlayerList white, other;
  for (int k = 1; k <= n; ++k) {
    // Players due White go to one list and all others, Black or not, to the other.
    const bool dueWhite = Row(in[k]).dueColour == DueColour::White;
    (dueWhite ? white : other).Insert(ctx_, in[k], dueWhite ? 1 : 0);
  }
  std::vector<int> whites, others;
  white.CopyTo(whites);
  other.CopyTo(others);
  out.assign(1, 0);
  // The lists alternate, starting with White: w1 w2 w3 and o1 give w1 o1 w2 w3.
  for (int i = 1; i <= std::max(white.Count(), other.Count()); ++i) {
    if (i <= white.Count()) out.push_back(whites[i]);
    if (i <= other.Count()) out.push_back(others[i]);
  }
}

// ---- The odd group ----

bool SwissDubovEngine::ResolveOddGroup(int g, int round, int groups) {
  const int white = whiteList[g].Count(), black = blackList[g].Count();
  const int n = white + black;
  // 1: a player due White is wanted, 2: one due Black.
  const int type = white < black ? 1 : (white > black ? 2 : 0);
  // The group's own players, Black list first when a Black-due player is wanted.
  const std::vector<int> players = ListsInOrder(g, type == 2);
  for (int h = g + 1; h <= std::min(groups, kMaxGroups); ++h) {
    const int c = UpfloaterFrom(h, g, players, n, type, round);
    if (c == 0) continue;
    // In a Danubian tournament the upfloater is paired at once with a player of g instead of
    // joining its lists.
    if (tournament_.isDanubian) return PairUpfloaterDanubian(c, h, n, players, type, g, round);
    const PairingRow& p = Row(c);
    // The upfloater leaves his list in h for the list of g his due colour selects.
    MoveBetweenLists(c, h, p.listColour, g, ListFor(p));
    return true;
  }
  return false;
}

int SwissDubovEngine::UpfloaterFrom(int h, int g, const std::vector<int>& players, int n, int type,
                                    int round) {
  // Pairs group g can make with the upfloater added: n is odd, so 5 players give 3.
  const int kUp = (n + 1) / 2;
  const int kDown = PairsAfterOneLeaves(whiteList[h].Count() + blackList[h].Count());
  const std::vector<int> candidates = Candidates(h, type);
  int best = 0, bestUp = 0, bestDown = 0;
  for (size_t k = 1; k < candidates.size(); ++k) {
    const int c = candidates[k];
    // Only a candidate CanPairWithAll accepts with every player of g counts.
    if (CanPairWithAll(ctx_, c, players, n, round) != 1) continue;
    // With kUp of 1 no count runs, and -1 marks g as complete.
    const int u = kUp > 1 ? CountPairsWith(c, g, true, round) : -kUp;
    const int d = kDown > 0 ? CountPairsWith(c, h, false, round) : 0;
    const bool both = (u == kUp || u < 0) && (d == kDown || d < 0);
    // More pairs in g win first, then more pairs left in h.
    const bool better = std::abs(u) > bestUp || (std::abs(u) == bestUp && std::abs(d) > bestDown);
    if (!both && !better) continue;
    Log("    ... better upfloater:", c, " (U=", u, ", D=", d, ")\n");
    // The first candidate leaving both groups complete is taken at once.
    if (both) return c;
    best = c;
    bestUp = std::abs(u);
    bestDown = std::abs(d);
  }
  // Otherwise the best incomplete candidate, or 0 when nobody in h was accepted.
  return best;
}

bool SwissDubovEngine::PairUpfloaterDanubian(int u, int h, int n, const std::vector<int>& players,
                                             int type, int g, int round) {
  std::vector<int> order = players;
  ExchangeSort(ctx_, type, n, order);
  // order[1] is only the fallback choice; the scan below starts at the end of the order and never
  // tests it.
  int choice = order[1], bestPairs = 0;
  bool choiceMeets = false;
  for (int k = n; k >= 2; --k) {
    const int c = order[k];
    Log(" Testing pair ", c, " - ", u);
    // A player who may not meet the upfloater is never his partner.
    if (!CanPair(ctx_, c, u, round)) {
      Log(": NOT compatible!\n");
      continue;
    }
    const int d = CountPairsWith(c, g, false, round);
    Log(": remained pairs: ", std::abs(d), " (max ", n / 2, ")\n");
    // The first compatible player becomes the choice; later ones replace it only with more
    // remaining pairs or a complete count.
    if (d < 0 || d > bestPairs || (d == bestPairs && !choiceMeets)) {
      choice = c;
      bestPairs = std::max(d, 0);
      choiceMeets = true;
    }
    // A complete count ends the scan.
    if (d < 0) break;
  }
  // When nobody in the scan was compatible, order[1] is taken only if he may meet the upfloater.
  if (!choiceMeets && !CanPair(ctx_, choice, u, round)) return false;
  // The choice becomes a floater of g and the upfloater its opponent, so GroupOutput pairs them by
  // queue position.
  MoveToFloaters(choice, g, g);
  MoveToOpponents(u, h, g);
  return true;
}

// ---- The lists of a group ----

void SwissDubovEngine::BalanceColours(int g, int white, int black) {
  const bool fromWhite = white > black;
  // Half the difference is moved: 5 White and 1 Black give 2 moves, leaving 3 and 3.
  for (int moves = std::abs(white - black) / 2; moves > 0; --moves) {
    const int player = PlayerToCross(g, fromWhite);
    if (player == 0) return;
    MoveBetweenLists(player, g, fromWhite ? 1 : 0, g, fromWhite ? 0 : 1);
  }
}

int SwissDubovEngine::PlayerToCross(int g, bool fromWhite) const {
  const SortedPlayerList& list = fromWhite ? whiteList[g] : blackList[g];
  std::vector<int> ids;
  list.CopyTo(ids);
  const int n = list.Count();
  bool anyFlexible = false;
  // When any player in the list is colourFlexible, only those players may cross.
  for (int k = 1; k <= n; ++k) anyFlexible = anyFlexible || Row(ids[k]).colourFlexible;
  int choice = 0;
  for (int k = 1; k <= n; ++k) {
    const PairingRow& p = Row(ids[k]);
    if (anyFlexible && !p.colourFlexible) continue;
    if (choice == 0 || CrossesFirst(p, Row(choice), fromWhite)) choice = ids[k];
  }
  return choice;
}

void SwissDubovEngine::MoveToFloaters(int player, int from, int to) {
  MoveToQueue(player, from, to, floaterQueue[to], "floater");
}

void SwissDubovEngine::MoveToOpponents(int player, int from, int to) {
  MoveToQueue(player, from, to, opponentQueue[to], "opponent");
}

void SwissDubovEngine::MoveToQueue(int player, int from, int to, PlayerQueue& queue,
                                   const char* kind) {
  PairingRow& p = Row(player);
  const bool white = p.listColour == 1;
  Log("    > moving player ", player, " from [", from, white ? " W] to " : " B] to ", kind,
      " group ", to, "\n");
  // The player is queued before he leaves his list, since the list to take him from is read from
  // his old listColour.
  queue.Append(player);
  TakeFromList((white ? whiteList : blackList)[from], player);
  p.scoreGroup = to;
  // Once queued he belongs to group `to` and his listColour is reset to his due colour.
  p.listColour = static_cast<int>(p.dueColour);
}

// ---- Counting the pairs a group can make ----

std::vector<int> SwissDubovEngine::ListedWithout(int g, int a, int b) const {
  std::vector<int> all, ids(1, 0);
  const int n = GroupArray(g, all);
  // Passing 0 for a or b removes nobody, since real ids are never 0.
  for (int k = 1; k <= n; ++k)
    if (all[k] != a && all[k] != b) ids.push_back(all[k]);
  return ids;
}

int SwissDubovEngine::CountPairsWith(int player, int g, bool add, int round) {
  // With `add` the player is counted as joining group g; without it the group is counted without
  // him, evened out by a placeholder.
  std::vector<int> ids = ListedWithout(g, add ? 0 : player, 0);
  if (add) ids.push_back(player);
  return CountPairs(ids, round, !add);
}

int SwissDubovEngine::CountPairsWithoutTwo(int a, int b, int g, int round) {
  std::vector<int> ids = ListedWithout(g, a, b);
  return CountPairs(ids, round, true);
}

int SwissDubovEngine::CountPairs(std::vector<int>& ids, int round, bool evenOut) {
  // The size includes index 0, so an even size means an odd number of players, which the
  // placeholder evens out.
  if (evenOut && ids.size() % 2 == 0) ids.push_back(kPlaceholder);
  const int n = static_cast<int>(ids.size()) - 1;
  // Above kCountedByColour players the target is half the list; otherwise it is what MaxPairs
  // allows.
  const int target = n > kCountedByColour ? n / 2 : MaxPairs(n, ids);
  // With federations kept apart a long list is often too much of one federation
  // to pair completely: its count says so without a search.
  if (n > kCountedByColour) {
    const int allowed = PairsFederationsAllow(ctx_, n, ids);
    if (allowed < target) return allowed;
  }
  std::vector<PlayerPair> pairs;
  std::vector<int> unpaired;
  const int found = SearchPairs(n, target, ids, pairs, unpaired, round);
  // A complete count comes back negated, so callers treat any negative value as complete and a
  // positive one as a partial count.
  return found == target ? -target : found;
}

// ---- The reports ----

void SwissDubovEngine::WriteGroupReport(int groups, int phase) {
  WriteDubovGroupReport(groups, phase);
  // The HTML page is written only in phase 0.
  if (phase == 0) WriteGroupReportHtml(groups);
}

void SwissDubovEngine::WriteDubovGroupReport(int groups, int phase) {
  logs_.GroupReport(phase, ScoreGroupReport::DubovText(*this, groups));
}

void SwissDubovEngine::WriteGroupReportHtml(int groups) {
  logs_.ScoreGroupPage(ScoreGroupReport::Html(*this, groups));
}

// Always true for this engine.
bool SwissDubovEngine::RetriesFailedFirstGroup() const { return true; }

void SwissDubovEngine::WriteMergedGroupReport(int groups) {
  // The merged report is written, as phase 2, only in verbose mode.
  if (Verbose()) WriteDubovGroupReport(groups, 2);
}

}  // namespace norv
