#pragma once
// The round as the external engine pairs it: its answer read back as the
// round's boards, in the order it gives them, and refused with what is wrong in it.
#include "pairing/engines/pairingcontext.h"
#include "pairing/engines/roundpairing.h"

namespace norv {

// Runs the external engine on the round being paired (currentRound), whose
// exchange file is written: the boards of its answer (a BYE where the answer
// puts it), or why there are none.
[[nodiscard]] RoundPairing PairWithExternalEngine(const PairingContext& ctx);

}  // namespace norv
