#pragma once
// The colour allocation: after an engine has paired a round, one of three colour rules
// decides board by board who plays White.
#include "core/tournament.h"

namespace norv {

// Colours of every board of the round by the system's rule.
void AllocateColors(Tournament& t, int round);
// Colour rules for first player a and second player b in the round being
// paired: 0 or 1 a decides, -1 b decides, above 1 a finished PairCode.
int ChooseColors(const Tournament& t, int a, int b, int round);
int ChooseColorsLim(const Tournament& t, int a, int b, int round);

}  // namespace norv
