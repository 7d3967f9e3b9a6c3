#include "core/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "core/hugepages.h"
#include "core/translation.h"

namespace norv {

namespace fs = std::filesystem;

std::optional<std::string> PlainFileNamePart(const std::string& text) {
  if (text.empty() || text == "." || text == "..") return std::nullopt;
  for (unsigned char c : text)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return std::nullopt;
  return text;
}

std::string WithTrailingSeparator(const std::string& folder) {
  if (folder.empty()) return folder;
  std::string f = folder;
  while (f.size() > 1 && f.back() == kPathSeparator) f.pop_back();
  if (f.back() != kPathSeparator) f += kPathSeparator;
  return f;
}

std::string FileStem(const std::string& path) { return fs::path(path).stem().string(); }

std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
  if (path.empty() || fs::path(path).has_extension()) return path;
  return path + "." + extension;
}

std::string FolderOf(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(path), ec);
  if (ec) p = fs::path(path);
  return WithTrailingSeparator(p.parent_path().string());
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool FolderExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool WebFileExists(const std::string& webFolder, const char* name) {
  return !webFolder.empty() && FileExists(webFolder + name);
}

bool PathExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

int OpenRegularFile(const std::string& path, size_t* size) {
  // Non-blocking, so that a FIFO in a file's place neither waits for a writer
  // nor is read; a folder or a device is refused the same way.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = 0;  // no system error: something else than a file stands there
    return -1;
  }
  if (size) *size = static_cast<size_t>(st.st_size);
  return fd;
}

namespace {

// Reads to the end, or gives up once more than `bound` bytes came.
bool ReadUpTo(int fd, size_t bound, std::string& text) {
  char block[1 << 16];
  while (text.size() <= bound) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n == 0) return true;
    if (n > 0)
      text.append(block, static_cast<size_t>(n));
    else if (errno != EINTR)
      return false;
  }
  return false;
}

// The bound of a kind of file as the arbiter reads it: "16 MB", "64 KB".
std::string BoundText(size_t bytes) {
  constexpr size_t kKB = size_t{1} << 10, kMB = size_t{1} << 20;
  if (bytes >= kMB) return std::to_string(bytes / kMB) + " MB";
  return std::to_string(bytes / kKB) + " KB";
}

}  // namespace

Outcome ReadWholeFile(const std::string& path, std::string& contents, FileKind kind) {
  size_t size = 0;
  const int fd = OpenRegularFile(path, &size);
  if (fd < 0) return Outcome::Refused(errno == 0 ? Tr("not a regular file") : SystemReason(errno));
  // Straight into a string of the file's size, in huge pages: documents run to
  // tens of megabytes, and growing the string as it fills, or taking its memory
  // a small page at a time, costs more than the read. A file that grows while
  // it is read stops at the bound all the same.
  const size_t bound = MaxFileBytes(kind);
  std::string text;
  bool read = size <= bound;
  if (read) {
    ReserveInHugePages(text, size);
    read = ReadUpTo(fd, bound, text);
  }
  const int error = errno;
  ::close(fd);
  if (!read && (size > bound || text.size() > bound))
    return Outcome::Refused(
        TrFormat("larger than the %s a file of its kind holds", BoundText(bound).c_str()));
  if (!read) return Outcome::Refused(SystemReason(error));
  contents = std::move(text);
  return Outcome::Done();
}

std::string SystemReason(int error) { return Tr(std::strerror(error)); }

std::string FolderForBrowser(const std::string& folderText) {
  std::string folder;
  const bool driveRoot = folderText.size() == 3 &&
                         std::isalpha(static_cast<unsigned char>(folderText[0])) &&
                         folderText[1] == ':' && (folderText[2] == '\\' || folderText[2] == '/');
  if (driveRoot || folderText == "/") {
    folder = folderText;
  } else {
    const size_t cut = folderText.find_last_of("/\\:");
    if (cut == std::string::npos) return {};
    folder = cut == 0 ? std::string("/") : folderText.substr(0, cut);
  }
  return FolderExists(folder) ? folder : std::string();
}

}  // namespace norv
