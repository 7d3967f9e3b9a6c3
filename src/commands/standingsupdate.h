#pragma once
// The standings update: the values recomputed from the per-round tables, then
// every output that shows them. A report that cannot be written has told so; the
// standings stand in memory and the other reports are still written.
#include "core/tournament.h"

namespace norv {

// Over the rounds whose results are applied; the values go into `players`.
void UpdateStandings(Tournament& t, PlayerTable& players);
// Over `roundCount` rounds of the layout in use; during the accelerated rounds
// of a Swiss tournament the acceleration bonus comes first.
void UpdateStandings(Tournament& t, PlayerTable& players, int roundCount);
// Takes rounds from..to away, then recomputes the standings over the rounds left.
void CancelRoundsAndUpdateStandings(Tournament& t, PlayerTable& players, int from, int to);

}  // namespace norv
