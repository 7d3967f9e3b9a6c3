// Driver commands of the Rating Report menu's ECF submenu: the report dialog
// filled from key=value arguments, then "Done"; and the grade calculator.
#include <algorithm>
#include <ostream>

#include "core/tournament.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "federations/ecf/ecfgrades.h"
#include "federations/ecf/ecfreportform.h"

namespace norv {

namespace {

// A field's key: its name in the results file with '_' for a blank.
std::string DriverKeyOf(int field) {
  std::string key = EcfReportFieldAt(field).fileKey;
  std::replace(key.begin(), key.end(), ' ', '_');
  return key;
}

bool AreFieldKeys(const std::map<std::string, std::string>& keys) {
  return std::all_of(keys.begin(), keys.end(), [](const auto& entry) {
    for (int field = 0; field < kEcfReportFields; ++field)
      if (entry.first == DriverKeyOf(field)) return true;
    return false;
  });
}

// The fields given typed over the remembered values.
void TypeFields(EcfReportForm& form, const std::map<std::string, std::string>& keys) {
  for (int field = 0; field < kEcfReportFields; ++field) {
    const auto it = keys.find(DriverKeyOf(field));
    if (it != keys.end()) form.SetValue(field, it->second);
  }
}

}  // namespace

NORV_DRIVER_REPORT(
    "ecf", "report ecf [KEY=value...] (the keys of the results file, '_' for a blank)",
    [](DriverContext& ctx, const std::vector<std::string>& args) {
      std::map<std::string, std::string> keys;
      if (!ParseKeyValues(args, 2, keys) || !AreFieldKeys(keys)) return false;
      if (!Show(EcfReportForm::TournamentIsRunning(ctx.session.tournament))) return true;
      EcfReportForm form(ctx.session.tournament);
      TypeFields(form, keys);
      // A refused Done keeps the dialog open: the script closes it.
      ctx.out << "ECF report dialog: "
              << (Show(form.WriteResults(ctx.session.tournament, ctx.session.players)) ? "Done"
                                                                                       : "Close")
              << "\n";
      return true;
    });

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
