#pragma once
// Standing > Missing Point Score system: the estimate over the applied rounds,
// each player's pmss stored, the reasoning in "mpscorelog.txt" and the ranking
// in "mpscore.txt".
#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// The Missing Point Score over the applied rounds: refuses while the registration
// is open or with more than 200 players; otherwise stores every player's pmss,
// writes "mpscorelog.txt" and "mpscore.txt" and warns that it is done. Failed when
// a file could not be written (told by its writer).
Outcome WriteMissingPointScore(const Tournament& t, PlayerTable& players);

}  // namespace norv
