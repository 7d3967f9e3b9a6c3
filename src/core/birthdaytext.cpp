/*
 * Reads two-digit birth years against a pivot year. Shortens a day, month and four-digit-year
 * birthday to the eight characters the file keeps, but only when the shortened year reads back as
 * the same year.
 */
#include "core/birthdaytext.h"

#include <cctype>

#include "core/clock.h"
#include "core/format.h"
#include "core/textutil.h"
#include "core/tournament.h"

namespace norv {

namespace {

constexpr size_t kStoredBirthdayLength = 8;
constexpr int kFirstFourDigitYear = 1000;

// The digits of `text` from `i` on (at most `most`), moving `i` past them.
std::string DigitsAt(const std::string& text, size_t& i, size_t most) {
  std::string digits;
  while (i < text.size() && digits.size() < most &&
         std::isdigit(static_cast<unsigned char>(text[i])))
    digits += text[i++];
  return digits;
}

}  // namespace

int FullBirthYear(int twoDigitYear, int pivotYear) {
  // With pivot 2024, 80 gives 2080, which is after the pivot, so 1980; 24 gives 2024, which is not
  // after it, so it stays.
  const int year = pivotYear - pivotYear % 100 + twoDigitYear % 100;
  return year > pivotYear ? year - 100 : year;
}

int BirthYearPivot(const Tournament& t) {
  int day = 0, month = 0, year = 0;
  Tournament::ParseDate(t.begin, day, month, year);
  // A begin date that gives no four-digit year falls back to the current year.
  return year >= kFirstFourDigitYear ? year : NowLocal().tm_year + 1900;
}

std::string BirthdayInFileForm(const std::string& birthday, int pivotYear) {
  if (Utf8Length(birthday) <= kStoredBirthdayLength) return birthday;
  const std::string text = Trim(birthday);
  if (Utf8Length(text) <= kStoredBirthdayLength) return text;
  // Day, separator, month, the same separator, four-digit year: nothing else.
  size_t i = 0;
  const std::string day = DigitsAt(text, i, 2);
  if (day.empty() || i >= text.size()) return text;
  const char separator = text[i++];
  const std::string month = DigitsAt(text, i, 2);
  if (month.empty() || i >= text.size() || text[i++] != separator) return text;
  const std::string year = DigitsAt(text, i, 4);
  if (year.size() != 4 || i != text.size()) return text;
  const int fullYear = std::stoi(year);
  // A year whose two digits would read back in another century is kept whole: with pivot 2024,
  // 1920 becomes 20 and reads back as 2020, so the text stays as given.
  if (fullYear < kFirstFourDigitYear || FullBirthYear(fullYear % 100, pivotYear) != fullYear)
    return text;
  return day + separator + month + separator + year.substr(2);
}

}  // namespace norv
