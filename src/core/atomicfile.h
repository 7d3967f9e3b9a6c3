#pragma once
// Writes a file that holds the user's data: to a temporary file in the same
// folder, then renamed over the old one. A failed write leaves the old file as
// it was and gives false with a reason.
#include <string>

namespace norv {

[[nodiscard]] bool WriteFileAtomic(const std::string& path, const std::string& contents,
                                   std::string* error = nullptr);

}  // namespace norv
