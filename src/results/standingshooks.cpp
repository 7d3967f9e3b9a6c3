#include "results/standingshooks.h"

#include "core/tournament.h"

StandingsHooks::StandingsHooks()
    : saveFile([](int mode) { theTournament.SaveFile(mode); }),
      writeRoundResults([](int round) { theTournament.WriteRoundResults(round); }),
      writeNavBar([] { theTournament.WriteNavBar(); }),
      writeStandings([](int players) { theTournament.WriteStandings(players); }) {}

StandingsHooks& TheStandingsHooks() {
  static StandingsHooks hooks;
  return hooks;
}
