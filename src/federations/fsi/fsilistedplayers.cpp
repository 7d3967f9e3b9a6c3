#include "federations/fsi/fsilistedplayers.h"

#include <algorithm>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/userdialogs.h"

namespace norv {

int FsiListedPlayers(const Tournament& t) { return std::clamp(t.numplayers, 0, kMaxPlayerId); }

bool FsiHasPlayersToList(const Tournament& t) {
  if (FsiListedPlayers(t) > 0) return true;
  Dialogs().Exclamation("Non ci sono giocatori da stampare");
  return false;
}

}  // namespace norv
