// Driver command of File > Export: the players' CSV, one player into another
// tournament's file, and the tournament export.
#include <algorithm>
#include <map>
#include <ostream>

#include "commands/exportcommands.h"
#include "core/paths.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/tournamentexport.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "driver/driverlifecycle.h"
#include "players/playerregistration.h"

namespace norv {

namespace {

// All Players, the file chosen being fileName + ".csv" in the tournament folder.
bool ExportPlayersCsv(DriverContext& ctx, const std::vector<std::string>& args) {
  if (args.size() != 2) return false;
  const std::string path = WithTrailingSeparator(ctx.session.tournament.tournamentFolder) +
                           ctx.session.tournament.fileName + ".csv";
  ctx.dialogs.SetNextFileChoice(path);
  if (RunExportPlayersCsv(ctx.session.registration)) ctx.out << "written: " << path << "\n";
  ctx.dialogs.SetNextFileChoice({});
  return true;
}

// Selected Player with row ID selected (1 = first row; the player id once the
// list is in id order) and PATH as the destination chosen.
bool ExportPlayer(DriverContext& ctx, const std::vector<std::string>& args) {
  int id = 0;
  if (args.size() != 4 || !ParseIntStrict(args[2], id) || id < 1 ||
      id > ctx.session.registration.RowCount() || args[3].empty())
    return false;
  ctx.session.registration.SetCursor(id - 1);
  ctx.dialogs.SetNextFileChoice(args[3]);
  (void)RunExportSelectedPlayer(ctx.session.registration);  // told already
  ctx.dialogs.SetNextFileChoice({});
  return true;
}

// Tournament: the export dialog opened from the header, the keys of `new` and
// kind=, min=, max= typed in, then Done.
bool ExportTournament(Session& session, const std::vector<std::string>& args) {
  std::map<std::string, std::string> keys;
  if (!ParseKeyValues(args, 2, keys)) return false;
  TournamentExportInput in;
  if (keys.count("kind")) {
    const auto& entries = TournamentExport::RatingKindEntries();
    const auto entry = std::find(entries.begin(), entries.end(), keys["kind"]);
    if (entry == entries.end()) return false;
    in.ratingKind = static_cast<int>(entry - entries.begin());
  }
  in.minText = keys["min"];
  in.maxText = keys["max"];
  for (const char* key : {"kind", "min", "max"}) keys.erase(key);
  in.definition =
      TournamentDefinition::FromHeader(session.tournament, TournamentDialogMode::Export);
  if (!FillDefinitionInput(session, keys, in.definition)) return false;
  if (RunPrepareTournamentExport(session.registration))
    (void)Show(TournamentExport::Export(in, session.tournament, session.players));
  return true;
}

}  // namespace

NORV_DRIVER_COMMAND("export",
                    "export players-csv | player ID PATH | tournament [key=value...] "
                    "(the keys of new, kind=FIDE|National|\"FIDE & Nat\", min=, max=)",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() < 2) return false;
                      if (args[1] == "players-csv") return ExportPlayersCsv(ctx, args);
                      if (args[1] == "player") return ExportPlayer(ctx, args);
                      if (args[1] == "tournament") return ExportTournament(ctx.session, args);
                      return false;
                    });

}  // namespace norv
