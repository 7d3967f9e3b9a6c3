#pragma once
// A rating-list file held for the searches of the database browser. It is
// mapped once, taken as it is when it is UTF-8 and decoded from Latin-1
// otherwise, and looked at again only when the file on disk changes, never on
// each keystroke. Only the text is held: a search folds the case of a stretch
// at a time, and a line found is named by the offset where it starts, so a
// list of hundreds of megabytes takes no memory beyond the system's cache of
// the file (a Latin-1 list its decoded size). A file replaced while connected
// (a new download, an archive unpacked) is read anew at the next search; one
// cut shorter or written over in place by another program (a download over the
// same name) reads as ending where it was cut, and is told as changed on disk.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "players/ratinglistreader.h"

namespace norv {

struct MappedList;

// The bytes of a list's text: the file itself, mapped read-only and private,
// so that the list is read from the system's page cache and takes no memory of
// its own; or, for a list that has to be decoded, memory of its own, in huge
// pages where the system gives them, so that a list of hundreds of megabytes is
// not taken a page of 4 KB at a time.
class ListTextBuffer {
 public:
  ListTextBuffer() = default;
  ListTextBuffer(const ListTextBuffer&) = delete;
  ListTextBuffer& operator=(const ListTextBuffer&) = delete;
  ListTextBuffer& operator=(ListTextBuffer&& other) noexcept;
  ~ListTextBuffer() { Release(); }

  // The first `size` bytes of the open file `fd` in place of the ones held;
  // false when they cannot be mapped, std::bad_alloc when the address space has
  // no room for them.
  bool Map(int fd, size_t size);
  // Room for `size` bytes to write in place of the ones held; std::bad_alloc
  // when the system has none.
  void Allocate(size_t size);
  void Release();
  // What Allocate made room for; null for a mapped file.
  char* Data() { return writable_ ? data_ : nullptr; }
  bool Writable() const { return writable_; }
  std::string_view View() const { return {data_, size_}; }
  // Whether the mapped file was found cut shorter than its mapping: the text
  // from the first page past its new end reads as zeros.
  bool Faulted() const;

 private:
  void* mapping_ = nullptr;
  size_t mapped_ = 0;
  char* data_ = nullptr;
  size_t size_ = 0;
  bool writable_ = false;
  MappedList* guard_ = nullptr;  // of a mapped file
};

class RatingListFile {
 public:
  // Reads `path` as a list of the kind unless it is the file already held and
  // unchanged on disk. A file that cannot be read, is no text list of the kind
  // (its first bytes are looked at before the rest is read) or does not fit in
  // memory leaves the list empty and gives false.
  [[nodiscard]] bool Load(const std::string& path, RatingListKind kind);
  // Reads the held file again when it changed on disk since it was read.
  [[nodiscard]] bool Refresh() { return Load(path_, kind_); }
  // Holds no file any more.
  void Close();
  // Whether the last Load refused the file as no text list of its kind.
  bool NotAList() const { return notAList_; }
  // Whether the last Load found no memory for the file.
  bool OutOfMemory() const { return outOfMemory_; }
  // Whether the mapped file was found cut shorter while held: the lines past
  // its new end read as empty.
  bool CutShort() const { return text_.Faulted(); }
  // Whether the lines held no longer are the file's: it was cut shorter, or
  // written over in place since it was read (a file replaced by another keeps
  // the lines held). Looks at the file on disk.
  bool ChangedOnDisk() const;

  const std::string& Path() const { return path_; }
  // Grows at every actual read, so holders of line offsets see they are stale.
  unsigned Generation() const { return generation_; }
  // The line that starts at `start` (an offset given by Find or AllLines),
  // without its CR LF or LF.
  std::string_view LineAt(uint32_t start) const;
  // Line `index`, counted from the first one: for the first lines of the file.
  std::string_view Line(size_t index) const;
  // Offsets of the lines whose lower-case form contains `needle` (already in
  // lower case, see LowerForSearch), in file order. May throw std::bad_alloc.
  std::vector<uint32_t> Find(const std::string& needle) const;
  // Offsets of every line, in file order. May throw std::bad_alloc.
  std::vector<uint32_t> AllLines() const;

 private:
  void Clear();
  // The kind's check of the file's first bytes; false when the file is refused.
  bool HeadLooksRight(const std::string& path, uintmax_t size) const;
  // Maps the file into text_, decoded when it is no UTF-8; false when it cannot
  // be read or is no list of the kind.
  bool ReadText(const std::string& path, uintmax_t size);
  // Decodes the mapped Latin-1 text, which holds `high` bytes from 0x80, into
  // memory of its own.
  void WidenMapped(size_t high);
  // The end of line `start`, without its CR LF or LF.
  size_t LineEnd(size_t start) const;
  // The start of the line that holds `length` bytes from `pos`; npos when they
  // run past its end.
  size_t LineHolding(size_t pos, size_t length) const;
  // The start of the line after the one that holds `pos`; the end of the text
  // after the last.
  size_t NextLine(size_t pos) const;

  std::string path_;
  RatingListKind kind_ = RatingListKind::None;
  bool notAList_ = false;
  bool outOfMemory_ = false;
  unsigned generation_ = 0;
  bool loaded_ = false;
  std::filesystem::file_time_type stamp_{};
  uintmax_t size_ = 0;
  uintmax_t device_ = 0, inode_ = 0;  // of the file mapped
  ListTextBuffer text_;               // decoded, UTF-8
};

// Lower case for the search: the letters of Latin, Greek and Cyrillic folded
// (FoldCaseKeepingLength); the length in bytes is kept.
std::string LowerForSearch(std::string_view text);

}  // namespace norv
