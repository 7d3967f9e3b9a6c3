#pragma once
// Where the fields of a fixed-width rating list start, and which are read.
// One filter serves both fixed-width kinds; the field lengths belong to the readers.
#include <array>
#include <string>

#include "core/outcome.h"

namespace norv {

// The eight entries, in the fixed order of the filter files.
enum ColumnField : int {
  kColumnName = 0,
  kColumnRating = 1,
  kColumnTitle = 2,
  kColumnKCoeff = 3,
  kColumnFederation = 4,
  kColumnBirthday = 5,
  kColumnIdCode = 6,
  kColumnGender = 7,
};
constexpr int kColumnFilterFields = 8;
// Start columns beyond any rating-list line are cut back to this, so a damaged
// filter file cannot make a reader's arithmetic overflow.
constexpr int kMaxStartColumn = 999;

struct ColumnFilterEntry {
  int enabled = 0;      // the field is read when nonzero
  int startColumn = 0;  // counted from 0
};

// The filter in force is the database browser's (PlayerDatabase): every field
// disabled at start, not kept between runs.
class ColumnFilter {
 public:
  ColumnFilterEntry& operator[](int field) { return entries.at(static_cast<size_t>(field)); }
  const ColumnFilterEntry& operator[](int field) const {
    return entries.at(static_cast<size_t>(field));
  }
  bool Enabled(int field) const { return (*this)[field].enabled != 0; }

  std::array<ColumnFilterEntry, kColumnFilterFields> entries{};
};

// The dialog's field names (the lengths it shows are the FIDE reader's).
const char* ColumnFieldName(int field);

// The text of a filter file: eight "%d  %d" lines ended by CR LF; a disabled
// entry is written as "0  0".
std::string FilterFileText(const ColumnFilter& filter);
// Reads filter-file text: the first two numbers of each of the eight lines.
// Missing lines or numbers read as 0; start columns are clamped to 0..kMaxStartColumn.
ColumnFilter ParseFilterFileText(const std::string& text);
// Reads a filter file into `filter`; false (and `filter` untouched) when it cannot be read.
[[nodiscard]] bool ReadFilterFile(const std::string& path, ColumnFilter& filter);
// Writes a filter file; false when it could not be written.
[[nodiscard]] bool WriteFilterFile(const std::string& path, const ColumnFilter& filter);

// Loads a filter file into `filter`; when the file cannot be read, refused
// with "The default FIDE filter was not found..." and `filter` stays.
Outcome LoadColumnFilterFile(const std::string& path, ColumnFilter& filter);

// The default filter of the FIDE text list, kept in the program folder's
// "filter" subfolder as "fide.flt".
extern const char* const kDefaultFideFilterText;
std::string DefaultFideFilterPath(const std::string& programFolder);
// Writes the default "fide.flt" when the program folder has none yet, so a fresh
// installation finds it; an existing file (perhaps edited by the arbiter) is kept.
void EnsureDefaultFideFilter(const std::string& programFolder);

}  // namespace norv
