/*
 * Keeps one working table for the whole test process and builds a pairing context over it and the
 * lent session's tournament and players.
 */
#include "support/testpairingfields.h"

#include <memory>

#include "support/testsession.h"

namespace norv {

PairingFields& TestFields() {
  static const auto fields = std::make_unique<PairingFields>();
  return *fields;
}

PairingContext TestContext() { return {TestTournament(), TestPlayers(), TestFields()}; }

// Assigns a fresh table in place, so references taken earlier from TestFields stay valid.
void ResetTestFields() { TestFields() = PairingFields{}; }

}  // namespace norv
