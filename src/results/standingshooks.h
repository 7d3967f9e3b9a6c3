#pragma once
// What the results code calls in other parts of the program: the tournament
// file, the report writers and the acceleration bonus of the pairing. Each writer
// gives false after its own message when a file could not be written. The
// standings report is in place from the start; every other hook does nothing
// until the part that owns it installs itself at start-up (InstallLogicHooks).
#include <functional>

#include "core/savetarget.h"

namespace norv {

struct StandingsHooks {
  StandingsHooks();

  // Tournament::SaveFile: the tournament file, or the backup of a round; false,
  // after its message, when it could not be written.
  std::function<bool(SaveTarget target)> saveFile;
  // Tournament::WriteRoundResults(round).
  std::function<bool(int round)> writeRoundResults;
  // Tournament::ApplyAccelerationBonus().
  std::function<void()> applyAccelerationBonus;
  // Tournament::WriteNavBar().
  std::function<bool()> writeNavBar;
  // Tournament::WritePlayerCards(players), after the update stored each PerformanceRating.
  std::function<bool(int players)> writePlayerCards;
  // Tournament::WriteStandings(players).
  std::function<bool(int players)> writeStandings;
  // Tournament::WriteRatingVariation() and WriteNationalEloVariation(), run by the
  // standings report while their web options are on.
  std::function<bool()> writeRatingVariation;
  std::function<bool()> writeNationalEloVariation;
  // Tournament::WriteCrossTableSwiss().
  std::function<bool()> writeCrossTableSwiss;
  // Tournament::WriteCrossTableRoundRobin(players).
  std::function<bool(int players)> writeCrossTableRoundRobin;
  // Tournament::WriteCategoryStandings(players).
  std::function<bool(int players)> writeCategoryStandings;
};

// The hooks in force (one set for the whole run).
StandingsHooks& TheStandingsHooks();

// Calls a writer hook when one is installed; false when it failed (told already).
template <class F, class... Args>
[[nodiscard]] bool CallHook(const F& hook, Args... args) {
  return !hook || hook(args...);
}

}  // namespace norv
