#pragma once
// The fixture every test of the program's state derives from: a fresh session
// of its own (lent to TestSession()), scripted dialogs, English, a temporary folder to work in (the
// current folder while the test runs), and a failure for each call of a window hook left unset.
#include <gtest/gtest.h>

#include <string>

#include "support/scripteddialogs.h"
#include "support/testsession.h"

namespace norv {

class NorvTest : public ::testing::Test {
 protected:
  NorvTest();
  ~NorvTest() override;
  void SetUp() override;
  void TearDown() override;

  // A fresh folder for this test, ending with the separator.
  const std::string& TempFolder() const { return temp_; }
  // Texts of the messages shown so far, in order.
  std::vector<std::string> MessageTexts() const;

  ScriptedDialogs dialogs;

 private:
  SessionOwner session_;
  std::string temp_;
  std::string previous_;
};

// Resets the test's session to a fresh tournament, players and registration
// (in place: what holds them keeps holding them), the pairing table of the
// tests (TestFields), the language, the activity log and the held lock.
void ResetTestSession();
// The actions of the activity log's rows so far.
std::vector<std::string> LoggedActions();
// The same, then the log emptied, so that the next call sees only what follows.
std::vector<std::string> TakeLoggedActions();
// Reads a file whole ("" when missing).
std::string ReadFileText(const std::string& path);
// The message of a tournament save that failed, as a folder standing where the
// file goes makes it fail: which file, and why.
std::string SaveError(const std::string& path,
                      const std::string& reason = "cannot replace: Is a directory");
// The message of a report's file that could not be written (a folder in its
// place by default).
std::string NotWrittenError(const std::string& path,
                            const std::string& reason = "cannot replace: Is a directory");
// Path of a file under tests/fixtures.
std::string FixturePath(const std::string& name);
// Runs norv-driver on a script text in `folder`; gives its exit code and output.
int RunDriver(const std::string& folder, const std::string& script, std::string& output);
// The same, the driver's writes to files limited to `bytes` (its output goes
// through a pipe, beyond the limit); gives its exit code, or 128 + the signal
// that ended it.
int RunDriverWithFileSizeLimit(const std::string& folder, const std::string& script,
                               std::string& output, long bytes);
// A file of the program's flag folder as the build made it ("" when missing).
std::string BuiltFlag(const std::string& name);

}  // namespace norv
