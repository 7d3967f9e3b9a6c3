#include "pairing/pairingengines.h"

#include "core/gamecodes.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "pairing/swisslimengine.h"
#include "pairing/swissuscfengine.h"

namespace norv {

namespace {
// What a system without an engine of its own yet reports.
int NoEngine() {
  Dialogs().Exclamation(Tr("The pairing is impossible.&Try a manual pairing"));
  return 0;
}
}  // namespace

int PairWithEngine(PairingSystem system, int round) {
  switch (system) {
    case PairingSystem::ExternalEngine:
      return theTournament.RunExternalEngine();
    // Each Swiss and Amalfi engine plugs in here, built on the stack for this one
    // call: SwissEngine (1, 3), SwissUSCFEngine (4), SvizzeroAmalfi (6; 8 in the
    // last planned round), SwissLimEngine (7), SvizzeroAmalfiColor (8),
    // SwissDutchEngine (10), SwissGroupEngine (11).
    case PairingSystem::SwissDubov:
    case PairingSystem::SwissNorv:
    case PairingSystem::SwissUSCF: {
      SwissUSCFEngine engine;
      return engine.PairRound(theTournament.numplayers, round);
    }
    case PairingSystem::SwissLim: {
      SwissLimEngine engine;
      return engine.PairRound(theTournament.numplayers, round);
    }
    case PairingSystem::AmalfiRating:
    case PairingSystem::AmalfiColor:
    case PairingSystem::SwissDutch:
    case PairingSystem::SwissGroup:
      return NoEngine();
    default:
      // Any other code has no engine: the pairing fails.
      return NoEngine();
  }
}

void EqualizeUscfColors(int round) {
  // The equalisation reads only the stored round: a fresh engine does it.
  (void)round;
  SwissUSCFEngine engine;
  engine.EqualizeColors();
}

int PairFirstRoundWithGroupEngine(int players, int round) {
  // SwissGroupEngine::PairRound(players, round) plugs in here.
  (void)players;
  (void)round;
  return NoEngine();
}

}  // namespace norv
