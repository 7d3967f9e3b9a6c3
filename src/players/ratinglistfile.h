#pragma once
// A rating-list file held in memory for the searches of the database browser.
// It is read once, decoded as UTF-8 when valid and as Latin-1 otherwise, and
// read again only when the file on disk changes, never on each keystroke.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "players/ratinglistreader.h"

namespace norv {

class RatingListFile {
 public:
  // Reads `path` as a list of the kind unless it is the file already held and
  // unchanged on disk. A file that cannot be read, or is no text list of the
  // kind (its first bytes are looked at before the rest is read), leaves the
  // list empty and gives false.
  [[nodiscard]] bool Load(const std::string& path, RatingListKind kind);
  // Reads the held file again when it changed on disk since it was read.
  [[nodiscard]] bool Refresh() { return Load(path_, kind_); }
  // Whether the last Load refused the file as no text list of its kind.
  bool NotAList() const { return notAList_; }

  const std::string& Path() const { return path_; }
  // Grows at every actual read, so holders of line numbers see they are stale.
  unsigned Generation() const { return generation_; }
  std::string_view Line(size_t index) const;
  // Numbers of the lines whose lower-case form contains `needle` (already in
  // lower case, see LowerForSearch), in file order.
  std::vector<uint32_t> Find(const std::string& needle) const;
  // Numbers of every line, in file order.
  std::vector<uint32_t> AllLines() const;

 private:
  void Clear();
  // The kind's check of the file's first bytes; false when the file is refused.
  bool HeadLooksRight(const std::string& path, uintmax_t size) const;

  std::string path_;
  RatingListKind kind_ = RatingListKind::None;
  bool notAList_ = false;
  unsigned generation_ = 0;
  bool loaded_ = false;
  std::filesystem::file_time_type stamp_{};
  uintmax_t size_ = 0;
  std::string text_;   // decoded, UTF-8
  std::string lower_;  // text_ in lower case, byte for byte the same length
  std::vector<size_t> starts_;
  std::vector<size_t> ends_;  // without the line's CR LF or LF
};

// Lower case for the search: the letters of Latin, Greek and Cyrillic folded
// (FoldCaseKeepingLength); the length in bytes is kept.
std::string LowerForSearch(std::string_view text);

}  // namespace norv
