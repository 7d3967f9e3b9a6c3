#pragma once
// The pairing's working table that the tests fill by hand where the pairing
// would fill its own, and the context of the test's tournament and players over
// it. ResetTestSession empties it with the session.
#include "pairing/engines/pairingcontext.h"
#include "support/testsession.h"

namespace norv {

PairingFields& TestFields();
// {TestTournament(), TestPlayers(), TestFields()}.
PairingContext TestContext();
void ResetTestFields();

}  // namespace norv
