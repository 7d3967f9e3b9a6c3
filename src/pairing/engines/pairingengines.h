#pragma once
// The engines of the Swiss-layout systems after round 1. Each engine is built
// for one pairing with the tournament, the round's logs and the pairing command's notices, and
// gives the round back; the round's pairs are stored here (result digit 9, a BYE
// as (player, 0) with digit 3), and a round not paired shows why.
#include "core/tournament.h"
#include "pairing/engines/pairingnotices.h"
#include "pairing/engines/roundlogs.h"
#include "pairing/engines/roundpairing.h"

namespace norv {

// An engine's round into the round's tables, 1; or the notice of why it was not
// paired, 0.
int StoreRoundPairing(Tournament& t, const RoundPairing& result, int round,
                      PairingNotices& notices);
// An engine built for this one call pairs `round` of `players` ids; the round
// stored, 1, or 0 after its notice.
template <class Engine>
int PairWith(Tournament& t, int players, int round, RoundLogs& logs, PairingNotices& notices) {
  Engine engine(t, logs, notices);
  return StoreRoundPairing(t, engine.PairRound(players, round), round, notices);
}
// After a successful USCF pairing: the colour equalisation of that engine on the
// stored boards, told in the colour log.
void EqualizeUscfColors(Tournament& t, int round, RoundLogs& logs, PairingNotices& notices);
// Round 1 of the GROUP system is paired by its own engine.
int PairFirstRoundWithGroupEngine(Tournament& t, int players, int round);

}  // namespace norv
