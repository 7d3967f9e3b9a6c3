#include "results/standingshooks.h"

StandingsHooks& TheStandingsHooks() {
  static StandingsHooks hooks;
  return hooks;
}
