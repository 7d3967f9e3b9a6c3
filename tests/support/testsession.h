#pragma once
// The session of the test that runs. Each NorvTest owns a fresh one for its
// test and lends it here, so the helpers shared by many tests reach the same
// tournament the test works on; outside a NorvTest there is none.
#include "commands/session.h"
#include "core/tournament.h"
#include "players/playerregistration.h"

namespace norv {

// The lent session and its parts; a call with none lent fails the test.
Session& TestSession();
Tournament& TestTournament();
PlayerTable& TestPlayers();
PlayerRegistration& TestRegistration();

// Lends `session` to the calls above until the next call (nullptr: none).
void LendTestSession(Session* session);

}  // namespace norv
