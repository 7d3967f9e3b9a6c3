#pragma once
// The players the FSI lists and reports go through, shared by the lists, the
// arbiter's report and the membership check.
namespace norv {

class Tournament;

// The players the lists go through: ids 1..N of the tournament.
int FsiListedPlayers(const Tournament& t);
// True with players to list; otherwise "Non ci sono giocatori da stampare".
bool FsiHasPlayersToList(const Tournament& t);

}  // namespace norv
