// Expected scores, rating changes, estimates for unrated players and the
// performances of the FIDE regulations.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "results/ratingtables.h"
#include "results/roundaccess.h"

namespace norv {

namespace {

// Fills entries 1..rounds of player a from the ratings given by `rating` with the
// difference capped at `cap`.
template <class RatingOf>
void FillExpectedScores(const Tournament& t, int a, ExpectedScoreTable& entries, int rounds,
                        int cap, RatingOf rating) {
  rounds = std::clamp(rounds, 0, std::min(t.MaxRound(), kRoundColumns - 1));
  for (int k = 1; k <= rounds; ++k) {
    entries[k] = ExpectedScoreEntry{};
    if (!IsLayoutPlayer(t, a)) continue;
    const int o = OpponentAt(t, a, k);
    const int res = t.Result(a, k);
    if (o == 0 || res < 0 || res > 2) continue;
    const int own = rating(a);
    const int other = rating(o);
    // In 64 bits: a rating set outside 0..9999 must not overflow the difference.
    const int d =
        static_cast<int>(std::min<long long>(std::llabs(static_cast<long long>(own) - other), cap));
    entries[k].difference = d;
    entries[k].expected =
        own >= other ? FideExpectedScoreTable[d] : 1.0 - FideExpectedScoreTable[d];
  }
}

}  // namespace

void Tournament::ExpectedScores(int a, ExpectedScoreTable& entries, int roundCount) const {
  FillExpectedScores(*this, a, entries, roundCount, 350,
                     [](int id) { return thePlayers[id].pairingRating; });
}

void Tournament::ExpectedScoresFide(int a, ExpectedScoreTable& entries, int roundCount) const {
  FillExpectedScores(*this, a, entries, roundCount, 400,
                     [this](int id) { return unratedEstimates[id]; });
}

void Tournament::ComputeRatingChanges(int players) {
  const int applied = AppliedRounds();
  players = std::clamp(players, 0, LayoutMaxPlayer(*this));
  ExpectedScoreTable entries{};
  for (int i = 1; i <= players; ++i) {
    ExpectedScores(i, entries, applied);
    double w = 0, we = 0;
    int games = 0;
    for (int k = 1; k <= applied; ++k) {
      if (!IsPlayedGame(*this, i, k)) continue;
      w += RatingPoints(Result(i, k));
      we += entries[k].expected;
      ++games;
    }
    thePlayers[i].RatingChange =
        games == 0 ? 0.0f : static_cast<float>(RatingChangeOf(w, we, thePlayers[i].kcoeff));
  }
}

void Tournament::EstimateUnratedRatings() {
  const int applied = AppliedRounds();
  const int players = LayoutPlayers(*this);
  for (int i = 1; i <= players; ++i) {
    if (thePlayers[i].rtgfide > 0) {
      unratedEstimates[i] = thePlayers[i].rtgfide;
      continue;
    }
    int n = 0;
    double sum = 0, points = 0;
    for (int k = 1; k <= applied; ++k) {
      if (!IsPlayedGame(*this, i, k)) continue;
      const int o = OpponentAt(*this, i, k);
      if (thePlayers[o].rtgfide <= 0) continue;
      ++n;
      sum += thePlayers[o].rtgfide;
      points += RatingPoints(Result(i, k));
    }
    int estimate = 0;
    if (n > 2 && points > 0) {
      const double average = sum / n;
      // 15 rating points for every half point above 50 %.
      estimate = 2 * points > n ? RoundToInt(average + 15 * (2 * points - n))
                                : RoundToInt(average + FideDp(100.0 * points / n));
    }
    unratedEstimates[i] = estimate;
  }
}

int Tournament::PerformanceRating(int player) const {
  if (player < 1 || player > LayoutMaxPlayer(*this)) return 0;
  const int applied = AppliedRounds();
  int games = 0;
  double points = 0, sum = 0;
  for (int k = 1; k <= applied; ++k) {
    if (!IsPlayedGame(*this, player, k)) continue;
    ++games;
    points += RatingPoints(Result(player, k));
    sum += thePlayers[OpponentAt(*this, player, k)].pairingRating;
  }
  if (games == 0) return 0;
  const int performance = RoundToInt(sum / games) + FideDp(100.0 * points / games);
  if (performance == 0 || performance == 1000) return 0;
  return std::min(performance, 9999);
}

int Tournament::GradingPerformance(int player) const {
  if (player < 1 || player > LayoutMaxPlayer(*this)) return 0;
  const int applied = AppliedRounds();
  const int own = thePlayers[player].rtgnat;
  int games = 0;
  double grades = 0;
  for (int k = 1; k <= applied; ++k) {
    if (!IsPlayedGame(*this, player, k)) continue;
    ++games;
    grades += EcfGameGrade(own, thePlayers[OpponentAt(*this, player, k)].rtgnat, Result(player, k));
  }
  return games == 0 ? 0 : RoundToInt(grades / games);
}

int Tournament::NormPerformance(int a, int normType, RoundInts& ratings) const {
  ratings[0] = 0;
  if (normType < 0 || normType >= kNormTypes || a < 1 || a > LayoutMaxPlayer(*this)) return 0;
  const int floor = NormRatingFloors[normType];
  const int applied = std::min(AppliedRounds(), kRoundColumns - 1);
  auto fideOf = [](int id) { return std::max(thePlayers[id].rtgfide, 0); };

  int games = 0, ratedGames = 0;
  // The lowest-rated opponent below the floor (an unrated one counts as 0) is
  // counted at the floor; ties keep the earlier round.
  int lowest = 10000, lowestId = -1;
  for (int k = 1; k <= applied; ++k) {
    if (!IsPlayedGame(*this, a, k)) continue;
    const int o = OpponentAt(*this, a, k);
    ++games;
    if (fideOf(o) > 0) ++ratedGames;
    if (fideOf(o) < floor && fideOf(o) < lowest) {
      lowest = fideOf(o);
      lowestId = o;
    }
  }
  double sum = 0, points = 0;
  for (int k = 1; k <= applied; ++k) {
    if (!IsPlayedGame(*this, a, k)) continue;
    const int o = OpponentAt(*this, a, k);
    const int counted = o == lowestId ? floor : fideOf(o) > 0 ? fideOf(o) : 1200;
    ratings[k] = counted;
    sum += counted;
    points += RatingPoints(Result(a, k));
  }
  const bool qualifies = (fideOf(a) > 0 && games > 0) || (fideOf(a) == 0 && ratedGames > 2);
  if (!qualifies) return 0;
  double r = sum / games + FideDp(100.0 * points / games);
  if (r <= 1000) r = 0;
  if (r > 4000) r = 9999;
  ratings[0] = RoundToInt(r);
  return ratings[0];
}

}  // namespace norv
