#pragma once
// The colour allocation: after an engine has paired a round, one of three colour rules
// decides board by board who plays White.
#include <vector>

#include "pairing/engines/pairingcontext.h"

namespace norv {

// The boards of the round as stored (PairCodes, board 1 first) with their
// colours given by the system's rule.
std::vector<int> AllocateColors(const PairingContext& ctx, int round);
// Colour rules for first player a and second player b in the round being
// paired: 0 or 1 a decides, -1 b decides, above 1 a finished PairCode.
int ChooseColors(const PairingContext& ctx, int a, int b, int round);
int ChooseColorsLim(const PairingContext& ctx, int a, int b, int round);

}  // namespace norv
