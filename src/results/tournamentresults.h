#pragma once
// Turning the boards of a round into the players' entries, the result texts,
// and taking rounds away again.
#include <string>

#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// Short text of a BoardResult digit; `code` and `round` serve digit 8 only.
std::string BoardResultText(const Tournament& t, int digit, int code, int round);
// Text of a non-standard board (digit 8) from both players' PlayerResults of the round.
std::string NonStandardResultText(const Tournament& t, int white, int black, int round);
// Turns every board of the round into both players' result, colour and opponent;
// in the Swiss layout a player not available for the round loses his colour first.
void ApplyRoundResults(Tournament& t, const PlayerTable& players, int round);
// Takes rounds from..to away and lowers the current round to from - 1; false, and
// nothing changed, when no round of the layout lies in from..to. The standings
// are then the caller's to recompute.
[[nodiscard]] bool CancelRounds(Tournament& t, int from, int to);
// Rounds whose results have been applied: the current round, less the one waiting for results.
int AppliedRounds(const Tournament& t);

}  // namespace norv
