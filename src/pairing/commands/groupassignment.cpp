/*
 * Lets the arbiter place players of a swiss GROUP tournament into groups 1..10 and write them to
 * the groups file. The constructor loads the file into the players' records and copies each
 * player's group into `rows_`. SetGroup and ResetGroups change only those rows. Done writes the
 * rows and `groups_` names back.
 */
#include "pairing/commands/groupassignment.h"

#include <algorithm>

#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "pairing/engines/pairingsystems.h"

namespace norv {

Outcome GroupAssignment::MaySetGroups(const Tournament& t) {
  if (!RulesOf(t.system).userGroups)
    return Outcome::Refused(Tr("The groups can be set only with&the play system: swiss GROUP"));
  if (!t.isClosed)
    return Outcome::Refused(Tr("The groups can be set after the closure of registration"));
  return Outcome::Done();
}

GroupAssignment::GroupAssignment(const Tournament& t, PlayerTable& players) : tournament_(t) {
  // A damaged file is left aside: the rows show the groups the players hold, and
  // Done writes a sound file over it.
  if (groups_.LoadGroups(t.tournamentFolder) == GroupsFileState::Damaged)
    loaded_ = Outcome::Warning(groups_.Damage());
  // Groups are assigned to the records before the rows copy them, so each row starts from the
  // group its player holds.
  groups_.AssignGroups(players);
  // Ids above kMaxPlayerId are not listed, even when numplayers is larger.
  for (int id = 1; id <= std::min(t.numplayers, kMaxPlayerId); ++id)
    rows_.push_back({id, players[id].group});
}

int GroupAssignment::RowOf(int id) const {
  // This is a linear search over the rows.
  for (int r = 0; r < Rows(); ++r)
    if (rows_[r].id == id) return r;
  return -1;
}

bool GroupAssignment::SetGroup(const std::vector<int>& rows, int group) {
  if (!PlayerGroups::IsGroup(group)) return false;
  // Rows outside the grid are skipped silently; the call still returns true for a valid group.
  for (int r : rows)
    if (r >= 0 && r < Rows()) rows_[r].group = group;
  return true;
}

void GroupAssignment::ResetGroups() {
  for (PlayerGroups::Member& m : rows_) m.group = 1;
}

int GroupAssignment::CountGroup(int group) const {
  if (!PlayerGroups::IsGroup(group)) return 0;
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(),
                                        [group](const auto& m) { return m.group == group; }));
}

Outcome GroupAssignment::Done() const {
  const Tournament& t = tournament_;
  if (groups_.WriteGroups(t.tournamentFolder, t.numplayers, rows_, t.readers))
    return Outcome::Done();
  // The refusal names the file's full path, escaped, after an & that splits the message.
  return Outcome::Refused(Tr("Cannot write the file") + "&" +
                          EscapeQtf(t.tournamentFolder + PlayerGroups::kFileName));
}

}  // namespace norv
