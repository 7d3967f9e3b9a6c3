#pragma once
// The cross tables: "crosstbl.txt" and the site's "crosstbl.html" of either
// layout, and "sortcros.txt". Only the rounds whose results are applied are
// shown, so a round still waiting for its results never looks played.
#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// The cross tables over the applied rounds: "crosstbl.txt" and the site's
// "crosstbl.html", players in id order (Swiss) or players 1..count as a matrix in
// standings order (round robin); "sortcros.txt" of players 1..count in standings
// order with opponents by position. Refused, with one message, when a file could
// not be written.
Outcome WriteCrossTableSwiss(const Tournament& t, const PlayerTable& players);
Outcome WriteCrossTableRoundRobin(const Tournament& t, const PlayerTable& players, int count);
Outcome WriteSortedCrossTable(const Tournament& t, const PlayerTable& players, int count);

}  // namespace norv
