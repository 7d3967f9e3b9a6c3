/*
 * Sets up and tears down each test's state around the shared test session, and runs the headless
 * driver as a child program. NorvTest lends its session for its whole life, then SetUp resets that
 * session in place, installs the scripted dialogs and a hook handler, and moves into a fresh
 * temporary folder. TearDown clears those settings and the clock, goes back to the earlier folder
 * and removes the temporary one. The log helpers read TestSession()'s activity log, so they see
 * only what happened since the reset or the last take. RunDriver goes through the shell, while
 * RunDriverWithFileSizeLimit forks and execs directly so that the file-size limit applies to the
 * driver alone.
 */
#include "support/norvtest.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/activitylog.h"
#include "core/atomicfile.h"
#include "core/clock.h"
#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/tournamentlock.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "core/windowhook.h"
#include "players/playerregistration.h"
#include "support/testpairingfields.h"
#include "support/testsession.h"

namespace norv {

namespace fs = std::filesystem;

void ResetTestSession() {
  Session& s = TestSession();
  s.tournament = Tournament();
  // Each record is reset in place rather than the table replaced, so anything holding a player
  // keeps pointing into the same table.
  for (auto& p : s.players) p = PlayerRecord();
  ResetTestFields();
  // The list is bound to the session's tournament and players for good: a fresh
  // one takes its place.
  std::destroy_at(&s.registration);
  std::construct_at(&s.registration, s.tournament, s.players, s.lock, s.log);
  s.language.Choose(Language::English);
  TestSession().log.Clear();
  s.lock = TournamentLock();
}

// Lent from construction: members of a derived fixture may take the session.
NorvTest::NorvTest() { LendTestSession(&session_.Lent()); }

// Lending nullptr ends the loan before session_ is destroyed, since members are destroyed only
// after the destructor's body has run.
NorvTest::~NorvTest() { LendTestSession(nullptr); }

void NorvTest::SetUp() {
  // Reset comes first, so every test starts in English with an empty log, whatever the previous
  // test left behind.
  ResetTestSession();
  SetDialogs(&dialogs);
  // A command that reaches for a part of the window the test did not set fails it.
  SetUnwiredHookHandler(
      [](const char* hook) { ADD_FAILURE() << "the window hook " << hook << " is not wired"; });
  // mkdtemp replaces the trailing XXXXXX in this buffer itself, so the string must be writable; a
  // null result means no folder was made.
  std::string pattern = (fs::temp_directory_path() / "norvtest-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  // On failure ASSERT returns from SetUp before previous_ is set and before the current folder
  // changes.
  ASSERT_NE(made, nullptr);
  // The trailing separator lets a test write TempFolder() + name.
  temp_ = std::string(made) + "/";
  // Work inside the test's folder, so a relative path never writes into the build tree.
  previous_ = fs::current_path().string();
  fs::current_path(temp_);
}

void NorvTest::TearDown() {
  SetDialogs(nullptr);
  SetUnwiredHookHandler(nullptr);
  SetClockForTesting(nullptr);
  // The error_code overloads keep a folder that is already gone or a failed change from throwing
  // out of TearDown.
  std::error_code ec;
  fs::current_path(previous_, ec);
  fs::remove_all(temp_, ec);
}

// Reads every recorded message, including those already handed out by dialogs.TakeMessages(),
// which only advances a mark.
std::vector<std::string> NorvTest::MessageTexts() const {
  std::vector<std::string> out;
  for (const auto& m : dialogs.Messages()) out.push_back(m.text);
  return out;
}

// For "a.nrv" with the default reason this gives the fixed prefix, '&', then "a.nrv: cannot
// replace: Is a directory" escaped as QTF.
std::string SaveError(const std::string& path, const std::string& reason) {
  return "Error while writing .nrv file&" + EscapeQtf(path + ": " + reason);
}

std::string NotWrittenError(const std::string& path, const std::string& reason) {
  return "Error while writing the file&" + EscapeQtf(path + ": " + reason);
}

std::vector<std::string> LoggedActions() {
  std::vector<std::string> actions;
  for (const ActivityLogRow& row : TestSession().log.Rows()) actions.push_back(row.action);
  return actions;
}

std::vector<std::string> TakeLoggedActions() {
  std::vector<std::string> actions = LoggedActions();
  TestSession().log.Clear();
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
  // The driver runs with `folder` as its current folder, and both its output streams go into
  // outPath.
  const std::string cmd =
      "cd '" + folder + "' && '" + NORV_DRIVER + "' '" + scriptPath + "' > '" + outPath + "' 2>&1";
  const int status = std::system(cmd.c_str());
  output = ReadFileText(outPath);
  // std::system gives a wait status: a driver ended by a signal gives -1 here, not 128 + the
  // signal as the limited run does.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// In the child: the limit set, the signal as a program finds it, the script run.
[[noreturn]] void ExecLimitedDriver(const std::string& folder, const std::string& script, int out,
                                    long bytes) {
  // Soft and hard limits are both `bytes`, so the driver cannot raise its own limit again.
  const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
  // At its default action SIGXFSZ ends the driver on a write past the limit, and the parent
  // reports that as 128 + the signal; if it were ignored, the write would fail with EFBIG instead.
  std::signal(SIGXFSZ, SIG_DFL);
  // Exit code 127 marks a child that could not enter the folder, set the limit or exec the driver.
  if (::chdir(folder.c_str()) != 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
  ::dup2(out, 1);
  ::dup2(out, 2);
  ::execl(NORV_DRIVER, NORV_DRIVER, script.c_str(), static_cast<char*>(nullptr));
  ::_exit(127);
}

}  // namespace

int RunDriverWithFileSizeLimit(const std::string& folder, const std::string& script,
                               std::string& output, long bytes) {
  const std::string scriptPath = folder + "script.txt";
  // The temporary stream is flushed and closed at the end of this statement, before the fork.
  std::ofstream(scriptPath, std::ios::binary) << script;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    // ExecLimitedDriver never returns, so the child never reaches the parent's reading code below.
    ExecLimitedDriver(folder, scriptPath, pipeEnds[1], bytes);
  }
  ::close(pipeEnds[1]);
  // The parent's write end is closed above, so read returns 0 once the driver, the only writer
  // left, exits.
  output.clear();
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  // A failed fork leaves no writer, so the read above ended at once and -1 is returned.
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  // For example, a driver ended by SIGKILL (9) gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace norv
