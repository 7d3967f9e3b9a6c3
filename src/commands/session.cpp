#include "commands/session.h"

#include "core/activitylog.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/tournamentlock.h"
#include "players/playerregistration.h"

namespace norv {

// The tables are large: they live on the heap, not on the start-up's stack.
SessionOwner::SessionOwner()
    : tournament_(std::make_unique<Tournament>()),
      players_(std::make_unique<PlayerTable>()),
      lock_(std::make_unique<TournamentLock>()),
      log_(std::make_unique<ActivityLog>()),
      registration_(std::make_unique<PlayerRegistration>(*tournament_, *players_, *lock_, *log_)),
      session_{*tournament_, *players_, *registration_, *lock_, language_, *log_} {}

SessionOwner::~SessionOwner() = default;

}  // namespace norv
