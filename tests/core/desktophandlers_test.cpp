// Whether the desktop has a program that shows a folder, read from its desktop
// entries and associations as its launcher reads them.
#include "core/desktophandlers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

using DesktopHandlersTest = NorvTest;

// Each case gets its own tree of desktop entries and association lists. The test then asks
// DesktopOpens whether any program there handles "inode/directory".
TEST_F(DesktopHandlersTest, AFolderOpensWhereAnEntryOrAnAssociationSaysSo) {
  // The file manager lists two types, so the lookup has to find the folder type inside a semicolon
  // list, not only as the whole value.
  const std::string files = "[Desktop Entry]\nName=Files\nMimeType=inode/directory;text/plain;\n";
  // This entry uses CRLF line ends and lists only text/html. The browser can open a folder only
  // where an association names web.desktop.
  const std::string web = "[Desktop Entry]\r\nName=Web\r\nMimeType=text/html;\r\n";
  // The trailing semicolon after the entry name is kept as such lists write it.
  const std::string defaults = "[Default Applications]\ninode/directory=web.desktop;\n";
  struct Case {
    const char* what;
    // Each pair is a path relative to the case's folder and the bytes written there.
    std::vector<std::pair<std::string, std::string>> files;  // below the case's folder
    bool opens;
  };
  const Case cases[] = {
      {"nothing installed", {}, false},
      {"a file manager", {{"apps/files.desktop", files}}, true},
      {"a file manager in a folder of the entries", {{"apps/gnome/files.desktop", files}}, true},
      {"a browser only", {{"apps/web.desktop", web}}, false},
      {"the browser associated in the settings",
       {{"apps/web.desktop", web}, {"config/mimeapps.list", defaults}},
       true},
      {"added in the entries' own list",
       {{"apps/web.desktop", web},
        {"apps/mimeapps.list", "[Added Associations]\ninode/directory=web.desktop\n"}},
       true},
      {"associated with an entry that is not there",
       {{"apps/web.desktop", web},
        {"config/mimeapps.list", "[Default Applications]\ninode/directory=files.desktop;\n"}},
       false},
      {"associated in a group that opens nothing",
       {{"apps/web.desktop", web},
        {"config/mimeapps.list", "[Removed Associations]\ninode/directory=web.desktop;\n"}},
       false},
      {"a hidden file manager", {{"apps/files.desktop", files + "Hidden=true\n"}}, false},
      {"the type named by an action of the entry",
       {{"apps/web.desktop", web + "[Desktop Action x]\nMimeType=inode/directory;\n"}},
       false},
      {"a type that only begins like it",
       {{"apps/web.desktop", "[Desktop Entry]\nMimeType=inode/directory-tree;\n"}},
       false},
  };
  for (const Case& c : cases) {
    // The case's description becomes its folder name, so no case can read files that another case
    // wrote.
    const std::string folder = TempFolder() + c.what + "/";
    // Both folders are made even when empty, so "nothing installed" tests empty folders rather
    // than absent ones.
    fs::create_directories(folder + "apps");
    fs::create_directories(folder + "config");
    for (const auto& [name, text] : c.files) {
      // Nested names such as apps/gnome/files.desktop need their parent folder made first.
      fs::create_directories(fs::path(folder + name).parent_path());
      // Binary mode writes the browser entry's \r\n exactly as given.
      std::ofstream(folder + name, std::ios::binary) << text;
    }
    // The first list holds the case's apps folder and then a folder that never exists, so the
    // lookup must pass over a missing folder. The second list holds config, where the settings'
    // mimeapps.list goes.
    const DesktopFolders desktop{{folder + "apps", TempFolder() + "missing"}, {folder + "config"}};
    // The case text is streamed so a failure names its case.
    EXPECT_EQ(DesktopOpens("inode/directory", desktop), c.opens) << c.what;
  }
}
