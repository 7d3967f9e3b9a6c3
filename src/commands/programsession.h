#pragma once
// The session of the running program: the tournament the window shows, its
// players, the registration list the registration tab shows and the lock held
// on its file. The application hands it to the commands.
#include "commands/session.h"
#include "players/playerregistration.h"

namespace norv {

extern PlayerRegistration theRegistration;

// The one session of the program, on the tournament, players and registration
// above and the held lock.
Session& ProgramSession();

}  // namespace norv
