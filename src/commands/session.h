#pragma once
// The open tournament and all that goes with it while it is open: its settings
// and tables, its players, the registration list that edits them, the lock
// that keeps another Norv from saving it and the log of the run's actions. The commands are handed
// it, and hand the logic below them the parts it works on.
#include <memory>

#include "core/translation.h"

namespace norv {

class ActivityLog;
class PlayerRegistration;
class Tournament;
class TournamentLock;
struct PlayerTable;

struct Session {
  Tournament& tournament;
  PlayerTable& players;
  PlayerRegistration& registration;
  TournamentLock& lock;
  // The language of the texts while the session lives; the settings file chooses it.
  ChosenLanguage& language;
  ActivityLog& log;
};

// The parts of a session, owned: the application makes one at start-up and
// lends it to the window for the whole run.
class SessionOwner {
 public:
  SessionOwner();
  ~SessionOwner();
  SessionOwner(const SessionOwner&) = delete;
  SessionOwner& operator=(const SessionOwner&) = delete;

  Session& Lent() { return session_; }

 private:
  ChosenLanguage language_;
  std::unique_ptr<Tournament> tournament_;
  std::unique_ptr<PlayerTable> players_;
  std::unique_ptr<TournamentLock> lock_;
  std::unique_ptr<ActivityLog> log_;
  std::unique_ptr<PlayerRegistration> registration_;
  Session session_;
};

}  // namespace norv
