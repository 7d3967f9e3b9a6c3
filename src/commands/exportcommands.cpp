/*
 * Runs File > Export's player commands as a chain of PlayerExports steps, each result passed
 * through Show, which tells its message and answers whether to go on. The first step refused, or
 * an empty path from the file dialog, ends the command with false.
 */
#include "commands/exportcommands.h"

#include <string>

#include "core/tournament.h"
#include "core/tournamentlock.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "players/playerexports.h"
#include "players/playerregistration.h"

namespace norv {

bool RunExportPlayersCsv(PlayerRegistration& registration) {
  if (!Show(PlayerExports::StoreListWithPlayers(registration))) return false;
  const std::string path = Dialogs().ChooseSaveFile(
      Tr("All Players"), registration.RegisteredTournament().tournamentFolder,
      PlayerExports::FilePatterns("*.csv"));
  if (path.empty()) return false;
  return Show(PlayerExports::WritePlayersCsv(registration, path));
}

bool RunExportSelectedPlayer(PlayerRegistration& registration) {
  if (!Show(PlayerExports::PrepareSelectedPlayer(registration))) return false;
  // An open dialog, not a save one, is used here because the player is appended to a tournament
  // file that is already there.
  const std::string path = Dialogs().ChooseOpenFile(
      Tr("Set destination .NRV file"), registration.RegisteredTournament().tournamentFolder,
      PlayerExports::FilePatterns("*.nrv"));
  if (path.empty()) return false;
  const std::string question = PlayerExports::OwnerQuestion(path);
  // An empty question means the file keeps its owner, so nothing is asked; a no stops before the
  // lock is taken.
  if (!question.empty() && !Dialogs().YesNo(question)) return false;
  // The destination stays locked while what happened is told.
  TournamentLock lock;
  return Show(PlayerExports::CopySelectedPlayer(registration, path, lock));
}

bool RunPrepareTournamentExport(PlayerRegistration& registration) {
  return Show(PlayerExports::StoreListWithPlayers(registration));
}

bool RunExportExchangeXml(PlayerRegistration& registration) {
  return Show(PlayerExports::WriteExchangeXml(registration));
}

}  // namespace norv
