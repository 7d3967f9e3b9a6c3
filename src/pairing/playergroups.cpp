#include "pairing/playergroups.h"

#include <utility>
#include <vector>

#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/textutil.h"

namespace norv {

namespace {

constexpr int kNameLines = PlayerGroups::kGroupCount;

bool IsGroup(int group) { return group >= 1 && group <= PlayerGroups::kGroupCount; }

// One "id group" line; false when it holds no two numbers or they are out of range.
bool ParseMember(const std::string& line, int& id, int& group) {
  const std::vector<std::string> parts = SplitBlanks(line);
  return parts.size() >= 2 && ParseIntStrict(parts[0], id) && ParseIntStrict(parts[1], group) &&
         id >= 1 && id <= kMaxPlayerId && IsGroup(group);
}

}  // namespace

PlayerGroups::PlayerGroups() {
  for (int g = 1; g <= kGroupCount; ++g) groupNames_[g - 1] = "group" + std::to_string(g);
}

bool PlayerGroups::FileExists(const std::string& folder) {
  return !folder.empty() && norv::FileExists(folder + kFileName);
}

bool PlayerGroups::LoadGroups(const std::string& folder) {
  std::string text;
  if (folder.empty() || !ReadWholeFile(folder + kFileName, text)) return false;
  const std::vector<std::string> lines = SplitLines(text);
  int count = 0;
  if (lines.empty() || !ParseIntStrict(lines[0], count) || count < 0) return false;
  // Names first, groups after: a short file still gives what it holds.
  std::array<std::string, kGroupCount> names = groupNames_;
  for (int g = 0; g < kNameLines && g + 1 < static_cast<int>(lines.size()); ++g)
    names[g] = lines[g + 1];
  std::vector<std::pair<int, int>> members;
  const size_t first = 1 + kNameLines;
  for (size_t i = first; i < lines.size() && i < first + static_cast<size_t>(count); ++i) {
    int id = 0, group = 0;
    if (ParseMember(lines[i], id, group)) members.emplace_back(id, group);
  }
  groupNames_ = names;
  for (const auto& [id, group] : members) thePlayers[id].group = group;
  return true;
}

std::string PlayerGroups::GroupName(int group) const {
  if (IsGroup(group)) return groupNames_[group - 1];
  return "group" + std::to_string(group);
}

}  // namespace norv
