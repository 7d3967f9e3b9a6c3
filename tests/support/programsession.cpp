#include "support/programsession.h"

#include "core/playerrecord.h"
#include "core/tournamentlock.h"

namespace norv {

Tournament theTournament;
PlayerTable thePlayers;
PlayerRegistration theRegistration(theTournament, thePlayers);

Session& ProgramSession() {
  static Session session{theTournament, thePlayers, theRegistration, HeldTournamentLock()};
  return session;
}

}  // namespace norv
