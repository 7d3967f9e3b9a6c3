#include "commands/pairingcommands.h"

#include "core/gamecodes.h"
#include "core/hooks.h"
#include "core/tournament.h"
#include "core/tournamentstate.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "pairing/commands/pairinghooks.h"
#include "pairing/engines/tournamentdispatch.h"

namespace norv {

namespace {}

PairingWindow::PairingWindow()
    : saveTournament([] { return theTournament.SaveFile(SaveTarget::TournamentFile()); }) {}

bool IsTournamentFinished() {
  return theTournament.currentRound >= TournamentRounds(theTournament);
}

bool RunAutomaticPairing(const PairingWindow& window) {
  Tournament& t = theTournament;
  if (t.STATUS_ROUND == 1) {
    Dialogs().Exclamation(Tr("Please insert the result of the current round"));
    return false;
  }
  if (!t.isClosed) {
    Dialogs().Exclamation(Tr("You cannot generate a new pairing. First close the Registration"));
    return false;
  }
  if (IsTournamentFinished()) {
    Dialogs().Exclamation(Tr("The Tournament is finished"));
    return false;
  }
  if (t.currentRound + 1 == t.memoRound) window.runMemoDialog();

  if (t.isSwissLayout) {
    // A failure has shown its message and left every table as it was.
    if (!PairNextRound(t)) return false;
  } else {
    // The whole schedule was stored when the registration closed.
    ++t.currentRound;
  }
  t.STATUS_ROUND = 1;
  window.updateStatus("Done Pairing");  // as written in every language

  ShowAndWritePairedRound(window);
  window.clearOutput();
  return true;
}

void ShowAndWritePairedRound(const PairingWindow& window) {
  const Tournament& t = theTournament;
  window.showRound(t.currentRound);
  const PairingHooks& hooks = ThePairingHooks();
  // Each writer tells its own failure, and the next goes on: the round stays
  // paired in memory and the next save writes it.
  (void)CallHook(hooks.writePairingList, t.currentRound);
  if (t.isSwissLayout) (void)window.saveTournament();
  if (!t.isNationalGrades) (void)CallHook(hooks.writeEloPreview, t.numplayers, t.currentRound);
}

}  // namespace norv
