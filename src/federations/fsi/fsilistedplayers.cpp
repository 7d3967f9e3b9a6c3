/*
 * Bounds the tournament's player count to 0..kMaxPlayerId; FsiHasPlayersToList refuses when that
 * bound leaves no player, as with a count of 0 or less.
 */
#include "federations/fsi/fsilistedplayers.h"

#include <algorithm>

#include "core/playerrecord.h"
#include "core/tournament.h"

namespace norv {

int FsiListedPlayers(const Tournament& t) { return std::clamp(t.numplayers, 0, kMaxPlayerId); }

Outcome FsiHasPlayersToList(const Tournament& t) {
  if (FsiListedPlayers(t) > 0) return Outcome::Done();
  return Outcome::Refused("Non ci sono giocatori da stampare");
}

}  // namespace norv
