/*
 * Holds the single set of hooks for the run; only writeStandings has a default, bound to
 * theTournament.
 */
#include "results/standingshooks.h"

#include "core/tournament.h"
#include "results/tournamentstandingsreport.h"

namespace norv {

StandingsHooks::StandingsHooks()
    : writeStandings([](int players) { return WriteStandings(theTournament, players); }) {}

StandingsHooks& TheStandingsHooks() {
  static StandingsHooks hooks;
  return hooks;
}

}  // namespace norv
