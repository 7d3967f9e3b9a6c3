/*
 * Formats and parses day/month/year strings in the order the DateFormat was built with. Scan pulls
 * out the runs of digits, places them by that order and checks the day against the month's length,
 * leap years included.
 */
#include "core/dateformat.h"

#include <cctype>
#include <vector>

#include "core/format.h"

namespace norv {

namespace {
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return (m == 2 && IsLeap(y)) ? 29 : days[m - 1];
}
// The runs of digits of `text`; false for one of more than four digits.
bool ScanNumbers(const std::string& text, std::vector<int>& numbers) {
  size_t i = 0;
  while (i < text.size()) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    int value = 0;
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      // A run of five or more digits fails the whole scan, which also keeps value far from int
      // overflow.
      if (++digits > 4) return false;
      value = value * 10 + (text[i] - '0');
      ++i;
    }
    numbers.push_back(value);
  }
  return true;
}
}  // namespace

std::string DateFormat::Format(int year, int month, int day) const {
  return order_ == DateOrder::DayMonthYear ? StrFormat("%02d/%02d/%4d", day, month, year)
                                           : StrFormat("%02d/%02d/%4d", month, day, year);
}

bool DateFormat::Scan(const std::string& text, int& year, int& month, int& day) const {
  std::vector<int> numbers;
  if (!ScanNumbers(text, numbers) || numbers.size() != 3) return false;
  const bool dayFirst = order_ == DateOrder::DayMonthYear;
  int d = dayFirst ? numbers[0] : numbers[1];
  int m = dayFirst ? numbers[1] : numbers[0];
  int y = numbers[2];
  // A two-digit year such as 24 becomes 2024, while a three-digit one such as 999 stays 999.
  if (y < 100) y += 2000;
  // Checked after the year is settled, so with day first 29/02/23 fails (2023 is not leap) while
  // 29/02/24 passes.
  if (m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
  year = y;
  month = m;
  day = d;
  return true;
}

}  // namespace norv
