#pragma once
// The pairing commands of the main window as logic: "Automatic" of the round
// manager and Extras > Round Robin Calendar. The widgets they touch are reached
// through PairingWindow, whose parts do nothing until the caller fills them, so
// the commands run headless in tests and in the driver.
#include <functional>
#include <string>

namespace norv {

struct PairingWindow {
  // The memo dialog, run modally.
  std::function<void()> runMemoDialog = [] {};
  // The round selector set to the round, then the round shown.
  std::function<void(int round)> showRound = [](int) {};
  // A row of the activity log with the action text.
  std::function<void(const std::string& action)> updateStatus = [](const std::string&) {};
  // The registration list stored and the tournament file written (mode 50); false
  // after its message when the file could not be written.
  std::function<bool()> saveTournament;  // defaults to saving the tournament file
  // The output tab's editor emptied after a pairing.
  std::function<void()> clearOutput = [] {};

  PairingWindow();
};

// Is the tournament over: all planned Swiss rounds, or every round of the
// round-robin schedule (the round robin does not look at `rounds`).
bool IsTournamentFinished();

// The round manager's "Automatic": refusals, the memo when due, the pairing,
// and after a success only: the selector, the pairing list, the save and the
// rating preview. True when a round was paired.
[[nodiscard]] bool RunAutomaticPairing(const PairingWindow& window);

// What follows every pairing of the current round, automatic or by hand: the
// round selector on it, its pairing list, the save (Swiss layout) and, unless the
// tournament uses national grades, the rating preview.
void ShowAndWritePairedRound(const PairingWindow& window);

}  // namespace norv
