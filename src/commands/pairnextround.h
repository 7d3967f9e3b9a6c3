#pragma once
// The next round paired as the arbiter meets it: round 1's WHITE question asked
// through the dialogs in force where the round asks it, then the dispatcher
// with the answer.
#include "core/playertable.h"
#include "core/tournament.h"
#include "pairing/engines/pairingnotices.h"

namespace norv {

// The arbiter's answer to the WHITE question (WhiteQuestion); false where the
// round asks none.
bool AskWhiteToHigher(const Tournament& t);
// The WHITE question where the round asks it, then PairNextRound with the answer.
int PairNextRoundAsking(Tournament& t, const PlayerTable& players, PairingNotices& notices);

}  // namespace norv
