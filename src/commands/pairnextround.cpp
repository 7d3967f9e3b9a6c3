/*
 * Asks round 1's WHITE question where WhiteQuestion gives one, then hands the answer to
 * PairNextRound.
 */
#include "commands/pairnextround.h"

#include <string>

#include "core/userdialogs.h"
#include "pairing/commands/whitequestion.h"
#include "pairing/engines/tournamentdispatch.h"

namespace norv {

bool AskWhiteToHigher(const Tournament& t) {
  const std::string question = WhiteQuestion(t);
  // An empty question means this round asks none, so no dialog opens and the answer is false.
  return !question.empty() && Dialogs().YesNo(question);
}

int PairNextRoundAsking(Tournament& t, const PlayerTable& players, PairingNotices& notices) {
  const bool whiteToHigher = AskWhiteToHigher(t);
  return PairNextRound(t, players, notices, whiteToHigher);
}

}  // namespace norv
