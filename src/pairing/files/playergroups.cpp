/*
 * Keeps the ten group names and the player-to-group lines of the multisection Swiss, and loads and
 * saves them as "groups.txt". LoadGroups splits the text into lines, and ParseHead and then
 * ParseMembers fill a separate ParsedGroups. The object's names and members are replaced only when
 * both parts pass. WriteGroups writes the same layout back from the current names.
 */
#include "pairing/files/playergroups.h"

#include <algorithm>
#include <utility>

#include "core/atomicfile.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/translation.h"

namespace norv {

namespace {

using Member = PlayerGroups::Member;
constexpr int kNameLines = PlayerGroups::kGroupCount;
// Lines count from 1: the count, the names, then the players.
constexpr size_t kFirstMemberLine = 2 + kNameLines;

// The file as read, kept apart until all of it proves sound.
struct ParsedGroups {
  int count = 0;
  std::array<std::string, PlayerGroups::kGroupCount> names;
  std::vector<Member> members;
};

// A refusal names the line it is about.
std::string AtLine(size_t line, const std::string& what) {
  return TrFormat("%s, line %d: %s", PlayerGroups::kFileName, static_cast<int>(line), what.c_str());
}

// The count and the ten names; the refusal, or empty.
std::string ParseHead(const std::vector<std::string>& lines, ParsedGroups& out) {
  // The count must be 0..kMaxPlayerId. A count of 0 is accepted and then requires that no player
  // lines follow.
  if (lines.empty() || !ParseIntStrict(lines[0], out.count) || out.count < 0 ||
      out.count > kMaxPlayerId)
    return AtLine(1, TrFormat("the first line must be the number of players, from %d to %d", 0,
                              kMaxPlayerId));
  if (lines.size() < kFirstMemberLine - 1)
    return AtLine(lines.size() + 1,
                  TrFormat("the file ends before the ten group names of lines %d to %d", 2,
                           static_cast<int>(kFirstMemberLine - 1)));
  // The names are copied as they stand; an empty line is accepted as an empty name.
  std::copy_n(lines.begin() + 1, kNameLines, out.names.begin());
  return "";
}

// What is wrong with one "id group" line; empty when nothing.
std::string MemberFault(const std::string& line, Member& m) {
  const std::vector<std::string> parts = SplitBlanks(line);
  // A blank line between player lines has no parts, so it is refused here; only blank lines at the
  // end are dropped.
  if (parts.size() != 2) return Tr("a player line must hold a player id and a group number");
  if (!ParseIntStrict(parts[0], m.id) || m.id < 1 || m.id > kMaxPlayerId)
    return TrFormat("the player id must be a number from %d to %d", 1, kMaxPlayerId);
  if (!ParseIntStrict(parts[1], m.group) || !PlayerGroups::IsGroup(m.group))
    return TrFormat("the group must be a number from %d to %d", 1, PlayerGroups::kGroupCount);
  return "";
}

// The player lines, each id once, as many as the count says; the refusal, or empty.
std::string ParseMembers(std::vector<std::string> lines, ParsedGroups& out) {
  // Blank lines after the last player say nothing.
  while (lines.size() >= kFirstMemberLine && Trim(lines.back()).empty()) lines.pop_back();
  // Indexed by player id, this holds the line on which the id was first seen. Player lines start
  // at 12, so 0 safely means "not listed yet".
  std::array<size_t, kMaxPlayerId + 1> listedOn{};
  // line counts from 1 as in messages, hence lines[line - 1].
  for (size_t line = kFirstMemberLine; line <= lines.size(); ++line) {
    Member m;
    const std::string fault = MemberFault(lines[line - 1], m);
    if (!fault.empty()) return AtLine(line, fault);
    if (listedOn[m.id])
      return AtLine(line, TrFormat("player %d is listed already on line %d", m.id,
                                   static_cast<int>(listedOn[m.id])));
    listedOn[m.id] = line;
    out.members.push_back(m);
  }
  if (out.members.size() == static_cast<size_t>(out.count)) return "";
  return AtLine(1, TrFormat("the count is %d players, but %d player lines follow the "
                            "names",
                            out.count, static_cast<int>(out.members.size())));
}

std::string ParseGroupsFile(const std::string& text, ParsedGroups& out) {
  const std::vector<std::string> lines = SplitLines(text);
  std::string damage = ParseHead(lines, out);
  // The player lines are parsed only when the count and names are sound.
  return damage.empty() ? ParseMembers(lines, out) : damage;
}

}  // namespace

PlayerGroups::PlayerGroups() {
  for (int g = 1; g <= kGroupCount; ++g) groupNames_[g - 1] = "group" + std::to_string(g);
}

bool PlayerGroups::IsGroup(int group) { return group >= 1 && group <= kGroupCount; }

bool PlayerGroups::FileExists(const std::string& folder) {
  // An empty folder gives false, so no name is ever looked up relative to the working directory.
  return !folder.empty() && PathExists(folder + kFileName);
}

GroupsFileState PlayerGroups::LoadGroups(const std::string& folder) {
  // The message of an earlier load is dropped, so that Damage() tells only about this call.
  damage_.clear();
  if (!FileExists(folder)) return GroupsFileState::Missing;
  std::string text;
  ParsedGroups parsed;
  if (!ReadWholeFile(folder + kFileName, text, FileKind::PlayerList).done)
    damage_ = TrFormat("%s cannot be read", kFileName);
  else
    damage_ = ParseGroupsFile(text, parsed);
  // On damage, parsed is discarded and the old names and members stay.
  if (!damage_.empty()) return GroupsFileState::Damaged;
  groupNames_ = parsed.names;
  members_ = std::move(parsed.members);
  return GroupsFileState::Loaded;
}

void PlayerGroups::AssignGroups(PlayerTable& players) const {
  // Ids are within 1..kMaxPlayerId after a sound load. Players who are not listed keep whatever
  // group they had before.
  for (const Member& m : members_) players[m.id].group = m.group;
}

bool PlayerGroups::WriteGroups(const std::string& folder, int count,
                               const std::vector<Member>& members, ReadersLimit readers) const {
  if (folder.empty()) return false;
  // The count is written as given and is not checked against members.size(), so a mismatch would
  // make LoadGroups refuse the file.
  std::string text = std::to_string(count) + "\n";
  for (const std::string& name : groupNames_) text += name + "\n";
  for (const Member& m : members)
    text += std::to_string(m.id) + " " + std::to_string(m.group) + "\n";
  return WriteFileAtomic(folder + kFileName, text, Durability::Data, readers).done;
}

std::string PlayerGroups::GroupName(int group) const {
  if (IsGroup(group)) return groupNames_[group - 1];
  // Numbers outside 1..10 get a made-up name and no stored one.
  return "group" + std::to_string(group);
}

void PlayerGroups::SetGroupName(int group, const std::string& name) {
  if (!IsGroup(group)) return;
  std::string line = name;
  // A line break inside a name would shift every following line of the file, so line breaks are
  // turned into blanks.
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  groupNames_[group - 1] = line;
}

}  // namespace norv
