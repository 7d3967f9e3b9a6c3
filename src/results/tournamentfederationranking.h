#pragma once
// Standing > Rank Federations: "rankFed.txt", the federations as teams ranked by
// their total points, their members, and the best boards.
#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// "rankFed.txt": the players of each federation as a team, ranked by the team's
// total points. Refused, with one message, when it could not be written.
Outcome WriteFederationRanking(const Tournament& t, const PlayerTable& players);

}  // namespace norv
