#pragma once
// The standings in three forms: "tblscore.txt", "tblscore.qtf" and the site's
// "index.html".
#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// "tblscore.txt", "tblscore.qtf" and the site's "index.html" for players 1..count
// in standings order. Refused, with one message, when a file could not be written.
Outcome WriteStandings(const Tournament& t, const PlayerTable& players, int count);

}  // namespace norv
