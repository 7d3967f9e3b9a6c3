#pragma once
// One program at a time on a tournament: a second window's save would drop the
// first one's paired round. The lock is a file beside the tournament file
// ("<name>.nrv.lock"), held with flock by the program that has the tournament
// open; the system lets it go when that program ends, however it ends, so a
// lock file left by a killed program is recognised and taken over.
#include <string>

namespace norv {

class TournamentLock {
 public:
  TournamentLock() = default;
  ~TournamentLock();
  TournamentLock(TournamentLock&& other) noexcept;
  TournamentLock& operator=(TournamentLock&& other) noexcept;
  TournamentLock(const TournamentLock&) = delete;
  TournamentLock& operator=(const TournamentLock&) = delete;

  // Takes the lock of the tournament saved as `tournamentFile` (its ".nrv").
  // Not held when another running program holds it (then `Holder()` says
  // which), nor when no lock can be made there (a folder that cannot be
  // written: nothing can be saved there either).
  static TournamentLock Take(const std::string& tournamentFile);

  bool Held() const { return fd_ >= 0; }
  // The tournament file the lock is held for ("" when none).
  const std::string& File() const { return file_; }
  // "process 123 on host" when another program holds the lock, else "".
  const std::string& Holder() const { return holder_; }

 private:
  void Release();

  int fd_ = -1;
  std::string file_;
  std::string lockPath_;
  std::string holder_;
};

// The tournament file of a tournament file or of a backup chosen to be opened:
// the ".nrv" of the same name in the same folder, which its saves write.
std::string TournamentFileOf(const std::string& openedPath);

// The lock this program holds: that of the tournament it has open.
TournamentLock& HeldTournamentLock();

// Makes sure this program holds the lock of `tournamentFile` before it writes
// the tournament there (a new tournament, or one renamed, changes the file);
// false, with the message shown, when another program has it open.
[[nodiscard]] bool LockBeforeSaving(const std::string& tournamentFile);

// The refusal told when another program has the tournament open.
std::string OpenElsewhereText(const std::string& holder);

}  // namespace norv
