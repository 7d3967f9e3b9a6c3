#include "players/ratinglistfile.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <new>

#include "core/casefold.h"
#include "core/filekinds.h"
#include "core/format.h"
#include "core/hugepages.h"
#include "core/paths.h"

namespace norv {

namespace fs = std::filesystem;

// A Latin-1 list may double in size as UTF-8: its offsets still fit.
static_assert(2 * MaxFileBytes(FileKind::RatingList) <= UINT32_MAX);

namespace {

// The file is read this much at a time, into a buffer that serves the whole
// read: a buffer of the file's size, or the file mapped, would take a page of
// the system's memory for every 4 KB of it, which costs more than the read.
constexpr size_t kStretch = size_t{1} << 18;
// A line shown is read this much at a time: more than a line of any list.
constexpr size_t kLinePiece = 4096;

// The bytes from 0x80, eight at a time: a list of hundreds of megabytes is
// mostly ASCII. Each lane of `lanes` counts to at most 255 before it is summed.
size_t HighBytes(std::string_view text) {
  constexpr uint64_t kLow = 0x0101010101010101;
  size_t high = 0, i = 0;
  while (i + 8 <= text.size()) {
    uint64_t lanes = 0;
    for (size_t word = 0; word < 255 && i + 8 <= text.size(); ++word, i += 8) {
      uint64_t w = 0;
      std::memcpy(&w, text.data() + i, 8);
      lanes += (w >> 7) & kLow;
    }
    for (; lanes != 0; lanes >>= 8) high += lanes & 0xFF;
  }
  for (; i < text.size(); ++i) high += static_cast<unsigned char>(text[i]) >> 7;
  return high;
}

// Latin-1 text that lies at the end of `text`, after `high` bytes of room (one
// for each of its bytes from 0x80), widened to UTF-8 from the start: no byte is
// written past the one being read.
void WidenLatin1(char* text, size_t size, size_t high) {
  size_t out = 0;
  for (size_t in = high; in < size; ++in) {
    const auto c = static_cast<unsigned char>(text[in]);
    if (c < 0x80) {
      text[out++] = static_cast<char>(c);
    } else {
      text[out++] = static_cast<char>(0xC0 | (c >> 6));
      text[out++] = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}

// Reads `size` bytes of the file from `at` into `to`; the bytes read, fewer
// where the file ends sooner or cannot be read.
size_t ReadAt(int fd, char* to, size_t size, size_t at) {
  size_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd, to + got, size - got, static_cast<off_t>(at + got));
    if (n > 0)
      got += static_cast<size_t>(n);
    else if (n == 0 || errno != EINTR)
      break;
  }
  return got;
}

}  // namespace

void ListTextBuffer::Allocate(size_t size) {
  Release();
  // A huge page of 2 MB more, so that the text can start on one.
  constexpr size_t kHugePage = size_t{2} << 20;
  const size_t mapped = size + kHugePage;
  void* mapping =
      ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) throw std::bad_alloc();
  mapping_ = mapping;
  mapped_ = mapped;
  const auto at = reinterpret_cast<uintptr_t>(mapping);
  data_ = static_cast<char*>(mapping) + ((kHugePage - at % kHugePage) % kHugePage);
  size_ = size;
  AdviseHugePages(data_, size);
}

void ListTextBuffer::Release() {
  if (mapping_) ::munmap(mapping_, mapped_);
  mapping_ = nullptr;
  mapped_ = 0;
  data_ = nullptr;
  size_ = 0;
}

std::string LowerForSearch(std::string_view text) { return FoldCaseKeepingLength(text); }

void RatingListFile::Clear() {
  loaded_ = false;
  notAList_ = false;
  outOfMemory_ = false;
  cutShort_ = false;
  DropText();
}

void RatingListFile::DropText() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  decoded_.Release();
  textSize_ = 0;
}

void RatingListFile::Close() {
  path_.clear();
  kind_ = RatingListKind::None;
  Clear();
  ++generation_;
}

bool RatingListFile::HeadLooksRight(const std::string& path, uintmax_t size) const {
  // Some thousand lines of any list, and longer than any line of one.
  constexpr size_t kHeadBytes = 64 * 1024;
  std::string head(static_cast<size_t>(std::min<uintmax_t>(size, kHeadBytes)), '\0');
  std::ifstream in(path, std::ios::binary);
  if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return true;  // told later
  return LooksLikeRatingList(kind_, head, head.size() == size);
}

std::string_view RatingListFile::TextAt(size_t from, size_t bytes, std::string& buffer) const {
  if (from >= textSize_) return {};
  bytes = std::min(bytes, textSize_ - from);
  if (fd_ < 0) return decoded_.View().substr(from, bytes);
  if (buffer.size() < bytes) buffer.resize(bytes);
  const size_t got = ReadAt(fd_, buffer.data(), bytes, from);
  if (got < bytes) cutShort_ = true;
  return {buffer.data(), got};
}

template <typename Each>
void RatingListFile::ForEachStretch(size_t least, Each each) const {
  std::string buffer;
  size_t bytes = std::max(least, kStretch);
  for (size_t from = 0; from < textSize_;) {
    const std::string_view piece = TextAt(from, bytes, buffer);
    if (piece.empty()) return;
    size_t cut = piece.size();
    if (from + cut < textSize_ && !cutShort_) {
      // A stretch ends a line: a line longer than a stretch is read whole.
      const size_t nl = piece.rfind('\n');
      if (nl == std::string_view::npos) {
        bytes *= 2;
        continue;
      }
      cut = nl + 1;
    }
    each(from, piece.substr(0, cut));
    if (cutShort_) return;
    from += cut;
    bytes = std::max(least, kStretch);
  }
}

bool RatingListFile::ReadText(const std::string& path, uintmax_t size) {
  size_t now = 0;
  const int fd = OpenRegularFile(path, &now);
  if (fd < 0) return false;
  fd_ = fd;
  textSize_ = now;
  struct stat st {};
  if (now != size || ::fstat(fd, &st) != 0) return false;
  modified_ = st.st_mtim;
  // The whole file this time: a NUL byte anywhere, lines mostly empty, and
  // whether it is UTF-8.
  RatingListShape shape(kind_);
  size_t high = 0;
  bool utf8 = true;
  ForEachStretch(kStretch, [&](size_t, std::string_view stretch) {
    shape.Add(stretch);
    const size_t stretchHigh = HighBytes(stretch);
    high += stretchHigh;
    if (utf8 && stretchHigh > 0) utf8 = IsValidUtf8(stretch);
  });
  if (cutShort_) return false;  // cut shorter while read
  if (!shape.LooksLikeList()) {
    notAList_ = true;
    return false;
  }
  return high == 0 || utf8 || Decode(high);
}

bool RatingListFile::Decode(size_t high) {
  const size_t bytes = textSize_, size = bytes + high;
  // Behind room for the second bytes, widened in place, so that the list is
  // never held twice.
  decoded_.Allocate(size);
  char* text = decoded_.Data();
  if (ReadAt(fd_, text + high, bytes, 0) != bytes ||
      HighBytes(std::string_view(text + high, bytes)) != high)
    return false;  // the file changed between the two reads
  WidenLatin1(text, size, high);
  ::close(fd_);
  fd_ = -1;
  textSize_ = size;
  return true;
}

bool RatingListFile::Load(const std::string& path, RatingListKind kind) {
  std::error_code ec;
  const auto stamp = fs::last_write_time(path, ec);
  const uintmax_t size = ec ? 0 : fs::file_size(path, ec);
  if (loaded_ && !ec && path == path_ && kind == kind_ && stamp == stamp_ && size == size_ &&
      !cutShort_)
    return true;
  path_ = path;
  kind_ = kind;
  Clear();
  ++generation_;
  if (ec || size > MaxFileBytes(FileKind::RatingList)) return false;
  if (!HeadLooksRight(path, size)) {
    notAList_ = true;
    return false;
  }
  try {
    if (!ReadText(path, size)) {
      DropText();
      cutShort_ = false;
      return false;
    }
  } catch (const std::bad_alloc&) {
    Clear();
    outOfMemory_ = true;
    return false;
  }
  stamp_ = stamp;
  size_ = size;
  loaded_ = true;
  return true;
}

bool RatingListFile::ChangedOnDisk() const {
  if (!loaded_ || fd_ < 0) return false;  // nothing held, or the decoded text
  if (cutShort_) return true;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return true;
  return static_cast<uintmax_t>(st.st_size) != size_ || st.st_mtim.tv_sec != modified_.tv_sec ||
         st.st_mtim.tv_nsec != modified_.tv_nsec;
}

std::string RatingListFile::LineAt(uint32_t start) const {
  std::string line, buffer;
  for (size_t from = start; from < textSize_;) {
    const std::string_view piece = TextAt(from, kLinePiece, buffer);
    const size_t nl = piece.find('\n');
    line.append(piece.substr(0, nl));
    if (nl != std::string_view::npos || piece.size() < kLinePiece) break;
    from += piece.size();
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string RatingListFile::Line(size_t index) const {
  std::string buffer;
  size_t start = 0;
  for (size_t from = 0; index > 0 && from < textSize_;) {
    const std::string_view piece = TextAt(from, kLinePiece, buffer);
    if (piece.empty()) return {};
    for (size_t nl = piece.find('\n'); index > 0 && nl != std::string_view::npos;
         nl = piece.find('\n', nl + 1)) {
      start = from + nl + 1;
      --index;
    }
    from += piece.size();
  }
  return index == 0 && start < textSize_ ? LineAt(static_cast<uint32_t>(start)) : std::string();
}

std::vector<uint32_t> RatingListFile::AllLines() const {
  std::vector<uint32_t> out;
  ForEachStretch(kStretch, [&](size_t from, std::string_view stretch) {
    for (size_t pos = 0; pos < stretch.size();) {
      out.push_back(static_cast<uint32_t>(from + pos));
      const void* nl = std::memchr(stretch.data() + pos, '\n', stretch.size() - pos);
      pos = nl ? static_cast<size_t>(static_cast<const char*>(nl) - stretch.data()) + 1
               : stretch.size();
    }
  });
  return out;
}

std::vector<uint32_t> RatingListFile::Find(const std::string& needle) const {
  if (needle.empty()) return AllLines();
  const size_t m = needle.size();
  std::vector<uint32_t> out;
  std::string folded;
  // A stretch of whole lines at a time, folded and searched with memmem; a hit
  // names its line, and the search goes on at the next line, so a line is
  // listed once.
  ForEachStretch(4 * m, [&](size_t from, std::string_view stretch) {
    folded.resize(stretch.size());
    FoldCaseKeepingLength(stretch, folded.data());
    for (size_t at = 0; at + m <= folded.size();) {
      const void* hit = memmem(folded.data() + at, folded.size() - at, needle.data(), m);
      if (!hit) break;
      const size_t pos = static_cast<size_t>(static_cast<const char*>(hit) - folded.data());
      const size_t before = folded.rfind('\n', pos);
      const size_t start = before == std::string::npos ? 0 : before + 1;
      const size_t nl = std::min(folded.find('\n', pos), folded.size());
      const size_t end = nl > start && folded[nl - 1] == '\r' ? nl - 1 : nl;
      if (pos + m <= end) out.push_back(static_cast<uint32_t>(from + start));
      at = pos + m <= end ? nl + 1 : pos + 1;
    }
  });
  return out;
}

}  // namespace norv
