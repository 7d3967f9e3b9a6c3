#include "support/norvtest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/activitylog.h"
#include "core/clock.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "core/windowhook.h"
#include "players/playerregistration.h"
#include "support/testpairingfields.h"

namespace norv {

namespace fs = std::filesystem;

void ResetGlobals() {
  theTournament = Tournament();
  for (auto& p : thePlayers) p = PlayerRecord();
  ResetTestFields();
  theRegistration = PlayerRegistration();
  SetLanguage(Language::English);
  TheActivityLog().Clear();
}

void NorvTest::SetUp() {
  ResetGlobals();
  SetDialogs(&dialogs);
  // A command that reaches for a part of the window the test did not set fails it.
  SetUnwiredHookHandler(
      [](const char* hook) { ADD_FAILURE() << "the window hook " << hook << " is not wired"; });
  std::string pattern = (fs::temp_directory_path() / "norvtest-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  ASSERT_NE(made, nullptr);
  temp_ = std::string(made) + "/";
  // Work inside the test's folder, so a relative path never writes into the build tree.
  previous_ = fs::current_path().string();
  fs::current_path(temp_);
}

void NorvTest::TearDown() {
  SetDialogs(nullptr);
  SetUnwiredHookHandler(nullptr);
  SetClockForTesting(nullptr);
  std::error_code ec;
  fs::current_path(previous_, ec);
  fs::remove_all(temp_, ec);
}

std::vector<std::string> NorvTest::MessageTexts() const {
  std::vector<std::string> out;
  for (const auto& m : dialogs.Messages()) out.push_back(m.text);
  return out;
}

std::vector<std::string> LoggedActions() {
  std::vector<std::string> actions;
  for (const ActivityLogRow& row : TheActivityLog().Rows()) actions.push_back(row.action);
  return actions;
}

std::vector<std::string> TakeLoggedActions() {
  std::vector<std::string> actions = LoggedActions();
  TheActivityLog().Clear();
  return actions;
}

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string FixturePath(const std::string& name) { return std::string(NORV_FIXTURES) + "/" + name; }

std::string BuiltFlag(const std::string& name) {
  return ReadFileText(std::string(NORV_FLAG_FOLDER) + "/" + name);
}

int RunDriver(const std::string& folder, const std::string& script, std::string& output) {
  const std::string scriptPath = folder + "script.txt";
  const std::string outPath = folder + "driver-output.txt";
  {
    std::ofstream s(scriptPath, std::ios::binary);
    s << script;
  }
  const std::string cmd =
      "cd '" + folder + "' && '" + NORV_DRIVER + "' '" + scriptPath + "' > '" + outPath + "' 2>&1";
  const int status = std::system(cmd.c_str());
  output = ReadFileText(outPath);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace norv
