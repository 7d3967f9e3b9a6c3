/*
 * Defines the tournament, players and registration that last for the whole program, with a lock
 * private to this file, and one session over them made on its first call.
 */
#include "support/programsession.h"

#include "core/playerrecord.h"
#include "core/tournamentlock.h"

namespace norv {

namespace {
TournamentLock programLock;
}  // namespace

Tournament theTournament;
PlayerTable thePlayers;
PlayerRegistration theRegistration(theTournament, thePlayers, programLock);

Session& ProgramSession() {
  static Session session{theTournament, thePlayers, theRegistration, programLock};
  return session;
}

}  // namespace norv
