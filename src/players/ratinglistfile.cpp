#include "players/ratinglistfile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <new>
#include <utility>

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

// A search folds this much of the text at a time (more for a long needle).
constexpr size_t kSearchStretch = size_t{1} << 18;

size_t HighBytes(std::string_view text) {
  size_t high = 0;
  for (const char c : text) high += static_cast<unsigned char>(c) >> 7;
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

// Where a piece of text that ends at `end` may end without cutting a sequence.
size_t SequenceStart(std::string_view text, size_t end) {
  while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    --end;
  return end;
}

}  // namespace

bool ListTextBuffer::Map(int fd, size_t size) {
  Release();
  if (size == 0) return true;  // nothing to map: an empty view
  void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapping == MAP_FAILED && errno == ENOMEM) throw std::bad_alloc();
  if (mapping == MAP_FAILED) return false;
  // Read once from start to end now, and searched from start to end later.
  (void)::madvise(mapping, size, MADV_SEQUENTIAL);  // a hint
  mapping_ = mapping;
  mapped_ = size;
  data_ = static_cast<char*>(mapping);
  size_ = size;
  return true;
}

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
  writable_ = true;
  AdviseHugePages(data_, size);
}

ListTextBuffer& ListTextBuffer::operator=(ListTextBuffer&& other) noexcept {
  if (this == &other) return *this;
  Release();
  std::swap(mapping_, other.mapping_);
  std::swap(mapped_, other.mapped_);
  std::swap(data_, other.data_);
  std::swap(size_, other.size_);
  std::swap(writable_, other.writable_);
  return *this;
}

void ListTextBuffer::Release() {
  if (mapping_) ::munmap(mapping_, mapped_);
  mapping_ = nullptr;
  mapped_ = 0;
  data_ = nullptr;
  size_ = 0;
  writable_ = false;
}

std::string LowerForSearch(std::string_view text) { return FoldCaseKeepingLength(text); }

void RatingListFile::Clear() {
  loaded_ = false;
  notAList_ = false;
  outOfMemory_ = false;
  text_.Release();
}

bool RatingListFile::HeadLooksRight(const std::string& path, uintmax_t size) const {
  // Some thousand lines of any list, and longer than any line of one.
  constexpr size_t kHeadBytes = 64 * 1024;
  std::string head(static_cast<size_t>(std::min<uintmax_t>(size, kHeadBytes)), '\0');
  std::ifstream in(path, std::ios::binary);
  if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return true;  // told later
  return LooksLikeRatingList(kind_, head, head.size() == size);
}

bool RatingListFile::ReadText(const std::string& path, uintmax_t size) {
  size_t now = 0;
  const int fd = OpenRegularFile(path, &now);
  if (fd < 0) return false;
  const bool mapped = now == size && text_.Map(fd, now);
  ::close(fd);  // the mapping stays
  if (!mapped) return false;
  // The whole file this time: a NUL byte anywhere, or lines mostly empty.
  if (!LooksLikeRatingList(kind_, text_.View(), true)) {
    notAList_ = true;
    return false;
  }
  const size_t high = HighBytes(text_.View());
  if (high > 0 && !IsValidUtf8(text_.View())) WidenMapped(high);
  return true;
}

void RatingListFile::WidenMapped(size_t high) {
  const std::string_view latin1 = text_.View();
  const size_t size = latin1.size() + high;
  // Behind room for the second bytes, widened in place, so that the list is
  // never held twice in memory of its own.
  ListTextBuffer widened;
  widened.Allocate(size);
  std::memcpy(widened.Data() + high, latin1.data(), latin1.size());
  WidenLatin1(widened.Data(), size, high);
  text_ = std::move(widened);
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
  if (ec || size > MaxFileBytes(FileKind::RatingList)) return false;
  if (!HeadLooksRight(path, size)) {
    notAList_ = true;
    return false;
  }
  try {
    if (!ReadText(path, size)) {
      text_.Release();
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

size_t RatingListFile::LineEnd(size_t start) const {
  const std::string_view text = text_.View();
  const size_t nl = text.find('\n', start);
  const size_t end = nl == std::string_view::npos ? text.size() : nl;
  return end > start && text[end - 1] == '\r' ? end - 1 : end;
}

size_t RatingListFile::LineHolding(size_t pos, size_t length) const {
  const size_t nl = text_.View().rfind('\n', pos);
  const size_t start = nl == std::string_view::npos ? 0 : nl + 1;
  return pos + length <= LineEnd(start) ? start : std::string_view::npos;
}

size_t RatingListFile::NextLine(size_t pos) const {
  const size_t nl = text_.View().find('\n', pos);
  return nl == std::string_view::npos ? text_.View().size() : nl + 1;
}

std::string_view RatingListFile::LineAt(uint32_t start) const {
  if (start >= text_.View().size()) return {};
  return text_.View().substr(start, LineEnd(start) - start);
}

std::string_view RatingListFile::Line(size_t index) const {
  const std::string_view text = text_.View();
  size_t start = 0;
  for (; index > 0 && start < text.size(); --index) start = NextLine(start);
  return start < text.size() ? LineAt(static_cast<uint32_t>(start)) : std::string_view();
}

std::vector<uint32_t> RatingListFile::AllLines() const {
  const char* data = text_.View().data();
  const size_t n = text_.View().size();
  const auto breaks = static_cast<size_t>(std::count(data, data + n, '\n'));
  std::vector<uint32_t> out;
  out.reserve(breaks + 1);
  for (size_t pos = 0; pos < n;) {
    out.push_back(static_cast<uint32_t>(pos));
    const void* nl = std::memchr(data + pos, '\n', n - pos);
    pos = nl ? static_cast<size_t>(static_cast<const char*>(nl) - data) + 1 : n;
  }
  return out;
}

std::vector<uint32_t> RatingListFile::Find(const std::string& needle) const {
  if (needle.empty()) return AllLines();
  const std::string_view text = text_.View();
  const size_t n = text.size(), m = needle.size();
  const size_t stretch = std::max(kSearchStretch, 4 * m);
  std::vector<uint32_t> out;
  std::string folded;
  // A stretch at a time, folded and searched with memmem; a hit is mapped to its
  // line and the search goes on at the next line, so a line is listed once. The
  // next stretch starts early enough for a hit that the end of this one cut.
  for (size_t from = 0; from + m <= n;) {
    const size_t foldFrom = SequenceStart(text, from);
    const size_t to = SequenceStart(text, std::min(n, from + stretch));
    folded.resize(to - foldFrom);
    FoldCaseKeepingLength(text.substr(foldFrom, to - foldFrom), folded.data());
    while (from + m <= to) {
      const void* hit = memmem(folded.data() + (from - foldFrom), to - from, needle.data(), m);
      if (!hit) break;
      const size_t pos =
          foldFrom + static_cast<size_t>(static_cast<const char*>(hit) - folded.data());
      const size_t line = LineHolding(pos, m);
      if (line != std::string_view::npos) out.push_back(static_cast<uint32_t>(line));
      from = line == std::string_view::npos ? pos + 1 : NextLine(pos);
    }
    if (to == n) break;
    from = std::max(from, to - m + 1);
  }
  return out;
}

}  // namespace norv
