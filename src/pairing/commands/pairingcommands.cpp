#include "pairing/commands/pairingcommands.h"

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
  window.updateStatus("Done Pairing");

  // A failed write has told so; the round stays paired and the next save writes it.
  (void)ShowAndWritePairedRound(window);
  window.clearOutput();
  return true;
}

bool ShowAndWritePairedRound(const PairingWindow& window) {
  const Tournament& t = theTournament;
  window.showRound(t.currentRound);
  const PairingHooks& hooks = ThePairingHooks();
  // Each write goes on after another failed: the round is paired all the same.
  const bool listed = CallHook(hooks.writePairingList, t.currentRound);
  const bool saved = !t.isSwissLayout || window.saveTournament();
  const bool preview =
      t.isNationalGrades || CallHook(hooks.writeEloPreview, t.numplayers, t.currentRound);
  return listed && saved && preview;
}

}  // namespace norv
