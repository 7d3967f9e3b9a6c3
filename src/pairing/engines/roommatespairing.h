#pragma once
// A pairing of a round as a stable-roommates problem: the players stand in the
// Amalfi ranking, each ranks the players above him first, then those about as far
// below as rounds remain, and Irving's algorithm looks for a stable matching;
// when there is none, a weighted matching over the same ranking pairs the round.
// No command pairs by it: it is kept complete and tested, ready to be offered.
// Its lists and trace go to the round's logs as "out-rmi1.txt", "out-rmi2.txt"
// and "out-rmi.txt".
#include "pairing/engines/pairingcontext.h"
#include "pairing/engines/pairingnotices.h"
#include "pairing/engines/roundpairing.h"
#include "pairing/files/roundlogs.h"

namespace norv {

// Pairs round r (= currentRound): its boards, or why it cannot be paired.
[[nodiscard]] RoundPairing PairRoundRoommates(const PairingContext& ctx, int r, RoundLogs& logs,
                                              PairingNotices& notices);

}  // namespace norv
