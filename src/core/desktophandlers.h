#pragma once
// What the desktop opens a kind of file with, as its launcher finds it: the
// desktop entries of the applications folders, and the associations of the
// "mimeapps.list" files. Asking this is instant, where the launcher, finding
// nothing, tries every program it knows before it gives up.
#include <string>
#include <vector>

namespace norv {

struct DesktopFolders {
  // The folders holding desktop entries ("~/.local/share/applications",
  // "/usr/share/applications", ...), the user's first.
  std::vector<std::string> applications;
  // The folders of the desktop's settings ("~/.config", "/etc/xdg", ...).
  std::vector<std::string> config;
};

// True when an application of the desktop opens `mimeType` ("inode/directory"
// for a folder): an entry that names it among its types, or an association of
// the type with an entry that is there.
bool DesktopOpens(const std::string& mimeType, const DesktopFolders& folders);

}  // namespace norv
