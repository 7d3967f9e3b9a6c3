#pragma once
// Writes a file whole or not at all: to a temporary file of its own in the same
// folder, made anew with the old file's mode (never through a link or over a
// file planted there), then renamed over the old one. A failed write leaves the
// old file as it was and gives false with a reason. Before data is written,
// the temporary files that killed writes of the same file left are removed.
#include <sys/types.h>

#include <functional>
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

// The same for the tournament file: on success `lockedFile` is a descriptor of
// the new file that holds its lock (flock), for the tournament's lock to keep
// from the very rename on; the caller closes it.
[[nodiscard]] bool WriteFileAtomicLocked(const std::string& path, const std::string& contents,
                                         int& lockedFile, std::string* error = nullptr);

// Removes the temporary files that killed writes left in a folder (only
// regular files named as the temporary files are, that no writer holds).
// Saves clear what killed saves of their own file left; the tournament clears
// its folders when it opens, for the outputs it writes.
void RemoveAbandonedTemporariesIn(const std::string& folder);

// Every file written from now on, new or replaced, allows group and others no
// more than the tournament file's mode does: a copy of the tournament is no
// more readable than the tournament.
void LimitReadersTo(mode_t tournamentMode);

// The path and why it could not be written, for a message.
std::string FileAndReason(const std::string& path, const std::string& reason);

// For tests: called at the steps of every write, so that a test can act at
// exactly that point (another save's clearing, say).
enum class TemporaryStep {
  Created,  // made under its name, not yet locked
  Filled,   // locked and written, not yet renamed
};
void SetTemporaryStepHookForTest(std::function<void(TemporaryStep)> hook);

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
