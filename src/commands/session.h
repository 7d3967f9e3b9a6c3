#pragma once
// The open tournament and all that goes with it while it is open: its settings
// and tables, its players, the registration list that edits them and the lock
// that keeps another Norv from saving it. The commands are handed it, and hand
// the logic below them the parts it works on.
#include <memory>

#include "core/translation.h"

namespace norv {

class OpenTournamentReaders;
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
};

// The parts of a session, owned: the application makes one at start-up and
// lends it to the window for the whole run. While it lives, the writes that
// name no readers' limit follow its tournament's.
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
  std::unique_ptr<PlayerRegistration> registration_;
  Session session_;
  std::unique_ptr<OpenTournamentReaders> readers_;
};

}  // namespace norv
