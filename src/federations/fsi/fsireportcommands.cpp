/*
 * Holds the availability guards and file paths behind the FSI report commands. Each guard that
 * refuses shows its own message and returns false or an empty path, so callers only stop.
 */
#include "federations/fsi/fsireportcommands.h"

#include <algorithm>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "federations/fsi/fsielofile.h"
#include "results/fidereportcommands.h"

namespace norv {

// The player count is clamped to 0..kMaxPlayerId. A negative count gives 0, and a count above
// kMaxPlayerId gives kMaxPlayerId.
int FsiListedPlayers(const Tournament& t) { return std::clamp(t.numplayers, 0, kMaxPlayerId); }

bool FsiHasPlayersToList(const Tournament& t) {
  if (FsiListedPlayers(t) > 0) return true;
  Dialogs().Exclamation("Non ci sono giocatori da stampare");
  return false;
}

std::string GenerateFsiEloFile() {
  if (!FideReportsAvailable()) return "";  // the closure's refusal, as in the FIDE submenu
  // An empty path comes back both when reports are unavailable and when writing fails, so the
  // caller cannot tell the two apart.
  if (!WriteEloFile(theTournament, thePlayers)) return "";
  Dialogs().Information(Tr("DONE"));
  return FsiEloFile::Path(theTournament);
}

std::string FsiEloForecastFile() {
  if (!FideReportsAvailable()) return "";
  // Only the path is built here; the forecast file is neither written nor checked.
  return theTournament.tournamentFolder + "eloprev.txt";
}

bool FsiRegionalListsAvailable() {
  // The regional lists need isClosed set on the tournament.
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
