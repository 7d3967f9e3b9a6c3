#include "core/atomicfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "core/paths.h"
#include "core/translation.h"

namespace norv {

namespace {

constexpr const char* kTemporarySuffix = ".tmp";
// Marks the temporary files as this program's: a file of the user's named
// "<name>.<8 letters>.tmp" is never taken for one.
constexpr std::string_view kTemporaryMark = "norv-";
constexpr size_t kTemporaryTagLength = 8;
// "." + mark + tag + ".tmp" after the file's name.
constexpr size_t kTemporaryNameExtra = 1 + kTemporaryMark.size() + kTemporaryTagLength + 4;
constexpr int kTemporaryNameTries = 32;
// The longest name of a folder entry on the file systems Linux writes to.
constexpr size_t kMaxNameBytes = 255;
constexpr char kTagAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr const char* kCannotCreate = "cannot create";
constexpr const char* kCannotKeepGroup = "cannot keep the file's group";

std::mutex nextTagMutex;
std::string nextTag;
std::function<void(TemporaryStep)> stepHook;

void Step(TemporaryStep step) {
  if (stepHook) stepHook(step);
}

// A tag no earlier run and no other writer of the folder has used: a stale or
// planted file under a name of ours is never opened, only passed over.
std::string TemporaryTag() {
  {
    const std::lock_guard<std::mutex> lock(nextTagMutex);
    if (!nextTag.empty()) return std::exchange(nextTag, {});
  }
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  std::mt19937 random(seed ^ (static_cast<unsigned>(::getpid()) << 16) ^ counter++);
  std::string tag(kTemporaryTagLength, 'a');
  for (char& c : tag) c = kTagAlphabet[random() % (sizeof kTagAlphabet - 1)];
  return tag;
}

// The first `bytes` bytes of a text, never ending inside a character.
std::string CutUtf8(const std::string& text, size_t bytes) {
  if (text.size() <= bytes) return text;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  return text.substr(0, bytes);
}

size_t NameStart(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

// The part of the temporary files' names before their tag.
std::string TemporaryStem(const std::string& path) {
  return CutUtf8(path.substr(NameStart(path)), kMaxNameBytes - kTemporaryNameExtra);
}

bool IsTemporaryOf(const std::string& name, const std::string& stem) {
  if (name.size() != stem.size() + kTemporaryNameExtra || name.compare(0, stem.size(), stem) != 0 ||
      name[stem.size()] != '.' ||
      name.compare(stem.size() + 1, kTemporaryMark.size(), kTemporaryMark) != 0 ||
      !IsTemporaryFileName(name))
    return false;
  const std::string tag = name.substr(stem.size() + 1 + kTemporaryMark.size(), kTemporaryTagLength);
  return tag.find_first_not_of(kTagAlphabet) == std::string::npos;
}

// A name made as the temporary files' are: a stem, a tag, ".tmp".
bool IsAnyTemporary(const std::string& name) {
  return name.size() > kTemporaryNameExtra &&
         IsTemporaryOf(name, name.substr(0, name.size() - kTemporaryNameExtra));
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// `fd` is still the file at `name`: nothing removed or replaced it since it was opened.
bool StillNamed(int folder, const char* name, int fd) {
  struct stat open {
  }, named{};
  return ::fstat(fd, &open) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         SameFile(open, named);
}

// A temporary file nobody writes any longer: a writer holds its lock until
// the rename, and a killed writer's lock went with it.
void RemoveIfAbandoned(int folder, const char* name) {
  const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;  // a link, or gone meanwhile
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      StillNamed(folder, name, fd))
    ::unlinkat(folder, name, 0);
  ::close(fd);
}

// Removes the abandoned temporary files of the folder whose names `wanted` accepts.
template <class Wanted>
void RemoveAbandonedIn(const std::string& folder, Wanted wanted) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir))
    if (wanted(std::string(entry->d_name))) RemoveIfAbandoned(::dirfd(dir), entry->d_name);
  ::closedir(dir);
}

// What killed writes of this file left behind, and nothing else.
void RemoveAbandonedTemporaries(const std::string& path) {
  const std::string stem = TemporaryStem(path);
  RemoveAbandonedIn(path.substr(0, NameStart(path)),
                    [&](const std::string& name) { return IsTemporaryOf(name, stem); });
}

// What the file is to be: the old file's mode, so a file of names and
// birthdays made private stays private, narrowed by the readers' limit; and the
// old file's owner and group. A new file gets the default mode.
struct TargetMode {
  mode_t mode = 0666;
  bool kept = false;
  uid_t owner = 0;
  gid_t group = 0;
};

TargetMode ModeOf(const std::string& path, ReadersLimit readers) {
  struct stat old {};
  // A new file: the default narrowed by the limit, and by the umask at its creation.
  if (::lstat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
    return {readers.Applied(0666), false};
  return {readers.Applied(static_cast<mode_t>(old.st_mode & 07777)), true, old.st_uid, old.st_gid};
}

// The old file's owner and group given to its replacement, where the system
// lets them be given; its group at least, or a colleague's save would take the
// file out of the group that shares it.
bool KeepOwnerAndGroup(int fd, const TargetMode& target) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return false;
  if ((made.st_uid == target.owner && made.st_gid == target.group) ||
      ::fchown(fd, target.owner, target.group) == 0)
    return true;
  return made.st_gid == target.group || ::fchown(fd, static_cast<uid_t>(-1), target.group) == 0;
}

bool WriteAll(int fd, const std::string& contents) {
  size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A temporary file being written. Its lock, held on a second descriptor of
// it, lasts until the rename, so no other save takes it for one a killed
// write left behind; unless renamed, it is removed when given up.
class Temporary {
 public:
  Temporary() = default;
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    const int saved = errno;
    if (fd_ >= 0) ::close(fd_);
    if (guard_ >= 0) ::close(guard_);
    if (!path_.empty()) ::unlink(path_.c_str());
    errno = saved;
  }

  // Created anew, never through a link or over anything that stands there,
  // with its final mode, owner and group before a byte is in it. Gives nullptr,
  // or what failed (errno says why).
  const char* Create(const std::string& path, const TargetMode& target) {
    const std::string stem =
        path.substr(0, NameStart(path)) + TemporaryStem(path) + "." + std::string(kTemporaryMark);
    int lastError = EEXIST;
    for (int i = 0; i < kTemporaryNameTries; ++i) {
      const Try made = TryName(stem + TemporaryTag() + kTemporarySuffix, target.mode);
      if (made == Try::Failed) return kCannotCreate;
      if (made == Try::Taken) return Finish(target);
      lastError = errno;
    }
    errno = lastError;
    return kCannotCreate;
  }

  // The contents written (and on the disk for data) and the file closed.
  bool Fill(const std::string& contents, Durability durability) {
    bool ok = WriteAll(fd_, contents) && (durability != Durability::Data || ::fsync(fd_) == 0);
    const int saved = errno;
    const int closed = ::close(fd_);
    fd_ = -1;
    if (ok && closed != 0) return false;
    errno = saved;
    return ok;
  }

  bool RenameTo(const std::string& path) {
    Step(TemporaryStep::Filled);
    if (std::rename(path_.c_str(), path.c_str()) != 0) return false;
    path_.clear();
    return true;
  }

  // The renamed file's descriptor with its lock, for the caller to keep.
  int HandOverLock() { return std::exchange(guard_, -1); }

 private:
  enum class Try { Taken, Again, Failed };

  // One name tried: made and locked, or to be given up for another name.
  Try TryName(const std::string& name, mode_t mode) {
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd_ < 0) return errno == EEXIST ? Try::Again : Try::Failed;
    path_ = name;
    Step(TemporaryStep::Created);
    guard_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);  // kept by the caller: no child inherits it
    if (guard_ < 0) return Try::Failed;
    // Never waits for the lock: whoever holds it (a save clearing what it takes
    // for abandoned, or a program bent on stopping this one) would hold the
    // save. The name is given up instead.
    if (::flock(guard_, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK) return Try::Failed;
      GiveUp();
      errno = EWOULDBLOCK;
      return Try::Again;
    }
    // Until locked it looked abandoned: another save may have removed it.
    if (StillNamed(AT_FDCWD, path_.c_str(), guard_)) return Try::Taken;
    Forget();
    errno = EEXIST;
    return Try::Again;
  }

  // The old file's owner, group and mode given to the new one (the umask never
  // narrows what the old file allowed); a new file keeps what it was made with.
  const char* Finish(const TargetMode& target) {
    if (!target.kept) return nullptr;
    if (!KeepOwnerAndGroup(fd_, target)) return kCannotKeepGroup;
    return ::fchmod(fd_, target.mode) == 0 ? nullptr : kCannotCreate;
  }

  // A temporary file of ours that another program has locked: removed, unless
  // it is no longer at its name.
  void GiveUp() {
    if (StillNamed(AT_FDCWD, path_.c_str(), fd_)) ::unlink(path_.c_str());
    Forget();
  }

  // Lets go of a temporary file that is no longer at its name: not ours to remove.
  void Forget() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (guard_ >= 0) ::close(std::exchange(guard_, -1));
    path_.clear();
  }

  int fd_ = -1;
  int guard_ = -1;
  std::string path_;
};

// The new name reaches the disk only with its folder: a save told done must
// survive a power loss.
bool SyncFolder(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // a folder that cannot be synced
  ::close(fd);
  return synced;
}

Outcome Fail(const char* what) {
  const int error = errno;
  return Outcome::Refused(Tr(what) + ": " + SystemReason(error));
}

}  // namespace

void SetNextTemporaryTag(const std::string& tag) {
  const std::lock_guard<std::mutex> lock(nextTagMutex);
  nextTag = tag;
}

bool IsTemporaryFileName(const std::string& name) {
  const size_t suffix = std::strlen(kTemporarySuffix);
  return name.size() >= suffix && name.compare(name.size() - suffix, suffix, kTemporarySuffix) == 0;
}

std::string SiblingPath(const std::string& path, const std::string& suffix) {
  const size_t start = NameStart(path);
  const std::string name = path.substr(start);
  if (name.size() + suffix.size() <= kMaxNameBytes) return path + suffix;
  const size_t room = suffix.size() < kMaxNameBytes ? kMaxNameBytes - suffix.size() : 0;
  return path.substr(0, start) + CutUtf8(name, room) + suffix;
}

namespace {

// Writes the file; `keptLock`, when given, gets the new file's descriptor with its lock.
Outcome Write(const std::string& path, const std::string& contents, Durability durability,
              ReadersLimit readers, int* keptLock) {
  // Only data is worth a look at the folder for what killed saves left: the
  // outputs are many, and the tournament's folders are cleared when it opens.
  if (durability == Durability::Data) RemoveAbandonedTemporaries(path);
  Temporary temp;
  if (const char* failed = temp.Create(path, ModeOf(path, readers))) return Fail(failed);
  if (!temp.Fill(contents, durability)) return Fail("cannot write");
  if (!temp.RenameTo(path)) return Fail("cannot replace");
  if (keptLock) *keptLock = temp.HandOverLock();
  if (durability == Durability::Data && !SyncFolder(path)) return Fail("cannot sync the folder");
  return Outcome::Done();
}

}  // namespace

Outcome WriteFileAtomic(const std::string& path, const std::string& contents, Durability durability,
                        ReadersLimit readers) {
  return Write(path, contents, durability, readers, nullptr);
}

Outcome WriteFileAtomicLocked(const std::string& path, const std::string& contents,
                              ReadersLimit readers, int& lockedFile) {
  lockedFile = -1;
  return Write(path, contents, Durability::Data, readers, &lockedFile);
}

void RemoveAbandonedTemporariesIn(const std::string& folder) {
  RemoveAbandonedIn(WithTrailingSeparator(folder), IsAnyTemporary);
}

void SetTemporaryStepHookForTest(std::function<void(TemporaryStep)> hook) {
  stepHook = std::move(hook);
}

std::string OtherOwnerOf(const std::string& path) {
  struct stat st {};
  if (::geteuid() == 0 || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      st.st_uid == ::geteuid())
    return {};
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(st.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
    return found->pw_name;
  return std::to_string(st.st_uid);
}

std::string FileAndReason(const std::string& path, const std::string& reason) {
  return reason.empty() ? path : path + ": " + reason;
}

}  // namespace norv
