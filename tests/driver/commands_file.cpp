// Driver commands of the tournament file: File > Open, Save and Backup.
#include "driver/driver.h"
#include "driver/driverlifecycle.h"

namespace norv {

// File > Open Tournament with PATH as the file chosen (answer the Save-Open /
// Continue / Cancel prompt first when a tournament is open).
NORV_DRIVER_COMMAND("open", "open PATH",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() != 2 || args[1].empty()) return false;
                      ctx.dialogs.SetNextFileChoice(args[1]);
                      DriverLifecycle(ctx).OpenTournament();
                      ctx.dialogs.SetNextFileChoice({});
                      return true;
                    });

NORV_DRIVER_COMMAND("save", "save", [](DriverContext& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return false;
  (void)DriverLifecycle(ctx).SaveTournament();  // told already
  return true;
});

NORV_DRIVER_COMMAND("backup", "backup",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() != 1) return false;
                      DriverLifecycle(ctx).BackupFile();
                      return true;
                    });

}  // namespace norv
