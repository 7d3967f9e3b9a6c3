#pragma once
// The files one report writer produces in a run. Each file is written whole or not
// at all; the writer then says once which of its files could not be written.
#include <string>
#include <vector>

#include "core/atomicfile.h"
#include "core/outcome.h"

namespace norv {

class ReportFiles {
 public:
  // True when the folder is given and exists. A report whose folder is not there
  // (no tournament folder yet, a site never made) is left out without a message.
  static bool FolderReady(const std::string& folder);

  // Writes the file as data or as an output; a failed write is remembered for
  // Report().
  void Write(const std::string& path, const std::string& text, Durability durability);
  // Done when every file was written; else refused with one message naming
  // every file that could not be.
  Outcome Report() const;
  // Shows Report()'s message; whether every file was written.
  [[nodiscard]] bool ReportShown() const;

 private:
  std::vector<std::string> failed_;
};

}  // namespace norv
