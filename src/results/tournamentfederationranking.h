#pragma once
// Standing > Rank Federations: "rankFed.txt", the federations as teams ranked by
// their total points, their members, and the best boards.
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// "rankFed.txt": the players of each federation as a team, ranked by the team's
// total points. False, after one message, when it could not be written.
[[nodiscard]] bool WriteFederationRanking(const Tournament& t, const PlayerTable& players);

}  // namespace norv
