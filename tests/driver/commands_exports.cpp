// Driver command of File > Export: the players' CSV, one player into another
// tournament's file, and the tournament export.
#include <ostream>

#include "core/paths.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "driver/driver.h"
#include "players/playerexports.h"
#include "players/playerregistration.h"

namespace norv {

namespace {

// All Players, the file chosen being fileName + ".csv" in the tournament folder.
bool ExportPlayersCsv(DriverContext& ctx, const std::vector<std::string>& args) {
  if (args.size() != 2) return false;
  const std::string path =
      WithTrailingSeparator(theTournament.tournamentFolder) + theTournament.fileName + ".csv";
  ctx.dialogs.SetNextFileChoice(path);
  if (PlayerExports::ExportPlayersCsv()) ctx.out << "written: " << path << "\n";
  ctx.dialogs.SetNextFileChoice({});
  return true;
}

// Selected Player with row ID selected (1 = first row; the player id once the
// list is in id order) and PATH as the destination chosen.
bool ExportPlayer(DriverContext& ctx, const std::vector<std::string>& args) {
  int id = 0;
  if (args.size() != 4 || !ParseIntStrict(args[2], id) || id < 1 ||
      id > theRegistration.RowCount() || args[3].empty())
    return false;
  theRegistration.SetCursor(id - 1);
  ctx.dialogs.SetNextFileChoice(args[3]);
  PlayerExports::ExportSelectedPlayer();
  ctx.dialogs.SetNextFileChoice({});
  return true;
}

}  // namespace

NORV_DRIVER_COMMAND("export", "export players-csv | player ID PATH",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() < 2) return false;
                      if (args[1] == "players-csv") return ExportPlayersCsv(ctx, args);
                      if (args[1] == "player") return ExportPlayer(ctx, args);
                      return false;
                    });

}  // namespace norv
