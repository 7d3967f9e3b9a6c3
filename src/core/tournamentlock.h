#pragma once
// One program at a time on a tournament: a second window's save would drop the
// first one's paired round. The program that has a tournament open holds two
// locks (flock), which the system lets go when the program ends, however it
// ends: one on a file beside the tournament file ("<name>.nrv.lock", which
// says who holds it), one on the tournament file itself, so that a hard link
// or a deleted lock file lets no second program in. Paths are resolved first:
// a folder reached through a link is the same folder. Only a lock file this
// program has just made is ever written: one left behind is replaced, and
// anything else at its place (a link, a second name of another file, a folder,
// a FIFO) refuses the tournament.
#include <string>

#include "core/outcome.h"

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
  // Refused when another running program holds it (`Holder()` says which) or
  // when it cannot be taken (`Failure()` says why). In a folder this program
  // may not write the lock file cannot be made: then only the tournament file
  // is locked, and nothing can be saved there anyway.
  static TournamentLock Take(const std::string& tournamentFile);

  bool Held() const { return lockFd_ >= 0 || fileFd_ >= 0; }
  bool Refused() const { return !holder_.empty() || !failure_.empty(); }
  // The tournament file the lock was taken for, as given ("" when none).
  const std::string& File() const { return file_; }
  // "process 123 on host", as its lock file says, when another program holds
  // the lock, else "".
  const std::string& Holder() const { return holder_; }
  // "<path>: <reason>" when the lock could not be taken, else "".
  const std::string& Failure() const { return failure_; }
  // The message of a refusal.
  std::string RefusalText() const;

  // True when this lock is held for `tournamentFile`, by whatever path it is
  // reached (a linked folder, a hard link to the same file).
  bool IsFor(const std::string& tournamentFile) const;
  // True when this lock is held for `tournamentFile` by that path itself (links
  // in it resolved), not by a second name of the file.
  bool IsAt(const std::string& tournamentFile) const;
  // A save replaced the tournament file: `lockedFile`, the new file's
  // descriptor with its lock, is kept in place of the old file's.
  void KeepReplacedFile(int lockedFile);
  // The tournament file now at its path is not the one locked: another program
  // replaced it (one that took the tournament while its lock file was gone).
  bool FileReplaced() const;
  // Before a save of the tournament this lock is for: refused when its file
  // was replaced; a lock file removed meanwhile is made again, refused when
  // another program has taken it since.
  Outcome Renew();

 private:
  enum class Step { Taken, Again, Refused };
  bool TakeLockFile();
  Step TryLockFile();
  Step TakeOverLeftBehind(int fd);
  Step Refuse(const std::string& why);
  bool TakeTournamentFile();
  void Release();

  int lockFd_ = -1;
  int fileFd_ = -1;
  std::string file_;
  std::string resolved_;
  std::string lockPath_;
  std::string holder_;
  std::string failure_;
};

// The tournament file of a tournament file or of a backup chosen to be opened:
// the ".nrv" of the same name in the same folder, which its saves write.
std::string TournamentFileOf(const std::string& openedPath);

// Where the tournament file at `path` is written: the file a link there points
// to (the link stays), else the path itself.
std::string TournamentFileTarget(const std::string& path);

// Makes sure `held`, the lock of the open tournament, is that of `tournamentFile`
// before the tournament is written there (a new tournament, or one renamed,
// changes the file); refused, with the message, when another program has it open
// or the lock cannot be taken.
Outcome LockBeforeSaving(TournamentLock& held, const std::string& tournamentFile);

// The refusal told when another program has the tournament open, its holder
// ("process 123 on host") in the arbiter's language.
std::string OpenElsewhereText(const std::string& holder);

// For tests: called between the opening of the lock file and its locking, when
// another program may let go of its lock and remove the file.
void SetLockFileOpenedHookForTest(void (*hook)(const std::string& lockPath));

}  // namespace norv
