#pragma once
// The bodies of the main window's commands that create, open, save and back up
// a tournament, move it through its life cycle by hand, close its registration
// and set the memo. They call the registration list, the tournament file, the
// standings and the pairing's schedule directly; the window is reached through
// LifecycleHooks, so the commands run headless in tests and in the driver.
#include <string>
#include <vector>

#include "commands/commandwindowhooks.h"
#include "commands/session.h"
#include "core/tournamentdefinition.h"
#include "core/windowhook.h"

namespace norv {

// What the commands ask of the window: the memo dialog, the round shown and the
// registration list shown again (CommandWindowHooks), and the rest.
struct LifecycleHooks : CommandWindowHooks {
  // The tournament dialog run modally in a mode (new or modify).
  WindowHook<void(TournamentDialogMode mode)> runTournamentDialog{
      "LifecycleHooks::runTournamentDialog"};
  // The memo button's image: note while the memo is due, noteblank otherwise.
  WindowHook<void(bool due)> setMemoImage{"LifecycleHooks::setMemoImage"};

  // Registration tab: the form cleared; the accelerated rounds dialog.
  WindowHook<void()> clearMask{"LifecycleHooks::clearMask"};
  WindowHook<void()> setAcceleratedGroups{"LifecycleHooks::setAcceleratedGroups"};

  // Round manager.
  WindowHook<void()> clearBoardList{"LifecycleHooks::clearBoardList"};
  WindowHook<void(int round)> setRound{"LifecycleHooks::setRound"};
  WindowHook<void()> selectRoundManagerTab{"LifecycleHooks::selectRoundManagerTab"};

  // Output tab: what it showed belongs to the tournament left behind.
  WindowHook<void()> clearOutputTab{"LifecycleHooks::clearOutputTab"};

  // Main window.
  WindowHook<void(const std::string& title)> setWindowTitle{"LifecycleHooks::setWindowTitle"};
};

class TournamentLifecycle {
 public:
  // The commands work on `session`, which outlives them.
  explicit TournamentLifecycle(Session& session) : session_(session) {}

  LifecycleHooks hooks;

  // File > Save: false only when the file could not be written.
  [[nodiscard]] bool SaveTournament();
  void BackupFile();
  void NewTournament();
  void OpenTournament();
  void ModifyTournament();
  // `chosenPath` stands in for the file selector when not empty.
  void LoadRound(const std::string& chosenPath = {});
  void DeleteRound();
  void ResetTournament();
  void ReopenRegistration();
  // File > Exit and the close box: true when the window is to close.
  [[nodiscard]] bool Exit();
  void SetLanguage(int item);
  void SetMemo();
  void CloseRegistration();
  // Asks for the id order and renumbers the players 1..count in it.
  void AssignPlayerIds(int count);

  // "fileName - Pellimora 0.01".
  static std::string WindowTitle(const Tournament& t);
  // The folder "Open working directory" hands to the file browser.
  static std::string WorkingDirectory(const std::string& tournamentFolder);
  // The code of Select Language's item 1..8 ("" outside).
  static std::string LanguageCode(int item);
  // The exclamation of a second Close Registration, with the round status.
  static std::string AlreadyClosedText(const Tournament& t);

 private:
  Session& session_;
  // The tournament file at `path` read, the memo button following it; false when not read.
  [[nodiscard]] bool ReadFile(const std::string& path);
  void ClearPlayerList();
};

}  // namespace norv
