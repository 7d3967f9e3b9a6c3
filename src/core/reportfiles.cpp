#include "core/reportfiles.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/paths.h"
#include "core/translation.h"

namespace norv {

namespace {

// Whether the regular file at `path` holds exactly `text`, read a piece at a
// time into no memory of its own.
bool FileHolds(const std::string& path, const std::string& text) {
  size_t size = 0;
  const int fd = OpenRegularFile(path, &size);
  if (fd < 0) return false;
  bool same = size == text.size();
  char piece[1 << 16];
  for (size_t at = 0; same && at < size;) {
    const ssize_t n = ::pread(fd, piece, std::min(sizeof piece, size - at), static_cast<off_t>(at));
    same = n > 0 && std::memcmp(piece, text.data() + at, static_cast<size_t>(n)) == 0;
    at += n > 0 ? static_cast<size_t>(n) : 0;
  }
  ::close(fd);
  return same;
}

}  // namespace

bool ReportFiles::FolderReady(const std::string& folder) {
  return !folder.empty() && FolderExists(folder);
}

void ReportFiles::Write(const std::string& path, const std::string& text, Durability durability) {
  // A file written anew takes fresh pages of the system's cache, a file of its
  // own and a rename: comparing costs less.
  if (unchanged_ == Unchanged::Kept && durability == Durability::Output && FileHolds(path, text))
    return;
  if (Outcome written = WriteFileAtomic(path, text, durability, readers_); !written.done)
    failed_.push_back({path, std::move(written.text)});
}

Outcome ReportFiles::Report() const {
  return failed_.empty() ? Outcome::Done() : NotWritten(failed_);
}

Outcome ReportFiles::NotWritten(const std::vector<UnwrittenFile>& files) {
  std::string text = Tr("Error while writing the file&");
  for (size_t i = 0; i < files.size(); ++i)
    text += (i > 0 ? "&" : "") + EscapeQtf(FileAndReason(files[i].path, files[i].reason));
  return Outcome::Refused(text);
}

WrittenFile ReportFiles::Written(const std::string& path) const {
  Outcome outcome = Report();
  return {outcome.done ? path : std::string(), std::move(outcome)};
}

}  // namespace norv
