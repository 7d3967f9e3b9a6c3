#pragma once
// Round 1: the players in id order, the top half against the bottom half, colours by
// the arbiter's WHITE choice.
#include "core/tournament.h"

namespace norv {

// Round 1 (currentRound is 1): each method asks the WHITE question and gives
// the colours and the board order itself. 1 when paired, 0 after a message.
int PairFirstRound(Tournament& t);
int PairFirstRoundAmalfi(Tournament& t);
int PairFirstRoundAccelerated(Tournament& t);
// Players with an empty status asked for the half-point bye of the round:
// no opponent, the half point without a game, no colour.
void RecordHalfPointByes(Tournament& t, int round);

}  // namespace norv
