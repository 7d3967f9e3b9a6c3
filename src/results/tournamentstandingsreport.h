#pragma once
// The standings in three forms: "tblscore.txt", "tblscore.qtf" and the site's
// "index.html".
#include "core/tournament.h"

namespace norv {

// "tblscore.txt", "tblscore.qtf" and the site's "index.html" for players 1..players
// in standings order. False, after one message, when a file could not be written.
[[nodiscard]] bool WriteStandings(const Tournament& t, int players);

}  // namespace norv
