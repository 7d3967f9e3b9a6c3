#pragma once
// Round 1: the players in id order, the top half against the bottom half, colours by
// the arbiter's WHITE choice.
#include <vector>

#include "pairing/engines/pairingcontext.h"
#include "pairing/engines/pairingnotices.h"
#include "pairing/engines/roundpairing.h"
#include "pairing/files/roundlogs.h"

namespace norv {

// Whether pairing the next round asks the arbiter the WHITE question: round 1 of
// a Swiss-layout tournament with its registration closed, by any method but the
// GROUP engine's own (its accelerated round 1 asks).
bool AsksWhiteQuestion(const Tournament& t);
// Round 1 (currentRound is 1): each method but the GROUP engine's gives the
// colours by the answer to the WHITE question (ctx.whiteToHigher) and the board
// order itself; the round's boards (White first), or why it cannot be paired.
// The GROUP system's round 1 is its engine's, which writes the round's logs and
// tells its notices.
RoundPairing PairFirstRound(const PairingContext& ctx, RoundLogs& logs, PairingNotices& notices);
RoundPairing PairFirstRoundAmalfi(const PairingContext& ctx);
RoundPairing PairFirstRoundAccelerated(const PairingContext& ctx);
// The accelerated method within each section (players in id order) of the GROUP
// system: the sections' pairs one after the other, colours by the WHITE choice
// over all of them, and the BYE of each odd section after them, in the order of
// the sections (RoundPairing::groupByes); refused when a section cannot be paired.
RoundPairing PairFirstRoundAccelerated(const PairingContext& ctx,
                                       const std::vector<std::vector<int>>& sections);

}  // namespace norv
