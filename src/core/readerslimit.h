#pragma once
// Who may read a tournament's copies (backups, exports, lists, pages): group
// and others get no more of them than of the tournament file itself. The limit
// belongs to the tournament open now: it is taken from its file when it is
// opened or saved and starts afresh with a new tournament, and every write of
// the tournament's files hands it in.
#include <sys/types.h>

#include <string>

namespace norv {

struct ReadersLimit {
  // Of the permission bits of group and others (077), those a copy may keep.
  mode_t allowed = 077;

  // No limit: a file of no tournament, or of another tournament, keeps its mode.
  static ReadersLimit None() { return {}; }
  // The limit a tournament file of this mode sets.
  static ReadersLimit OfMode(mode_t tournamentFileMode) { return {tournamentFileMode & 077}; }
  // The limit of the file at `path` (followed through links); `otherwise` when
  // there is no regular file there.
  static ReadersLimit OfFile(const std::string& path, ReadersLimit otherwise);

  // `mode` with the bits of group and others this limit does not allow taken away.
  mode_t Applied(mode_t mode) const { return (mode & ~mode_t{077}) | (mode & allowed & 077); }
};

}  // namespace norv
