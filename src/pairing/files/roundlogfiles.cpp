/*
 * Sends the logs of one round's pairing to files. Each report is written whole and atomically as
 * soon as it is given, but the reasoning log is gathered in memory until Finish. Any failed write
 * sets a flag that stays set, and Finish reports it.
 */
#include "pairing/files/roundlogfiles.h"

#include <utility>

#include "core/atomicfile.h"
#include "core/reportfiles.h"

namespace norv {

RoundLogFiles::RoundLogFiles(std::string folder, int round, bool verbose, ReadersLimit readers,
                             std::string webFolder)
    : folder_(std::move(folder)),
      webFolder_(std::move(webFolder)),
      readers_(readers),
      round_(round),
      verbose_(verbose) {}

// The destructor has no caller to return the result to, so a failure seen here is dropped.
RoundLogFiles::~RoundLogFiles() { (void)Finish(); }  // no one left to tell

std::ostream* RoundLogFiles::Verbose() {
  // Without the verbose option the engine gets null and writes nothing.
  if (!verbose_) return nullptr;
  // The flag marks that a reasoning log was asked for, so that Finish writes it even when it is
  // empty.
  verboseAsked_ = true;
  return &verboseText_;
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

bool RoundLogFiles::Finish() {
  if (verboseAsked_) {
    // The flag is cleared first, so a second Finish or the destructor does not write the log
    // again.
    verboseAsked_ = false;
    WriteFile(folder_ + "verbose" + std::to_string(round_) + ".txt", verboseText_.str());
  }
  return !failed_;
}

void RoundLogFiles::WriteFile(const std::string& path, const std::string& text) {
  // failed_ is only ever set, never cleared, so one failure makes every later Finish return false.
  if (!WriteFileAtomic(path, text, Durability::Output, readers_).done) failed_ = true;
}

}  // namespace norv
