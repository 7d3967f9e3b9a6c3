#pragma once
// Done of the tournament dialog (new, modify): the definition's checks, then
// the header of the session's tournament and its web folders written.
#include "core/tournamentdefinition.h"

namespace norv {

struct Session;

// Runs the checks in order (the first that fails shows its message and gives
// its focus) and then writes the header of the session's tournament and the web
// folders.
[[nodiscard]] DefinitionOutcome TournamentDefinitionDone(Session& s,
                                                         const TournamentDefinitionInput& in);

}  // namespace norv
