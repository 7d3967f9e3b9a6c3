#pragma once
// A tournament and a players table of a test's own: what the globals held is
// moved into them and the globals are emptied, so that code which reads a global
// instead of what it is handed finds nothing there.
#include <memory>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "support/programsession.h"

namespace norv {

struct OwnState {
  std::unique_ptr<Tournament> t;
  std::unique_ptr<PlayerTable> players;
};

inline OwnState TakeGlobalsAside() {
  OwnState own{std::make_unique<Tournament>(theTournament),
               std::make_unique<PlayerTable>(thePlayers)};
  theTournament = Tournament();
  for (PlayerRecord& p : thePlayers) p = PlayerRecord();
  return own;
}

}  // namespace norv
