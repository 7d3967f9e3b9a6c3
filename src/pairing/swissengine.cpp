/*
 * Pairs a Swiss round for the Dubov and Norv systems and gives its building blocks to the engines
 * derived from it. PairRound builds the score groups from the available players, then pairs them
 * from the top down with PairGroupsTopDown. A group that fails is merged into the nearest
 * non-empty group above it, and when attempts run out the retry ladder rebuilds everything. The
 * finished pairs are written by StorePairs, and MarkFloaters then sets each paired player's
 * floater flag. All state lives in the per-group White and Black lists, the two queues, and the
 * players' own group and colour fields, so ClearGroups must run before each rebuild.
 */
#include "pairing/swissengine.h"

#include <algorithm>
#include <cstdlib>

#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/standingsorder.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "pairing/backtrackpairer.h"
#include "pairing/pairingorder.h"

namespace norv {

namespace {

// An id slot with no player in it; MaxPairs counts it as colour-free.
constexpr int kPlaceholder = -1;
// The result digit stored with every new pair, marking the game as not yet played.
constexpr int kOpenDigit = static_cast<int>(BoardResult::NotPlayed);

bool IsSystem(PairingSystem s) { return theTournament.system == s; }

}  // namespace

SwissEngine::SwissEngine() = default;

SwissEngine::~SwissEngine() {
  if (verboseLog.is_open()) verboseLog.close();
}

std::string SwissEngine::ScoreText(double score) { return StrFormat("%g", score); }

void SwissEngine::ShowImpossible() {
  Dialogs().Exclamation(Tr("The pairing is impossible.&Try a manual pairing"));
}

void SwissEngine::OpenVerboseLog(int round) {
  if (!theTournament.verbose) return;
  verboseLog.open(theTournament.tournamentFolder + "verbose" + std::to_string(round) + ".txt",
                  std::ios::out | std::ios::trunc | std::ios::binary);
}

std::vector<int> SwissEngine::AvailableInStandingsOrder(int numplayers) {
  std::vector<int> ids;
  // Only players whose status is Available are taken; ids above kMaxPlayerId are never read.
  for (int id = 1; id <= std::min(numplayers, kMaxPlayerId); ++id)
    if (thePlayers[id].status == Availability::Available) ids.push_back(id);
  // A stable sort, so players that CompareStandings calls equal keep ascending id order.
  std::stable_sort(ids.begin(), ids.end(), [](int a, int b) { return CompareStandings(a, b) < 0; });
  return ids;
}

bool SwissEngine::GroupByScore(const std::vector<int>& sorted, int& groups) {
  // Count first: more than 100 scores leaves every group untouched.
  int count = 0;
  for (size_t k = 0; k < sorted.size(); ++k)
    if (k == 0 || thePlayers[sorted[k]].score != thePlayers[sorted[k - 1]].score) ++count;
  // A first pass counts the groups, so a refused build leaves groups, groupScore and the players'
  // fields as they were.
  if (count > kMaxGroups) return false;
  groups = 0;
  for (size_t k = 0; k < sorted.size(); ++k) {
    PlayerRecord& p = thePlayers[sorted[k]];
    // groupScore holds doubles, but the float score is compared with it cast back to float, so a
    // stored 2.5f always matches its own group.
    if (groups == 0 || p.score != static_cast<float>(groupScore[groups])) {
      ++groups;
      groupScore[groups] = p.score;
    }
    // firstScoreGroup keeps the original group, which the first ladder stage restores after merges
    // have moved the player.
    p.firstScoreGroup = p.scoreGroup = groups;
  }
  // groupsInUse_ only grows, so ClearGroups still reaches every group that an earlier, larger
  // build filled.
  groupsInUse_ = std::max(groupsInUse_, groups);
  return true;
}

void SwissEngine::RecordHalfPointByes(int numplayers) {
  Tournament& t = theTournament;
  for (int id = 1; id <= std::min(numplayers, kMaxPlayerId); ++id) {
    if (thePlayers[id].status != Availability::HalfPointBye) continue;
    // Each half-point bye gets opponent 0, result HalfNoGame and colour 0 in the current round.
    t.SetOpponent(id, t.currentRound, 0);
    t.SetResult(id, t.currentRound, static_cast<int>(PlayerResult::HalfNoGame));
    t.SetColor(id, t.currentRound, 0);
  }
}

int SwissEngine::BuildScoreGroups(int numplayers, int& groups) {
  const std::vector<int> sorted = AvailableInStandingsOrder(numplayers);
  const int n = static_cast<int>(sorted.size());
  if (!GroupByScore(sorted, groups)) return -1;
  // USCF and Lim put every player in the White list at first; for the other systems the due colour
  // decides the list.
  const bool allWhite = IsSystem(PairingSystem::SwissUSCF) || IsSystem(PairingSystem::SwissLim);
  for (int id : sorted) {
    PlayerRecord& p = thePlayers[id];
    if (allWhite || p.dueColour == DueColour::White) {
      whiteList[p.scoreGroup].Insert(id, 1);
      p.listColour = 1;
    } else {
      blackList[p.scoreGroup].Insert(id, 0);
      p.listColour = 0;
    }
  }
  const bool dubovOrNorv =
      IsSystem(PairingSystem::SwissDubov) || IsSystem(PairingSystem::SwissNorv);
  if (dubovOrNorv && theTournament.currentRound == 2) {
    // Round 2: players without a colour in round 1 even out a Black-heavy group.
    for (int g = 1; g <= groups; ++g) {
      // d is taken once, before any move, so while it exceeds 1 every Black-list player who had no
      // colour in round 1 moves, not just enough to even the lists.
      const int d = blackList[g].Count() - whiteList[g].Count();
      std::vector<int> black;
      // The ids are copied first because Remove changes the list being walked.
      blackList[g].CopyTo(black);
      const int count = blackList[g].Count();
      for (int k = 1; k <= count; ++k) {
        PlayerRecord& p = thePlayers[black[k]];
        if (d > 1 && theTournament.Color(black[k], 1) == 0) {
          blackList[g].Remove(black[k]);
          whiteList[g].Insert(black[k], 1);
          p.dueColour = DueColour::White;
          p.listColour = 1;
        } else {
          // Every player who stays in the Black list is set due Black, whatever he was due before.
          p.dueColour = DueColour::Black;
          p.listColour = 0;
        }
      }
    }
  }
  if (n % 2 == 1 && dubovOrNorv) AssignBye(groups, n);
  RecordHalfPointByes(numplayers);
  return n;
}

void SwissEngine::AssignBye(int groups, int n) {
  // The BYE rule of systems 1 and 3 comes with their group steps.
  (void)groups;
  (void)n;
}

int SwissEngine::PairGroupDubov(int g, int round, int groups, std::vector<PlayerPair>& pairs) {
  // The Dubov group step is not built yet: the group cannot be paired.
  (void)g, (void)round, (void)groups;
  pairs.assign(1, PlayerPair{});
  return 0;
}

int SwissEngine::PairGroupStandard(int g, int round, int groups, std::vector<PlayerPair>& pairs) {
  // The Norv group step is not built yet: the group cannot be paired.
  (void)g, (void)round, (void)groups;
  pairs.assign(1, PlayerPair{});
  return 0;
}

void SwissEngine::WriteDubovGroupReport(int groups, int phase) {
  // The reports of systems 1 and 3 come with their group steps.
  (void)groups, (void)phase;
}

void SwissEngine::WriteGroupReport(int groups, int phase) { (void)groups, (void)phase; }

void SwissEngine::MovePlayer(int player, int fromGroup, int fromWhite, int toGroup, int toWhite) {
  Log("    > moving player ", player, " from [", fromGroup, fromWhite ? " W] to [" : " B] to [",
      toGroup, toWhite ? " W]\n" : " B]\n");
  if (fromWhite)
    whiteList[fromGroup].Remove(player);
  else
    blackList[fromGroup].Remove(player);
  if (toWhite)
    whiteList[toGroup].Insert(player, 1);
  else
    blackList[toGroup].Insert(player, 0);
  thePlayers[player].scoreGroup = toGroup;
  thePlayers[player].listColour = toWhite ? 1 : 0;
}

int SwissEngine::GroupSize(int g) const {
  if (g < 1 || g > kMaxGroups) return 0;
  // USCF and Lim leave the floater queue out of a group's size; the other systems count it.
  int size = whiteList[g].Count() + blackList[g].Count() + opponentQueue[g].Count();
  if (!IsSystem(PairingSystem::SwissUSCF) && !IsSystem(PairingSystem::SwissLim))
    size += floaterQueue[g].Count();
  return size;
}

int SwissEngine::CountPlayersFrom(int from, int to) const {
  int count = 0;
  // The range is clamped to 1..kMaxGroups, so an out-of-range bound just shortens the count.
  for (int g = std::max(from, 1); g <= std::min(to, kMaxGroups); ++g)
    count += whiteList[g].Count() + blackList[g].Count() + floaterQueue[g].Count() +
             opponentQueue[g].Count();
  return count;
}

int SwissEngine::MaxPairs(int n, const std::vector<int>& ids) {
  int w = 0, b = 0, o = 0;
  for (int k = 1; k <= n && k < static_cast<int>(ids.size()); ++k) {
    const int id = ids[k];
    if (id == kPlaceholder || id < 0 || id > kMaxPlayerId) {
      ++o;
      continue;
    }
    const PlayerRecord& p = thePlayers[id];
    if (p.dueColour == DueColour::White && !p.colourFlexible)
      ++w;
    else if (p.dueColour == DueColour::Black && !p.colourFlexible)
      ++b;
    else
      ++o;
  }
  // Players with a fixed due colour can only meet the other colour or a flexible player. Example:
  // n = 6 with w = 5, b = 1, o = 0 gives excess 4 and 3 − 2 = 1 pair.
  const int excess = std::abs(w - b) - o;
  return excess <= 0 ? n / 2 : n / 2 - excess / 2;
}

void SwissEngine::ClearGroups(int round) {
  // Every group a build has used, and at least those of the round's bound.
  const int last = std::min(kMaxGroups, std::max(4 * round, groupsInUse_));
  for (int g = 1; g <= last; ++g) {
    whiteList[g].Clear();
    blackList[g].Clear();
    floaterQueue[g].Clear();
    opponentQueue[g].Clear();
  }
}

int SwissEngine::MergeGroup(int g) {
  int p = g - 1;
  // Groups emptied by earlier merges are passed over, so the merge always lands in a group that
  // still holds players.
  while (p >= 1 && whiteList[p].Count() + blackList[p].Count() + floaterQueue[p].Count() +
                           opponentQueue[p].Count() ==
                       0)
    --p;
  // With no non-empty group above, nothing moves and 1 is returned.
  if (p < 1) return 1;
  Log("   >>> I am going to merge group ", g, " with group ", p, "\n");
  std::vector<int> ids;
  for (SortedPlayerList* list : {&whiteList[g], &blackList[g]}) {
    const int fromWhite = list == &whiteList[g] ? 1 : 0;
    // ids is reused for both lists; CopyTo grows it as needed, and slots past each list's count
    // are ignored.
    list->CopyTo(ids);
    const int count = list->Count();
    for (int k = 1; k <= count; ++k) {
      const int id = ids[k];
      // A player due anything but Black goes to the White list of the target group.
      MovePlayer(id, g, fromWhite, p, thePlayers[id].dueColour != DueColour::Black ? 1 : 0);
      thePlayers[id].mayFloatUp = 1;
    }
  }
  auto empty = [&](PlayerQueue& queue, bool floatUp) {
    while (queue.Count() > 0) {
      const int id = queue.PopFront();
      PlayerRecord& pl = thePlayers[id];
      if (pl.dueColour != DueColour::Black) {
        whiteList[p].Insert(id, 1);
        pl.listColour = 1;
      } else {
        blackList[p].Insert(id, 0);
        pl.listColour = 0;
      }
      // Players coming from g's queues may float up; those already in p's queues keep their flag.
      if (floatUp) pl.mayFloatUp = 1;
      pl.scoreGroup = p;
    }
  };
  // Both of p's queues are emptied into p's lists too, so after a merge p holds players only in
  // its White and Black lists.
  empty(floaterQueue[g], true);
  empty(opponentQueue[g], true);
  empty(floaterQueue[p], false);
  empty(opponentQueue[p], false);
  return p;
}

int SwissEngine::FindIslands(int g, std::vector<int>& islands, int round) {
  islands.assign(1, 0);
  std::vector<int> all(1, 0), part;
  for (const SortedPlayerList* list : {&whiteList[g], &blackList[g]}) {
    list->CopyTo(part);
    for (int k = 1; k <= list->Count(); ++k) all.push_back(part[k]);
  }
  const int n = static_cast<int>(all.size()) - 1;
  // An empty group, or one with more players than the round number, is not searched and gives 0.
  if (n == 0 || n > round) return 0;
  std::vector<int> found;
  std::vector<int> others;
  for (int k = 1; k <= n; ++k) {
    others.assign(1, 0);
    for (int m = 1; m <= n; ++m)
      if (m != k) others.push_back(all[m]);
    // A player for whom CanPairWithAll gives 0 against all the rest of the group is counted as an
    // island.
    if (CanPairWithAll(all[k], others, n - 1, round) == 0) found.push_back(k);
  }
  // The last player of the list first, then the others in list order.
  if (!found.empty() && found.back() == n) islands.push_back(all[n]);
  for (int k : found)
    if (k != n) islands.push_back(all[k]);
  // islands[0] holds the count and islands[1..] the players.
  islands[0] = static_cast<int>(islands.size()) - 1;
  return islands[0];
}

void SwissEngine::MarkFloaters(int round) {
  Tournament& t = theTournament;
  const bool dubov = IsSystem(PairingSystem::SwissDubov);
  // Dubov skips round 1; every other case clears both players' flags on each board.
  if (dubov && round == 1) return;
  const int boards = std::clamp(t.Boards(round), 0, t.MaxBoard());
  for (int b = 1; b <= boards; ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    t.SetFloater(white, round, 0);
    t.SetFloater(black, round, 0);
    if (!dubov) continue;
    // In Dubov the player with the lower score on a board is flagged as having floated up; equal
    // scores flag neither.
    const float sw = thePlayers[white].score, sb = thePlayers[black].score;
    if (sw < sb) t.SetFloater(white, round, 1);
    if (sb < sw) t.SetFloater(black, round, 1);
  }
}

bool SwissEngine::PairGroupsTopDown(GroupLoop& loop, int& groups, int round,
                                    std::vector<PlayerPair>& pairs) {
  (void)round;
  // Each group gets about five attempts. Example: 3 groups allow 15 attempts before the next
  // ladder stage starts.
  int limit = 5 * groups;
  int attempts = 0;
  size_t stage = 0;
  // start[g]: the round's pairs before group g.
  std::vector<size_t> start(kGroupSlots + 1, 0);
  pairs.clear();
  int g = 1;
  // The loop ends once no player remains from group g down, even if later group numbers are still
  // unvisited.
  while (g <= groups && loop.countPlayersFrom(g, groups) > 0) {
    while (g <= groups && loop.groupSize(g) == 0) {
      Log("\n================================\n", "Group ", g, " without players\n",
          "================================\n", "\n");
      start[g] = pairs.size();
      ++g;
      ++attempts;
    }
    if (g > groups) break;
    start[g] = pairs.size();
    std::vector<PlayerPair> groupPairs;
    if (loop.pairGroup(g, groups, groupPairs)) {
      // Element 0 of a group's pairs is skipped, as the group steps fill from index 1.
      pairs.insert(pairs.end(), groupPairs.begin() + 1, groupPairs.end());
      ++g;
      ++attempts;
      continue;
    }
    // Once every stage of the ladder is spent, a failure is final (and with all
    // groups merged it can only be group 1's).
    if (g == 1 || (!loop.ladder.empty() && stage == loop.ladder.size())) {
      ShowImpossible();
      return false;
    }
    g = loop.mergeGroup(g);
    // The merge returns the target group p, and the pairs of p and every group below it are
    // dropped so that p is paired again with its new players.
    pairs.resize(start[g]);
    ++attempts;
    if (attempts >= limit && stage < loop.ladder.size()) {
      // A ladder stage rebuilds the groups and gives their new number, and pairing restarts from
      // group 1 with a fresh attempt budget.
      groups = loop.ladder[stage++]();
      limit = 5 * groups;
      attempts = 0;
      pairs.clear();
      g = 1;
    }
  }
  return true;
}

bool SwissEngine::StorePairs(int n, const std::vector<PlayerPair>& pairs) {
  Tournament& t = theTournament;
  const int round = t.currentRound;
  // An odd n needs one extra board for the BYE. Example: n = 7 gives 4 boards, 3 paired boards
  // plus board 4.
  const int boards = n % 2 == 0 ? n / 2 : (n - 1) / 2 + 1;
  // Every available player on a board: a pairing that left someone out is no pairing.
  bool complete = static_cast<int>(pairs.size()) == n / 2 && boards <= t.MaxBoard();
  if (complete && n % 2 == 1) {
    int white = 0, black = 0, digit = 0;
    // For an odd n the last board must already hold a player with no opponent, the BYE written
    // before the pairs.
    Tournament::DecodePair(t.PairCode(boards, round), white, black, digit);
    complete = white != 0 && black == 0;
  }
  if (!complete) {
    ShowImpossible();
    return false;
  }
  // Board 0 of the round holds the round's board count.
  t.SetPairCode(0, round, boards);
  for (int b = 1; b <= n / 2; ++b)
    t.SetPairCode(b, round, t.EncodePair(pairs[b - 1].first, pairs[b - 1].second, kOpenDigit));
  return true;
}

int SwissEngine::PairRound(int numplayers, int round) {
  Tournament& t = theTournament;
  BacktrackPairer::ResetLimitMessage();
  // The groups are cleared first because BuildScoreGroups inserts into the lists without emptying
  // them.
  ClearGroups(t.currentRound);
  OpenVerboseLog(round);
  Log("***** Pairing round ", round, "\n", "The colors are not yet assigned", "\n");
  if (t.isDanubian) Log("NOTE: Activated the Danubian variant of the Dubov System\n\n");
  int groups = 0;
  const int n = BuildScoreGroups(numplayers, groups);
  if (n < 0) {
    ShowImpossible();
    return 0;
  }
  const bool dubov = IsSystem(PairingSystem::SwissDubov);
  if (dubov)
    WriteDubovGroupReport(groups, 0);
  else
    WriteGroupReport(groups, 0);

  GroupLoop loop;
  // The loop calls these engine operations through the GroupLoop, so a derived engine can give the
  // same loop its own versions.
  loop.groupSize = [this](int g) { return GroupSize(g); };
  loop.countPlayersFrom = [this](int a, int b) { return CountPlayersFrom(a, b); };
  loop.pairGroup = [&](int g, int all, std::vector<PlayerPair>& out) {
    return dubov ? PairGroupDubov(g, round, all, out) : PairGroupStandard(g, round, all, out);
  };
  loop.mergeGroup = [this](int g) { return MergeGroup(g); };
  // First stage: every player may float up again, and his group and list colour return to their
  // values from the first build, before the groups are rebuilt.
  loop.ladder.push_back([&] {
    Log("\n\n", std::string(56, '+'), "\n",
        "I can't do pairing!\n Trying to set all upfloater ON and restart\n", std::string(56, '+'),
        "\n\n");
    Dialogs().Exclamation(
        Tr("I cannot do the pairing!&Trying to set all upfloater ON and restart"));
    for (int id = 1; id <= std::min(numplayers, kMaxPlayerId); ++id) {
      PlayerRecord& p = thePlayers[id];
      p.mayFloatUp = 1;
      p.floaterOpponentTaken = 0;
      p.scoreGroup = p.firstScoreGroup;
      p.listColour = static_cast<int>(p.dueColour);
    }
    ClearGroups(round);
    int rebuilt = 0;
    BuildScoreGroups(numplayers, rebuilt);
    return rebuilt;
  });
  // Second stage: the groups are rebuilt with allGroupsMerged set, then merged from the bottom up
  // until everyone is in group 1.
  loop.ladder.push_back([&] {
    Log("\n\n", std::string(61, '+'), "\n",
        "  I can't do pairing!\n  Trying to merge all the group and restart\n",
        std::string(63, '+'), "\n\n");
    Dialogs().Exclamation(
        Tr("I cannot do the pairing!&Trying to merge all the groups and restart"));
    ClearGroups(round);
    t.allGroupsMerged = 1;
    int rebuilt = 0;
    BuildScoreGroups(numplayers, rebuilt);
    // MergeGroup returns the group it merged into, so the loop always moves upward and stops once
    // that group is group 1.
    for (int g = rebuilt; g > 1;) g = MergeGroup(g);
    if (Verbose()) WriteDubovGroupReport(rebuilt, 2);
    t.allGroupsMerged = 0;
    return rebuilt;
  });

  std::vector<PlayerPair> pairs;
  const bool paired = PairGroupsTopDown(loop, groups, round, pairs);
  // The flag is reset here as well, so no outcome of the loop leaves it set.
  t.allGroupsMerged = 0;
  if (!paired) return 0;
  if (Verbose()) {
    if (dubov)
      WriteDubovGroupReport(groups, 1);
    else
      WriteGroupReport(groups, 1);
  }
  if (!StorePairs(n, pairs)) return 0;
  if (verboseLog.is_open()) verboseLog.close();
  // The floater flags are read from the stored pair codes, so they are set only after StorePairs
  // has succeeded.
  MarkFloaters(t.currentRound);
  return 1;
}

}  // namespace norv
