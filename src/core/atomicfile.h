#pragma once
// Writes a file whole or not at all: to a temporary file of its own in the same
// folder, made anew with the old file's mode (never through a link or over a
// file planted there), then renamed over the old one. A failed write leaves the
// old file as it was and gives false with a reason. Temporary files that a
// killed write of the same file left behind are removed first.
#include <string>

namespace norv {

// What a file is worth when the power goes.
enum class Durability {
  // The arbiter's data, found nowhere else (the tournament file and its
  // backups, settings, pair lists, the memo, saved documents, exports and the
  // reports sent to a federation): on the disk, with its folder, before the
  // write is told done.
  Data,
  // Written again from the tournament at every update (lists, pages, cards,
  // logs): replaced whole, but left to the system's own write-back.
  Output,
};

[[nodiscard]] bool WriteFileAtomic(const std::string& path, const std::string& contents,
                                   Durability durability, std::string* error = nullptr);

// For tests: the tag (8 of [a-z0-9]) of the temporary name the next save tries
// first, "<name>.<tag>.tmp", so that a test can plant something at exactly that
// name. Later saves take random tags again.
void SetNextTemporaryTag(const std::string& tag);

// A name the temporary files end with ("*.tmp"): one left by a killed write is
// no file of the user's, and nothing publishes it.
bool IsTemporaryFileName(const std::string& name);

// The path of a file that goes beside `path` with `suffix` after its name. The
// name is cut (whole characters only) so that it stays within the file
// system's limit of a name whenever `path` itself does.
std::string SiblingPath(const std::string& path, const std::string& suffix);

}  // namespace norv
