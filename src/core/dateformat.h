#pragma once
// A date as the user types and reads it: two-digit day and month, four-digit
// year, '/' between, in the order handed in. The tournament dialog shows its
// dates day first; nothing else in the program chooses an order.
#include <string>

namespace norv {

enum class DateOrder { MonthDayYear, DayMonthYear };

class DateFormat {
 public:
  explicit constexpr DateFormat(DateOrder order) : order_(order) {}

  std::string Format(int year, int month, int day) const;
  // Three numbers in the order, any non-digits between them; a year below 100
  // counts from 2000. False for a date that does not exist.
  [[nodiscard]] bool Scan(const std::string& text, int& year, int& month, int& day) const;

 private:
  DateOrder order_;
};

}  // namespace norv
