/*
 * Loads, saves and names the player groups of the swiss GROUP system. The groups file has a count
 * line first, then one name line per group, then up to count "id group" lines. LoadGroups fills
 * the names and each listed player's group field, WriteGroups writes the same layout back, and
 * MaySetGroups is the check that comes before any editing. Group numbers run from 1 to
 * kGroupCount, and every accessor ignores or falls back on numbers outside that range.
 */
#include "pairing/playergroups.h"

#include <algorithm>
#include <utility>

#include "core/atomicfile.h"
#include "core/gamecodes.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"

namespace norv {

namespace {

// The file holds exactly one name line per group, right after the count line.
constexpr int kNameLines = PlayerGroups::kGroupCount;

// One "id group" line; false when it holds no two numbers or they are out of range.
bool ParseMember(const std::string& line, int& id, int& group) {
  // Extra fields after the second one are ignored, so "12 3 x" still reads as player 12 in group
  // 3.
  const std::vector<std::string> parts = SplitBlanks(line);
  return parts.size() >= 2 && ParseIntStrict(parts[0], id) && ParseIntStrict(parts[1], group) &&
         id >= 1 && id <= kMaxPlayerId && PlayerGroups::IsGroup(group);
}

}  // namespace

PlayerGroups::PlayerGroups() {
  // Default names "group1", "group2", ... stay in place until a file or SetGroupName replaces
  // them.
  for (int g = 1; g <= kGroupCount; ++g) groupNames_[g - 1] = "group" + std::to_string(g);
}

bool PlayerGroups::MaySetGroups() {
  // Setting groups needs both the GROUP system and closed registration, checked in that order;
  // each refusal shows its own message.
  if (theTournament.system != PairingSystem::SwissGroup) {
    Dialogs().Exclamation(Tr("The groups can be set only with&the play system: swiss GROUP"));
    return false;
  }
  if (!theTournament.isClosed) {
    Dialogs().Exclamation(Tr("The groups can be set after the closure of registration"));
    return false;
  }
  return true;
}

bool PlayerGroups::IsGroup(int group) { return group >= 1 && group <= kGroupCount; }

bool PlayerGroups::FileExists(const std::string& folder) {
  // The folder is joined to the file name as it stands, so it must already end with its separator.
  return !folder.empty() && norv::FileExists(folder + kFileName);
}

bool PlayerGroups::LoadGroups(const std::string& folder) {
  std::string text;
  if (folder.empty() || !ReadWholeFile(folder + kFileName, text)) return false;
  const std::vector<std::string> lines = SplitLines(text);
  int count = 0;
  // A missing or non-numeric first line, or a negative count, rejects the file and leaves names
  // and groups untouched.
  if (lines.empty() || !ParseIntStrict(lines[0], count) || count < 0) return false;
  // Names first, groups after: a short file still gives what it holds.
  std::array<std::string, kGroupCount> names = groupNames_;
  // The loop stops at the end of the file, so missing name lines keep their current names.
  for (int g = 0; g < kNameLines && g + 1 < static_cast<int>(lines.size()); ++g)
    names[g] = lines[g + 1];
  std::vector<std::pair<int, int>> members;
  const size_t first = 1 + kNameLines;
  // Only the first count lines after the names are read; lines past the count are ignored, and a
  // count larger than the file reads what is there.
  for (size_t i = first; i < lines.size() && i < first + static_cast<size_t>(count); ++i) {
    int id = 0, group = 0;
    // A malformed or out-of-range member line is skipped without rejecting the rest.
    if (ParseMember(lines[i], id, group)) members.emplace_back(id, group);
  }
  // Names and groups are applied only after the whole file has been read; a player not listed
  // keeps his current group.
  groupNames_ = names;
  for (const auto& [id, group] : members) thePlayers[id].group = group;
  return true;
}

bool PlayerGroups::WriteGroups(const std::string& folder, int count,
                               const std::vector<Member>& members) const {
  if (folder.empty()) return false;
  // The count is written as the caller gives it, not as members.size(), and LoadGroups reads back
  // no more member lines than it.
  std::string text = std::to_string(count) + "\n";
  for (const std::string& name : groupNames_) text += name + "\n";
  for (const Member& m : members)
    text += std::to_string(m.id) + " " + std::to_string(m.group) + "\n";
  // The text goes to the file in one atomic write.
  return WriteFileAtomic(folder + kFileName, text);
}

std::string PlayerGroups::GroupName(int group) const {
  if (IsGroup(group)) return groupNames_[group - 1];
  // A number outside 1..kGroupCount still gets a name, built from the default pattern.
  return "group" + std::to_string(group);
}

void PlayerGroups::SetGroupName(int group, const std::string& name) {
  if (!IsGroup(group)) return;
  std::string line = name;
  // Line breaks become spaces, so a name always stays on its single line of the file and the
  // member lines after it are not shifted.
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  groupNames_[group - 1] = line;
}

}  // namespace norv
