#include "commands/fsireportcommands.h"

#include "commands/fidereportcommands.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "federations/fsi/fsielofile.h"

namespace norv {

std::string GenerateFsiEloFile() {
  if (!FideReportsAvailable()) return "";  // the closure's refusal, as in the FIDE submenu
  if (!Show(WriteEloFile(theTournament, thePlayers))) return "";
  Dialogs().Information(Tr("DONE"));
  return FsiEloFile::Path(theTournament);
}

std::string FsiEloForecastFile() {
  if (!FideReportsAvailable()) return "";
  return theTournament.tournamentFolder + "eloprev.txt";
}

bool FsiRegionalListsAvailable() {
  if (theTournament.isClosed) return true;
  Dialogs().Exclamation("Opzione disponibile a torneo iniziato");
  return false;
}

bool FsiMasterCertificateAvailable() { return FideReportsAvailable(); }

bool FsiMembershipCheckAvailable() {
  if (theTournament.numplayers >= 1) return true;
  Dialogs().Exclamation("Al momento non ci sono giocatori registrati");
  return false;
}

}  // namespace norv
