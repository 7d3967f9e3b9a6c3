#include "players/ratinglistfile.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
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

// A mapped list as the handler of SIGBUS knows it (below).
struct MappedList {
  std::atomic<uintptr_t> start{0};
  std::atomic<size_t> length{0};
  std::atomic<bool> faulted{false};
};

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

// The mapped lists, for the handler of SIGBUS. A mapped file cut shorter by
// another program (a list downloaded again over the same name is first
// truncated) faults at each page past its new end: such a page is replaced by
// a page of zeros and the list is marked as faulted, so that it reads as a
// text that ends there, and the browser tells the arbiter to connect it again.
// The handler reads the table without a lock: a slot is filled before the
// mapping is used and emptied before it goes.
constexpr uintptr_t kFreeSlot = 0, kTakenSlot = 1;  // a slot's start before the mapping's
constexpr size_t kMostMappedLists = 32;
std::array<MappedList, kMostMappedLists> gMappedLists;
struct sigaction gEarlierBusAction {};
uintptr_t gPageSize = 4096;

// The rest of the mapped list that holds `at`, from the page of `at` on, as
// zeros; false when `at` lies in no mapped list.
bool ZeroFromFault(uintptr_t at) {
  for (MappedList& list : gMappedLists) {
    const uintptr_t start = list.start.load(std::memory_order_acquire);
    const size_t length = list.length.load(std::memory_order_acquire);
    if (start <= kTakenSlot || at < start || at - start >= length) continue;
    const uintptr_t page = at - at % gPageSize;
    // mmap is a bare system call here, safe in a signal handler.
    void* zeros = ::mmap(reinterpret_cast<void*>(page), start + length - page, PROT_READ,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (zeros == MAP_FAILED) return false;
    list.faulted.store(true, std::memory_order_release);
    return true;
  }
  return false;
}

void OnBusError(int signal, siginfo_t* info, void* context) {
  if (ZeroFromFault(reinterpret_cast<uintptr_t>(info->si_addr))) return;  // read again
  // Not ours: the action there was before, or the default one (the fault
  // comes again on return and ends the program).
  if (gEarlierBusAction.sa_flags & SA_SIGINFO) {
    gEarlierBusAction.sa_sigaction(signal, info, context);
  } else if (gEarlierBusAction.sa_handler != SIG_DFL && gEarlierBusAction.sa_handler != SIG_IGN) {
    gEarlierBusAction.sa_handler(signal);
  } else {
    ::sigaction(SIGBUS, &gEarlierBusAction, nullptr);
  }
}

void InstallBusHandler() {
  static const bool installed = [] {
    gPageSize = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGBUS, &action, &gEarlierBusAction) == 0;
  }();
  (void)installed;
}

// A slot for the mapping; null when every slot is taken.
MappedList* EnterMappedList(const void* start, size_t length) {
  InstallBusHandler();
  for (MappedList& list : gMappedLists) {
    uintptr_t free = kFreeSlot;
    if (!list.start.compare_exchange_strong(free, kTakenSlot, std::memory_order_acq_rel)) continue;
    list.length.store(length, std::memory_order_release);
    list.faulted.store(false, std::memory_order_release);
    list.start.store(reinterpret_cast<uintptr_t>(start), std::memory_order_release);
    return &list;
  }
  return nullptr;
}

void LeaveMappedList(MappedList* list) {
  if (list) list->start.store(kFreeSlot, std::memory_order_release);
}

}  // namespace

bool ListTextBuffer::Map(int fd, size_t size) {
  Release();
  if (size == 0) return true;  // nothing to map: an empty view
  void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapping == MAP_FAILED && errno == ENOMEM) throw std::bad_alloc();
  if (mapping == MAP_FAILED) return false;
  MappedList* guard = EnterMappedList(mapping, size);
  if (!guard) {
    ::munmap(mapping, size);
    return false;
  }
  // Read once from start to end now, and searched from start to end later.
  (void)::madvise(mapping, size, MADV_SEQUENTIAL);  // a hint
  mapping_ = mapping;
  mapped_ = size;
  data_ = static_cast<char*>(mapping);
  size_ = size;
  guard_ = guard;
  return true;
}

bool ListTextBuffer::Faulted() const {
  return guard_ && guard_->faulted.load(std::memory_order_acquire);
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
  std::swap(guard_, other.guard_);
  return *this;
}

void ListTextBuffer::Release() {
  LeaveMappedList(guard_);  // before the mapping goes
  guard_ = nullptr;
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

bool RatingListFile::ReadText(const std::string& path, uintmax_t size) {
  size_t now = 0;
  const int fd = OpenRegularFile(path, &now);
  if (fd < 0) return false;
  struct stat st {};
  const bool mapped = now == size && ::fstat(fd, &st) == 0 && text_.Map(fd, now);
  ::close(fd);  // the mapping stays
  if (!mapped) return false;
  device_ = st.st_dev;
  inode_ = st.st_ino;
  // The whole file this time: a NUL byte anywhere, or lines mostly empty. A
  // file cut shorter meanwhile cannot be read.
  const bool list = LooksLikeRatingList(kind_, text_.View(), true);
  if (text_.Faulted()) return false;
  if (!list) {
    notAList_ = true;
    return false;
  }
  const size_t high = HighBytes(text_.View());
  if (high > 0 && !IsValidUtf8(text_.View())) WidenMapped(high);
  return !text_.Faulted();
}

bool RatingListFile::ChangedOnDisk() const {
  if (!loaded_ || text_.Writable()) return false;  // nothing held, or the decoded copy
  if (text_.Faulted()) return true;
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0 || st.st_dev != device_ || st.st_ino != inode_)
    return false;  // another file now: the mapping holds the one read
  std::error_code ec;
  return static_cast<uintmax_t>(st.st_size) != size_ || fs::last_write_time(path_, ec) != stamp_;
}

void RatingListFile::WidenMapped(size_t high) {
  const std::string_view latin1 = text_.View();
  const size_t size = latin1.size() + high;
  // Behind room for the second bytes, widened in place, so that the list is
  // never held twice in memory of its own.
  ListTextBuffer widened;
  widened.Allocate(size);
  std::memcpy(widened.Data() + high, latin1.data(), latin1.size());
  if (text_.Faulted()) return;  // cut shorter while copied: told by ReadText
  WidenLatin1(widened.Data(), size, high);
  text_ = std::move(widened);
}

bool RatingListFile::Load(const std::string& path, RatingListKind kind) {
  std::error_code ec;
  const auto stamp = fs::last_write_time(path, ec);
  const uintmax_t size = ec ? 0 : fs::file_size(path, ec);
  if (loaded_ && !ec && path == path_ && kind == kind_ && stamp == stamp_ && size == size_ &&
      !text_.Faulted())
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
  // A list holds no NUL byte: one is where the zeros of a file cut shorter
  // begin, and the line ends there.
  size_t end = start;
  while (end < text.size() && text[end] != '\n' && text[end] != '\0') ++end;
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
