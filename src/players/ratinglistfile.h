#pragma once
// A rating-list file held in memory for the searches of the database browser.
// It is read once, decoded as UTF-8 when valid and as Latin-1 otherwise, and
// read again only when the file on disk changes, never on each keystroke.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace norv {

class RatingListFile {
 public:
  // Reads `path` unless it is the file already held and unchanged on disk.
  // A file that cannot be read leaves the list empty and gives false.
  [[nodiscard]] bool Load(const std::string& path);
  // Reads the held file again when it changed on disk since it was read.
  [[nodiscard]] bool Refresh() { return Load(path_); }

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

  std::string path_;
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
