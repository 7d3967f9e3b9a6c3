#include "results/standingshooks.h"

#include "core/tournament.h"

namespace norv {

StandingsHooks::StandingsHooks()
    : writeStandings([](int players) { return theTournament.WriteStandings(players); }) {}

StandingsHooks& TheStandingsHooks() {
  static StandingsHooks hooks;
  return hooks;
}

}  // namespace norv
