#pragma once
// The engines of the Swiss-layout systems after round 1. Each engine is built
// for one pairing with the round's logs and the pairing command's notices, and
// gives the round back; the round's pairs are stored here (result digit 9, a BYE
// as (player, 0) with digit 3), and a round not paired shows why.
#include "core/gamecodes.h"
#include "pairing/pairingnotices.h"
#include "pairing/roundlogs.h"
#include "pairing/roundpairing.h"

namespace norv {

// The engine of `system` pairs `round` (theTournament.currentRound, already
// raised); 1 when the round is stored, 0 after its notice.
int PairWithEngine(PairingSystem system, int round, RoundLogs& logs, PairingNotices& notices);
// An engine's round into the round's tables, 1; or the notice of why it was not
// paired, 0.
int StoreRoundPairing(const RoundPairing& result, int round, PairingNotices& notices);
// After a successful USCF pairing: the colour equalisation of that engine on the
// stored boards, told in the colour log.
void EqualizeUscfColors(int round, RoundLogs& logs, PairingNotices& notices);
// Round 1 of the GROUP system is paired by its own engine.
int PairFirstRoundWithGroupEngine(int players, int round);

}  // namespace norv
