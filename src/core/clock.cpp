/*
 * Reads the time through a replaceable hook held in one function-local static; an empty hook falls
 * back to std::time.
 */
#include "core/clock.h"

namespace norv {

namespace {
std::function<std::time_t()>& Hook() {
  static std::function<std::time_t()> hook;
  return hook;
}
}  // namespace

std::time_t NowSeconds() { return Hook() ? Hook()() : std::time(nullptr); }

std::tm NowLocal() {
  std::time_t t = NowSeconds();
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

void SetClockForTesting(std::function<std::time_t()> clock) { Hook() = std::move(clock); }

}  // namespace norv
