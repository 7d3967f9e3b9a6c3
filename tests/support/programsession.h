#pragma once
// The session the tests, the driver and the benchmarks work on: one for the
// whole run of the program, as the application's start-up makes one for the
// window. The tests reset it through NorvTest.
#include "commands/session.h"
#include "core/tournament.h"
#include "players/playerregistration.h"

namespace norv {

extern Tournament theTournament;
extern PlayerTable thePlayers;
extern PlayerRegistration theRegistration;

// The session on the three above and the lock they hold.
Session& ProgramSession();

}  // namespace norv
