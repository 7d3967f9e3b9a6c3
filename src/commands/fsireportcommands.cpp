#include "commands/fsireportcommands.h"

#include "commands/fidereportcommands.h"
#include "commands/programsession.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "federations/fsi/fsielofile.h"

namespace norv {

std::string GenerateFsiEloFile() {
  if (!FideReportsAvailable(ProgramSession()))
    return "";  // the closure's refusal, as in the FIDE submenu
  if (!WriteEloFile(theTournament, thePlayers)) return "";
  Dialogs().Information(Tr("DONE"));
  return FsiEloFile::Path(theTournament);
}

std::string FsiEloForecastFile() {
  if (!FideReportsAvailable(ProgramSession())) return "";
  return theTournament.tournamentFolder + "eloprev.txt";
}

bool FsiRegionalListsAvailable() {
  if (theTournament.isClosed) return true;
  Dialogs().Exclamation("Opzione disponibile a torneo iniziato");
  return false;
}

bool FsiMasterCertificateAvailable() { return FideReportsAvailable(ProgramSession()); }

bool FsiMembershipCheckAvailable() {
  if (theTournament.numplayers >= 1) return true;
  Dialogs().Exclamation("Al momento non ci sono giocatori registrati");
  return false;
}

}  // namespace norv
