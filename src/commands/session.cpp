#include "commands/session.h"

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/tournamentlock.h"
#include "players/playerregistration.h"

namespace norv {

// The tables are large: they live on the heap, not on the start-up's stack.
SessionOwner::SessionOwner()
    : tournament_(std::make_unique<Tournament>()),
      players_(std::make_unique<PlayerTable>()),
      registration_(std::make_unique<PlayerRegistration>(*tournament_, *players_)),
      // The lock held is the process's: the tournament file's save takes it too.
      session_{*tournament_, *players_, *registration_, HeldTournamentLock()} {}

SessionOwner::~SessionOwner() = default;

}  // namespace norv
