#include "core/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "core/paths.h"

namespace norv {

namespace {

constexpr const char* kTemporarySuffix = ".tmp";
constexpr size_t kTemporaryTagLength = 8;
constexpr int kTemporaryNameTries = 32;

// A tag no earlier run and no other writer of the folder has used: a stale or
// planted file under a name of ours is never opened, only passed over.
std::string TemporaryTag() {
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  std::mt19937 random(seed ^ (static_cast<unsigned>(::getpid()) << 16) ^ counter++);
  constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string tag(kTemporaryTagLength, 'a');
  for (char& c : tag) c = kAlphabet[random() % (sizeof kAlphabet - 1)];
  return tag;
}

// Created anew, never through a link or over anything that stands there.
int CreateTemporary(const std::string& path, std::string& temp) {
  for (int i = 0; i < kTemporaryNameTries; ++i) {
    temp = path + "." + TemporaryTag() + kTemporarySuffix;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The new file keeps who may read the old one (a file of names and birthdays
// made private stays private); a new file gets the default.
bool KeepMode(int fd, const std::string& path) {
  struct stat old {};
  if (::lstat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return true;
  return ::fchmod(fd, old.st_mode & 07777) == 0;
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

// The new name reaches the disk only with its folder: a save told done must
// survive a power loss.
bool SyncFolder(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // a folder that cannot be synced
  ::close(fd);
  return synced;
}

}  // namespace

bool IsTemporaryFileName(const std::string& name) {
  const size_t suffix = std::strlen(kTemporarySuffix);
  return name.size() >= suffix && name.compare(name.size() - suffix, suffix, kTemporarySuffix) == 0;
}

bool WriteFileAtomic(const std::string& path, const std::string& contents, std::string* error) {
  std::string temp;
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + std::strerror(errno);
    return false;
  };
  const int fd = CreateTemporary(path, temp);
  if (fd < 0) return fail("cannot create");
  auto discard = [&](const char* what) {
    const int saved = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    errno = saved;
    return fail(what);
  };
  if (!WriteAll(fd, contents)) return discard("cannot write");
  if (!KeepMode(fd, path)) return discard("cannot keep the mode");
  if (::fsync(fd) != 0) return discard("cannot write");
  if (::close(fd) != 0) {
    ::unlink(temp.c_str());
    return fail("cannot write");
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return fail("cannot replace");
  }
  if (!SyncFolder(path)) return fail("cannot sync the folder");
  return true;
}

}  // namespace norv
