#include "core/tournamentlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/paths.h"
#include "core/translation.h"

namespace norv {

namespace {

constexpr const char* kLockSuffix = ".lock";
constexpr int kTakeTries = 3;
constexpr size_t kHolderBytes = 256;
constexpr const char* kUnknownHolder = "another program";

void (*lockFileOpenedHook)(const std::string&) = nullptr;

std::string Normal(const std::string& path) {
  return std::filesystem::path(path).lexically_normal().string();
}

// The path with every link in it resolved, as far as it exists.
std::string Resolved(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
  return ec ? Normal(path) : resolved.string();
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file at `path` is still the one the descriptor has open: a program
// letting its lock go removes the file, and a new one may stand there since.
bool StillThere(int fd, const std::string& path) {
  struct stat open {
  }, named{};
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(open, named);
}

std::string ThisProgram() {
  char host[kHolderBytes] = {};
  if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
  return "process " + std::to_string(::getpid()) + (host[0] ? std::string(" on ") + host : "");
}

// Who holds the lock, as its holder wrote it; what a file may hold is cut and
// kept to printable text, as it goes into a message.
std::string HolderOf(int fd) {
  char text[kHolderBytes] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  std::string holder;
  for (ssize_t i = 0; i < n && text[i] != '\n'; ++i)
    if (static_cast<unsigned char>(text[i]) >= ' ' && text[i] != 0x7f) holder += text[i];
  return holder.empty() ? kUnknownHolder : holder;
}

// Says who holds the lock, when the file may be written; the lock holds without it.
void WriteHolder(int fd) {
  const std::string text = ThisProgram() + "\n";
  if ((::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR && ::ftruncate(fd, 0) == 0)
    (void)!::pwrite(fd, text.data(), text.size(), 0);
}

// A lock file that others sharing the folder may read, and so lock: flock
// needs no right to write. Made for reading by all, whatever the umask.
int OpenLockFile(const std::string& path) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0644);
  if (fd >= 0) {
    (void)::fchmod(fd, 0644);  // another may still lock it read-only should this fail
    return fd;
  }
  if (errno != EEXIST) return ::open(path.c_str(), O_RDONLY | kFlags);
  const int existing = ::open(path.c_str(), O_RDWR | kFlags);
  if (existing >= 0 || (errno != EACCES && errno != EROFS)) return existing;
  return ::open(path.c_str(), O_RDONLY | kFlags);
}

// The lock file cannot be made because nothing can be written in its folder.
bool ReadOnlyFolder(const std::string& lockPath, int error) {
  return (error == EROFS || error == EACCES || error == ENOENT) && !PathExists(lockPath) &&
         ::access(FolderOf(lockPath).c_str(), W_OK) != 0;
}

bool IsRegularFile(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

TournamentLock::~TournamentLock() { Release(); }

TournamentLock::TournamentLock(TournamentLock&& other) noexcept { *this = std::move(other); }

TournamentLock& TournamentLock::operator=(TournamentLock&& other) noexcept {
  if (this != &other) {
    Release();
    lockFd_ = std::exchange(other.lockFd_, -1);
    fileFd_ = std::exchange(other.fileFd_, -1);
    file_ = std::move(other.file_);
    resolved_ = std::move(other.resolved_);
    lockPath_ = std::move(other.lockPath_);
    holder_ = std::move(other.holder_);
    failure_ = std::move(other.failure_);
  }
  return *this;
}

void TournamentLock::Release() {
  if (lockFd_ >= 0) {
    if (StillThere(lockFd_, lockPath_)) ::unlink(lockPath_.c_str());
    ::close(std::exchange(lockFd_, -1));
  }
  if (fileFd_ >= 0) ::close(std::exchange(fileFd_, -1));
  file_.clear();
}

TournamentLock TournamentLock::Take(const std::string& tournamentFile) {
  TournamentLock lock;
  lock.file_ = Normal(tournamentFile);
  lock.resolved_ = Resolved(tournamentFile);
  lock.lockPath_ = SiblingPath(lock.resolved_, kLockSuffix);
  // The lock file first: it names the holder of a tournament open elsewhere.
  if (!lock.TakeLockFile() || !lock.TakeTournamentFile()) {
    TournamentLock refused;
    refused.holder_ = std::move(lock.holder_);
    refused.failure_ = std::move(lock.failure_);
    return refused;
  }
  return lock;
}

bool TournamentLock::TakeLockFile() {
  for (int i = 0; i < kTakeTries; ++i) {
    const int fd = OpenLockFile(lockPath_);
    if (fd < 0 && ReadOnlyFolder(lockPath_, errno)) return true;
    if (fd < 0) {
      failure_ = FileAndReason(lockPath_, std::strerror(errno));
      return false;
    }
    if (lockFileOpenedHook) lockFileOpenedHook(lockPath_);
    if (!IsRegularFile(fd) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = IsRegularFile(fd) ? errno : EISDIR;
      if (error == EWOULDBLOCK) holder_ = HolderOf(fd);
      if (error != EWOULDBLOCK) failure_ = FileAndReason(lockPath_, std::strerror(error));
      ::close(fd);
      return false;
    }
    // Locked after its holder let it go and removed it: the lock is the next file's.
    if (!StillThere(fd, lockPath_)) {
      ::close(fd);
      continue;
    }
    WriteHolder(fd);
    lockFd_ = fd;
    return true;
  }
  failure_ = FileAndReason(lockPath_, "replaced again and again while being taken");
  return false;
}

bool TournamentLock::TakeTournamentFile() {
  const int fd = ::open(resolved_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return true;  // a tournament not saved yet
  if (fd < 0) {
    failure_ = FileAndReason(resolved_, std::strerror(errno));
    return false;
  }
  if (!IsRegularFile(fd)) {
    ::close(fd);
    return true;  // no tournament to guard: reading or saving it will say why
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Reached by another path (a hard link), or its lock file was removed.
    if (errno == EWOULDBLOCK) holder_ = kUnknownHolder;
    if (errno != EWOULDBLOCK) failure_ = FileAndReason(resolved_, std::strerror(errno));
    ::close(fd);
    return false;
  }
  fileFd_ = fd;
  return true;
}

std::string TournamentLock::RefusalText() const {
  if (!holder_.empty()) return OpenElsewhereText(holder_);
  return Tr("This tournament cannot be locked against another Norv saving it:") + "&" +
         EscapeQtf(failure_);
}

bool TournamentLock::IsFor(const std::string& tournamentFile) const {
  if (!Held()) return false;
  if (Resolved(tournamentFile) == resolved_) return true;
  struct stat held {
  }, given{};
  return fileFd_ >= 0 && ::fstat(fileFd_, &held) == 0 &&
         ::stat(tournamentFile.c_str(), &given) == 0 && SameFile(held, given);
}

void TournamentLock::KeepReplacedFile(int lockedFile) {
  if (lockedFile < 0) return;
  if (fileFd_ >= 0) ::close(fileFd_);
  fileFd_ = lockedFile;
}

std::string TournamentFileOf(const std::string& openedPath) {
  return Normal(FolderOf(openedPath) + FileStem(openedPath) + ".nrv");
}

std::string TournamentFileTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  std::error_code ec;
  const std::filesystem::path target = std::filesystem::canonical(path, ec);
  return ec ? path : target.string();
}

std::string OpenElsewhereText(const std::string& holder) {
  return TrFormat(
      "This tournament is open in another Norv (%s).&Close it there first: two "
      "programs saving one tournament would lose rounds.",
      EscapeQtf(holder).c_str());
}

Outcome LockBeforeSaving(TournamentLock& held, const std::string& tournamentFile) {
  if (held.IsFor(tournamentFile)) return Outcome::Done();
  TournamentLock lock = TournamentLock::Take(tournamentFile);
  if (lock.Refused()) return Outcome::Refused(lock.RefusalText());
  if (lock.Held()) held = std::move(lock);
  return Outcome::Done();
}

void SetLockFileOpenedHookForTest(void (*hook)(const std::string& lockPath)) {
  lockFileOpenedHook = hook;
}

}  // namespace norv
