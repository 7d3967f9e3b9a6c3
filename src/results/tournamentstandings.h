#pragma once
// The standings values: every player's score, tie-break values, opponents'
// average rating and rating change, recomputed from the per-round tables.
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// Every player's standings values over `roundCount` rounds of the layout in use:
// score, tie-breaks, opponents' average rating, rating change, performance, each
// written to its record of `table`. Gives the number of players counted. The
// outputs are the standings update's (commands/standingsupdate.h).
int ComputeStandings(const Tournament& t, PlayerTable& table, int roundCount);
void ComputeSumDiffPartial(const Tournament& t, PlayerTable& table, int roundCount, int players);
int EcfGameGrade(int ownGrade, int opponentGrade, int result);

}  // namespace norv
