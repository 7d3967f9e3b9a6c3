/*
 * Most guards reuse FideReportsAvailable, so their refusal matches the FIDE submenu. The regional
 * lists check the closure themselves with an Italian message, and the membership check looks only
 * at the player count.
 */
#include "commands/fsireportcommands.h"

#include "commands/fidereportcommands.h"
#include "commands/session.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "federations/fsi/fsielofile.h"

namespace norv {

std::string GenerateFsiEloFile(Session& s) {
  if (!FideReportsAvailable(s)) return "";  // the closure's refusal, as in the FIDE submenu
  if (!Show(WriteEloFile(s.tournament, s.players))) return "";
  Dialogs().Information(Tr("DONE"));
  return FsiEloFile::Path(s.tournament);
}

std::string FsiEloForecastFile(Session& s) {
  if (!FideReportsAvailable(s)) return "";
  // Nothing is written here: the path names the preview file as it already stands in the
  // tournament folder.
  return s.tournament.tournamentFolder + "eloprev.txt";
}

bool FsiRegionalListsAvailable(Session& s) {
  if (s.tournament.isClosed) return true;
  Dialogs().Exclamation("Opzione disponibile a torneo iniziato");
  return false;
}

bool FsiMasterCertificateAvailable(Session& s) { return FideReportsAvailable(s); }

bool FsiMembershipCheckAvailable(Session& s) {
  if (s.tournament.numplayers >= 1) return true;
  Dialogs().Exclamation("Al momento non ci sono giocatori registrati");
  return false;
}

}  // namespace norv
