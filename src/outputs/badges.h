#pragma once
// The badges (name tags) of all registered players as one QTF document in the
// tournament folder: "badge.qtf" with six small badges a page (flag, name, title
// and rating, federation), "largebadge.qtf" with five large ones a page (name,
// flag, country, title, rating and its kind). The flag is the large picture of
// the player's federation among the program's flags, found as the site finds
// them (ProgramFlagFile); the tournament's own federation stands in for a
// missing one.
#include <string>

#include "core/outcome.h"
#include "core/playertable.h"
#include "core/reportfiles.h"
#include "core/tournament.h"

namespace norv {

std::string SmallBadgesQtf(const Tournament& t, const PlayerTable& players);
std::string LargeBadgesQtf(const Tournament& t, const PlayerTable& players);

// Asked before the badges are written: refused when no tournament is open.
Outcome CheckBadges(const Tournament& t);
// Write the document and give its path: "" when CheckBadges refused (failed,
// told there), or refused when the file could not be written.
WrittenFile WriteSmallBadges(const Tournament& t, const PlayerTable& players);
// Recomputes the title code of every player of `players` first.
WrittenFile WriteLargeBadges(const Tournament& t, PlayerTable& players);

}  // namespace norv
