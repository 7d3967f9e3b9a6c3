// Driver commands of the Rating Report menu's ECF submenu: the grade calculator.
#include <ostream>

#include "driver/driver.h"
#include "federations/ecf/ecfgrades.h"

namespace norv {

// One input field typed, the value its result field then shows.
NORV_DRIVER_COMMAND("ecf-convert", "ecf-convert grade=N|elo=N",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      std::map<std::string, std::string> keys;
                      if (args.size() != 2 || !ParseKeyValues(args, 1, keys)) return false;
                      const auto& [key, text] = *keys.begin();
                      int value = 0;
                      if ((key != "grade" && key != "elo") || !EcfGrades::ReadInput(text, value))
                        return false;
                      if (key == "grade")
                        ctx.out << "elo=" << EcfGrades::GradeToElo(value) << "\n";
                      else
                        ctx.out << "grade=" << EcfGrades::EloToGrade(value) << "\n";
                      return true;
                    });

}  // namespace norv
