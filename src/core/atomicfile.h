#pragma once
// Writes a file that holds the user's data: to a temporary file of its own in
// the same folder, made anew (never through a link or over a file planted
// there), given the old file's mode, then renamed over the old one and the
// folder synced. A failed write leaves the old file as it was and gives false
// with a reason.
#include <string>

namespace norv {

[[nodiscard]] bool WriteFileAtomic(const std::string& path, const std::string& contents,
                                   std::string* error = nullptr);

// A name the temporary files end with ("*.tmp"): one left by a killed write is
// no file of the user's, and nothing publishes it.
bool IsTemporaryFileName(const std::string& name);

}  // namespace norv
