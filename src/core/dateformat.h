#pragma once
// The one process-wide date form of the program. It starts as month/day/year;
// the tournament dialog switches it to day/month/year for the rest of the run,
// and every date the program formats or scans afterwards follows it.
#include <string>

namespace norv {

class DateFormat {
 public:
  // dd/mm/yyyy, scanned day first.
  static void SetDayMonthYear();
  static bool IsDayMonthYear();
  // Two-digit day and month, four-digit year, in the order in force, '/' between.
  static std::string Format(int year, int month, int day);
  // Three numbers in the order in force, any non-digits between them; a year
  // below 100 counts from 2000. False for a date that does not exist.
  [[nodiscard]] static bool Scan(const std::string& text, int& year, int& month, int& day);
  // Back to the form before any dialog was opened.
  static void ResetForTesting();
};

}  // namespace norv
