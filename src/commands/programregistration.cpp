/*
 * Defines the program's registration list on theTournament and thePlayers.
 */
#include "commands/programregistration.h"

#include "core/playerrecord.h"
#include "core/tournament.h"

namespace norv {

PlayerRegistration theRegistration(theTournament, thePlayers);

}  // namespace norv
