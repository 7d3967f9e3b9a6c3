/*
 * Reads and writes column filters: one text line per field, in the fixed order that
 * ColumnFieldName names, each holding an enabled flag and a start column. FilterFileText and
 * ParseFilterFileText convert between a filter and that text, and the file functions wrap them
 * with the atomic reader and writer. EnsureDefaultFideFilter writes the default FIDE filter file
 * only when none exists, so LoadColumnFilterFile can find it later.
 */
#include "players/columnfilter.h"

#include <algorithm>
#include <filesystem>

#include "core/atomicfile.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/textutil.h"
#include "core/translation.h"

namespace norv {

// The FIDE text list as FIDE publishes it today, columns counted from 0: ID
// 0-14, name 15-75, federation 76-78, sex 80, title 84-87, standard rating
// 113-116, birth year 152-155. Its K column is not read.
const char* const kDefaultFideFilterText =
    "1  15\r\n"
    "1  113\r\n"
    "1  84\r\n"
    "0  0\r\n"
    "1  76\r\n"
    "1  152\r\n"
    "1  0\r\n"
    "1  80\r\n";

const char* ColumnFieldName(int field) {
  static const char* const kNames[kColumnFilterFields] = {
      "Name", "Rating", "Title", "K coeff", "Federation", "Birthday", "ID code", "Gender"};
  // An out-of-range field is clamped, so -1 gives "Name" and a too-large index gives "Gender".
  return kNames[std::clamp(field, 0, kColumnFilterFields - 1)];
}

std::string FilterFileText(const ColumnFilter& filter) {
  std::string text;
  for (const auto& e : filter.entries) {
    // Any nonzero enabled value is written as 1, and a disabled entry loses its column, which is
    // written as 0.
    if (e.enabled != 0)
      text += StrFormat("%d  %d\r\n", 1, e.startColumn);
    else
      text += "0  0\r\n";
  }
  return text;
}

ColumnFilter ParseFilterFileText(const std::string& text) {
  ColumnFilter filter;
  const std::vector<std::string> lines = SplitLines(text);
  for (int i = 0; i < kColumnFilterFields; ++i) {
    // A short file leaves the later entries as a fresh ColumnFilter has them.
    if (static_cast<size_t>(i) >= lines.size()) break;
    const std::vector<std::string> pieces = SplitBlanks(lines[static_cast<size_t>(i)]);
    ColumnFilterEntry& e = filter[i];
    // Only the column is clamped to 0..kMaxStartColumn, so a line "3  999" keeps enabled at 3.
    e.enabled = pieces.size() > 0 ? ParseIntLenient(pieces[0]) : 0;
    e.startColumn =
        std::clamp(pieces.size() > 1 ? ParseIntLenient(pieces[1]) : 0, 0, kMaxStartColumn);
  }
  return filter;
}

bool ReadFilterFile(const std::string& path, ColumnFilter& filter) {
  std::string text;
  // On a failed read the caller's filter is left as it was.
  if (!ReadWholeFile(path, text, FileKind::Settings).done) return false;
  filter = ParseFilterFileText(text);
  return true;
}

bool WriteFilterFile(const std::string& path, const ColumnFilter& filter) {
  return WriteFileAtomic(path, FilterFileText(filter), Durability::Data, ReadersLimit::None()).done;
}

Outcome LoadColumnFilterFile(const std::string& path, ColumnFilter& filter) {
  ColumnFilter loaded;
  if (!ReadFilterFile(path, loaded))
    return Outcome::Refused(
        Tr("The default FIDE filter was not found. & Please set it to retrieve the players"));
  filter = loaded;
  return Outcome::Done();
}

std::string DefaultFideFilterPath(const std::string& programFolder) {
  return WithTrailingSeparator(programFolder) + "filter" + kPathSeparator + "fide.flt";
}

void EnsureDefaultFideFilter(const std::string& programFolder) {
  if (programFolder.empty()) return;
  const std::string path = DefaultFideFilterPath(programFolder);
  std::error_code ec;
  // An existing file is never overwritten, and a failed existence check counts as absent.
  if (std::filesystem::exists(path, ec)) return;
  std::filesystem::create_directories(WithTrailingSeparator(programFolder) + "filter", ec);
  if (ec) return;  // the open then reports the missing filter
  (void)WriteFileAtomic(path, kDefaultFideFilterText, Durability::Data,
                        ReadersLimit::None());  // the open then reports it missing
}

}  // namespace norv
