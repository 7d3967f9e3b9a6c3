#pragma once
// The logs of a round as files in the tournament folder: "verbose<round>.txt"
// (only with the verbose option; kept in memory while the engine writes it),
// "scgr<round>-<phase>.txt", "colorlog<round>.txt" and the logs named by the
// engine, and the score-group page "scrgrp.html" in the web folder when the
// site's folder is there. Each is written whole as a file of the user's data,
// with the readers' limit of the tournament paired;
// Finish writes the reasoning log and tells whether every log could be written.
#include <sstream>
#include <string>

#include "core/readerslimit.h"
#include "pairing/files/roundlogs.h"

namespace norv {

class RoundLogFiles : public RoundLogs {
 public:
  RoundLogFiles(std::string folder, int round, bool verbose, ReadersLimit readers,
                std::string webFolder = "");
  // Writes what Finish has not written yet.
  ~RoundLogFiles() override;
  RoundLogFiles(const RoundLogFiles&) = delete;
  RoundLogFiles& operator=(const RoundLogFiles&) = delete;

  std::ostream* Verbose() override;
  void GroupReport(int phase, const std::string& text) override;
  void ColourLog(const std::string& text) override;
  void NamedLog(const std::string& name, const std::string& text) override;
  void ScoreGroupPage(const std::string& html) override;

  // Writes the reasoning log the engine asked for; false when it or any log
  // before it could not be written.
  [[nodiscard]] bool Finish();

 private:
  void WriteFile(const std::string& path, const std::string& text);

  std::string folder_;
  std::string webFolder_;
  ReadersLimit readers_;
  int round_ = 0;
  bool verbose_ = false;
  bool verboseAsked_ = false;
  bool failed_ = false;
  std::ostringstream verboseText_;
};

}  // namespace norv
