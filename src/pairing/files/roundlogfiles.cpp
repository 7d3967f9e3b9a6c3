#include "pairing/files/roundlogfiles.h"

#include <utility>

#include "core/reportfiles.h"

namespace norv {

RoundLogFiles::RoundLogFiles(std::string folder, int round, bool verbose, std::string webFolder)
    : folder_(std::move(folder)),
      webFolder_(std::move(webFolder)),
      round_(round),
      verbose_(verbose) {}

std::ostream* RoundLogFiles::Verbose() {
  if (!verbose_) return nullptr;
  if (!verboseTried_) {
    verboseTried_ = true;
    verboseFile_.open(folder_ + "verbose" + std::to_string(round_) + ".txt",
                      std::ios::out | std::ios::trunc | std::ios::binary);
  }
  return verboseFile_.is_open() ? &verboseFile_ : nullptr;
}

void RoundLogFiles::GroupReport(int phase, const std::string& text) {
  WriteFile(folder_ + "scgr" + std::to_string(round_) + "-" + std::to_string(phase) + ".txt", text);
}

void RoundLogFiles::ColourLog(const std::string& text) {
  WriteFile(folder_ + "colorlog" + std::to_string(round_) + ".txt", text);
}

void RoundLogFiles::NamedLog(const std::string& name, const std::string& text) {
  WriteFile(folder_ + name, text);
}

void RoundLogFiles::ScoreGroupPage(const std::string& html) {
  // No site yet: nothing to write into (never a relative path).
  if (ReportFiles::FolderReady(webFolder_)) WriteFile(webFolder_ + "scrgrp.html", html);
}

void RoundLogFiles::WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (out) out << text;
}

}  // namespace norv
