#pragma once
// The window's calls that both the life cycle and the pairing commands make:
// declared once here, wired once by the window (or the driver, or a test).
#include "core/windowhook.h"

namespace norv {

struct CommandWindowHooks {
  // The memo dialog, run modally.
  WindowHook<void()> runMemoDialog{"CommandWindowHooks::runMemoDialog"};
  // The round selector set to the round, then the round shown.
  WindowHook<void(int round)> showRound{"CommandWindowHooks::showRound"};
  // The registration list shown again after it changed.
  WindowHook<void()> showPlayerList{"CommandWindowHooks::showPlayerList"};
};

}  // namespace norv
