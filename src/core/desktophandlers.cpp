/*
 * Decides whether the desktop can open a file type without asking the launcher. It first scans
 * every .desktop file in the applications folders, collecting their ids and noting whether any
 * lists the type. If none does, it checks whether a mimeapps.list or defaults.list association for
 * the type names an entry that exists. Both lookups parse group and key lines with ListValue.
 */
#include "core/desktophandlers.h"

#include <filesystem>
#include <set>
#include <sstream>

#include "core/paths.h"

namespace norv {

namespace {
namespace fs = std::filesystem;

// The values of `key` in the group `group` of a desktop-style file, split at ';'.
std::vector<std::string> ListValue(const std::string& text, const std::string& group,
                                   const std::string& key) {
  std::vector<std::string> values;
  std::istringstream lines(text);
  std::string line, current;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A line starting with '[' switches the current group. Only lines of the asked group that
    // begin with the key directly followed by '=' count, so "MimeType =" does not match.
    if (!line.empty() && line.front() == '[') current = line;
    if (current != "[" + group + "]" || line.rfind(key + "=", 0) != 0) continue;
    std::istringstream items(line.substr(key.size() + 1));
    for (std::string item; std::getline(items, item, ';');)
      if (!item.empty()) values.push_back(item);
  }
  return values;
}

bool Holds(const std::vector<std::string>& values, const std::string& value) {
  for (const std::string& v : values)
    if (v == value) return true;
  return false;
}

// The desktop entries of the folders by their ids (the path below the folder,
// '/' read as '-'), each with whether it names the type; a hidden one is deleted.
struct Entries {
  std::set<std::string> ids;
  bool anyOpens = false;
};

void ReadEntries(const std::string& folder, const std::string& mimeType, Entries& entries) {
  std::error_code ec;
  // Errors end the walk quietly: increment(ec) sets ec, the loop stops, and the entries read so
  // far are kept.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".desktop") continue;
    std::string text;
    if (!ReadWholeFile(it->path().string(), text, FileKind::Settings).done) continue;
    // An entry with Hidden=true is left out entirely, so neither its id nor its types count.
    if (Holds(ListValue(text, "Desktop Entry", "Hidden"), "true")) continue;
    // The id is the path below the folder with '/' turned into '-', e.g. kde/foo.desktop gives
    // kde-foo.desktop.
    std::string id = it->path().lexically_relative(folder).string();
    for (char& c : id)
      if (c == '/') c = '-';
    entries.ids.insert(id);
    if (Holds(ListValue(text, "Desktop Entry", "MimeType"), mimeType)) entries.anyOpens = true;
  }
}

// The entries that "mimeapps.list" files associate with the type.
std::vector<std::string> Associated(const std::string& mimeType, const DesktopFolders& folders) {
  std::vector<std::string> lists;
  for (const std::string& f : folders.config) lists.push_back(f + "/mimeapps.list");
  for (const std::string& f : folders.applications) {
    lists.push_back(f + "/mimeapps.list");
    lists.push_back(f + "/defaults.list");
  }
  std::vector<std::string> ids;
  for (const std::string& list : lists) {
    std::string text;
    if (!ReadWholeFile(list, text, FileKind::Settings).done) continue;
    for (const char* group : {"Default Applications", "Added Associations"})
      for (const std::string& id : ListValue(text, group, mimeType)) ids.push_back(id);
  }
  return ids;
}
}  // namespace

bool DesktopOpens(const std::string& mimeType, const DesktopFolders& folders) {
  Entries entries;
  for (const std::string& folder : folders.applications) ReadEntries(folder, mimeType, entries);
  // An entry listing the type settles it at once; the association files are read only otherwise.
  if (entries.anyOpens) return true;
  for (const std::string& id : Associated(mimeType, folders))
    if (entries.ids.count(id)) return true;
  return false;
}

}  // namespace norv
