// The state text and the activity log, printed after every command (the state
// when it changed) so scripts can check them. The clock's time is left out: it would differ at
// every run.
#include <ostream>

#include "core/activitylog.h"
#include "core/tournament.h"
#include "core/tournamentstate.h"
#include "driver/driver.h"

namespace norv {

namespace {
size_t gRowsPrinted = 0;
std::string gStatePrinted;

void PrintStatus(DriverContext& ctx) {
  const auto& rows = TheActivityLog().Rows();
  if (gRowsPrinted > rows.size()) gRowsPrinted = 0;  // the log was cleared
  for (; gRowsPrinted < rows.size(); ++gRowsPrinted) {
    const ActivityLogRow& r = rows[gRowsPrinted];
    ctx.out << "log: " << r.tournament << " | " << r.system << " | " << r.round << " | " << r.counts
            << " | " << r.action << " | " << r.status << "\n";
  }
  // The state is printed when it changes, so scripts read each step once.
  const std::string state = StatusText(ctx.session.tournament);
  if (state != gStatePrinted) ctx.out << "state: " << state << "\n";
  gStatePrinted = state;
}

[[maybe_unused]] const bool gHooked = [] {
  DriverAfterCommandHooks().push_back(PrintStatus);
  return true;
}();
}  // namespace

NORV_DRIVER_COMMAND("log", "log ACTION",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() != 2) return false;
                      RecordStatus(
                          ctx.session.tournament, args[1],
                          CountsOfPlayers(ctx.session.players, ctx.session.tournament.numplayers));
                      return true;
                    });

}  // namespace norv
