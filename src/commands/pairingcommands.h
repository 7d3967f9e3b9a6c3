#pragma once
// The pairing commands of the main window as logic: "Automatic" of the round
// manager and what follows every pairing. The widgets they touch are reached
// through PairingWindow, so the commands run headless in tests and in the driver.
#include <string>

#include "commands/commandwindowhooks.h"
#include "core/windowhook.h"

namespace norv {

class Tournament;
struct Session;

class BoardExchange;

// The memo dialog, the round shown and the registration list as the life cycle
// has them wired, and what the pairing alone asks.
struct PairingWindow : CommandWindowHooks {
  PairingWindow() = default;
  explicit PairingWindow(const CommandWindowHooks& shared) : CommandWindowHooks(shared) {}
  // The output tab's editor emptied after a pairing.
  WindowHook<void()> clearOutput{"PairingWindow::clearOutput"};
};

// Is the tournament over: all planned Swiss rounds, or every round of the
// round-robin schedule (the round robin does not look at `rounds`).
bool IsTournamentFinished(const Tournament& t);

// The round manager's "Automatic": refusals, the memo when due, the pairing,
// and after a success only: the selector, the pairing list, the save and the
// rating preview. True when a round was paired.
[[nodiscard]] bool RunAutomaticPairing(Session& s, const PairingWindow& window);

// What follows every pairing of the current round, automatic or by hand: the
// round selector on it, its pairing list, the save (Swiss layout: the list stored
// and the tournament file written) and, unless the tournament uses national
// grades, the rating preview.
void ShowAndWritePairedRound(Session& s, const PairingWindow& window);

// "Done" of Modify Colors: the boards as they stand become the current round,
// and its pairing list is written again.
void StoreBoardExchange(Session& s, BoardExchange& exchange);

}  // namespace norv
