#pragma once
// A player's birth date read from the birthday text as it was imported or typed
// ("15.03.85", "15/03/1985", a bare year "1985", or the digits "150385"), and
// the birth-date limits of the date groups, kept as ddmmyy numbers. Two-digit
// years belong to the century that puts them at or before the tournament's year.
#include <optional>
#include <string>

#include "core/tournament.h"

namespace norv {

class BirthDate {
 public:
  BirthDate() = default;
  BirthDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}

  // The date of a birthday text; nothing when it names no date (the default
  // "00.00.00", "000000", "0", an empty or unreadable text). A missing day or
  // month (written 00) counts as the first.
  [[nodiscard]] static std::optional<BirthDate> FromText(const std::string& text, int pivotYear);
  // A ddmmyy number (leading zeros left out: 10190 is 1 January 1990); a number
  // below 9999 is 1 January of its last two digits.
  static BirthDate FromNumber(int ddmmyy, int pivotYear);
  // The four-digit year of a two-digit one: the latest that is not after pivotYear.
  static int FullYear(int twoDigitYear, int pivotYear);
  // The year two-digit years are read against: the tournament's begin, else this year.
  static int PivotYear(const Tournament& t);

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }

 private:
  int year_ = 0;
  int month_ = 1;
  int day_ = 1;
};

// -1 when a is earlier, 0 on the same date, 1 when a is later.
int CompareBirthDates(const BirthDate& a, const BirthDate& b);

}  // namespace norv
