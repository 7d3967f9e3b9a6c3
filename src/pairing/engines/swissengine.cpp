#include "pairing/engines/swissengine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/standingsorder.h"
#include "core/tournament.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/engines/pairingsystems.h"
#include "pairing/engines/roundcompletion.h"
#include "pairing/engines/roundplayers.h"

namespace norv {

namespace {

constexpr int kPlaceholder = -1;

bool FlagsFloaters(const Tournament& t) { return RulesOf(t.system).floaterFlags; }

}  // namespace

SwissEngine::SwissEngine(const PairingContext& ctx, RoundLogs& logs, PairingNotices& notices)
    : ctx_(ctx), tournament_(ctx.t), logs_(logs), notices_(notices) {}

SwissEngine::~SwissEngine() = default;

std::string SwissEngine::ScoreText(double score) { return StrFormat("%g", score); }

int SwissEngine::ColourCounts::Excess() const { return std::abs(white - black) - others; }

// ---- One pairing ----

RoundPairing SwissEngine::PairRound(int numplayers, int round) {
  BeginPairing(round);
  // The players as they came: each new try of the BYE starts from them.
  const int last = std::clamp(numplayers, 0, kMaxPlayerId);
  start_.assign(ctx_.fields.rows.begin(), ctx_.fields.rows.begin() + last + 1);
  RoundPairing result = PairAttempt(numplayers, round);
  // The BYE is fixed before the pairs are sought: when the round cannot be paired
  // with it, another BYE may let it. The tries after the first tell the arbiter
  // nothing but how they end.
  while (!result.paired && !stuck_ && PrepareNextByeTry(numplayers, round)) {
    quiet_ = true;
    result = PairAttempt(numplayers, round);
  }
  quiet_ = false;
  // What the engine's own rules could not find, a search over the whole field
  // decides; with federations kept apart also what they found further apart
  // in score than the players need be.
  if (!result.paired)
    result = CompleteRound(numplayers, round);
  else if (tournament_.isAvoidSameFederation)
    result = EnsureCloseInScore(numplayers, round, std::move(result));
  if (result.paired)
    FinishLog();
  else if (limitHit_)
    Notify(PairingNotice::IterationLimit);
  return result;
}

bool SwissEngine::PrepareNextByeTry(int numplayers, int round) {
  // The next candidate in the engine's own order, unless no BYE at all leaves
  // players who can all be paired. The rule's own BYE stays when the others can
  // all be paired without him: the completion pairs them around him.
  if (bye_ == 0) return false;
  RestoreStart();
  const std::vector<int> available = AvailablePlayers(numplayers);
  const int n = static_cast<int>(available.size());
  if (byeTried_.empty() && CountPairable(available, bye_, round) >= n / 2) return false;
  Log("\n The round cannot be paired with the BYE to player ", bye_, "\n");
  byeTried_.push_back(bye_);
  return byeTried_.size() > 1 || CountPairable(available, 0, round) >= n / 2;
}

std::vector<int> SwissEngine::ByesTried() const {
  std::vector<int> byes = byeTried_;
  if (bye_ != 0 && !ByeTried(bye_)) byes.push_back(bye_);
  return byes;
}

RoundPairing SwissEngine::EnsureCloseInScore(int numplayers, int round, RoundPairing paired) {
  std::vector<int> sorted = AvailablePlayers(numplayers);
  SortByStandings(sorted);
  const RoundCompletion done =
      KeepCloseInScore(ctx_, sorted, paired.pairs, paired.bye, round, Distance(sorted));
  if (done.asGiven) return paired;
  RestoreStart();
  return CompletedRound(numplayers, done.pairs, done.bye);
}

RoundPairing SwissEngine::CompleteRound(int numplayers, int round) {
  RestoreStart();
  std::vector<int> sorted = AvailablePlayers(numplayers);
  SortByStandings(sorted);
  const RoundCompletion done =
      FindCompletePairing(ctx_, sorted, firstTryPairs_, ByesTried(), round, Distance(sorted));
  if (!done.complete) return RoundPairing{};
  return CompletedRound(numplayers, done.pairs, done.bye);
}

int64_t SwissEngine::StandingsDistance(const std::vector<int>& sorted, int i, int j) const {
  // A hundredth of a point weighs more than any gap of places.
  const auto hundredths = [&](int place) {
    return static_cast<int64_t>(std::lround(Row(sorted[place - 1]).score * 100));
  };
  return 1000 * std::llabs(hundredths(i) - hundredths(j)) + std::abs(j - i);
}

RoundPairing SwissEngine::CompletedRound(int numplayers, std::vector<PlayerPair> pairs, int bye) {
  RoundPairing result;
  if (static_cast<int>(pairs.size()) + (bye ? 1 : 0) > tournament_.MaxBoard()) return result;
  Log("\n The round is paired by a search over all the players:\n");
  for (const PlayerPair& p : pairs) Log(StrFormat(" %3d - %3d\n", p.first, p.second));
  if (bye) Log(" BYE to player ", bye, "\n");
  // The player of the lower score in a pair of two scores floated up to the other.
  std::vector<int> sorted = AvailablePlayers(numplayers);
  SortByStandings(sorted);
  int groups = 0;
  if (GroupByScore(sorted, groups))
    for (const PlayerPair& p : pairs) {
      PairingRow& a = Row(p.first);
      PairingRow& b = Row(p.second);
      (a.score < b.score ? a : b).scoreGroup = (a.score < b.score ? b : a).scoreGroup;
    }
  result.paired = true;
  result.pairs = std::move(pairs);
  result.bye = bye;
  result.halfPointByes = HalfPointByes(numplayers);
  MarkFloaters(result);
  return result;
}

void SwissEngine::RestoreStart() {
  std::copy(start_.begin(), start_.end(), ctx_.fields.rows.begin());
  ClearGroups(tournament_.currentRound);
}

int SwissEngine::CountPairable(const std::vector<int>& players, int leftOut, int round) const {
  std::vector<int> ids(1, 0);
  for (int id : players)
    if (id != leftOut) ids.push_back(id);
  return LargestPairing(ctx_, static_cast<int>(ids.size()) - 1, ids, round);
}

bool SwissEngine::FieldPairable(int numplayers, int n, int round) const {
  return CountPairable(AvailablePlayers(numplayers), bye_, round) >= n / 2;
}

RoundPairing SwissEngine::PairAttempt(int numplayers, int round) {
  bye_ = 0;
  RoundPairing result;
  int groups = 0;
  const int n = BuildScoreGroups(numplayers, groups);
  // A new try of the BYE ends at once when nobody is left to take it, or when
  // the others cannot all be paired whatever the engine does. With federations
  // kept apart that is common, and the first try too is spared then: its
  // groups would fail and merge all the way up before it ended.
  if (n < 0 || (!byeTried_.empty() && n % 2 == 1 && bye_ == 0)) return result;
  const bool check = byeTried_.empty() ? tournament_.isAvoidSameFederation != 0 : bye_ != 0;
  if (check && !FieldPairable(numplayers, n, round)) return result;
  WriteGroupReport(groups, 0);
  std::vector<PlayerPair> pairs;
  const bool grouped = PairGroups(numplayers, round, groups, pairs);
  // With federations kept apart the players can all be paired (checked above):
  // groups that cannot are the engine stuck, whatever BYE it would try next.
  if (!grouped) stuck_ = stuck_ || tournament_.isAvoidSameFederation;
  if (!grouped || Stuck(pairs)) return result;
  WriteFinalGroupReport(groups);
  if (!CoversAll(n, pairs)) return result;
  result.paired = true;
  result.pairs = std::move(pairs);
  result.bye = n % 2 == 1 ? bye_ : 0;
  result.halfPointByes = HalfPointByes(numplayers);
  MarkFloaters(result);
  return result;
}

void SwissEngine::BeginPairing(int round) {
  limitHit_ = false;
  stuck_ = false;
  firstTryPairs_.clear();
  quiet_ = false;
  bye_ = 0;
  byeTried_.clear();
  ClearGroups(tournament_.currentRound);
  log_ = logs_.Verbose();
  LogStart(round);
}

void SwissEngine::LogStart(int round) {
  Log("***** Pairing round ", round, "\n", "The colors are not yet assigned", "\n");
  if (tournament_.isDanubian) Log("NOTE: Activated the Danubian variant of the Dubov System\n\n");
}

bool SwissEngine::CoversAll(int n, const std::vector<PlayerPair>& pairs) const {
  const int boards = n % 2 == 0 ? n / 2 : (n - 1) / 2 + 1;
  if (static_cast<int>(pairs.size()) != n / 2 || boards > tournament_.MaxBoard()) return false;
  return n % 2 == 0 || bye_ != 0;
}

void SwissEngine::FinishLog() {}

std::vector<int> SwissEngine::HalfPointByes(int numplayers) const {
  return HalfPointByeIds(ctx_.players, numplayers);
}

// ---- The score groups ----

std::vector<int> SwissEngine::AvailablePlayers(int numplayers) const {
  return AvailablePlayerIds(ctx_.players, numplayers);
}

void SwissEngine::SortByStandings(std::vector<int>& ids) const {
  std::stable_sort(ids.begin(), ids.end(), [this](int a, int b) {
    return CompareStandings(tournament_.tieBreaks, Player(a), Row(a).score, Player(b),
                            Row(b).score) < 0;
  });
}

bool SwissEngine::GroupByScore(const std::vector<int>& sorted, int& groups) {
  // Count first: more than 100 scores leaves every group untouched.
  int count = 0;
  for (size_t k = 0; k < sorted.size(); ++k)
    if (k == 0 || Row(sorted[k]).score != Row(sorted[k - 1]).score) ++count;
  if (count > kMaxGroups) return false;
  groups = 0;
  for (int id : sorted) {
    PairingRow& p = Row(id);
    if (groups == 0 || p.score != static_cast<float>(groupScore[groups])) {
      ++groups;
      assert(groups <= kMaxGroups);  // counted above
      groupScore[groups] = p.score;
    }
    p.firstScoreGroup = p.scoreGroup = groups;
  }
  groupsInUse_ = std::max(groupsInUse_, groups);
  return true;
}

int SwissEngine::BuildScoreGroups(int numplayers, int& groups) {
  std::vector<int> sorted = AvailablePlayers(numplayers);
  SortByStandings(sorted);
  const int n = static_cast<int>(sorted.size());
  if (!GroupByScore(sorted, groups)) return -1;
  FileIntoLists(sorted, groups);
  // Without a candidate the notice is given; the round then fails at the board check.
  if (n % 2 == 1) (void)AssignBye(groups, n);
  return n;
}

void SwissEngine::FileIntoLists(const std::vector<int>& sorted, int groups) {
  for (int id : sorted) {
    PairingRow& p = Row(id);
    const bool white = p.dueColour == DueColour::White;
    (white ? whiteList : blackList)[p.scoreGroup].Insert(ctx_, id, white ? 1 : 0);
    p.listColour = white ? 1 : 0;
  }
  if (tournament_.currentRound == 2) EvenOutRoundTwo(groups);
}

void SwissEngine::EvenOutRoundTwo(int groups) {
  // Players without a colour in round 1 even out a Black-heavy group; the others
  // of its Black list are due Black from now on.
  std::vector<int> black;
  for (int g = 1; g <= groups; ++g) {
    const int d = blackList[g].Count() - whiteList[g].Count();
    const int count = blackList[g].Count();
    blackList[g].CopyTo(black);
    for (int k = 1; k <= count; ++k) {
      PairingRow& p = Row(black[k]);
      const bool toWhite = d > 1 && tournament_.Color(black[k], 1) == 0;
      if (toWhite) {
        TakeFromList(blackList[g], black[k]);
        whiteList[g].Insert(ctx_, black[k], 1);
      }
      p.dueColour = toWhite ? DueColour::White : DueColour::Black;
      p.listColour = toWhite ? 1 : 0;
    }
  }
}

void SwissEngine::ClearGroups(int round) {
  const int last = std::min(kMaxGroups, std::max(4 * round, groupsInUse_));
  for (int g = 1; g <= last; ++g) {
    whiteList[g].Clear();
    blackList[g].Clear();
    carriedList[g].Clear();
    floaterQueue[g].Clear();
    opponentQueue[g].Clear();
  }
}

// ---- Moving players between groups ----

void SwissEngine::MoveBetweenLists(int player, int fromGroup, int fromWhite, int toGroup,
                                   int toWhite) {
  Log("    > moving player ", player, " from [", fromGroup, fromWhite ? " W] to [" : " B] to [",
      toGroup, toWhite ? " W]\n" : " B]\n");
  TakeFromList((fromWhite ? whiteList : blackList)[fromGroup], player);
  (toWhite ? whiteList : blackList)[toGroup].Insert(ctx_, player, toWhite ? 1 : 0);
  Row(player).scoreGroup = toGroup;
  Row(player).listColour = toWhite ? 1 : 0;
}

int SwissEngine::GroupSize(int g) const {
  if (g < 1 || g > kMaxGroups) return 0;
  return whiteList[g].Count() + blackList[g].Count() + floaterQueue[g].Count() +
         opponentQueue[g].Count();
}

int SwissEngine::CountPlayersFrom(int from, int to) const {
  int count = 0;
  for (int g = std::max(from, 1); g <= std::min(to, kMaxGroups); ++g)
    count += SwissEngine::GroupSize(g);
  return count;
}

int SwissEngine::GroupAbove(int g) const {
  int p = g - 1;
  while (p >= 1 && GroupSize(p) == 0) --p;
  return std::max(p, 0);
}

int SwissEngine::MergeTarget(int g) {
  const int p = GroupAbove(g);
  if (p >= 1) Log("   >>> I am going to merge group ", g, " with group ", p, "\n");
  return p;
}

int SwissEngine::MergeGroup(int g) {
  const int p = MergeTarget(g);
  if (p < 1) return 1;
  std::vector<int> ids;
  const int white = whiteList[g].Count();
  const int count = GroupArray(g, ids);
  for (int k = 1; k <= count; ++k) {
    MoveBetweenLists(ids[k], g, k <= white ? 1 : 0, p,
                     Row(ids[k]).dueColour != DueColour::Black ? 1 : 0);
    Row(ids[k]).mayFloatUp = 1;
  }
  EmptyQueueInto(floaterQueue[g], p, true);
  EmptyQueueInto(opponentQueue[g], p, true);
  EmptyQueueInto(floaterQueue[p], p, false);
  EmptyQueueInto(opponentQueue[p], p, false);
  return p;
}

void SwissEngine::EmptyQueueInto(PlayerQueue& queue, int p, bool floatUp) {
  while (queue.Count() > 0) {
    const int id = queue.PopFront();
    PairingRow& pl = Row(id);
    const bool toWhite = pl.dueColour != DueColour::Black;
    (toWhite ? whiteList : blackList)[p].Insert(ctx_, id, toWhite ? 1 : 0);
    pl.listColour = toWhite ? 1 : 0;
    if (floatUp) pl.mayFloatUp = 1;
    pl.scoreGroup = p;
  }
}

int SwissEngine::GroupArray(int g, std::vector<int>& ids) const {
  ids.assign(1, 0);
  std::vector<int> part;
  for (const SortedPlayerList* list : {&whiteList[g], &blackList[g]}) {
    list->CopyTo(part);
    for (int k = 1; k <= list->Count(); ++k) ids.push_back(part[k]);
  }
  return static_cast<int>(ids.size()) - 1;
}

int SwissEngine::FindIslands(int g, std::vector<int>& islands, int round) const {
  islands.assign(1, 0);
  std::vector<int> all;
  const int n = GroupArray(g, all);
  if (n == 0 || n > round) return 0;
  std::vector<int> found;
  std::vector<int> others;
  for (int k = 1; k <= n; ++k) {
    others.assign(1, 0);
    for (int m = 1; m <= n; ++m)
      if (m != k) others.push_back(all[m]);
    if (CanPairWithAll(ctx_, all[k], others, n - 1, round) == 0) found.push_back(k);
  }
  // The last player of the list first, then the others in list order.
  if (!found.empty() && found.back() == n) islands.push_back(all[n]);
  for (int k : found)
    if (k != n) islands.push_back(all[k]);
  islands[0] = static_cast<int>(islands.size()) - 1;
  return islands[0];
}

SwissEngine::ColourCounts SwissEngine::CountDueColours(int n, const std::vector<int>& ids) const {
  ColourCounts c;
  for (int k = 1; k <= n && k < static_cast<int>(ids.size()); ++k) {
    const int id = ids[k];
    if (id == kPlaceholder || id < 0 || id > kMaxPlayerId) {
      ++c.others;
      continue;
    }
    const PairingRow& p = Row(id);
    if (p.dueColour == DueColour::White && !p.colourFlexible)
      ++c.white;
    else if (p.dueColour == DueColour::Black && !p.colourFlexible)
      ++c.black;
    else
      ++c.others;
  }
  return c;
}

int SwissEngine::MaxPairs(int n, const std::vector<int>& ids) const {
  const int excess = CountDueColours(n, ids).Excess();
  return excess <= 0 ? n / 2 : n / 2 - excess / 2;
}

// ---- The groups from the top down ----

bool SwissEngine::PairGroups(int numplayers, int round, int& groups,
                             std::vector<PlayerPair>& pairs) {
  return PairGroupsTopDown(numplayers, round, groups, pairs);
}

int SwissEngine::SkipEmptyGroups(int g, int groups, std::vector<size_t>& start, size_t paired,
                                 int& attempts) {
  while (g <= groups && GroupSize(g) == 0) {
    Log("\n================================\n", "Group ", g, " without players\n",
        "================================\n", "\n");
    start[g] = paired;
    ++g;
    ++attempts;
  }
  return g;
}

bool SwissEngine::PairGroupsTopDown(int numplayers, int round, int& groups,
                                    std::vector<PlayerPair>& pairs) {
  int limit = 5 * groups, attempts = 0, stage = 0;
  // start[g]: the round's pairs before group g.
  std::vector<size_t> start(kGroupSlots + 1, 0);
  pairs.clear();
  int g = 1;
  while (g <= groups && CountPlayersFrom(g, groups) > 0) {
    if (Stuck(pairs)) return false;
    g = SkipEmptyGroups(g, groups, start, pairs.size(), attempts);
    if (g > groups) break;
    // The group step pairs a group that holds players, one the groups were built into.
    assert(g >= 1 && g <= kMaxGroups && GroupSize(g) > 0);
    start[g] = pairs.size();
    std::vector<PlayerPair> groupPairs;
    ++attempts;
    if (PairGroup(g, round, groups, groupPairs)) {
      pairs.insert(pairs.end(), groupPairs.begin() + 1, groupPairs.end());
      ++g;
      continue;
    }
    // The first try's deepest reach is what a completion keeps.
    if (byeTried_.empty() && pairs.size() > firstTryPairs_.size()) firstTryPairs_ = pairs;
    // Once the ladder is climbed a failure is final (with all groups merged it
    // can only be group 1's).
    if (!MergesFailedGroups() || stage == RetryStages()) return false;
    // The first group has nobody above it to merge into: its failure ends the
    // pairing, or climbs the ladder at once for the engines that retry it.
    if (g == 1 && !RetriesFailedFirstGroup()) return false;
    // With nobody above to merge into, the group would be paired again as it
    // stands, its opponents queued once more: the ladder's next stage comes at once.
    const bool mergeable = GroupAbove(g) >= 1;
    if (mergeable) {
      g = MergeGroup(g);
      pairs.resize(start[g]);
    }
    if (!mergeable || attempts >= limit) {
      // With federations kept apart a ladder to climb is the engine stuck: the
      // round is completed instead, the closest in score.
      stuck_ = stuck_ || tournament_.isAvoidSameFederation;
      if (Stuck(pairs)) return false;
      groups = Retry(stage++, numplayers, round);
      limit = 5 * groups;
      attempts = 0;
      pairs.clear();
      g = 1;
    }
  }
  return true;
}

bool SwissEngine::Stuck(const std::vector<PlayerPair>& pairs) {
  if (stuck_ && byeTried_.empty() && pairs.size() > firstTryPairs_.size()) firstTryPairs_ = pairs;
  return stuck_;
}

bool SwissEngine::RetriesWithUpfloaters() const { return true; }

bool SwissEngine::MergesFailedGroups() const { return true; }

bool SwissEngine::RetriesFailedFirstGroup() const { return false; }

int SwissEngine::Retry(int stage, int numplayers, int round) {
  if (stage == 0 && RetriesWithUpfloaters()) return RetryWithUpfloaters(numplayers, round);
  return RetryWithGroupsMerged(numplayers, round);
}

int SwissEngine::RetryWithUpfloaters(int numplayers, int round) {
  Log("\n\n", std::string(56, '+'), "\n",
      "I can't do pairing!\n Trying to set all upfloater ON and restart\n", std::string(56, '+'),
      "\n\n");
  Notify(PairingNotice::RetryWithUpfloaters);
  for (int id = 1; id <= std::min(numplayers, kMaxPlayerId); ++id) {
    PairingRow& p = Row(id);
    p.mayFloatUp = 1;
    p.floaterOpponentTaken = 0;
    p.scoreGroup = p.firstScoreGroup;
    p.listColour = static_cast<int>(p.dueColour);
  }
  ClearGroups(round);
  int groups = 0;
  BuildScoreGroups(numplayers, groups);
  return groups;
}

int SwissEngine::RetryWithGroupsMerged(int numplayers, int round) {
  Log("\n\n", std::string(61, '+'), "\n",
      "  I can't do pairing!\n  Trying to merge all the group and restart\n", std::string(63, '+'),
      "\n\n");
  Notify(PairingNotice::RetryWithGroupsMerged);
  ClearGroups(round);
  ctx_.fields.allGroupsMerged = true;
  int groups = 0;
  BuildScoreGroups(numplayers, groups);
  for (int g = groups; g > 1;) g = MergeGroup(g);
  WriteMergedGroupReport(groups);
  ctx_.fields.allGroupsMerged = false;
  return groups;
}

// ---- The reports and the floater flags ----

void SwissEngine::WriteMergedGroupReport(int groups) {
  if (Verbose()) WriteGroupReport(groups, 2);
}

void SwissEngine::WriteFinalGroupReport(int groups) {
  if (Verbose()) WriteGroupReport(groups, 1);
}

void SwissEngine::LogPairs(const std::vector<PlayerPair>& pairs, int count) {
  for (int k = 1; k <= count; ++k) Log(StrFormat(" %3d - %3d\n", pairs[k].first, pairs[k].second));
}

std::vector<PlayerPair> SwissEngine::Boards(const RoundPairing& round) {
  std::vector<PlayerPair> boards = round.pairs;
  if (round.bye) boards.push_back({round.bye, 0});
  return boards;
}

void SwissEngine::MarkFloaters(RoundPairing& round) {
  const bool flags = FlagsFloaters(tournament_);
  if (flags && tournament_.currentRound == 1) return;
  for (const PlayerPair& board : Boards(round)) {
    round.floaterMarks.push_back({board.first, 0});
    round.floaterMarks.push_back({board.second, 0});
    if (!flags) continue;
    // The player of the lower score floated to meet the other.
    const float sw = Row(board.first).score, sb = Row(board.second).score;
    if (sw < sb) round.floaterMarks.push_back({board.first, 1});
    if (sb < sw) round.floaterMarks.push_back({board.second, 1});
  }
}

}  // namespace norv
