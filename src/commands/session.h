#pragma once
// The open tournament and all that goes with it while it is open: its settings
// and tables, its players, the registration list that edits them and the lock
// that keeps another Norv from saving it. The commands are handed it, and hand
// the logic below them the parts it works on.
namespace norv {

class PlayerRegistration;
class Tournament;
class TournamentLock;
struct PlayerTable;

struct Session {
  Tournament& tournament;
  PlayerTable& players;
  PlayerRegistration& registration;
  TournamentLock& lock;
};

}  // namespace norv
