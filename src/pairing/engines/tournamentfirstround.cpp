#include "pairing/engines/tournamentfirstround.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/pairingengines.h"
#include "pairing/engines/pairingmatchers.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/engines/pairingsystems.h"
#include "pairing/engines/roundcompletion.h"
#include "pairing/engines/roundplayers.h"
#include "pairing/engines/swissgroupengine.h"

namespace norv {

namespace {

std::vector<int> AvailablePlayers(const PairingContext& ctx) {
  return AvailablePlayerIds(ctx.players, ctx.t.numplayers);
}

// Round 1 as a method pairs it.
struct FirstRoundPlan {
  std::vector<int> order;         // the available players in the method's order, the BYE last
  std::vector<PlayerPair> pairs;  // board by board, the higher-placed player first
  int bye = 0;                    // 0 for none
};

// The boards of the plan, colours by the WHITE choice: on odd boards the
// higher-placed player gets White when the arbiter answered yes, on even
// boards Black; the BYE after the pairs.
RoundPairing PlannedRound(const PairingContext& ctx, const FirstRoundPlan& plan) {
  RoundPairing round;
  round.paired = true;
  for (const PlayerPair& p : plan.pairs) {
    const bool higherWhite = (round.pairs.size() % 2 == 0) == ctx.whiteToHigher;
    round.pairs.push_back(higherWhite ? p : PlayerPair{p.second, p.first});
  }
  round.bye = plan.bye;
  round.halfPointByes = HalfPointByeIds(ctx.players, ctx.t.numplayers);
  return round;
}

RoundPairing RefuseFirstRound() { return RoundPairing{}; }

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
[[nodiscard]] bool KeepFederationsApart(const PairingContext& ctx, FirstRoundPlan& plan,
                                        const PairDistance& distance) {
  const int round = ctx.t.currentRound;
  if (!ctx.t.isAvoidSameFederation ||
      std::all_of(plan.pairs.begin(), plan.pairs.end(),
                  [&](const PlayerPair& p) { return CanPair(ctx, p.first, p.second, round); }))
    return true;
  const RoundCompletion done = FindCompletePairing(
      ctx, plan.order, plan.pairs, plan.bye ? ByeOrder(plan) : std::vector<int>{}, round, distance);
  if (!done.complete) return false;
  plan.pairs = done.pairs;
  plan.bye = done.bye;
  return true;
}

// The players of the order but `bye`, paired by the first-round matching; the
// number of pairs, 0 when somebody stays unpaired.
int MatchAllBut(const PairingContext& ctx, const std::vector<int>& order, int bye, int round,
                std::vector<PlayerPair>& pairs) {
  std::vector<int> ids(1, 0);
  for (int id : order)
    if (id != bye) ids.push_back(id);
  const int n = static_cast<int>(ids.size()) - 1;
  pairs.assign(1, PlayerPair{});
  return n == 0 ? 0 : MatchFirstRound(ctx, n, ids, pairs, round);
}

// Round 1 of a tournament that keeps players of one federation apart: the top
// half against the bottom half as far as the matching allows, the BYE to the
// last player, or, when the others could then not all be paired, to the next
// one up whose absence lets them.
RoundPairing PairFirstRoundByMatching(const PairingContext& ctx) {
  const int round = ctx.t.currentRound;
  FirstRoundPlan plan;
  plan.order = AvailablePlayers(ctx);
  const int n = static_cast<int>(plan.order.size());
  if (n % 2 == 1) plan.bye = plan.order.back();
  std::vector<PlayerPair> pairs;
  int matched = MatchAllBut(ctx, plan.order, plan.bye, round, pairs);
  if (matched != n / 2 && plan.bye) {
    std::vector<int> all(1, 0);
    all.insert(all.end(), plan.order.begin(), plan.order.end());
    plan.bye = FirstFreeToLeave(ctx, n, all, ByeOrder(plan), round);
    if (plan.bye) matched = MatchAllBut(ctx, plan.order, plan.bye, round, pairs);
  }
  if (matched != n / 2 || n / 2 == 0) return RefuseFirstRound();
  plan.pairs.assign(pairs.begin() + 1, pairs.end());
  return PlannedRound(ctx, plan);
}

// The rating groups of an accelerated round 1 (high, middle, low), each made
// even where a neighbour can give or take a player; the BYE has left them.
struct RatingGroups {
  std::array<std::vector<int>, 3> groups;
  int bye = 0;
  int byeGroup = 2;  // the group the BYE came from
};

// The rating groups of `players` (id order).
RatingGroups AcceleratedGroups(const PairingContext& ctx, const std::vector<int>& players) {
  const Tournament& t = ctx.t;
  RatingGroups rated;
  auto& [high, middle, low] = rated.groups;
  for (int id : players) {
    const int rating = ctx.players[id].pairingRating;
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

// The accelerated method over `players` (id order): each rating group top half
// against bottom half. A pair the federations forbid is replaced within the
// rating group where it can, top half against bottom half; false when the
// players cannot all be paired.
[[nodiscard]] bool PlanAccelerated(const PairingContext& ctx, const std::vector<int>& players,
                                   FirstRoundPlan& plan) {
  const RatingGroups rated = AcceleratedGroups(ctx, players);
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
  const auto apart = [&](int p, int q) {
    const int gp = groupAt[p - 1], gq = groupAt[q - 1];
    const int half = static_cast<int>(rated.groups[gp].size()) / 2;
    return 1000 * std::abs(gq - gp) + std::abs(q - p - half);
  };
  return KeepFederationsApart(ctx, plan, apart);
}

}  // namespace

bool AsksWhiteQuestion(const Tournament& t) {
  if (!t.isSwissLayout || t.currentRound != 0 || !t.isClosed) return false;
  return t.isaccelerated || RulesOf(t.system).firstRound != FirstRoundMethod::GroupEngine;
}

RoundPairing PairFirstRound(const PairingContext& ctx, RoundLogs& logs, PairingNotices& notices) {
  const Tournament& t = ctx.t;
  // The GROUP engine keeps federations apart itself, and gives each odd user
  // group its own BYE, which one matching of the whole field could not.
  const PairingSystemRules& rules = RulesOf(t.system);
  if (rules.firstRound == FirstRoundMethod::GroupEngine)
    return SwissGroupEngine(ctx, logs, notices).PairRound(t.numplayers, t.currentRound);
  if (t.isAvoidSameFederation) return PairFirstRoundByMatching(ctx);
  std::vector<int> list = AvailablePlayers(ctx);
  FirstRoundPlan plan;
  if (list.size() % 2 == 1) {
    size_t at = list.size() - 1;
    if (rules.firstRoundBye == FirstRoundBye::LowestRated) {
      // The lowest rated (unrated counting as 10000); among equals the highest id.
      int lowest = kUnratedForBye + 1;
      for (size_t k = list.size(); k-- > 0;) {
        const int rating = ctx.players[list[k]].pairingRating;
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
  return PlannedRound(ctx, plan);
}

RoundPairing PairFirstRoundAmalfi(const PairingContext& ctx) {
  FirstRoundPlan plan;
  plan.order = AvailablePlayers(ctx);
  std::vector<int> list = plan.order;
  if (list.size() % 2 == 1) {
    plan.bye = list.back();
    list.pop_back();
  }
  const int n = static_cast<int>(list.size());
  const int r = ctx.t.rounds;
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
  if (!KeepFederationsApart(ctx, plan, apart)) return RefuseFirstRound();
  return PlannedRound(ctx, plan);
}

RoundPairing PairFirstRoundAccelerated(const PairingContext& ctx) {
  FirstRoundPlan plan;
  if (!PlanAccelerated(ctx, AvailablePlayers(ctx), plan)) return RefuseFirstRound();
  return PlannedRound(ctx, plan);
}

RoundPairing PairFirstRoundAccelerated(const PairingContext& ctx,
                                       const std::vector<std::vector<int>>& sections) {
  FirstRoundPlan all;
  std::vector<int> byes;
  for (const std::vector<int>& players : sections) {
    FirstRoundPlan plan;
    if (!PlanAccelerated(ctx, players, plan)) return RefuseFirstRound();
    all.pairs.insert(all.pairs.end(), plan.pairs.begin(), plan.pairs.end());
    if (plan.bye) byes.push_back(plan.bye);
  }
  RoundPairing round = PlannedRound(ctx, all);
  round.groupByes = byes;
  return round;
}

}  // namespace norv
