#pragma once
// The logs of a round as files in the tournament folder: "verbose<round>.txt"
// (only with the verbose option, opened when an engine first asks for it),
// "scgr<round>-<phase>.txt", "colorlog<round>.txt" and the logs named by the
// engine, and the score-group page "scrgrp.html" in the web folder when the
// site's folder is there. A file that cannot be created is skipped without a
// message; the files close with the object.
#include <fstream>
#include <string>

#include "pairing/engines/roundlogs.h"

namespace norv {

class RoundLogFiles : public RoundLogs {
 public:
  RoundLogFiles(std::string folder, int round, bool verbose, std::string webFolder = "");

  std::ostream* Verbose() override;
  void GroupReport(int phase, const std::string& text) override;
  void ColourLog(const std::string& text) override;
  void NamedLog(const std::string& name, const std::string& text) override;
  void ScoreGroupPage(const std::string& html) override;

 private:
  static void WriteFile(const std::string& path, const std::string& text);

  std::string folder_;
  std::string webFolder_;
  int round_ = 0;
  bool verbose_ = false;
  bool verboseTried_ = false;
  std::ofstream verboseFile_;
};

}  // namespace norv
