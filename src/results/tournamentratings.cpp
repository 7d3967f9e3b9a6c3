/*
 * Computes expected scores, rating changes, estimates for unrated players and three kinds of
 * performance. Each is computed over the applied rounds and counts only played games.
 * ExpectedScores feeds ComputeRatingChanges and the player cards. EstimateUnratedRatings fills
 * t.unratedEstimates, which ExpectedScoresFide reads, so it must run first.
 */
#include "results/tournamentratings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/roundaccess.h"
#include "core/tournament.h"
#include "results/ratingtables.h"
#include "results/tournamentresults.h"
#include "results/tournamentstandings.h"

namespace norv {

namespace {

// Fills entries 1..rounds of player a from the ratings given by `rating` with the
// difference capped at `cap`.
template <class RatingOf>
void FillExpectedScores(const Tournament& t, int a, ExpectedScoreTable& entries, int rounds,
                        int cap, RatingOf rating) {
  // Clamped so that k never passes the grid or the table's last column.
  rounds = std::clamp(rounds, 0, std::min(t.MaxRound(), kRoundColumns - 1));
  for (int k = 1; k <= rounds; ++k) {
    // Each entry is cleared first, so a table reused across players keeps no value from an earlier
    // one; entries past `rounds` are left untouched.
    entries[k] = ExpectedScoreEntry{};
    if (!IsLayoutPlayer(t, a)) continue;
    if (!IsPlayedGame(t, a, k)) continue;
    entries[k] = ExpectedScoreOf(rating(a), rating(OpponentAt(t, a, k)), cap);
  }
}

}  // namespace

void ExpectedScores(const Tournament& t, const PlayerTable& players, int a,
                    ExpectedScoreTable& entries, int roundCount) {
  FillExpectedScores(t, a, entries, roundCount, 350,
                     [&players](int id) { return players[id].pairingRating; });
}

void ExpectedScoresFide(const Tournament& t, int a, ExpectedScoreTable& entries, int roundCount) {
  FillExpectedScores(t, a, entries, roundCount, 400,
                     [&t](int id) { return t.unratedEstimates[id]; });
}

void ComputeRatingChanges(const Tournament& t, PlayerTable& table, int players) {
  const int applied = AppliedRounds(t);
  players = std::clamp(players, 0, LayoutMaxPlayer(t));
  ExpectedScoreTable entries{};
  for (int i = 1; i <= players; ++i) {
    ExpectedScores(t, table, i, entries, applied);
    double w = 0, we = 0;
    int games = 0;
    for (int k = 1; k <= applied; ++k) {
      if (!IsPlayedGame(t, i, k)) continue;
      w += RatingPoints(t.Result(i, k));
      we += entries[k].expected;
      ++games;
    }
    // A player without played games gets a change of 0, whatever his K.
    table[i].RatingChange =
        games == 0 ? 0.0f : static_cast<float>(RatingChangeOf(w, we, table[i].kcoeff));
  }
}

void EstimateUnratedRatings(Tournament& t, const PlayerTable& table) {
  const int applied = AppliedRounds(t);
  const int players = LayoutPlayers(t);
  for (int i = 1; i <= players; ++i) {
    // Rated players keep their FIDE rating as their estimate.
    if (table[i].rtgfide > 0) {
      t.unratedEstimates[i] = table[i].rtgfide;
      continue;
    }
    int n = 0;
    double sum = 0, points = 0;
    for (int k = 1; k <= applied; ++k) {
      if (!IsPlayedGame(t, i, k)) continue;
      const int o = OpponentAt(t, i, k);
      // Only games against FIDE-rated opponents count toward an estimate.
      if (table[o].rtgfide <= 0) continue;
      ++n;
      sum += table[o].rtgfide;
      points += RatingPoints(t.Result(i, k));
    }
    int estimate = 0;
    // More than two such games and some points are needed, else the estimate is 0. Example: 5
    // games averaging 2000 with 4 points give 2 * 4 - 5 = 3 half points above 50 %, so 2045; a
    // score of exactly 50 % or less uses FideDp instead.
    if (n > 2 && points > 0) {
      const double average = sum / n;
      // 15 rating points for every half point above 50 %.
      estimate = 2 * points > n ? RoundToInt(average + 15 * (2 * points - n))
                                : RoundToInt(average + FideDp(100.0 * points / n));
    }
    t.unratedEstimates[i] = estimate;
  }
}

int PerformanceRating(const Tournament& t, const PlayerTable& players, int player) {
  if (player < 1 || player > LayoutMaxPlayer(t)) return 0;
  const int applied = AppliedRounds(t);
  int games = 0;
  double points = 0, sum = 0;
  for (int k = 1; k <= applied; ++k) {
    if (!IsPlayedGame(t, player, k)) continue;
    ++games;
    points += RatingPoints(t.Result(player, k));
    sum += players[OpponentAt(t, player, k)].pairingRating;
  }
  if (games == 0) return 0;
  // A file may hold any rating: the average is held within int before the dp is added.
  const double average = std::clamp(sum / games, -1e9, 1e9);
  const int performance = RoundToInt(average) + FideDp(100.0 * points / games);
  // An exact 0 or 1000 gives 0; anything above 9999 is cut to 9999.
  if (performance == 0 || performance == 1000) return 0;
  return std::min(performance, 9999);
}

int GradingPerformance(const Tournament& t, const PlayerTable& players, int player) {
  if (player < 1 || player > LayoutMaxPlayer(t)) return 0;
  const int applied = AppliedRounds(t);
  const int own = players[player].rtgnat;
  int games = 0;
  double grades = 0;
  for (int k = 1; k <= applied; ++k) {
    if (!IsPlayedGame(t, player, k)) continue;
    ++games;
    grades += EcfGameGrade(own, players[OpponentAt(t, player, k)].rtgnat, t.Result(player, k));
  }
  return games == 0 ? 0 : RoundToInt(grades / games);
}

int NormPerformance(const Tournament& t, const PlayerTable& players, int a, int normType,
                    RoundInts& ratings) {
  // Cleared first, so every early return leaves 0 as the performance.
  ratings[0] = 0;
  if (normType < 0 || normType >= kNormTypes || a < 1 || a > LayoutMaxPlayer(t)) return 0;
  const int floor = NormRatingFloors[normType];
  // Capped so that ratings[k] stays within the table.
  const int applied = std::min(AppliedRounds(t), kRoundColumns - 1);
  auto fideOf = [&players](int id) { return std::max(players[id].rtgfide, 0); };

  int games = 0, ratedGames = 0;
  // The lowest-rated opponent below the floor (an unrated one counts as 0) is
  // counted at the floor; ties keep the earlier round.
  int lowest = 10000, lowestId = -1;
  for (int k = 1; k <= applied; ++k) {
    if (!IsPlayedGame(t, a, k)) continue;
    const int o = OpponentAt(t, a, k);
    ++games;
    if (fideOf(o) > 0) ++ratedGames;
    if (fideOf(o) < floor && fideOf(o) < lowest) {
      lowest = fideOf(o);
      lowestId = o;
    }
  }
  double sum = 0, points = 0;
  for (int k = 1; k <= applied; ++k) {
    if (!IsPlayedGame(t, a, k)) continue;
    const int o = OpponentAt(t, a, k);
    // Only the single lowest opponent is raised to the floor; other unrated opponents count at
    // 1200. Example: with a floor of 2200 and opponents rated 2300, 2150 and unrated, the unrated
    // one counts 2200 and the 2150 stays.
    const int counted = o == lowestId ? floor : fideOf(o) > 0 ? fideOf(o) : 1200;
    // Rounds without a played game leave ratings[k] as it was.
    ratings[k] = counted;
    sum += counted;
    points += RatingPoints(t.Result(a, k));
  }
  // A rated player needs any game; an unrated one needs more than two rated opponents. A negative
  // FIDE rating counts as unrated.
  const bool qualifies = (fideOf(a) > 0 && games > 0) || (fideOf(a) == 0 && ratedGames > 2);
  if (!qualifies) return 0;
  double r = sum / games + FideDp(100.0 * points / games);
  // A result of 1000 or less gives 0; one above 4000 gives 9999.
  if (r <= 1000) r = 0;
  if (r > 4000) r = 9999;
  ratings[0] = RoundToInt(r);
  return ratings[0];
}

}  // namespace norv
