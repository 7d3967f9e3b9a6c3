#pragma once
// The players the FSI lists and reports go through, shared by the lists, the
// arbiter's report and the membership check.
#include "core/outcome.h"

namespace norv {

class Tournament;

// The players the lists go through: ids 1..N of the tournament.
int FsiListedPlayers(const Tournament& t);
// Done with players to list; otherwise refused with "Non ci sono giocatori da stampare".
Outcome FsiHasPlayersToList(const Tournament& t);

}  // namespace norv
