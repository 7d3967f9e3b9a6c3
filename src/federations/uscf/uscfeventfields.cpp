#include "federations/uscf/uscfeventfields.h"

#include <algorithm>

#include "core/escape.h"
#include "core/format.h"
#include "core/gamecodes.h"
#include "core/textutil.h"
#include "core/tournament.h"

namespace norv {

namespace {

constexpr const char* kEventIdMessage = "Please fills the Event ID field with 6 digits";
constexpr const char* kEmptyFieldMessage =
    "There can't be empty fields!&Please fill all fields with some value";

// yyyymmdd: eight digits.
bool IsDate(const std::string& text) {
  return text.size() == static_cast<size_t>(UscfEventFields::kDateLength) &&
         UscfEventFields::IsDigits(text, UscfEventFields::kDateLength);
}

// A date of the tournament as the integer field takes it; "" when it is no date.
std::string CompactDate(const std::string& date) {
  const std::string compact = Tournament::FormatDate(date, static_cast<int>(DateStyle::Compact));
  return IsDate(compact) ? compact : std::string();
}

bool Blank(const std::string& text) { return TrimLeft(text).empty(); }

// A text value of the export row: leading blanks go, trailing ones stay.
std::string RowValue(const std::string& text) { return CleanTabField(TrimLeft(text)); }

}  // namespace

UscfEventFields UscfEventFields::FromTournament(int sectionCount, const Tournament& t) {
  UscfEventFields f;
  f.sections = std::to_string(sectionCount);
  f.beginDate = CompactDate(t.begin);
  f.endDate = CompactDate(t.end);
  return f;
}

bool UscfEventFields::IsDigits(const std::string& text, int length) {
  return !text.empty() && text.size() <= static_cast<size_t>(length) &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string UscfEventFields::Check() const {
  if (!IsDigits(Trim(eventId), kEventIdLength)) return kEventIdMessage;
  if (Blank(name) || Blank(sections)) return kEmptyFieldMessage;
  if (!IsDate(Trim(beginDate))) return "Set a correct begin date";
  if (!IsDate(Trim(endDate))) return "Set a correct end date";
  for (const std::string* text : {&affiliateId, &city, &state, &zipCode, &country})
    if (Blank(*text)) return kEmptyFieldMessage;
  return {};
}

std::string UscfEventFields::EventId() const {
  return StrFormat("%06d", ParseIntLenient(eventId)) + kEventIdSuffix;
}

std::string UscfEventFields::HeaderRow() const {
  std::string row = EventId() + "\t";
  // The received and entered dates are the federation's to fill.
  for (const std::string& value :
       {name, sections, beginDate, endDate, std::string(), std::string(), affiliateId, city, state,
        zipCode, country, sendCrossTable, scholastic})
    row += RowValue(value) + "\t";
  // The number of the first section record.
  return row + "1\n";
}

}  // namespace norv
