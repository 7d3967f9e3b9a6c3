#include "players/ratinglistfile.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "core/casefold.h"
#include "core/filekinds.h"
#include "core/format.h"
#include "core/paths.h"

namespace norv {

namespace fs = std::filesystem;

namespace {
bool IsAscii(const std::string& text) {
  unsigned char any = 0;
  for (unsigned char c : text) any |= c;
  return any < 0x80;
}
}  // namespace

std::string LowerForSearch(std::string_view text) { return FoldCaseKeepingLength(text); }

void RatingListFile::Clear() {
  loaded_ = false;
  notAList_ = false;
  text_.clear();
  lower_.clear();
  starts_.clear();
  ends_.clear();
}

bool RatingListFile::HeadLooksRight(const std::string& path, uintmax_t size) const {
  // Some thousand lines of any list, and longer than any line of one.
  constexpr size_t kHeadBytes = 64 * 1024;
  std::string head(static_cast<size_t>(std::min<uintmax_t>(size, kHeadBytes)), '\0');
  std::ifstream in(path, std::ios::binary);
  if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return true;  // told later
  return LooksLikeRatingList(kind_, head, head.size() == size);
}

bool RatingListFile::Load(const std::string& path, RatingListKind kind) {
  std::error_code ec;
  const auto stamp = fs::last_write_time(path, ec);
  const uintmax_t size = ec ? 0 : fs::file_size(path, ec);
  if (loaded_ && !ec && path == path_ && kind == kind_ && stamp == stamp_ && size == size_)
    return true;
  path_ = path;
  kind_ = kind;
  Clear();
  ++generation_;
  std::string raw;
  if (!ec && size <= MaxFileBytes(FileKind::RatingList) && !HeadLooksRight(path, size)) {
    notAList_ = true;
    return false;
  }
  if (ec || !ReadWholeFile(path, raw, FileKind::RatingList)) return false;
  // A text holds no NUL byte, wherever in the file it would be.
  if (std::memchr(raw.data(), '\0', raw.size()) != nullptr) {
    notAList_ = true;
    return false;
  }
  stamp_ = stamp;
  size_ = size;
  loaded_ = true;
  text_ = IsAscii(raw) || IsValidUtf8(raw) ? std::move(raw) : Latin1ToUtf8(raw);
  lower_ = LowerForSearch(text_);
  const char* data = text_.data();
  const size_t n = text_.size();
  starts_.reserve(n / 32 + 1);
  ends_.reserve(n / 32 + 1);
  size_t pos = 0;
  while (pos < n) {
    const void* nl = std::memchr(data + pos, '\n', n - pos);
    const size_t end = nl ? static_cast<size_t>(static_cast<const char*>(nl) - data) : n;
    starts_.push_back(pos);
    ends_.push_back(end > pos && data[end - 1] == '\r' ? end - 1 : end);
    pos = end + 1;
  }
  return true;
}

std::string_view RatingListFile::Line(size_t index) const {
  if (index >= starts_.size()) return {};
  return std::string_view(text_).substr(starts_[index], ends_[index] - starts_[index]);
}

std::vector<uint32_t> RatingListFile::AllLines() const {
  std::vector<uint32_t> out(starts_.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint32_t>(i);
  return out;
}

std::vector<uint32_t> RatingListFile::Find(const std::string& needle) const {
  std::vector<uint32_t> out;
  if (needle.empty()) return AllLines();
  const char* data = lower_.data();
  const size_t n = lower_.size();
  size_t from = 0;
  size_t line = 0;
  // One pass of memmem over the whole text; each hit is mapped to its line and
  // the scan goes on at the next line, so a line is listed once.
  while (from < n) {
    const void* hit = memmem(data + from, n - from, needle.data(), needle.size());
    if (!hit) break;
    const size_t pos = static_cast<size_t>(static_cast<const char*>(hit) - data);
    while (line + 1 < starts_.size() && starts_[line + 1] <= pos) ++line;
    if (pos + needle.size() <= ends_[line]) {
      out.push_back(static_cast<uint32_t>(line));
      if (line + 1 >= starts_.size()) break;
      from = starts_[line + 1];
    } else {
      from = pos + 1;
    }
  }
  return out;
}

}  // namespace norv
