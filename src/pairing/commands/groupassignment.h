#pragma once
// The working data of the "Set player groups" dialog: the players 1..numplayers
// in id order with the group each one is shown in, and the ten group names.
// Building it loads "groups.txt" into the players' records, as the group
// standings do (a damaged file is left aside, and the rows show the groups the
// players hold); the buttons change only the rows shown, and "Done" writes the
// file. The dialog shows it and calls it; the driver uses it alone.
#include <string>
#include <vector>

#include "core/outcome.h"
#include "pairing/files/playergroups.h"

namespace norv {

class Tournament;
struct PlayerTable;

class GroupAssignment {
 public:
  // Extras > "Set Groups for multisection tournament": refused unless the
  // tournament pairs by swiss GROUP and its registration is closed.
  static Outcome MaySetGroups(const Tournament& t);

  GroupAssignment(const Tournament& t, PlayerTable& players);
  // What the load of the file found, for the dialog to tell as it opens: a
  // damaged file's line as a warning (Done writes a sound file over it).
  const Outcome& Loaded() const { return loaded_; }

  int Rows() const { return static_cast<int>(rows_.size()); }
  // Row 0.. of the grid: the player's id and his group as shown.
  const PlayerGroups::Member& Row(int row) const { return rows_.at(row); }
  // The row of a player id; -1 when he is not listed.
  int RowOf(int id) const;

  // Button k (1..10): the rows given go into group k. False, changing nothing,
  // for a group outside 1..10.
  [[nodiscard]] bool SetGroup(const std::vector<int>& rows, int group);
  // "Reset group": every row into group 1.
  void ResetGroups();
  // The rows in group 1..10 (rows in another group count in none).
  int CountGroup(int group) const;

  const PlayerGroups& Groups() const { return groups_; }
  void SetGroupName(int group, const std::string& name) { groups_.SetGroupName(group, name); }

  // "Done": writes "groups.txt" in the tournament folder from the rows and the
  // names. Refused when it cannot be written.
  Outcome Done() const;

 private:
  const Tournament& tournament_;
  Outcome loaded_;
  PlayerGroups groups_;
  std::vector<PlayerGroups::Member> rows_;
};

}  // namespace norv
