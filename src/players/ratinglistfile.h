#pragma once
// A rating-list file held for the searches of the database browser. It is
// checked once, whole, when connected, and looked at again only when the file
// on disk changes, never on each keystroke. The text is not held: a search
// reads the file a stretch at a time through a small buffer and folds its case
// there, and a line found is named by the offset where it starts, read again
// when shown. So a list of hundreds of megabytes takes no memory beyond the
// system's cache of the file; only a Latin-1 list is held, decoded to UTF-8.
// The file stays open while connected: a file put in its place (a new
// download, an archive unpacked) is read anew at the next search, while the
// lines listed still come from the file they were found in. A file cut shorter
// or written over in place by another program (a download over the same name)
// reads as ending where it was cut, and is told as changed on disk.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "players/ratinglistreader.h"

namespace norv {

// Memory of its own for a list's decoded text, in huge pages where the system
// gives them, so that a list of hundreds of megabytes is not taken a page of
// 4 KB at a time.
class ListTextBuffer {
 public:
  ListTextBuffer() = default;
  ListTextBuffer(const ListTextBuffer&) = delete;
  ListTextBuffer& operator=(const ListTextBuffer&) = delete;
  ~ListTextBuffer() { Release(); }

  // Room for `size` bytes in place of the ones held; std::bad_alloc when the
  // system has none.
  void Allocate(size_t size);
  void Release();
  char* Data() { return data_; }
  std::string_view View() const { return {data_, size_}; }

 private:
  void* mapping_ = nullptr;
  size_t mapped_ = 0;
  char* data_ = nullptr;
  size_t size_ = 0;
};

class RatingListFile {
 public:
  RatingListFile() = default;
  RatingListFile(const RatingListFile&) = delete;
  RatingListFile& operator=(const RatingListFile&) = delete;
  ~RatingListFile() { Clear(); }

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
  // Whether the file held was found cut shorter than when it was read: what
  // lay past its new end reads as nothing.
  bool CutShort() const { return cutShort_; }
  // Whether the lines held no longer are the file's: it was cut shorter, or
  // written over in place since it was read (a file put in its place keeps the
  // lines held). Looks at the file.
  bool ChangedOnDisk() const;

  const std::string& Path() const { return path_; }
  // Grows at every actual read, so holders of line offsets see they are stale.
  unsigned Generation() const { return generation_; }
  // The line that starts at `start` (an offset given by Find or AllLines),
  // without its CR LF or LF.
  std::string LineAt(uint32_t start) const;
  // Line `index`, counted from the first one: for the first lines of the file.
  std::string Line(size_t index) const;
  // Offsets of the lines whose lower-case form contains `needle` (already in
  // lower case, see LowerForSearch), in file order. May throw std::bad_alloc.
  std::vector<uint32_t> Find(const std::string& needle) const;
  // Offsets of every line, in file order. May throw std::bad_alloc.
  std::vector<uint32_t> AllLines() const;

 private:
  void Clear();
  // Lets the file and the decoded text go.
  void DropText();
  // The kind's check of the file's first bytes; false when the file is refused.
  bool HeadLooksRight(const std::string& path, uintmax_t size) const;
  // Opens the file and checks it whole, decoding it when it is no UTF-8; false
  // when it cannot be read or is no list of the kind.
  bool ReadText(const std::string& path, uintmax_t size);
  // Reads the open Latin-1 file, which holds `high` bytes from 0x80, into
  // memory of its own as UTF-8; false when it cannot be read whole.
  bool Decode(size_t high);
  // Up to `bytes` of the text from `from` on: a view of the decoded text, or
  // read from the file into `buffer`. Shorter at the end of the text, and where
  // the file was cut shorter since it was read (CutShort from then on).
  std::string_view TextAt(size_t from, size_t bytes, std::string& buffer) const;
  // Calls `each(from, stretch)` for the text a stretch of whole lines at a time,
  // from start to end: some `least` bytes, a line longer than that whole.
  template <typename Each>
  void ForEachStretch(size_t least, Each each) const;

  std::string path_;
  RatingListKind kind_ = RatingListKind::None;
  bool notAList_ = false;
  bool outOfMemory_ = false;
  mutable bool cutShort_ = false;
  unsigned generation_ = 0;
  bool loaded_ = false;
  std::filesystem::file_time_type stamp_{};
  uintmax_t size_ = 0;      // of the file on disk
  timespec modified_{};     // when the file read was last written
  size_t textSize_ = 0;     // of the text, decoded
  int fd_ = -1;             // the file read, while its text is not decoded
  ListTextBuffer decoded_;  // the text of a Latin-1 list, as UTF-8
};

// Lower case for the search: the letters of Latin, Greek and Cyrillic folded
// (FoldCaseKeepingLength); the length in bytes is kept.
std::string LowerForSearch(std::string_view text);

}  // namespace norv
