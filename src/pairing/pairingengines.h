#pragma once
// The engines of the Swiss-layout systems after round 1. Each engine is built
// for one pairing, writes the round's pairs into the PairCodeTable (result digit
// 9, a BYE as (player, 0) with digit 3) and reports 1, or 0 after its message.
#include "core/gamecodes.h"

namespace norv {

// The engine of `system` pairs `round` (theTournament.currentRound, already raised).
int PairWithEngine(PairingSystem system, int round);
// After a successful USCF pairing: the colour equalisation of that engine.
void EqualizeUscfColors(int round);
// Round 1 of the GROUP system is paired by its own engine.
int PairFirstRoundWithGroupEngine(int players, int round);

}  // namespace norv
