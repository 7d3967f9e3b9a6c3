#include "pairing/engines/tournamentfirstround.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "pairing/engines/pairingengines.h"
#include "pairing/engines/pairingmatchers.h"
#include "pairing/engines/pairingnotices.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/engines/roundcompletion.h"
#include "pairing/engines/pairingsystems.h"

namespace norv {

namespace {

constexpr int kUnratedForBye = 10000;

// Yes: the higher-placed player of board 1 plays White.
bool AskWhiteToHigher() {
  return Dialogs().YesNo(Tr("Do you want to assign the WHITE&to the higher rated players?"));
}

std::vector<int> AvailablePlayers(const Tournament& t) {
  std::vector<int> list;
  for (int i = 1; i <= t.numplayers && i <= kMaxPlayerId; ++i)
    if (thePlayers[i].status == Availability::Available) list.push_back(i);
  return list;
}

// Board k (1-based) of a pair whose first member is the higher-placed one:
// with `whiteToHigher` odd boards give him White, even boards Black.
void StorePair(Tournament& t, int board, int higher, int lower, bool whiteToHigher, int round) {
  const bool higherWhite = (board % 2 == 1) == whiteToHigher;
  t.SetPairCode(board, round,
                higherWhite ? t.EncodePair(higher, lower, kOpenBoardDigit)
                            : t.EncodePair(lower, higher, kOpenBoardDigit));
}

void StoreBye(Tournament& t, int board, int player, int round) {
  t.SetPairCode(board, round, t.EncodePair(player, 0, kByeBoardDigit));
}

// Round 1 as a method pairs it.
struct FirstRoundPlan {
  std::vector<int> order;         // the available players in the method's order, the BYE last
  std::vector<PlayerPair> pairs;  // board by board, the higher-placed player first
  int bye = 0;                    // 0 for none
};

// The boards of the plan, colours by the WHITE choice, the BYE after the pairs.
int StorePlan(Tournament& t, const FirstRoundPlan& plan, bool whiteToHigher) {
  const int round = t.currentRound;
  int board = 0;
  for (const PlayerPair& p : plan.pairs) StorePair(t, ++board, p.first, p.second, whiteToHigher, round);
  if (plan.bye) StoreBye(t, ++board, plan.bye, round);
  t.SetPairCode(0, round, board);
  RecordHalfPointByes(t, round);
  return 1;
}

int RefuseFirstRound() {
  Dialogs().Exclamation(PairingNoticeText(PairingNotice::Impossible));
  return 0;
}

// The candidates for the BYE of an odd round 1: the method's choice, then the
// others from the last placed up.
std::vector<int> ByeOrder(const FirstRoundPlan& plan) {
  std::vector<int> order(1, plan.bye);
  for (auto it = plan.order.rbegin(); it != plan.order.rend(); ++it)
    if (*it != plan.bye) order.push_back(*it);
  return order;
}

// With players of one federation kept apart, a plan whose pairs may all meet
// stands; otherwise a complete pairing keeps its pairs where they fit and its
// BYE when it can. False when no complete pairing exists.
[[nodiscard]] bool KeepFederationsApart(const Tournament& t, FirstRoundPlan& plan,
                                        const PairDistance& distance) {
  const int round = t.currentRound;
  if (!t.isAvoidSameFederation ||
      std::all_of(plan.pairs.begin(), plan.pairs.end(),
                  [&](const PlayerPair& p) { return CanPair(p.first, p.second, round); }))
    return true;
  const RoundCompletion done = FindCompletePairing(
      plan.order, plan.pairs, plan.bye ? ByeOrder(plan) : std::vector<int>{}, round, distance);
  if (!done.complete) return false;
  plan.pairs = done.pairs;
  plan.bye = done.bye;
  return true;
}

// The players of the order but `bye`, paired by the first-round matching; the
// number of pairs, 0 when somebody stays unpaired.
int MatchAllBut(const std::vector<int>& order, int bye, int round, std::vector<PlayerPair>& pairs) {
  std::vector<int> ids(1, 0);
  for (int id : order)
    if (id != bye) ids.push_back(id);
  const int n = static_cast<int>(ids.size()) - 1;
  pairs.assign(1, PlayerPair{});
  return n == 0 ? 0 : MatchFirstRound(n, ids, pairs, round);
}

// Round 1 of a tournament that keeps players of one federation apart: the top
// half against the bottom half as far as the matching allows, the BYE to the
// last player, or, when the others could then not all be paired, to the next
// one up whose absence lets them.
int PairFirstRoundByMatching(Tournament& t) {
  const int round = t.currentRound;
  const bool whiteToHigher = AskWhiteToHigher();
  FirstRoundPlan plan;
  plan.order = AvailablePlayers(t);
  const int n = static_cast<int>(plan.order.size());
  if (n % 2 == 1) plan.bye = plan.order.back();
  std::vector<PlayerPair> pairs;
  int matched = MatchAllBut(plan.order, plan.bye, round, pairs);
  if (matched != n / 2 && plan.bye) {
    std::vector<int> all(1, 0);
    all.insert(all.end(), plan.order.begin(), plan.order.end());
    plan.bye = FirstFreeToLeave(n, all, ByeOrder(plan), round);
    if (plan.bye) matched = MatchAllBut(plan.order, plan.bye, round, pairs);
  }
  if (matched != n / 2 || n / 2 == 0) return RefuseFirstRound();
  plan.pairs.assign(pairs.begin() + 1, pairs.end());
  return StorePlan(t, plan, whiteToHigher);
}

// The rating groups of an accelerated round 1 (high, middle, low), each made
// even where a neighbour can give or take a player; the BYE has left them.
struct RatingGroups {
  std::array<std::vector<int>, 3> groups;
  int bye = 0;
  int byeGroup = 2;  // the group the BYE came from
};

RatingGroups AcceleratedGroups(const Tournament& t) {
  RatingGroups rated;
  auto& [high, middle, low] = rated.groups;
  for (int id : AvailablePlayers(t)) {
    const int rating = thePlayers[id].pairingRating;
    (rating >= t.acclimithigh ? high : rating >= t.acclimitlow ? middle : low).push_back(id);
  }
  if (high.size() % 2 == 1) {
    std::vector<int>& from = !middle.empty() ? middle : low;
    if (!from.empty()) {
      high.push_back(from.front());
      from.erase(from.begin());
    }
  }
  if (middle.size() % 2 == 1) {
    if (!low.empty()) {
      middle.push_back(low.front());
      low.erase(low.begin());
    } else {
      low.push_back(middle.back());
      middle.pop_back();
    }
  }
  if (low.size() % 2 == 1) {
    rated.bye = low.back();
    low.pop_back();
  }
  // Everybody in the high group and an odd count: its last player gets the BYE.
  if (high.size() % 2 == 1) {
    rated.bye = high.back();
    high.pop_back();
    rated.byeGroup = 0;
  }
  return rated;
}

}  // namespace

void RecordHalfPointByes(Tournament& t, int round) {
  for (int i = 1; i <= t.numplayers && i <= kMaxPlayerId; ++i) {
    if (thePlayers[i].status != Availability::HalfPointBye) continue;
    t.SetOpponent(i, round, 0);
    t.SetResult(i, round, static_cast<int>(PlayerResult::HalfNoGame));
    t.SetColor(i, round, 0);
  }
}

int PairFirstRound(Tournament& t) {
  // The GROUP engine keeps federations apart itself, and gives each odd user
  // group its own BYE, which one matching of the whole field could not.
  const PairingSystemRules& rules = RulesOf(t.system);
  if (rules.firstRound == FirstRoundMethod::GroupEngine)
    return PairFirstRoundWithGroupEngine(t, t.numplayers, t.currentRound);
  if (t.isAvoidSameFederation) return PairFirstRoundByMatching(t);
  const bool whiteToHigher = AskWhiteToHigher();
  std::vector<int> list = AvailablePlayers(t);
  FirstRoundPlan plan;
  if (list.size() % 2 == 1) {
    size_t at = list.size() - 1;
    if (rules.firstRoundBye == FirstRoundBye::LowestRated) {
      // The lowest rated (unrated counting as 10000); among equals the highest id.
      int lowest = kUnratedForBye + 1;
      for (size_t k = list.size(); k-- > 0;) {
        const int rating = thePlayers[list[k]].pairingRating;
        const int value = rating == 0 ? kUnratedForBye : rating;
        if (value < lowest) {
          lowest = value;
          at = k;
        }
      }
    }
    plan.bye = list[at];
    list.erase(list.begin() + static_cast<long>(at));
  }
  const size_t h = list.size() / 2;
  for (size_t k = 0; k < h; ++k) plan.pairs.push_back({list[k], list[h + k]});
  return StorePlan(t, plan, whiteToHigher);
}

int PairFirstRoundAmalfi(Tournament& t) {
  const bool whiteToHigher = AskWhiteToHigher();
  FirstRoundPlan plan;
  plan.order = AvailablePlayers(t);
  std::vector<int> list = plan.order;
  if (list.size() % 2 == 1) {
    plan.bye = list.back();
    list.pop_back();
  }
  const int n = static_cast<int>(list.size());
  const int r = t.rounds;
  std::vector<bool> taken(n, false);
  auto pair = [&](int p, int q) { plan.pairs.push_back({list[p], list[q]}); };
  int i = 0;
  for (; i + r < n - 1; ++i) {
    if (taken[i]) continue;
    pair(i, i + r);
    taken[i] = taken[i + r] = true;
  }
  // The players left, the first against the last.
  std::vector<int> free;
  for (int k = 0; k < n; ++k)
    if (!taken[k]) free.push_back(k);
  for (size_t a = 0, b = free.size(); a + 1 < b; ++a, --b) pair(free[a], free[b - 1]);
  // A pair the federations forbid is replaced by one as many places apart as the rounds.
  const auto apart = [r](int p, int q) { return std::abs(q - p - r); };
  if (!KeepFederationsApart(t, plan, apart)) return RefuseFirstRound();
  return StorePlan(t, plan, whiteToHigher);
}

int PairFirstRoundAccelerated(Tournament& t) {
  const bool whiteToHigher = AskWhiteToHigher();
  const RatingGroups rated = AcceleratedGroups(t);
  FirstRoundPlan plan;
  plan.bye = rated.bye;
  // Place by place, which rating group a player stands in.
  std::vector<int> groupAt;
  for (int g = 0; g < 3; ++g) {
    const std::vector<int>& members = rated.groups[g];
    const size_t half = members.size() / 2;
    for (size_t k = 0; k < half; ++k) plan.pairs.push_back({members[k], members[half + k]});
    plan.order.insert(plan.order.end(), members.begin(), members.end());
    groupAt.insert(groupAt.end(), members.size(), g);
  }
  if (plan.bye) {
    plan.order.push_back(plan.bye);
    groupAt.push_back(rated.byeGroup);
  }
  // A pair the federations forbid is replaced within the rating group where it
  // can, top half against bottom half.
  const auto apart = [&](int p, int q) {
    const int gp = groupAt[p - 1], gq = groupAt[q - 1];
    const int half = static_cast<int>(rated.groups[gp].size()) / 2;
    return 1000 * std::abs(gq - gp) + std::abs(q - p - half);
  };
  if (!KeepFederationsApart(t, plan, apart)) return RefuseFirstRound();
  return StorePlan(t, plan, whiteToHigher);
}

}  // namespace norv
