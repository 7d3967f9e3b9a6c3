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
void PrintStatus(DriverContext& ctx) {
  const auto& rows = ctx.session.log.Rows();
  size_t& printed = ctx.logRowsPrinted;
  if (printed > rows.size()) printed = 0;  // the log was cleared
  for (; printed < rows.size(); ++printed) {
    const ActivityLogRow& r = rows[printed];
    ctx.out << "log: " << r.tournament << " | " << r.system << " | " << r.round << " | " << r.counts
            << " | " << r.action << " | " << r.status << "\n";
  }
  // The state is printed when it changes, so scripts read each step once.
  const std::string state = StatusText(ctx.session.tournament);
  if (state != ctx.statePrinted) ctx.out << "state: " << state << "\n";
  ctx.statePrinted = state;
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
                          ctx.session.log, ctx.session.tournament, args[1],
                          CountsOfPlayers(ctx.session.players, ctx.session.tournament.numplayers));
                      return true;
                    });

}  // namespace norv
