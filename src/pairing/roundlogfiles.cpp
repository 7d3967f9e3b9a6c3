/*
 * Writes one round's log files into the tournament folder, each named after the round. The verbose
 * stream is opened lazily on first request and only when the verbose option is on. The other logs
 * are each written whole, replacing any earlier file of the same name.
 */
#include "pairing/roundlogfiles.h"

#include <utility>

namespace norv {

RoundLogFiles::RoundLogFiles(std::string folder, int round, bool verbose)
    : folder_(std::move(folder)), round_(round), verbose_(verbose) {}

std::ostream* RoundLogFiles::Verbose() {
  if (!verbose_) return nullptr;
  // Opening is tried only once; if it fails, every later call returns null without trying again.
  if (!verboseTried_) {
    verboseTried_ = true;
    // Binary mode keeps the log's line endings exactly as written.
    verboseFile_.open(folder_ + "verbose" + std::to_string(round_) + ".txt",
                      std::ios::out | std::ios::trunc | std::ios::binary);
  }
  return verboseFile_.is_open() ? &verboseFile_ : nullptr;
}

void RoundLogFiles::GroupReport(int phase, const std::string& text) {
  // Example: round 4, phase 1 gives "scgr4-1.txt".
  WriteFile("scgr" + std::to_string(round_) + "-" + std::to_string(phase) + ".txt", text);
}

void RoundLogFiles::ColourLog(const std::string& text) {
  WriteFile("colorlog" + std::to_string(round_) + ".txt", text);
}

void RoundLogFiles::NamedLog(const std::string& name, const std::string& text) {
  WriteFile(name, text);
}

void RoundLogFiles::WriteFile(const std::string& name, const std::string& text) const {
  std::ofstream out(folder_ + name, std::ios::out | std::ios::trunc | std::ios::binary);
  // A file that cannot be opened is skipped silently; the caller is not told.
  if (out) out << text;
}

}  // namespace norv
