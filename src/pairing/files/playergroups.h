#pragma once
// The user groups of the multisection Swiss: ten named groups and each player's
// group number, kept in "groups.txt" of the tournament folder (a count line, the
// ten names, then one "id group" line per player). The groups dialog, the GROUP
// engine and the group standings all read the file through LoadGroups; the
// dialog writes it through WriteGroups.
#include <array>
#include <string>
#include <vector>

#include "core/playertable.h"
#include "core/readerslimit.h"

namespace norv {

// What LoadGroups made of the folder's "groups.txt".
enum class GroupsFileState {
  Loaded,   // read: the players and the names took its values
  Missing,  // no such file (or no tournament folder): nothing changed
  Damaged,  // refused, nothing changed: Damage() names the line and what is wrong
};

class PlayerGroups {
 public:
  static constexpr int kGroupCount = 10;
  static constexpr const char* kFileName = "groups.txt";

  // One "id group" line of the file.
  struct Member {
    int id = 0;
    int group = 0;
  };

  // The names "group1" .. "group10" until a file gives others.
  PlayerGroups();

  static bool IsGroup(int group);

  // Reads the folder's "groups.txt": its names replace these, and its player
  // lines become Members(). A file whose count, names or player lines are not
  // as the dialog writes them (a player id outside 1..999, a group outside
  // 1..10, an id listed twice, fewer or more player lines than the count) is
  // refused whole, so that no round is paired on half its groups.
  GroupsFileState LoadGroups(const std::string& folder);
  // The player lines of the last sound file loaded.
  const std::vector<Member>& Members() const { return members_; }
  // Each member's group number into his record.
  void AssignGroups(PlayerTable& players) const;
  // Why the last LoadGroups refused the file, as the message to show (it names
  // the line); empty when it did not.
  const std::string& Damage() const { return damage_; }
  // Something stands at the folder's "groups.txt": a folder or a FIFO there is
  // no missing file but one that cannot be read.
  static bool FileExists(const std::string& folder);
  // Writes the folder's "groups.txt" (LF line ends): `count`, these ten names,
  // then one line per member, with the readers' limit of the tournament it
  // belongs to. False when it cannot be written; the old file stays as it was then.
  [[nodiscard]] bool WriteGroups(const std::string& folder, int count,
                                 const std::vector<Member>& members, ReadersLimit readers) const;

  // The name of group 1..10; a number outside has no name among the ten and is
  // shown as "group" and the number.
  std::string GroupName(int group) const;
  const std::array<std::string, kGroupCount>& GroupNames() const { return groupNames_; }
  // A new name of group 1..10 (a name is one line of the file: line breaks
  // become blanks); a number outside changes nothing.
  void SetGroupName(int group, const std::string& name);

 private:
  std::array<std::string, kGroupCount> groupNames_;
  std::vector<Member> members_;
  std::string damage_;
};

}  // namespace norv
