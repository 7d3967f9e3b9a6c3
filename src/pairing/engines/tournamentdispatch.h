#pragma once
// The pairing's dispatch: the next round by the first-round method or the engine of
// the system, the players' pairing data before an engine runs, and the bonus points of
// accelerated rounds.
#include <string>

#include "core/tournament.h"

namespace norv {

// Pairs the next round of a Swiss-layout tournament: round 1 by a first-round
// method, later rounds by the engine of the system, then the colours and the
// board order. 1 when paired; 0 after the method's message, and then every
// per-round table and the round counter are as they were before the call.
int PairNextRound(Tournament& t);
// The pairing fields of players 1..numplayers from rounds 1..roundsPlayed.
void PreparePairingData(Tournament& t, int roundsPlayed);
// accelerationBonus of players 1..numplayers from their rating group and score.
void ApplyAccelerationBonus(Tournament& t);
// The most colours in a row or of difference the round about to be paired allows.
int ColourLimit(const Tournament& t, int roundsPlayed);
// Every available player on exactly one board of the round (or its BYE),
// nobody else, no id twice, the board count within the table. `problem`
// says what is wrong.
[[nodiscard]] bool IsCompleteRound(const Tournament& t, int round, std::string& problem);

}  // namespace norv
