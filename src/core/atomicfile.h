#pragma once
// Writes a file whole or not at all: to a temporary file of its own in the same
// folder, made anew with the old file's mode, owner and group (never through a
// link or over a file planted there), then renamed over the old one. A failed
// write leaves the old file as it was and is refused; the refusal's text is the
// bare reason, translated, plain text ("cannot write: <the system's why>"), for
// the caller to put beside the path in its own message. Before data
// is written, the temporary files that killed writes of the same file left are
// removed. No write ever waits for another program.
#include <functional>
#include <string>

#include "core/outcome.h"
#include "core/readerslimit.h"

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

// A file whose readers' limit is given: that of the tournament it is a copy of,
// or none for a file of no tournament or of another one (it keeps its mode).
// The file replaced keeps its owner where the system lets it be given, its
// group always: where the group cannot be kept, nothing is written.
Outcome WriteFileAtomic(const std::string& path, const std::string& contents, Durability durability,
                        ReadersLimit readers);

// The same for the tournament file: on success `lockedFile` is a descriptor of
// the new file that holds its lock (flock), for the tournament's lock to keep
// from the very rename on; the caller closes it.
Outcome WriteFileAtomicLocked(const std::string& path, const std::string& contents,
                              ReadersLimit readers, int& lockedFile);

// Removes the temporary files that killed writes left in a folder: only
// regular files that bear this program's mark in their name
// ("<name>.norv-<8 letters or digits>.tmp") and that no writer holds, so that no
// file of the user's goes. Saves clear what killed saves of their own file
// left; the tournament clears its folders when it opens, for the outputs it
// writes.
void RemoveAbandonedTemporariesIn(const std::string& folder);

// The name of the user the file at `path` belongs to, when a write by this
// program would make it this user's (only the administrator may give a file
// away); "" when there is no such file or its owner would stay.
std::string OtherOwnerOf(const std::string& path);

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
// first, "<name>.norv-<tag>.tmp", so that a test can plant something at exactly
// that name. Later saves take random tags again.
void SetNextTemporaryTag(const std::string& tag);

// A name the temporary files end with ("*.tmp"): one left by a killed write is
// no file of the user's, and nothing publishes it.
bool IsTemporaryFileName(const std::string& name);

// The path of a file that goes beside `path` with `suffix` after its name. The
// name is cut (whole characters only) so that it stays within the file
// system's limit of a name whenever `path` itself does.
std::string SiblingPath(const std::string& path, const std::string& suffix);

}  // namespace norv
