#pragma once
// A tournament and a players table of a test's own: what the test's session held
// is moved into them and the session is emptied, so that code which reads the
// session instead of what it is handed finds nothing there.
#include <memory>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "support/testsession.h"

namespace norv {

struct OwnState {
  std::unique_ptr<Tournament> t;
  std::unique_ptr<PlayerTable> players;
};

inline OwnState TakeSessionAside() {
  OwnState own{std::make_unique<Tournament>(TestTournament()),
               std::make_unique<PlayerTable>(TestPlayers())};
  TestTournament() = Tournament();
  for (PlayerRecord& p : TestPlayers()) p = PlayerRecord();
  return own;
}

}  // namespace norv
