#include "commands/manualpairingcommands.h"

#include "commands/session.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "players/playerregistration.h"

namespace norv {

bool AddManualPair(ManualPairing& pairing, std::optional<int> white, std::optional<int> black) {
  if (!Show(pairing.CheckPair(white, black))) return false;
  for (const std::string& warning : pairing.PairWarnings(*white, *black))
    if (!Dialogs().YesNo(warning)) return false;
  pairing.AddCheckedPair(*white, *black);
  return true;
}

bool RunManualPairing(Session& s, const PairingWindow& window,
                      const ManualPairingRunner& runDialog) {
  Tournament& t = s.tournament;
  if (t.STATUS_ROUND == 1) return Refuse("Please insert the result of the current round");
  if (!t.isClosed) return Refuse("You cannot generate a new pairing. First close the Registration");
  if (!t.isSwissLayout) return Refuse("Option not available for Round Robin");
  if (IsTournamentFinished(t)) return Refuse("The Tournament is finished");
  // The round was stored when the dialog moved the round counter on.
  const int before = t.currentRound;
  runDialog(ManualPairingMode::NextRound);
  if (t.currentRound == before) return false;
  t.STATUS_ROUND = 1;
  ShowAndWritePairedRound(s, window);
  s.registration.UpdateStatus("Done Pairing");  // as written in every language
  return true;
}

bool RunModifyPairing(Session& s, const PairingWindow& window, int shownRound,
                      const ManualPairingRunner& runDialog) {
  Tournament& t = s.tournament;
  if (!t.isClosed) return Refuse("Option not available.&First close the Registration");
  if (!t.isSwissLayout) return Refuse("Option not available for Round Robin");
  if (shownRound != t.currentRound) return Refuse("Option available only for the current round");
  // Once a round's results are applied its pairs are part of the standings:
  // rewriting them would open boards whose results are already counted.
  if (t.STATUS_ROUND != 1) return Refuse("Option not available.&First generate the new pairing");
  const bool stored = runDialog(ManualPairingMode::CurrentRound);
  // Cancel too: the round's pairing list and the tournament file are written again.
  ShowAndWritePairedRound(s, window);
  return stored;
}

}  // namespace norv
