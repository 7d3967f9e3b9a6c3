#include "pairing/engines/swisslimengine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>

#include "core/format.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/limgroupsolver.h"
#include "pairing/engines/pairingorder.h"

namespace norv {

namespace {

constexpr long long kByeRatingBound = 1000000;

const std::string kGroupRule(32, '=');
const std::string kPhaseRule(63, '-');
const std::string kReportRule(29, '-');

// The ids without one of them, from index 1.
std::vector<int> Without(const std::vector<int>& ids, int count, int player) {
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
    const bool paired = std::any_of(pairs.begin() + 1, pairs.end(), [id](const PlayerPair& p) {
      return p.first == id || p.second == id;
    });
    if (!paired) left.push_back(id);
  }
  return left;
}

// The first pass of the floater choice: within one score, players whose due
// colour is not `colour` move above those whose due colour is.
void LiftOtherColour(const PairingFields& f, std::vector<int>& ids, int count, DueColour colour) {
  for (int i = 2; i <= count; ++i) {
    if (f[ids[i]].dueColour == colour) continue;
    for (int j = i;
         j > 1 && f[ids[j - 1]].dueColour == colour && f[ids[j - 1]].score == f[ids[j]].score; --j)
      std::swap(ids[j], ids[j - 1]);
  }
}

}  // namespace

int SwissLimEngine::ListIds(int g, std::vector<int>& ids) const {
  const int count = whiteList[g].Count();
  ids.assign(count + 1, 0);
  whiteList[g].CopyTo(ids);
  return count;
}

void SwissLimEngine::LogGroupBanner(const char* title, int g) {
  Log("\n", kGroupRule, "\n", title, g, "\n", kGroupRule, "\n");
}

bool SwissLimEngine::MergesFailedGroups() const { return false; }

SwissLimEngine::Solved SwissLimEngine::Solve(const std::vector<int>& ids, int n, int target,
                                             int round, float medianScore) {
  Solved s{0, std::vector<PlayerPair>(1), std::vector<int>(1, 0)};
  if (EngineStuck()) return s;
  LimGroupSolver solver(ctx_, tournament_.verbose != 0 && !finalPairing_);
  std::string trace;
  s.found = std::abs(solver.PairGroup(n, target, ids, s.pairs, s.leftovers, round,
                                      currentGroupScore, medianScore, trace));
  Log(trace);
  NoteSearchLimit(solver);
  return s;
}

// ---- The groups ----

float SwissLimEngine::MedianScore(const Tournament& t) {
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

int SwissLimEngine::BuildScoreGroups(int numplayers, int& groups) {
  std::vector<int> ids = AvailablePlayers(numplayers);
  const int available = static_cast<int>(ids.size());
  // The BYE record carries the median score and is sorted with the players: its
  // group is the median group. It leaves the score once the groups are paired.
  Row(0).score = MedianScore(tournament_);
  ids.push_back(0);
  SortByStandings(ids);
  if (!GroupByScore(ids, groups)) {
    Row(0).score = 0;
    return -1;
  }
  median_ = Row(0).scoreGroup;
  // The marker itself joins no list: the median group may be empty.
  for (int id : ids)
    if (id != 0) whiteList[Row(id).scoreGroup].Insert(ctx_, id, 1);
  byeMissing_ = available % 2 == 1 && !AssignBye(groups, available);
  ApplyRoundTwoRule(groups);
  return available;
}

void SwissLimEngine::ApplyRoundTwoRule(int groups) {
  // Round 2: two players of group 2 who may not meet, under an even group 1, get
  // the first two players of group 3 beside them. With fewer than two players
  // in group 3 there is nobody to bring.
  if (tournament_.currentRound != 2 || groups < 3 || whiteList[2].Count() != 2) return;
  std::vector<int> two, third;
  ListIds(2, two);
  if (CanPair(ctx_, two[1], two[2], 2) != 0 || whiteList[1].Count() % 2 != 0 ||
      whiteList[3].Count() < 2)
    return;
  ListIds(3, third);
  MovePlayer(third[1], 3, 2);
  MovePlayer(third[2], 3, 2);
}

bool SwissLimEngine::AssignBye(int groups, int n) {
  (void)n;
  // A half point without a game does not take away the right to the BYE.
  const ByeChoice bye = ChooseBye(groups, {.halfPoint = HalfPointBye::KeepsTheRight,
                                           .unrated = UnratedPlace::AsRatedZero,
                                           .ratingBound = kByeRatingBound});
  if (bye.player == 0) return false;
  const PlayerRecord& p = Player(bye.player);
  Log(" BYE awarded to player: ", bye.player, " ", p.name, ", in group ", bye.group,
      ", Rating = ", p.pairingRating, "\n");
  return true;
}

void SwissLimEngine::WriteGroupReport(int groups, int phase) {
  const Tournament& t = tournament_;
  std::ostringstream out;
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
      const PairingRow& p = Row(ids[k]);
      const char* fixed = p.colourFlexible ? " " : "F";
      const char* stays = p.mayFloatUp ? " " : "n";
      const char* layout = p.dueColour == DueColour::White   ? " %4d   W    %04d   %s   %s\n"
                           : p.dueColour == DueColour::Black ? " %4d     B  %04d   %s   %s\n"
                                                             : " %4d    N   %04d   %s   %s\n";
      out << StrFormat(layout, ids[k], p.sortKey, fixed, stays);
    }
  }
  logs_.GroupReport(phase, out.str());
}

// ---- The round ----

bool SwissLimEngine::PairGroups(int numplayers, int round, int& groups,
                                std::vector<PlayerPair>& pairs) {
  (void)numplayers;
  const bool paired = PairAllGroups(round, groups, pairs);
  Row(0).score = 0;
  return paired;
}

bool SwissLimEngine::PairAllGroups(int round, int& groups, std::vector<PlayerPair>& pairs) {
  // With an odd number of players and nobody to take the BYE, someone would be
  // left without a board.
  if (byeMissing_) return false;
  Log(" The MEDIAN group is group ", median_, " with ", ScoreText(groupScore[median_]),
      " points\n");
  ProcessSides(round, groups);
  Log("\n", kPhaseRule, "\n", "      Process the MEDIAN group\n", kPhaseRule, "\n");
  if (!PairMedianGroup(median_, round, groups)) return false;
  // The final pairing goes unlogged: the log set aside, the solver untraced.
  finalPairing_ = true;
  std::ostream* log = std::exchange(log_, nullptr);
  // A group whose leftovers nobody below can take ends the pairing.
  const bool paired = PairGroupsTopDown(0, round, groups, pairs);
  log_ = log;
  finalPairing_ = false;
  return paired;
}

void SwissLimEngine::ProcessSides(int round, int groups) {
  auto banner = [this](const char* title) { Log("\n", kPhaseRule, "\n", title, kPhaseRule, "\n"); };
  auto logEmpty = [this](int g) {
    Log("\n", kGroupRule, "\n", "Group ", g, " without players\n", kGroupRule, "\n");
  };
  // Each side skips its empty groups but stays on its own side of the median.
  const int m = median_;
  banner("      Process the groups DOWNWARD up to the median group\n");
  for (int g = 1; g <= m - 1; ++g) {
    while (g <= m - 1 && GroupSize(g) == 0) logEmpty(g++);
    if (g > m - 1) break;
    ProcessGroupDownward(g, round, m - 1);
  }
  banner("      Process the groups UPWARD up to the median group\n");
  for (int g = groups; g >= m + 1; --g) {
    while (g >= m + 1 && GroupSize(g) == 0) logEmpty(g--);
    if (g < m + 1) break;
    ProcessGroupUpward(g, round, m + 1);
  }
}

void SwissLimEngine::FinishLog() {
  if (!log_) return;
  log_->flush();
  if (!*log_) Notify(PairingNotice::VerboseWriteFailed);
}

// ---- The two sides of the median ----

void SwissLimEngine::ProcessGroupDownward(int g, int round, int lim) {
  ProcessGroup(g, round, lim, true);
}

void SwissLimEngine::ProcessGroupUpward(int g, int round, int lim) {
  ProcessGroup(g, round, lim, false);
}

void SwissLimEngine::ProcessGroup(int g, int round, int lim, bool down) {
  // The last group of a side hands its floaters to the median group itself.
  const int next = g == lim ? median_ : (down ? g + 1 : g - 1);
  LogGroupBanner(" Pairing group ", g);
  Log("\n");
  currentGroupScore = static_cast<float>(groupScore[g]);
  FloatIslands(g, round, next);
  if (whiteList[g].Count() % 2 == 1) PairIncomingFloaters(g, round, next, down);
  TrialPairing(g, round, next);
}

void SwissLimEngine::FloatIslands(int g, int round, int next) {
  // Players who can meet nobody else of the group float at once.
  if (whiteList[g].Count() < 2) return;
  std::vector<int> islands;
  const int k = FindIslands(g, islands, round);
  if (k == 0) return;
  Log(" Found ", k, " floater(s):");
  for (int i = 1; i <= k; ++i) Log(" ", islands[i], ", ");
  Log("\n");
  for (int i = 1; i <= k; ++i) MovePlayer(islands[i], g, next);
}

int SwissLimEngine::KeepIncomingFloaters(int g, int round, int next, bool down) {
  // The floaters stand at the top (bottom) of the list: those who can meet
  // someone of the group stay, the others float on.
  std::vector<int> ids;
  const int count = ListIds(g, ids);
  int kept = 0;
  for (int k = 1; k <= count; ++k) {
    const int p = down ? ids[k] : ids[count + 1 - k];
    const float score = Row(p).score;
    if (down ? !(score > currentGroupScore) : !(score < currentGroupScore)) break;
    if (CanPairWithAll(ctx_, p, Without(ids, count, p), count - 1, round))
      ++kept;
    else
      MovePlayer(p, g, next);
  }
  return kept;
}

void SwissLimEngine::PairIncomingFloaters(int g, int round, int next, bool down) {
  const int floaters = KeepIncomingFloaters(g, round, next, down);
  if (floaters > 0) {
    // Their pairs are made in advance and set aside in the queues.
    std::vector<int> ids;
    const int n = ListIds(g, ids);
    const Solved s = Solve(ids, n, std::min(n - floaters, floaters), round,
                           static_cast<float>(groupScore[median_]));
    for (int k = 1; k <= s.found; ++k) {
      floaterQueue[g].Append(s.pairs[k].first);
      Log("  pairing floater ", s.pairs[k].first);
      TakeFromList(whiteList[g], s.pairs[k].first);
      QueueOpponent(s.pairs[k].second, g, g);
    }
  }
  if (whiteList[g].Count() % 2 == 0) return;
  Log(" The group is odd: ");
  if (down)
    ChooseDownfloater(g, round);
  else
    ChooseUpfloater(g, round);
}

void SwissLimEngine::TrialPairing(int g, int round, int next) {
  // The trial pairing: whoever it leaves out floats on.
  std::vector<int> ids;
  const int n = ListIds(g, ids);
  if (n == 0) return;
  const Solved s = Solve(ids, n, MaxPairs(n, ids), round, static_cast<float>(groupScore[median_]));
  Log("\n Standard pairing with ", n, " players", "\n");
  LogPairs(s.pairs, static_cast<int>(s.pairs.size()) - 1);
  const std::vector<int> floaters = Unpaired(ids, n, s.pairs);
  if (floaters.empty()) return;
  Log(" There are floater(s) after the standard pairing: ", floaters.size(), "\n");
  for (int id : floaters) Log("  ", id, "\n");
  for (int id : floaters) MovePlayer(id, g, next);
}

SwissLimEngine::DueTally SwissLimEngine::TallyDue(const std::vector<int>& ids, int count) const {
  DueTally t;
  for (int k = 1; k <= count; ++k) {
    const DueColour due = Row(ids[k]).dueColour;
    if (due == DueColour::White) ++t.white;
    if (due == DueColour::Black) ++t.black;
    if (due == DueColour::None) ++t.none;
  }
  return t;
}

int SwissLimEngine::PickFloaterFor(int target, const std::vector<int>& candidates, int g, int round,
                                   int fallback) {
  std::vector<int> others;
  const int count = target >= 1 && target <= kMaxGroups ? ListIds(target, others) : 0;
  return PickFloater(
      candidates, g, round, whiteList[g].Count() / 2,
      [&](int p) { return count == 0 || CanPairWithAll(ctx_, p, others, count, round) != 0; },
      fallback);
}

void SwissLimEngine::ChooseDownfloater(int g, int round) {
  int target = g + 1;
  while (target < median_ && GroupSize(target) == 0) ++target;
  std::vector<int> ids;
  const int count = ListIds(g, ids);
  if (count == 0) return;
  const DueTally due = TallyDue(ids, count);
  // The majority colour goes to the bottom, where the floater is taken from.
  LiftOtherColour(ctx_.fields, ids, count,
                  due.white > due.black ? DueColour::White : DueColour::Black);
  // Players who may not float, and a higher score, go above those who may.
  for (int i = 2; i <= count; ++i) {
    const int p = ids[i];
    if (Row(p).mayFloatUp && !(Row(p).score > Row(ids[i - 1]).score)) continue;
    for (int j = i; j > 1 && Row(ids[j - 1]).mayFloatUp; --j) std::swap(ids[j], ids[j - 1]);
  }
  const std::vector<int> bottomUp(ids.rbegin(), ids.rend() - 1);
  MovePlayer(PickFloaterFor(target, bottomUp, g, round, ids[count]), g, target);
}

void SwissLimEngine::ChooseUpfloater(int g, int round) {
  int target = g - 1;
  while (target > median_ && GroupSize(target) == 0) --target;
  std::vector<int> ids;
  const int count = ListIds(g, ids);
  if (count == 0) return;
  const DueTally due = TallyDue(ids, count);
  // The majority colour goes to the top, where the floater is taken from.
  LiftOtherColour(ctx_.fields, ids, count,
                  due.white < due.black ? DueColour::White : DueColour::Black);
  // Players who may not float go below those who may.
  for (int i = count - 1; i >= 1; --i) {
    if (Row(ids[i]).mayFloatUp) continue;
    for (int j = i; j < count && Row(ids[j + 1]).mayFloatUp; ++j) std::swap(ids[j], ids[j + 1]);
  }
  // Round 2 with the colours far apart: the first player with a due colour goes.
  if (round == 2 && (due.white > due.black + due.none || due.black > due.white + due.none)) {
    const auto it = std::find_if(ids.begin() + 1, ids.begin() + 1 + count,
                                 [this](int id) { return Row(id).dueColour != DueColour::None; });
    if (it != ids.begin() + 1 + count) return MovePlayer(*it, g, target);
  }
  const std::vector<int> topDown(ids.begin() + 1, ids.begin() + 1 + count);
  MovePlayer(PickFloaterFor(target, topDown, g, round, ids[1]), g, target);
}

// ---- The median group ----

void SwissLimEngine::AbsorbGroup(int g, int median) {
  std::vector<int> ids;
  const int count = ListIds(g, ids);
  for (int k = 1; k <= count; ++k) MovePlayer(ids[k], g, median);
  // Pairs made in advance in g are dissolved.
  for (PlayerQueue* queue : {&floaterQueue[g], &opponentQueue[g]}) {
    while (queue->Count() > 0) {
      const int id = queue->PopFront();
      whiteList[median].Insert(ctx_, id, 1);
      Row(id).scoreGroup = median;
    }
  }
}

int SwissLimEngine::PairMedianGroup(int median, int round, int groups) {
  if (whiteList[median].Count() == 0) return 1;
  bool canDown = true, canUp = true;
  std::vector<int> ids;
  for (;;) {
    const int n = ListIds(median, ids);
    currentGroupScore = static_cast<float>(groupScore[median]);
    std::vector<int> islands;
    Solved s;
    if (FindIslands(median, islands, round) == 0)
      s = Solve(ids, n, n / 2, round, currentGroupScore);
    if (s.found == n / 2) {
      LogPairs(s.pairs, s.found);
      return 1;
    }
    Log(" There are still floaters in the median group!\n");
    int up = 0, down = 0;
    for (int i = 1; i <= n; ++i) {
      if (Row(ids[i]).score > currentGroupScore) ++up;
      if (Row(ids[i]).score < currentGroupScore) ++down;
    }
    if (!EnlargeMedianGroup(median, groups, up, down, canDown, canUp)) {
      Log(" The pairing is impossible! Try a manual pairing\n");
      return 0;
    }
  }
}

bool SwissLimEngine::EnlargeMedianGroup(int median, int groups, int up, int down, bool& canDown,
                                        bool& canUp) {
  // The first group with players on one side is taken in; none closes that side.
  auto take = [&](bool below) {
    bool& can = below ? canDown : canUp;
    const int step = below ? 1 : -1;
    for (int g = median + step; below ? g <= groups : g >= 1; g += step) {
      if (GroupSize(g) == 0) continue;
      AbsorbGroup(g, median);
      return;
    }
    can = false;
  };
  // The side the group's floaters came from goes first.
  const bool belowFirst = up >= down;
  bool& canFirst = belowFirst ? canDown : canUp;
  bool& canSecond = belowFirst ? canUp : canDown;
  if (canFirst) {
    Log(belowFirst ? " I'm going to get players in the lower score group\n"
                   : " I'm going to get players in the higher score group\n");
    take(belowFirst);
  }
  if (!canFirst && canSecond) {
    Log(belowFirst ? " I can't go down. Let's get players in the higher score group\n"
                   : " I can't go up. Let's get players in the lower score group\n");
    take(!belowFirst);
  }
  return canDown || canUp;
}

// ---- The final pairing ----

bool SwissLimEngine::PairGroup(int g, int round, int groups, std::vector<PlayerPair>& pairs) {
  pairs.assign(1, PlayerPair{});
  std::vector<int> ids;
  const int n = ListIds(g, ids);
  Solved s;
  s.pairs.assign(1, PlayerPair{});
  std::vector<int> left;
  if (n > 0) {
    currentGroupScore = static_cast<float>(groupScore[g]);
    s = Solve(ids, n, n / 2, round, static_cast<float>(groupScore[median_]));
    // Everyone on no board goes on, the odd one of an odd list included.
    left = Unpaired(ids, n, s.pairs);
  }
  if (!left.empty()) {
    if (g >= groups || CountPlayersFrom(g + 1, groups) < static_cast<int>(left.size()))
      return false;
    for (int id : left) MovePlayer(id, g, g + 1);
  }
  std::vector<int> floaters, opponents;
  floaterQueue[g].CopyTo(floaters);
  opponentQueue[g].CopyTo(opponents);
  const int made = std::min(floaterQueue[g].Count(), opponentQueue[g].Count());
  for (int i = 1; i <= made; ++i) pairs.push_back({floaters[i], opponents[i]});
  pairs.insert(pairs.end(), s.pairs.begin() + 1, s.pairs.end());
  return true;
}

void SwissLimEngine::MarkFloaters(RoundPairing& round) {
  for (const PlayerPair& board : Boards(round)) {
    for (int id : {board.first, board.second}) {
      const PairingRow& p = Row(id);
      round.floaterMarks.push_back({id, p.scoreGroup != p.firstScoreGroup ? 1 : 0});
    }
  }
}

}  // namespace norv
