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
constexpr const char* kHolderWords = "process ";
constexpr const char* kHolderHost = " on ";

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

bool FolderWritable(const std::string& path) { return ::access(FolderOf(path).c_str(), W_OK) == 0; }

// Who holds the lock, as the lock file says it: "process <pid> on <host>", in
// these words whatever the holder's language, for any reader to put in its own.
std::string ThisProgram() {
  char host[kHolderBytes] = {};
  if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
  return kHolderWords + std::to_string(::getpid()) +
         (host[0] ? std::string(kHolderHost) + host : "");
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

// The holder in the arbiter's language: the process and the host as they are,
// the words his own; a text not of the holder's form is another program.
std::string HolderInWords(const std::string& holder) {
  const size_t digits = std::strlen(kHolderWords);
  if (holder.rfind(kHolderWords, 0) != 0) return Tr(kUnknownHolder);
  const size_t end = holder.find_first_not_of("0123456789", digits);
  const std::string pid = holder.substr(digits, end - digits);
  if (pid.empty() || pid.size() > 10) return Tr(kUnknownHolder);
  if (end == std::string::npos) return TrFormat("process %s", pid.c_str());
  if (holder.compare(end, std::strlen(kHolderHost), kHolderHost) != 0) return Tr(kUnknownHolder);
  return TrFormat("process %s on %s", pid.c_str(),
                  holder.substr(end + std::strlen(kHolderHost)).c_str());
}

// Says who holds the lock, in the lock file this program has just made.
void WriteHolder(int fd) {
  const std::string text = ThisProgram() + "\n";
  (void)!::pwrite(fd, text.data(), text.size(), 0);  // the lock holds without it
}

// Why what stands at the lock path is not taken for a lock file; "" when it may be.
std::string NotALockFile(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return Tr("it is a link, not a lock file");
  if (S_ISDIR(st.st_mode)) return Tr("it is a folder, not a lock file");
  if (S_ISFIFO(st.st_mode)) return Tr("it is a FIFO, not a lock file");
  if (!S_ISREG(st.st_mode)) return Tr("it is a device or a socket, not a lock file");
  // A second name of another file (a tournament, say): never written.
  if (st.st_nlink > 1)
    return Tr("it is one of several names of a file (hard links), not a lock file");
  return {};
}

// The lock file that is opened: made anew by this program, which writes who
// holds it; or the one that stands there, for reading only, as a file this
// program did not make is never written. No descriptor, with `refusal` or
// errno saying why, when it cannot be opened.
struct OpenedLockFile {
  int fd = -1;
  bool made = false;
  std::string refusal;
};

// Others sharing the folder may read the lock file it makes, and so lock it:
// flock needs no right to write. Made for reading by all, whatever the umask.
OpenedLockFile OpenLockFile(const std::string& path) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  OpenedLockFile opened;
  opened.fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0644);
  if (opened.fd >= 0) {
    opened.made = true;
    (void)::fchmod(opened.fd, 0644);  // another may still lock it read-only should this fail
    return opened;
  }
  struct stat st {};
  if (errno == EEXIST && ::lstat(path.c_str(), &st) == 0) opened.refusal = NotALockFile(st);
  if (opened.refusal.empty()) opened.fd = ::open(path.c_str(), O_RDONLY | kFlags);
  return opened;
}

// The lock file cannot be made because nothing can be written in its folder.
bool ReadOnlyFolder(const std::string& lockPath, int error) {
  return (error == EROFS || error == EACCES || error == ENOENT) && !PathExists(lockPath) &&
         !FolderWritable(lockPath);
}

bool IsRegularFile(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Why the lock file that was opened is no lock file ("" when it is one).
std::string NotALockFile(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return SystemReason(errno);
  return NotALockFile(st);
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
    const Step step = TryLockFile();
    if (step != Step::Again) return step == Step::Taken;
  }
  failure_ = FileAndReason(lockPath_, Tr("replaced again and again while being taken"));
  return false;
}

TournamentLock::Step TournamentLock::TryLockFile() {
  const OpenedLockFile opened = OpenLockFile(lockPath_);
  if (!opened.refusal.empty()) return Refuse(opened.refusal);
  if (opened.fd < 0) {
    const int error = errno;
    if (ReadOnlyFolder(lockPath_, error)) return Step::Taken;            // with no lock file
    return error == ENOENT ? Step::Again : Refuse(SystemReason(error));  // gone meanwhile
  }
  if (lockFileOpenedHook) lockFileOpenedHook(lockPath_);
  const int fd = opened.fd;
  if (const std::string why = NotALockFile(fd); !why.empty()) {
    ::close(fd);
    return Refuse(why);
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) holder_ = HolderOf(fd);
    ::close(fd);
    return error == EWOULDBLOCK ? Step::Refused : Refuse(SystemReason(error));
  }
  // Locked after its holder let it go and removed it: the lock is the next file's.
  if (!StillThere(fd, lockPath_)) {
    ::close(fd);
    return Step::Again;
  }
  if (!opened.made) return TakeOverLeftBehind(fd);
  WriteHolder(fd);
  lockFd_ = fd;
  return Step::Taken;
}

// A lock file that a program left behind when it ended is not this program's
// to write: it is replaced by one this program makes, which says who holds it.
// Where nothing can be written the tournament cannot be saved anyway, and the
// file is kept locked as it stands.
TournamentLock::Step TournamentLock::TakeOverLeftBehind(int fd) {
  if (::unlink(lockPath_.c_str()) == 0) {
    ::close(fd);
    return Step::Again;
  }
  const int error = errno;
  if (!FolderWritable(lockPath_)) {
    lockFd_ = fd;
    return Step::Taken;
  }
  ::close(fd);
  return Refuse(TrFormat("left behind by another program, and it cannot be replaced: %s",
                         SystemReason(error).c_str()));
}

TournamentLock::Step TournamentLock::Refuse(const std::string& why) {
  failure_ = FileAndReason(lockPath_, why);
  return Step::Refused;
}

bool TournamentLock::TakeTournamentFile() {
  const int fd = ::open(resolved_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return true;  // a tournament not saved yet
  if (fd < 0) {
    failure_ = FileAndReason(resolved_, SystemReason(errno));
    return false;
  }
  if (!IsRegularFile(fd)) {
    ::close(fd);
    return true;  // no tournament to guard: reading or saving it will say why
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Reached by another path (a hard link), or its lock file was removed.
    if (errno == EWOULDBLOCK) holder_ = kUnknownHolder;
    if (errno != EWOULDBLOCK) failure_ = FileAndReason(resolved_, SystemReason(errno));
    ::close(fd);
    return false;
  }
  fileFd_ = fd;
  return true;
}

Outcome TournamentLock::Renew() {
  if (FileReplaced())
    return Outcome::Refused(TrFormat(
        "The tournament file was replaced by another program after this Norv locked it:&%s&Saved "
        "now, the tournament would lose what that program wrote: open it again.",
        EscapeQtf(resolved_).c_str()));
  if (lockFd_ >= 0 && StillThere(lockFd_, lockPath_)) return Outcome::Done();
  // The lock file was removed (or replaced): made again, unless another has it now.
  if (lockFd_ >= 0) ::close(std::exchange(lockFd_, -1));
  holder_.clear();
  failure_.clear();
  if (TakeLockFile()) return Outcome::Done();
  return Outcome::Refused(RefusalText());
}

bool TournamentLock::FileReplaced() const {
  struct stat held {
  }, now{};
  // Anything else than a file in its place (a folder, say) the save itself refuses.
  return fileFd_ >= 0 && ::fstat(fileFd_, &held) == 0 && ::stat(resolved_.c_str(), &now) == 0 &&
         S_ISREG(now.st_mode) && !SameFile(held, now);
}

std::string TournamentLock::RefusalText() const {
  if (!holder_.empty()) return OpenElsewhereText(holder_);
  return Tr("This tournament cannot be locked against another Norv saving it:") + "&" +
         EscapeQtf(failure_);
}

bool TournamentLock::IsAt(const std::string& tournamentFile) const {
  return Held() && Resolved(tournamentFile) == resolved_;
}

bool TournamentLock::IsFor(const std::string& tournamentFile) const {
  if (IsAt(tournamentFile)) return true;
  if (!Held()) return false;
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
      EscapeQtf(HolderInWords(holder)).c_str());
}

Outcome LockBeforeSaving(TournamentLock& held, const std::string& tournamentFile) {
  if (held.IsFor(tournamentFile)) return held.Renew();
  TournamentLock lock = TournamentLock::Take(tournamentFile);
  if (lock.Refused()) return Outcome::Refused(lock.RefusalText());
  if (lock.Held()) held = std::move(lock);
  return Outcome::Done();
}

void SetLockFileOpenedHookForTest(void (*hook)(const std::string& lockPath)) {
  lockFileOpenedHook = hook;
}

}  // namespace norv
