#pragma once
// The pairing's working table that the tests fill by hand where the pairing
// would fill its own, and the context of the global tournament and players over
// it. ResetGlobals empties it with the globals.
#include "pairing/engines/pairingcontext.h"
#include "support/programsession.h"

namespace norv {

PairingFields& TestFields();
// {theTournament, thePlayers, TestFields()}.
PairingContext TestContext();
void ResetTestFields();

}  // namespace norv
