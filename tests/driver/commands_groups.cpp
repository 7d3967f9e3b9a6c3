// Driver command of Extras > Set Groups for multisection tournament: the groups
// dialog with players put into groups as its buttons would, then "Done".
#include <map>
#include <ostream>

#include "core/format.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "pairing/commands/groupassignment.h"

namespace norv {

namespace {

// "ID=G" arguments, each a player id and a group 1..10; false when malformed.
bool ParseAssignments(const std::vector<std::string>& args, std::map<int, int>& groupOf) {
  std::map<std::string, std::string> keys;
  if (!ParseKeyValues(args, 1, keys)) return false;
  for (const auto& [key, value] : keys) {
    int id = 0, group = 0;
    if (!ParseIntStrict(key, id) || !ParseIntStrict(value, group) || !PlayerGroups::IsGroup(group))
      return false;
    groupOf[id] = group;
  }
  return true;
}

// The ten groups as the dialog lists them.
void PrintGroups(std::ostream& out, const GroupAssignment& groups) {
  for (int g = 1; g <= PlayerGroups::kGroupCount; ++g)
    out << StrFormat("group %d: %s, players %d\n", g, groups.Groups().GroupName(g).c_str(),
                     groups.CountGroup(g));
}

}  // namespace

NORV_DRIVER_COMMAND("groups", "groups ID=G ...",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      std::map<int, int> groupOf;
                      if (!ParseAssignments(args, groupOf)) return false;
                      if (!Show(GroupAssignment::MaySetGroups(ctx.session.tournament))) return true;
                      GroupAssignment groups{ctx.session.tournament, ctx.session.players};
                      Show(groups.Loaded());
                      for (const auto& [id, group] : groupOf) {
                        const int row = groups.RowOf(id);
                        if (row < 0) return false;            // no such row to select
                        (void)groups.SetGroup({row}, group);  // told already
                      }
                      PrintGroups(ctx.out, groups);
                      // A file that cannot be written keeps the dialog open: the script
                      // cancels it.
                      ctx.out << "groups dialog: " << (Show(groups.Done()) ? "Done" : "Cancel")
                              << "\n";
                      return true;
                    });

}  // namespace norv
