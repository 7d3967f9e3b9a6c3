#pragma once
// The standings update: every player's score, tie-break values, opponents'
// average rating and rating change, recomputed from the per-round tables, then
// the standings outputs.
#include <functional>

#include "core/tournament.h"

namespace norv {

// The standings update of the layout in use over the applied rounds.
void UpdateStandings(Tournament& t);
void UpdateStandingsSwiss(Tournament& t, int roundCount);
void UpdateStandingsRoundRobin(Tournament& t, int roundCount);
// The shared body of both: values, ratings, then the outputs with the layout's cross table.
void RecomputeStandings(Tournament& t, int roundCount,
                        const std::function<bool(int players)>& writeCrossTable);
void ComputeSumDiffPartial(const Tournament& t, int roundCount, int players);
int EcfGameGrade(int ownGrade, int opponentGrade, int result);

}  // namespace norv
