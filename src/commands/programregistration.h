#pragma once
// The registration list of the running program: the list the registration tab
// shows and the commands keep, on the program's tournament and players. The
// registration logic itself works on whatever it is handed.
#include "players/playerregistration.h"

namespace norv {

extern PlayerRegistration theRegistration;

}  // namespace norv
