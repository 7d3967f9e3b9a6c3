#pragma once
// The one place the program reads the date and time, so tests can set it.
#include <ctime>
#include <functional>

namespace norv {

// Seconds since the epoch; the test hook's value while one is set.
std::time_t NowSeconds();
// Local broken-down time of NowSeconds().
std::tm NowLocal();
void SetClockForTesting(std::function<std::time_t()> clock);  // empty restores the real clock

}  // namespace norv
