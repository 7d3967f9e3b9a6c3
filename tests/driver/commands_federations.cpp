// Driver commands of the Rating Report menu: the FIDE rating report, its dialog's
// fields typed as key=value, then Done.
#include <map>
#include <ostream>

#include "core/textutil.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "driver/commands_uscf.h"
#include "driver/driver.h"
#include "federations/fide/fidereportfields.h"
#include "federations/fide/fidereportfile.h"

namespace norv {

namespace {

struct TextField {
  const char* key;
  std::string FideReportFields::*field;
  int length;  // the most characters the field takes, 0 no limit
};

const TextField kTextFields[] = {
    {"tournamentName", &FideReportFields::tournamentName, 0},
    {"city", &FideReportFields::city, 0},
    {"federation", &FideReportFields::federation, FideReportFields::kFederationLength},
    {"startDate", &FideReportFields::startDate, FideReportFields::kDateLength},
    {"endDate", &FideReportFields::endDate, FideReportFields::kDateLength},
    {"tournamentType", &FideReportFields::tournamentType, 0},
    {"chiefArbiter", &FideReportFields::chiefArbiter, 0},
    {"deputyArbiters", &FideReportFields::deputyArbiters, 0},
    {"timeControl", &FideReportFields::timeControl, 0},
};

// A count as its field takes it; false for anything but 0..999.
bool ParseCount(const std::string& text, int& count) {
  return ParseIntStrict(text, count) && count >= FideReportFields::kMinCount &&
         count <= FideReportFields::kMaxCount;
}

// The keys typed into the fields; false for an unknown key or a bad count.
bool TypeFields(std::map<std::string, std::string> keys, FideReportFields& f) {
  for (const TextField& t : kTextFields) {
    const auto typed = keys.find(t.key);
    if (typed == keys.end()) continue;
    f.*t.field = t.length > 0 ? FideReportFields::Fit(typed->second, t.length) : typed->second;
    keys.erase(typed);
  }
  for (const auto& [key, count] :
       {std::pair{"totalPlayers", &f.totalPlayers}, std::pair{"ratedPlayers", &f.ratedPlayers}}) {
    const auto typed = keys.find(key);
    if (typed == keys.end()) continue;
    if (!ParseCount(typed->second, *count)) return false;
    keys.erase(typed);
  }
  return keys.empty();
}

// Rating Report > FIDE > Rating Report to FIDE: the dialog opened from the
// tournament, the given fields typed, then Done.
bool ReportFide(DriverContext& ctx, const std::vector<std::string>& args) {
  std::map<std::string, std::string> keys;
  if (!ParseKeyValues(args, 2, keys)) return false;
  FideReportFields fields =
      FideReportFields::FromTournament(ctx.session.tournament, ctx.session.players);
  if (!TypeFields(keys, fields)) return false;
  if (!Show(FideReportFile::CanReport(ctx.session.tournament))) return true;
  if (Show(FideReportFile::Write(fields, ctx.session.tournament, ctx.session.players)))
    ctx.out << "written: " << FideReportFile::Path(ctx.session.tournament) << "\n";
  return true;
}

}  // namespace

NORV_DRIVER_REPORT("fide",
                   "report fide [key=value...] (tournamentName= city= federation= startDate= "
                   "endDate= totalPlayers= ratedPlayers= tournamentType= chiefArbiter= "
                   "deputyArbiters= timeControl=)",
                   ReportFide);
NORV_DRIVER_REPORT("uscf-section", "report uscf-section [S_SEC_NAME= ... S_TRN_TYPE=]",
                   ReportUscfSection);
NORV_DRIVER_REPORT("uscf", "report uscf [H_EVENT_ID= ... H_SCHOLAST=] section=FOLDER...",
                   ReportUscf);

NORV_DRIVER_COMMAND("report", "report KIND [...]: one of the reports registered by the federations",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() < 2) return false;
                      const auto report = DriverReports().find(args[1]);
                      return report != DriverReports().end() && report->second.run(ctx, args);
                    });

}  // namespace norv
