/*
 * Keeps the engine list in memory and in its file: LoadList fills rows, Add, Activate and Remove
 * edit them, and Done copies the first active row into the tournament before SaveList writes every
 * row back as status#name#path.
 */
#include "pairing/commands/pluginlist.h"

#include "core/format.h"
#include "core/paths.h"
#include "core/reportfiles.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"

namespace norv {

namespace {
constexpr const char* kActive = " A";
constexpr const char* kInactive = " -";

// A field as the file carries it: one line, no separator inside.
std::string Field(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '#' && c != '\n' && c != '\r') out += c;
  return out;
}
}  // namespace

void PluginList::LoadList(const std::string& path) {
  rows.clear();
  std::string text;
  // A missing or unreadable file leaves rows empty.
  if (!ReadWholeFile(path, text, FileKind::Settings).done) return;
  const std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> parts;
    for (const std::string& part : SplitKeepEmpty(lines[i], '#'))
      if (!part.empty()) parts.push_back(part);  // empty fields are skipped
    if (parts.size() < 3) continue;
    rows.push_back({parts[0], parts[1], parts[2]});
  }
}

Outcome PluginList::SaveList(const std::string& path) const {
  // The count line matches the line that LoadList skips.
  std::string text = std::to_string(rows.size()) + "\n";
  for (const PluginRow& r : rows)
    text += Field(r.status) + "#" + Field(r.name) + "#" + Field(r.path) + "\n";
  ReportFiles files(ReadersLimit::None());  // the program's own list
  files.Write(path, text, Durability::Data);
  return files.Report();
}

Outcome PluginList::Add(const std::string& name, const std::string& path) {
  if (name.empty() || path.empty()) return Outcome::Refused(Tr("Please fills both fields!"));
  // A new row starts inactive, with its name cut by Utf8Left to kNameLength (15) and trimmed on
  // the right.
  rows.push_back({kInactive, TrimRight(Utf8Left(name, kNameLength)), path});
  return Outcome::Done();
}

void PluginList::Activate(int row) {
  // An out-of-range row changes nothing.
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  // Clearing every status first keeps at most one row active.
  for (PluginRow& r : rows) r.status = kInactive;
  rows[row].status = kActive;
}

std::string PluginList::RemoveQuestion(int row) const {
  if (row < 0 || row >= static_cast<int>(rows.size())) return {};
  return Tr("Do you want to remove the selected engine?");
}

void PluginList::Remove(int row) {
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  rows.erase(rows.begin() + row);
}

Outcome PluginList::Done(Tournament& t, const std::string& path) const {
  // With no active row the tournament is left without an engine.
  t.pluginActive = 0;
  for (const PluginRow& r : rows) {
    if (r.status != kActive) continue;
    t.pluginActive = 1;
    t.pluginName = r.name;
    t.pluginPath = r.path;
    break;
  }
  // The list is written whether or not any row is active.
  return SaveList(path);
}

int PluginList::Find(const std::string& name) const {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace norv
