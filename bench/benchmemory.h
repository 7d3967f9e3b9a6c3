#pragma once
// What a benchmark costs in memory (Linux): the resident memory at its highest,
// and the pages the process was given. On a virtual machine the first touch of
// a page given anew can cost more than the work done on it.
#include <sys/resource.h>

#include <fstream>
#include <string>

namespace norv {

// A field of /proc/self/status in megabytes: "VmRSS:" now, "VmHWM:" at its
// highest since the last ResetPeakMemory.
inline double ResidentMegabytes(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string key;
  double kilobytes = 0;
  while (in >> key) {
    if (key == field) {
      in >> kilobytes;
      break;
    }
  }
  return kilobytes / 1024;
}

inline void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The pages the process was given so far (minor page faults).
inline double PagesGiven() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_minflt);
}

}  // namespace norv
