#pragma once
// The pairing's dispatch: the next round by the first-round method or the engine of
// the system, the pairing's table of the players before an engine runs, and the
// bonus points of accelerated rounds.
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournament.h"
#include "pairing/engines/pairingcontext.h"
#include "pairing/engines/pairingnotices.h"
#include "pairing/matching/playerpair.h"

namespace norv {

// Pairs the next round of a Swiss-layout tournament of these players: round 1
// by a first-round method, later rounds by the engine of the system, then the
// colours and the board order. 1 when paired; 0 after the notice of why not,
// and then every per-round table and the round counter are as they were
// before the call. Reads nothing but what it is given: round 1's colours come
// from `whiteToHigher`, the arbiter's answer to the WHITE question where the
// round asks it (AsksWhiteQuestion).
int PairNextRound(Tournament& t, const PlayerTable& players, PairingNotices& notices,
                  bool whiteToHigher);
// The pairing's table of players 1..numplayers from rounds 1..roundsPlayed.
void PreparePairingData(const PairingContext& ctx, int roundsPlayed);
// The acceleration bonus of players 1..numplayers from their rating group and
// the points of the standings.
void ApplyAccelerationBonus(const PairingContext& ctx);
// The most colours in a row or of difference the round about to be paired allows.
int ColourLimit(const Tournament& t, int roundsPlayed);
// Whether the two players' due colours were both flexible when the current
// round was paired: then their colours may be exchanged.
bool ColoursFlexible(const Tournament& t, const PlayerTable& players, int white, int black);
// Every available player on exactly one of the boards (White first, a BYE as
// (player, 0)), nobody else, no id twice, the board count within the table.
// Refused otherwise, its text what is wrong, translated, plain text.
Outcome IsCompleteRound(const Tournament& t, const PlayerTable& players,
                        const std::vector<PlayerPair>& boards);
// The same of the round as stored.
Outcome IsCompleteRound(const Tournament& t, const PlayerTable& players, int round);

}  // namespace norv
