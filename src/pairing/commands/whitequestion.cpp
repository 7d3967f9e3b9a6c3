#include "pairing/commands/whitequestion.h"

#include "core/translation.h"
#include "core/userdialogs.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/engines/tournamentfirstround.h"

namespace norv {

bool AskWhiteToHigher(const Tournament& t) {
  if (!AsksWhiteQuestion(t)) return false;
  return Dialogs().YesNo(Tr("Do you want to assign the WHITE&to the higher rated players?"));
}

int PairNextRoundAsking(Tournament& t, const PlayerTable& players, PairingNotices& notices) {
  const bool whiteToHigher = AskWhiteToHigher(t);
  return PairNextRound(t, players, notices, whiteToHigher);
}

}  // namespace norv
