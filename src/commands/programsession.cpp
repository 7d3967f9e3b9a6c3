/*
 * Builds the program's single Session on the first call, from the global tournament, players,
 * registration and held lock; every later call returns that same session.
 */
#include "commands/programsession.h"

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/tournamentlock.h"
#include "players/playerregistration.h"

namespace norv {

PlayerRegistration theRegistration(theTournament, thePlayers);

Session& ProgramSession() {
  static Session session{theTournament, thePlayers, theRegistration, HeldTournamentLock()};
  return session;
}

}  // namespace norv
