#pragma once
// Round 1's WHITE question, asked by the pairing command before the dispatcher
// pairs: the engines are handed the answer and ask nothing themselves.
#include <string>

#include "core/tournament.h"

namespace norv {

// "Do you want to assign the WHITE&to the higher rated players?" where pairing
// the next round asks it; "" elsewhere (no question, the answer is no).
std::string WhiteQuestion(const Tournament& t);

}  // namespace norv
