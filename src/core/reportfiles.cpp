#include "core/reportfiles.h"

#include <utility>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/paths.h"
#include "core/translation.h"

namespace norv {

bool ReportFiles::FolderReady(const std::string& folder) {
  return !folder.empty() && FolderExists(folder);
}

void ReportFiles::Write(const std::string& path, const std::string& text, Durability durability) {
  std::string why;
  if (!WriteFileAtomic(path, text, durability, &why)) failed_.push_back({path, why});
}

Outcome ReportFiles::Report() const {
  return failed_.empty() ? Outcome::Done() : NotWritten(failed_);
}

Outcome ReportFiles::NotWritten(const std::vector<UnwrittenFile>& files) {
  std::string text = Tr("Error while writing the file&");
  for (size_t i = 0; i < files.size(); ++i)
    text += (i > 0 ? "&" : "") + EscapeQtf(FileAndReason(files[i].path, files[i].reason));
  return Outcome::Refused(text);
}

WrittenFile ReportFiles::Written(const std::string& path) const {
  Outcome outcome = Report();
  return {outcome.done ? path : std::string(), std::move(outcome)};
}

}  // namespace norv
