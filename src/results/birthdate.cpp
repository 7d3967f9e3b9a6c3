/*
 * Reads birthday texts into BirthDate values by splitting them into runs of digits. Three runs are
 * read as day, month and year; one run of up to four digits is a year alone; one run of five or
 * six digits is a ddmmyy number. Two-digit years are read against a pivot year through FullYear,
 * and numeric group limits go through FromNumber. CompareBirthDates orders dates by year, then
 * month, then day.
 */
#include "results/birthdate.h"

#include <cctype>
#include <tuple>
#include <vector>

#include "core/birthdaytext.h"
#include "core/gamecodes.h"

namespace norv {

namespace {

constexpr int kMonths = 12;
constexpr int kDays = 31;
constexpr int kFirstFourDigitYear = 1000;

// The runs of digits of a text, each at most seven long (longer is no date part).
std::optional<std::vector<std::string>> DigitRuns(const std::string& text) {
  std::vector<std::string> runs;
  bool inRun = false;
  for (unsigned char c : text) {
    if (std::isdigit(c)) {
      if (!inRun) runs.emplace_back();
      runs.back() += static_cast<char>(c);
      // A run longer than seven digits makes the whole text unreadable, not just that run:
      // "12345678" gives nothing.
      if (runs.back().size() > 7) return std::nullopt;
    }
    // The flag is set after the digit is handled, so any non-digit ends a run: "15.03.85" gives
    // "15", "03" and "85".
    inRun = std::isdigit(c) != 0;
  }
  return runs;
}

// A year as written: two digits or fewer read against the pivot, four as they are.
std::optional<int> WrittenYear(const std::string& digits, int pivotYear) {
  // The run is at most seven digits, so stoi fits in int. Three digits such as "985", four digits
  // below 1000, and five or more digits are all refused.
  const int value = std::stoi(digits);
  if (digits.size() <= 2) return BirthDate::FullYear(value, pivotYear);
  if (digits.size() == 4 && value >= kFirstFourDigitYear) return value;
  return std::nullopt;
}

// Day and month 0 stand for a part not known.
std::optional<BirthDate> Checked(std::optional<int> year, int month, int day) {
  // The day is checked only against 0..31 and the month against 0..12, not against the month's
  // real length, so "31.02.85" is accepted.
  if (!year || month < 0 || month > kMonths || day < 0 || day > kDays) return std::nullopt;
  return BirthDate(*year, month == 0 ? 1 : month, day == 0 ? 1 : day);
}

}  // namespace

int BirthDate::FullYear(int twoDigitYear, int pivotYear) {
  return FullBirthYear(twoDigitYear, pivotYear);
}

int BirthDate::PivotYear(const Tournament& t) { return BirthYearPivot(t); }

BirthDate BirthDate::FromNumber(int ddmmyy, int pivotYear) {
  int day = 1, month = 1, year2 = 0;
  SplitDateNumber(ddmmyy, day, month, year2);
  return BirthDate(FullYear(year2, pivotYear), month, day);
}

std::optional<BirthDate> BirthDate::FromText(const std::string& text, int pivotYear) {
  const auto runs = DigitRuns(text);
  if (!runs || runs->empty()) return std::nullopt;
  const std::vector<std::string>& r = *runs;
  bool allZero = true;
  // All-zero runs name no date. This covers "00.00.00", "000000" and "0".
  for (const std::string& run : r) allZero = allZero && std::stoi(run) == 0;
  if (allZero) return std::nullopt;
  // The runs are taken as day, month, year: "15/03/1985" gives year 1985, month 3, day 15. Two
  // runs, or four or more, are refused by the next line.
  if (r.size() == 3) return Checked(WrittenYear(r[2], pivotYear), std::stoi(r[1]), std::stoi(r[0]));
  if (r.size() != 1) return std::nullopt;
  // "1985" gives 1 January 1985, and "85" gives 1 January of the year read against the pivot.
  if (r[0].size() <= 4) return Checked(WrittenYear(r[0], pivotYear), 1, 1);
  if (r[0].size() > 6) return std::nullopt;
  const int number = std::stoi(r[0]);
  int day = 1, month = 1, year2 = 0;
  // The run is split as a ddmmyy number, and Checked still refuses an impossible day or month.
  SplitDateNumber(number, day, month, year2);
  return Checked(FullYear(year2, pivotYear), month, day);
}

int CompareBirthDates(const BirthDate& a, const BirthDate& b) {
  // Tuples compare member by member, so the year decides first, then the month, then the day.
  const auto key = [](const BirthDate& d) { return std::make_tuple(d.Year(), d.Month(), d.Day()); };
  if (key(a) < key(b)) return -1;
  return key(a) == key(b) ? 0 : 1;
}

}  // namespace norv
