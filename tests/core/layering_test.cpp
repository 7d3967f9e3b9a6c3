// The areas of the program stand in layers: each area includes only itself and
// the areas below it, the logic never includes Qt, the main window's commands
// sit above the areas, the wiring in app/ above them, and every window in gui/
// on top. Inside gui/ the folders stand in layers too, the widget toolkit at the
// bottom knowing nothing above core. A source that includes against the order
// fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Bottom to top.
const std::map<std::string, int> kLayer = {{"core", 0},     {"players", 1}, {"pairing", 2},
                                           {"results", 3},  {"outputs", 4}, {"federations", 5},
                                           {"commands", 6}, {"app", 7},     {"gui", 8}};

// The folders of gui/, bottom to top; the program's entry, gui/main.cpp, with the main window.
const std::map<std::string, int> kGuiLayer = {{"toolkit", 0}, {"players", 1}, {"pairing", 2},
                                              {"results", 3}, {"outputs", 4}, {"federations", 5},
                                              {"app", 6},     {"main.cpp", 6}};

struct SourceArea {
  std::string area;
  std::string guiFolder;  // the folder under gui/, or "" for the logic
};

SourceArea AreaOf(const std::string& relative) {
  const size_t slash = relative.find('/');
  SourceArea where{relative.substr(0, slash), ""};
  if (where.area == "gui" && slash != std::string::npos) {
    const size_t next = relative.find('/', slash + 1);
    where.guiFolder =
        relative.substr(slash + 1, next == std::string::npos ? next : next - slash - 1);
  }
  return where;
}

// Whether an include from one window folder to another runs up, or the toolkit
// reaches beyond core.
bool AgainstTheGuiOrder(const SourceArea& from, const SourceArea& to) {
  if (from.guiFolder == "toolkit" && to.area != "core" && to.guiFolder != "toolkit") return true;
  if (to.guiFolder.empty()) return false;
  const auto a = kGuiLayer.find(from.guiFolder), b = kGuiLayer.find(to.guiFolder);
  return a == kGuiLayer.end() || b == kGuiLayer.end() || b->second > a->second;
}

// Every include of `path` against the order, as "file -> header".
std::vector<std::string> Violations(const fs::path& path, const std::string& relative) {
  static const std::regex own(R"(^\s*#\s*include\s+"([^"]+)\")");
  static const std::regex qt(R"(^\s*#\s*include\s+<Q)");
  const SourceArea from = AreaOf(relative);
  std::vector<std::string> found;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (from.area != "gui" && std::regex_search(line, qt))
      found.push_back(relative + " -> " + line);
    if (!std::regex_search(line, m, own)) continue;
    const SourceArea to = AreaOf(m[1]);
    const auto a = kLayer.find(from.area), b = kLayer.find(to.area);
    if (a == kLayer.end() || b == kLayer.end() || b->second > a->second ||
        (from.area == "gui" && AgainstTheGuiOrder(from, to)))
      found.push_back(relative + " -> " + m[1].str());
  }
  return found;
}

TEST(LayeringTest, EveryAreaIncludesOnlyItselfAndTheAreasBelow) {
  const fs::path src = fs::path(NORV_SOURCE_DIR) / "src";
  std::vector<std::string> all;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp" && ext != ".inc") continue;
    ++files;
    const std::string relative = fs::relative(entry.path(), src).generic_string();
    for (std::string& v : Violations(entry.path(), relative)) all.push_back(std::move(v));
  }
  EXPECT_GT(files, 100);
  std::string listed;
  for (const std::string& v : all) listed += "  " + v + "\n";
  EXPECT_TRUE(all.empty()) << "includes against the layers:\n" << listed;
}

// Windows live in gui/ alone: a gui folder inside the logic would sit below the
// commands it calls.
TEST(LayeringTest, EveryWindowFolderIsUnderGui) {
  const fs::path src = fs::path(NORV_SOURCE_DIR) / "src";
  std::string listed;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string relative = fs::relative(entry.path(), src).generic_string();
    if (entry.is_directory() && entry.path().filename() == "gui" && relative != "gui")
      listed += "  " + relative + "\n";
  }
  EXPECT_TRUE(listed.empty()) << "window folders inside the logic:\n" << listed;
}

// Inside the pairing, bottom to top: the matchers that know nothing of chess and
// the files that know nothing of pairing, the engines, the commands.
const std::map<std::string, int> kPairingLayer = {
    {"matching", 0}, {"files", 1}, {"engines", 2}, {"commands", 3}};

// The pairing folder of a path "pairing/<folder>/...", or "" for another area.
std::string PairingFolderOf(const std::string& relative) {
  static const std::regex folder(R"(^pairing/([^/]+)/)");
  std::smatch m;
  return std::regex_search(relative, m, folder) ? m[1].str() : "";
}

// Every include of a pairing source against the order of the pairing's folders.
std::vector<std::string> PairingViolations(const fs::path& path, const std::string& relative) {
  static const std::regex own(R"(^\s*#\s*include\s+"([^"]+)\")");
  const auto from = kPairingLayer.find(PairingFolderOf(relative));
  std::vector<std::string> found;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, own)) continue;
    const std::string folder = PairingFolderOf(m[1].str());
    if (folder.empty()) continue;
    const auto to = kPairingLayer.find(folder);
    if (from == kPairingLayer.end() || to == kPairingLayer.end() || to->second > from->second)
      found.push_back(relative + " -> " + m[1].str());
  }
  return found;
}

TEST(LayeringTest, ThePairingFoldersIncludeOnlyThemselvesAndTheFoldersBelow) {
  const fs::path src = fs::path(NORV_SOURCE_DIR) / "src";
  std::string listed;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src / "pairing")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    ++files;
    for (const std::string& v :
         PairingViolations(entry.path(), fs::relative(entry.path(), src).generic_string()))
      listed += "  " + v + "\n";
  }
  EXPECT_GT(files, 50);
  EXPECT_TRUE(listed.empty()) << "includes against the pairing's folders:\n" << listed;
}

// The logic below the commands opens no box: what it has to tell comes back in
// its result (an Outcome, the pairing's notices), and the command or the window
// asks and shows. Only the commands, the start-up and the widgets reach the boxes.
bool MayOpenBoxes(const std::string& relative) {
  return relative.rfind("commands/", 0) == 0 || relative.rfind("app/", 0) == 0 ||
         relative.find("gui/") != std::string::npos || relative.rfind("core/userdialogs.", 0) == 0;
}

TEST(LayeringTest, TheLogicBelowTheCommandsOpensNoBox) {
  const fs::path src = fs::path(NORV_SOURCE_DIR) / "src";
  std::string listed;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string relative = fs::relative(entry.path(), src).generic_string();
    if (!entry.is_regular_file() || MayOpenBoxes(relative)) continue;
    ++files;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);)
      if (line.find("userdialogs.h") != std::string::npos ||
          line.find("Dialogs()") != std::string::npos)
        listed += "  " + relative + ": " + line + "\n";
  }
  EXPECT_GT(files, 300);
  EXPECT_TRUE(listed.empty()) << "boxes in the logic:\n" << listed;
}

TEST(LayeringTest, TheCheckSeesAnIncludeUpwardsAndAWidgetInTheLogic) {
  // A folder of this run's own: two runs of the tests at once never share the probe.
  std::string pattern = (fs::temp_directory_path() / "norv-layering-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const fs::path file = dir / "probe.cpp";
  std::ofstream(file) << "#include \"core/format.h\"\n#include \"results/resultentry.h\"\n"
                         "#include \"gui/pairing/showverbosedlg.h\"\n#include <QString>\n"
                         "#include \"commands/pairingcommands.h\"\n";
  EXPECT_EQ(Violations(file, "pairing/probe.cpp").size(), 4u);
  EXPECT_EQ(Violations(file, "gui/results/probe.cpp").size(), 0u);
  EXPECT_EQ(Violations(file, "gui/players/probe.cpp").size(), 1u);  // a window above it
  EXPECT_EQ(Violations(file, "gui/toolkit/probe.cpp").size(), 3u);  // the toolkit: core alone
  EXPECT_EQ(Violations(file, "federations/probe.cpp").size(), 3u);
  EXPECT_EQ(Violations(file, "commands/probe.cpp").size(), 2u);
  EXPECT_EQ(Violations(file, "app/probe.cpp").size(), 2u);
  EXPECT_EQ(Violations(file, "gui/main.cpp").size(), 0u);
  // Inside the pairing: the results from the engines, and a folder of no layer.
  std::ofstream(file) << "#include \"pairing/commands/manualpairing.h\"\n";
  EXPECT_EQ(PairingViolations(file, "pairing/engines/probe.cpp").size(), 1u);
  EXPECT_EQ(PairingViolations(file, "pairing/commands/probe.cpp").size(), 0u);
  EXPECT_EQ(PairingViolations(file, "pairing/other/probe.cpp").size(), 1u);
  fs::remove_all(dir);
}

}  // namespace
