// Driver commands of the Rating Report menu's FSI submenu: "report fsi ITEM",
// one item for each entry of the submenu, the dialogs' fields as key=value.
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>

#include "commands/fsireportcommands.h"
#include "core/networkclient.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "federations/fsi/fsiarbiterreport.h"
#include "federations/fsi/fsichampionshiplists.h"
#include "federations/fsi/fsilistedplayers.h"
#include "federations/fsi/fsimembershipcheck.h"
#include "federations/fsi/fsinormcertificate.h"
#include "federations/fsi/fsiregions.h"

namespace norv {

namespace {

using Keys = std::map<std::string, std::string>;

// The keys given, every one of them among `allowed`.
bool ReadKeys(const std::vector<std::string>& args, size_t first,
              const std::vector<std::string>& allowed, Keys& keys) {
  // Reads the pairs from index `first` on. A key outside `allowed` makes the whole command
  // malformed rather than being ignored, so a misspelt key in a script is caught.
  if (!ParseKeyValues(args, first, keys)) return false;
  for (const auto& entry : keys)
    if (std::find(allowed.begin(), allowed.end(), entry.first) == allowed.end()) return false;
  return true;
}

// Gives the fallback only when the key is absent. A key given with an empty value, as in
// "region=", returns that empty text.
std::string KeyOr(const Keys& keys, const std::string& key, const std::string& otherwise) {
  const auto it = keys.find(key);
  return it == keys.end() ? otherwise : it->second;
}

// "Percentuale qualificati:" as typed: a whole number.
bool ReadPercentage(const Keys& keys, int initial, int& percentage) {
  // The dialog's initial percentage stays when no percentage= is given. A given value must parse
  // strictly as a whole number or the command is malformed.
  percentage = initial;
  const auto it = keys.find("percentage");
  return it == keys.end() || ParseIntStrict(it->second, percentage);
}

// Prints one "written:" line for each path, in the order given.
void PrintWritten(DriverContext& ctx, const std::vector<std::string>& paths) {
  for (const std::string& path : paths) ctx.out << "written: " << path << "\n";
}

// The lists' failure shown, else their paths printed.
void PrintWritten(DriverContext& ctx, const FsiChampionshipLists::Written& lists) {
  if (Show(lists.outcome)) PrintWritten(ctx, lists.paths);
}

// "lista candidati" or "lista qualficatii" of the regional dialog.
bool RegionalLists(DriverContext& ctx, const std::vector<std::string>& args) {
  Keys keys;
  int percentage = 0;
  // args[0] and args[1] are "report fsi", args[2] is "regional", args[3] picks the list and
  // key=value pairs start at index 4. Malformed input returns false before the session is
  // consulted.
  if (args.size() < 4 || (args[3] != "candidates" && args[3] != "qualified") ||
      !ReadKeys(args, 4, {"region", "percentage"}, keys) ||
      !ReadPercentage(keys, FsiChampionshipLists::kRegionalPercentage, percentage))
    return false;
  // Without region= the first name of FsiRegions::Names() is taken. A name that is not a region is
  // malformed input.
  const std::string region = KeyOr(keys, "region", FsiRegions::Names().front());
  if (!FsiRegions::IsRegion(region)) return false;
  // From here on the command is well formed. A refusal by the session or by a check still returns
  // true, and only the shown message records it.
  if (!FsiRegionalListsAvailable(ctx.session)) return true;
  // The flag chooses both the check and the writer. Only the qualified list uses the percentage.
  const bool qualified = args[3] == "qualified";
  if (!Show(FsiChampionshipLists::CheckRegional(ctx.session.tournament, region, qualified)))
    return true;
  PrintWritten(ctx, qualified ? FsiChampionshipLists::WriteRegionalQualified(
                                    ctx.session.tournament, ctx.session.players, region, percentage)
                              : FsiChampionshipLists::WriteRegionalCandidates(
                                    ctx.session.tournament, ctx.session.players, region));
  return true;
}

bool ProvincialLists(DriverContext& ctx, const std::vector<std::string>& args) {
  Keys keys;
  int percentage = 0;
  if (args.size() < 4 || (args[3] != "candidates" && args[3] != "qualified") ||
      !ReadKeys(args, 4, {"p1", "p2", "percentage"}, keys) ||
      !ReadPercentage(keys, FsiChampionshipLists::kProvincialPercentage, percentage))
    return false;
  // Both provinces default to empty text and are not validated here. CheckProvincial decides
  // whether they may be used.
  const std::string first = KeyOr(keys, "p1", ""), second = KeyOr(keys, "p2", "");
  const bool qualified = args[3] == "qualified";
  if (!Show(
          FsiChampionshipLists::CheckProvincial(ctx.session.tournament, first, second, qualified)))
    return true;
  PrintWritten(
      ctx, qualified ? FsiChampionshipLists::WriteProvincialQualified(
                           ctx.session.tournament, ctx.session.players, first, second, percentage)
                     : FsiChampionshipLists::WriteProvincialCandidates(
                           ctx.session.tournament, ctx.session.players, first, second));
  return true;
}

// "Certificato di norma di Maestro" with its four fields typed, then Done.
bool MasterCertificate(DriverContext& ctx, const std::vector<std::string>& args) {
  Keys keys;
  FsiCertificateRequest request;
  // id is read through KeyOr with an empty fallback. An absent id therefore rests on
  // ParseIntStrict refusing that empty text.
  if (!ReadKeys(args, 3, {"id", "birth", "rate", "org"}, keys) ||
      !ParseIntStrict(KeyOr(keys, "id", ""), request.player))
    return false;
  if (!FsiMasterCertificateAvailable(ctx.session)) return true;
  // Each of the three text fields is left empty when its key is absent.
  request.placeOfBirth = KeyOr(keys, "birth", "");
  request.rateOfPlay = KeyOr(keys, "rate", "");
  request.organiser = KeyOr(keys, "org", "");
  if (!Show(FsiNormCertificate::Check(ctx.session.tournament, ctx.session.players, request)))
    return true;
  if (Show(FsiNormCertificate::Write(ctx.session.tournament, ctx.session.players, request).outcome))
    ctx.out << "wrote " << FsiNormCertificate::FileName(request.player) << "\n";
  return true;
}

// "Controllo Tesseramento", then "Controlla" against the server given (the
// federation's by default): the mark of each player and the log file.
bool MembershipCheck(DriverContext& ctx, const std::vector<std::string>& args) {
  Keys keys;
  FsiMemberServer server;
  // When port= is absent, the default port's own text is parsed back, so one parse serves both
  // cases. The result must lie in 1..kHighestPort: for example, port=0 is malformed.
  if (!ReadKeys(args, 3, {"host", "port"}, keys) ||
      !ParseIntStrict(KeyOr(keys, "port", std::to_string(server.port)), server.port) ||
      server.port < 1 || server.port > kHighestPort)
    return false;
  // Without host= the host FsiMemberServer starts with is kept.
  server.host = KeyOr(keys, "host", server.host);
  if (!FsiMembershipCheckAvailable(ctx.session)) return true;
  FsiMemberDownload download;
  FsiMembershipCheck check;
  // The download's result goes straight into Apply. A failed Apply is shown, and the command still
  // counts as accepted.
  if (!Show(check.Apply(ctx.session.tournament, ctx.session.players, download.Get(server))))
    return true;
  // Ids run from 1 to FsiListedPlayers and index players directly. With three listed players this
  // prints the lines "member 1" to "member 3", each with its trimmed mark and name.
  for (int id = 1; id <= FsiListedPlayers(ctx.session.tournament); ++id)
    ctx.out << "member " << id << ": " << Trim(FsiMembershipCheck::MarkText(check.Mark(id))) << " "
            << ctx.session.players[id].name << "\n";
  if (check.LogWritten())
    PrintWritten(ctx, {ctx.session.tournament.tournamentFolder + FsiMembershipCheck::kLogFileName});
  return true;
}

// The items that take no field.
bool PlainItem(DriverContext& ctx, const std::vector<std::string>& args) {
  // Exactly "report fsi ITEM"; any further argument makes the command malformed.
  if (args.size() != 3) return false;
  const std::string& item = args[2];
  if (item == "elo") {
    // An empty path means nothing was written, so nothing is printed.
    const std::string path = GenerateFsiEloFile(ctx.session);
    if (!path.empty()) PrintWritten(ctx, {path});
  } else if (item == "forecast") {
    const std::string path = FsiEloForecastFile(ctx.session);
    // The forecast is reported as an output tab rather than as a written file.
    if (!path.empty()) ctx.out << "output tab: " << path << "\n";
  } else if (item == "arbiter-report") {
    if (Show(FsiArbiterReport::WriteReport(ctx.session.tournament, ctx.session.players)))
      PrintWritten(ctx, {FsiArbiterReport::ReportPath(ctx.session.tournament)});
  } else if (Show(FsiArbiterReport::CheckNewMembers(ctx.session.tournament))) {
    const WrittenFile list =
        FsiArbiterReport::WriteNewMembers(ctx.session.tournament, ctx.session.players);
    if (Show(list.outcome)) PrintWritten(ctx, {list.path});
  }
  return true;
}

// Maps args[2] to its handler, and the static map is built on first use. The four plain items
// share PlainItem, which dispatches on args[2] again.
const std::map<std::string, DriverCommand>& FsiItems() {
  static const std::map<std::string, DriverCommand> items = {
      {"elo", PlainItem},
      {"forecast", PlainItem},
      {"arbiter-report", PlainItem},
      {"new-members", PlainItem},
      {"regional", RegionalLists},
      {"provincial", ProvincialLists},
      {"certificate", MasterCertificate},
      {"membership", MembershipCheck},
  };
  return items;
}

}  // namespace

NORV_DRIVER_REPORT(
    "fsi",
    "report fsi elo|forecast|arbiter-report|new-members | report fsi regional "
    "candidates|qualified [region=…] [percentage=…] | report fsi provincial "
    "candidates|qualified [p1=…] [p2=…] [percentage=…] | report fsi certificate id=N "
    "[birth=…] [rate=…] [org=…] | report fsi membership [host=…] [port=…]",
    [](DriverContext& ctx, const std::vector<std::string>& args) {
      // A bare "report fsi" or an unknown item is malformed. Otherwise the item's handler gives
      // the result.
      if (args.size() < 3) return false;
      const auto item = FsiItems().find(args[2]);
      return item != FsiItems().end() && item->second(ctx, args);
    });

}  // namespace norv
