#pragma once
// The bodies of the main window's commands that create, open, save and back up
// a tournament, move it through its life cycle by hand, close its registration
// and set the memo. The widgets they touch belong to other parts of the program
// and are reached through LifecycleHooks; each hook does nothing until the main
// window fills it, so the commands run headless in tests and in the driver.
#include <functional>
#include <string>
#include <vector>

#include "core/savetarget.h"
#include "core/tournamentdefinition.h"

namespace norv {

struct LifecycleHooks {
  // The tournament dialog run modally in a mode (new or modify).
  std::function<void(TournamentDialogMode mode)> runTournamentDialog = [](TournamentDialogMode) {};
  // The memo dialog run modally.
  std::function<void()> runMemoDialog = [] {};
  // The memo button's image: note while the memo is due, noteblank otherwise.
  std::function<void(bool due)> setMemoImage = [](bool) {};

  // Registration list.
  std::function<int()> playerListRows = [] { return 0; };
  std::function<void()> clearPlayerList = [] {};
  std::function<void()> sortPlayerListById = [] {};
  std::function<void()> storePlayerList = [] {};  // list -> thePlayers, numplayers
  std::function<void()> fillPlayerList = [] {};   // thePlayers -> list, row i with ID i
  std::function<void(bool on)> setRowMoving = [](bool) {};
  std::function<void()> clearMask = [] {};
  std::function<void()> findDuplicatePlayers = [] {};
  std::function<void()> setAcceleratedGroups = [] {};

  // Round manager.
  std::function<void()> clearBoardList = [] {};
  std::function<void(int round)> setRound = [](int) {};
  std::function<void()> showRound = [] {};
  std::function<void()> selectRoundManagerTab = [] {};

  // Output tab: what it showed belongs to the tournament left behind.
  std::function<void()> clearOutputTab = [] {};

  // Tournament data of other parts.
  std::function<bool(const std::string& path)> readFile = [](const std::string&) { return false; };
  // Writes the tournament file (mode 50) or its backup (100); false after its message.
  std::function<bool(SaveTarget target)> saveFile;  // defaults to theTournament.SaveFile
  std::function<void(int first, int last)> cancelRounds = [](int, int) {};
  std::function<void(int round)> updateStandingsSwiss = [](int) {};
  std::function<void(int round)> updateStandingsRoundRobin = [](int) {};
  std::function<void(int players)> buildRoundRobinSchedule = [](int) {};
  std::function<void()> loadWebSettings = [] {};

  // Main window.
  std::function<void(const std::string& action)> updateStatus = [](const std::string&) {};
  std::function<void(const std::string& title)> setWindowTitle = [](const std::string&) {};

  LifecycleHooks();
};

class TournamentLifecycle {
 public:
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
  // Asks for the id order and renumbers thePlayers 1..count in it.
  void AssignPlayerIds(int count);

  // "fileName - Pellimora 0.01".
  static std::string WindowTitle();
  // The folder "Open working directory" hands to the file browser.
  static std::string WorkingDirectory(const std::string& tournamentFolder);
  // The code of Select Language's item 1..8 ("" outside).
  static std::string LanguageCode(int item);
  // The exclamation of a second Close Registration, with the round status.
  static std::string AlreadyClosedText();

 private:
  void UpdateStandings(int round);
};

}  // namespace norv
