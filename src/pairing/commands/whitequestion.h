#pragma once
// Round 1's WHITE question, asked by the pairing command before the dispatcher
// pairs: the engines are handed the answer and ask nothing themselves.
#include "core/playertable.h"
#include "core/tournament.h"
#include "pairing/engines/pairingnotices.h"

namespace norv {

// The arbiter's answer to "Do you want to assign the WHITE&to the higher rated
// players?" where pairing the next round asks it; no question and false elsewhere.
bool AskWhiteToHigher(const Tournament& t);
// The next round paired as the arbiter meets it: the WHITE question where the
// round asks it, then the dispatcher with the answer (PairNextRound).
int PairNextRoundAsking(Tournament& t, const PlayerTable& players, PairingNotices& notices);

}  // namespace norv
