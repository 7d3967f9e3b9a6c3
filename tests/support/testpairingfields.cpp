#include "support/testpairingfields.h"

#include <memory>

#include "support/programsession.h"

namespace norv {

PairingFields& TestFields() {
  static const auto fields = std::make_unique<PairingFields>();
  return *fields;
}

PairingContext TestContext() { return {theTournament, thePlayers, TestFields()}; }

void ResetTestFields() { TestFields() = PairingFields{}; }

}  // namespace norv
