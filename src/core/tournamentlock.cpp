#include "core/tournamentlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/paths.h"
#include "core/translation.h"
#include "core/userdialogs.h"

namespace norv {

namespace {

constexpr const char* kLockSuffix = ".lock";
constexpr int kTakeTries = 3;
constexpr size_t kHolderBytes = 256;

std::string Normal(const std::string& path) {
  return std::filesystem::path(path).lexically_normal().string();
}

// The lock file at `path` is still the one the descriptor has open: a program
// letting its lock go removes the file, and a new one may stand there since.
bool StillThere(int fd, const std::string& path) {
  struct stat open {
  }, named{};
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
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
  return holder.empty() ? "another program" : holder;
}

void WriteHolder(int fd) {
  const std::string text = ThisProgram() + "\n";
  if (::ftruncate(fd, 0) == 0)
    (void)!::pwrite(fd, text.data(), text.size(), 0);  // the lock holds without its note
}

}  // namespace

TournamentLock::~TournamentLock() { Release(); }

TournamentLock::TournamentLock(TournamentLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      file_(std::move(other.file_)),
      lockPath_(std::move(other.lockPath_)),
      holder_(std::move(other.holder_)) {}

TournamentLock& TournamentLock::operator=(TournamentLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    file_ = std::move(other.file_);
    lockPath_ = std::move(other.lockPath_);
    holder_ = std::move(other.holder_);
  }
  return *this;
}

void TournamentLock::Release() {
  if (fd_ < 0) return;
  if (StillThere(fd_, lockPath_)) ::unlink(lockPath_.c_str());
  ::close(fd_);
  fd_ = -1;
  file_.clear();
}

TournamentLock TournamentLock::Take(const std::string& tournamentFile) {
  TournamentLock lock;
  const std::string path = SiblingPath(Normal(tournamentFile), kLockSuffix);
  for (int i = 0; i < kTakeTries; ++i) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return lock;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) lock.holder_ = HolderOf(fd);
      ::close(fd);
      return lock;
    }
    if (!StillThere(fd, path)) {
      ::close(fd);
      continue;
    }
    WriteHolder(fd);
    lock.fd_ = fd;
    lock.file_ = Normal(tournamentFile);
    lock.lockPath_ = path;
    return lock;
  }
  return lock;
}

std::string TournamentFileOf(const std::string& openedPath) {
  return Normal(FolderOf(openedPath) + FileStem(openedPath) + ".nrv");
}

TournamentLock& HeldTournamentLock() {
  static TournamentLock held;
  return held;
}

std::string OpenElsewhereText(const std::string& holder) {
  return TrFormat(
      "This tournament is open in another Norv (%s).&Close it there first: two "
      "programs saving one tournament would lose rounds.",
      EscapeQtf(holder).c_str());
}

bool LockBeforeSaving(const std::string& tournamentFile) {
  TournamentLock& held = HeldTournamentLock();
  if (held.Held() && held.File() == Normal(tournamentFile)) return true;
  TournamentLock lock = TournamentLock::Take(tournamentFile);
  if (!lock.Holder().empty()) {
    Dialogs().Exclamation(OpenElsewhereText(lock.Holder()));
    return false;
  }
  if (lock.Held()) held = std::move(lock);
  return true;
}

}  // namespace norv
