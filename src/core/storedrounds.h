#pragma once
// Checks of the per-round tables that the tournament file brings: the boards of
// the rounds paired and, on the round-robin layout, the whole stored schedule.
#include "core/outcome.h"
#include "core/tournament.h"

namespace norv {

// Whether the rounds hold only what a run of the program can store: no board
// that pairs the BYE with the BYE, no result digit that no result has (6), and
// on the round-robin layout a schedule whose every round has boards and holds
// every player. Refused otherwise, its text the bare reason, translated, plain
// text, for the caller's message.
Outcome CheckStoredRounds(const Tournament& t);

}  // namespace norv
