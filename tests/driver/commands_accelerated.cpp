// Driver command of Extras > Set Groups for accelerated pairing: the accelerated
// rounds dialog filled from key=value arguments, then "Done"; and the same
// dialog as the closing of the registration opens it.
#include <map>
#include <ostream>

#include "core/format.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "driver/driverlifecycle.h"
#include "pairing/commands/acceleratedgroups.h"

namespace norv {

namespace {

// The groups as the dialog shows them.
void PrintGroups(std::ostream& out, const AcceleratedGroups& groups) {
  out << "limits: RtgH " << groups.HighLimit() << ", RtgL " << groups.LowLimit() << "\n";
  for (int g = 1; g <= AcceleratedGroups::kGroups; ++g)
    out << StrFormat("group %d: from %s to %s, players %d, points %s\n", g,
                     groups.FromText(g).c_str(), groups.ToText(g).c_str(), groups.PlayersIn(g),
                     groups.PointsText(g).c_str());
  out << "accelerated rounds: " << groups.RoundsText()
      << ", decreasing: " << (groups.Decreasing() ? 1 : 0) << "\n";
}

// Known keys with values of their kind: ratings for the limits, 0 or 1 for the option.
bool WellFormed(const std::map<std::string, std::string>& keys) {
  int rating = 0;
  for (const auto& [key, value] : keys) {
    if (key == "high" || key == "low") {
      if (!ParseIntStrict(value, rating)) return false;
    } else if (key == "decreasing") {
      if (value != "0" && value != "1") return false;
    } else if (key != "p1" && key != "p2" && key != "p3" && key != "rounds") {
      return false;
    }
  }
  return true;
}

int IntKey(const std::map<std::string, std::string>& keys, const char* key, int otherwise) {
  int value = otherwise;
  if (keys.count(key)) (void)ParseIntStrict(keys.at(key), value);  // else the default
  return value;
}

// The limits by the grid's menu (the lower first when the new higher one would
// fall below the old lower one), the option, then the fields as typed.
void ApplyKeys(AcceleratedGroups& groups, const std::map<std::string, std::string>& keys,
               std::ostream& out) {
  const int high = IntKey(keys, "high", groups.HighLimit());
  const int low = IntKey(keys, "low", groups.LowLimit());
  const bool lowFirst = keys.count("low") && high < groups.LowLimit();
  if (lowFirst) Show(groups.SetLowerLimit(low));  // a refusal is told
  if (keys.count("high")) Show(groups.SetHigherLimit(high));
  if (keys.count("low") && !lowFirst) Show(groups.SetLowerLimit(low));
  if (keys.count("decreasing") && (keys.at("decreasing") == "1") != groups.Decreasing())
    groups.SetDecreasing(keys.at("decreasing") == "1");
  // The low group's points take typing only once the option has been toggled.
  if (keys.count("p3") && !groups.PointsEditable(3) && !groups.Decreasing()) {
    groups.SetDecreasing(true);
    groups.SetDecreasing(false);
  }
  for (int g = 1; g <= AcceleratedGroups::kGroups; ++g) {
    const auto it = keys.find("p" + std::to_string(g));
    if (it == keys.end()) continue;
    if (!groups.PointsEditable(g))
      out << "note: p" << g << " is read-only\n";
    else
      groups.SetPointsText(g, it->second);
  }
  if (keys.count("rounds")) groups.SetRoundsText(keys.at("rounds"));
}

}  // namespace

void RunAcceleratedRoundsDialog(DriverContext& ctx) {
  if (!Show(AcceleratedGroups::TournamentIsAccelerated(ctx.session.tournament))) return;
  AcceleratedGroups groups{ctx.session.tournament, ctx.session.players};
  PrintGroups(ctx.out, groups);
  ctx.out << "accelerated rounds dialog: Cancel\n";
}

NORV_DRIVER_COMMAND("accelerate",
                    "accelerate [high=RTG] [low=RTG] [p1=PTS] [p2=PTS] [p3=PTS] [rounds=N] "
                    "[decreasing=0|1]",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      std::map<std::string, std::string> keys;
                      if (!ParseKeyValues(args, 1, keys) || !WellFormed(keys)) return false;
                      if (!Show(AcceleratedGroups::TournamentIsAccelerated(ctx.session.tournament)))
                        return true;
                      AcceleratedGroups groups{ctx.session.tournament, ctx.session.players};
                      ApplyKeys(groups, keys, ctx.out);
                      PrintGroups(ctx.out, groups);
                      // A refused Done keeps the dialog open: the script cancels it.
                      ctx.out << "accelerated rounds dialog: "
                              << (Show(groups.Done()) ? "Done" : "Cancel") << "\n";
                      return true;
                    });

}  // namespace norv
