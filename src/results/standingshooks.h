#pragma once
// What the results code calls in other parts of the program: the tournament
// file, the report writers and the acceleration bonus of the pairing. Each writer
// gives false after its own message when a file could not be written. The
// standings report is in place from the start; every other hook does nothing
// until the part that owns it installs itself at start-up (InstallLogicHooks).
#include <functional>

#include "core/hooks.h"
#include "core/savetarget.h"

namespace norv {

struct StandingsHooks {
  StandingsHooks();

  // Tournament::SaveFile: the tournament file, or the backup of a round; false,
  // after its message, when it could not be written.
  std::function<bool(SaveTarget target)> saveFile;
  // WriteRoundResults(theTournament, round).
  std::function<bool(int round)> writeRoundResults;
  // WriteNavBar(theTournament).
  std::function<bool()> writeNavBar;
  // WritePlayerCards(theTournament, players), after the update stored each PerformanceRating.
  std::function<bool(int players)> writePlayerCards;
  // WriteStandings(theTournament, players).
  std::function<bool(int players)> writeStandings;
  // WriteRatingVariation(theTournament) and WriteNationalEloVariation(theTournament), run by the
  // standings report while their web options are on.
  std::function<bool()> writeRatingVariation;
  std::function<bool()> writeNationalEloVariation;
  // WriteCrossTableSwiss(theTournament).
  std::function<bool()> writeCrossTableSwiss;
  // WriteCrossTableRoundRobin(theTournament, players).
  std::function<bool(int players)> writeCrossTableRoundRobin;
  // WriteCategoryStandings(theTournament, players).
  std::function<bool(int players)> writeCategoryStandings;
};

// The hooks in force (one set for the whole run).
StandingsHooks& TheStandingsHooks();

}  // namespace norv
