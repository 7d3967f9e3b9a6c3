#pragma once
// Expected scores, rating changes, estimates for unrated players and the
// performances of the FIDE regulations.
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// Expected score of each played game of player `a` over rounds 1..rounds, from pairing
// ratings (difference capped at 350) or from unratedEstimates (capped at 400).
void ExpectedScores(const Tournament& t, const PlayerTable& players, int a,
                    ExpectedScoreTable& entries, int roundCount);
void ExpectedScoresFide(const Tournament& t, int a, ExpectedScoreTable& entries, int roundCount);
// The rating change of players 1..players, written to their records of `table`.
void ComputeRatingChanges(const Tournament& t, PlayerTable& table, int players);
// The estimates of unrated players, written to the tournament's unratedEstimates.
void EstimateUnratedRatings(Tournament& t, const PlayerTable& table);
// Performance over the played games against pairing ratings (0 without games).
int PerformanceRating(const Tournament& t, const PlayerTable& players, int player);
// The national-grades performance: the average grade of the played games.
int GradingPerformance(const Tournament& t, const PlayerTable& players, int player);
// Norm performance for a NormType; ratings[k] gets the rating counted in round k.
int NormPerformance(const Tournament& t, const PlayerTable& players, int a, int normType,
                    RoundInts& ratings);

}  // namespace norv
