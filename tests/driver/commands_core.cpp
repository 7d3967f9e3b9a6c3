// Driver commands of the program's start: the configuration and the answers.
#include <ostream>

#include "core/config.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "driver/driver.h"

namespace norv {

// The answer is given to the scripted dialogs ahead of the command that asks for it; any argument
// count other than one word or text after "answer" is refused by returning false.
NORV_DRIVER_COMMAND("answer", "answer yes|no|<button number>|<text>",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() != 2) return false;
                      ctx.dialogs.Answer(args[1]);
                      return true;
                    });

NORV_DRIVER_COMMAND("config", "config load|save|show [PATH]",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() < 2 || args.size() > 3) return false;
                      // Without a PATH the configuration file in the current folder is used:
                      // "config load" reads "./" followed by kConfigFileName.
                      const std::string path =
                          args.size() == 3 ? args[2] : std::string("./") + kConfigFileName;
                      if (args[1] == "load") {
                        LoadConfig(ctx.session.tournament, ctx.session.language, path);
                      } else if (args[1] == "save") {
                        (void)Show(SaveConfig(ctx.session.tournament, path));
                      } else if (args[1] == "show" && args.size() == 2) {
                        ctx.out << ConfigText(ctx.session.tournament);
                      } else {
                        return false;
                      }
                      return true;
                    });

}  // namespace norv
