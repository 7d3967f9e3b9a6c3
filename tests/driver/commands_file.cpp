// Driver commands of the tournament file: open, save, backup.
#include "core/paths.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"
#include "driver/driver.h"

NORV_DRIVER_COMMAND("open", "open PATH", [](DriverContext&, const std::vector<std::string>& args) {
  if (args.size() != 2) return false;
  // Like File > Open: the tournament folder becomes the file's
  // folder, and stays as it was when the file is refused.
  const std::string previous = theTournament.tournamentFolder;
  theTournament.tournamentFolder = FolderOf(args[1]);
  if (!ReadTournamentFile(args[1])) theTournament.tournamentFolder = previous;
  return true;
});

NORV_DRIVER_COMMAND("save", "save", [](DriverContext&, const std::vector<std::string>& args) {
  if (args.size() != 1) return false;
  theTournament.SaveFile(50);
  return true;
});

NORV_DRIVER_COMMAND("backup", "backup", [](DriverContext&, const std::vector<std::string>& args) {
  if (args.size() != 1) return false;
  theTournament.SaveFile(100);
  return true;
});
