#pragma once
// Where an engine writes the logs of the round it pairs. The engine writes; the
// caller decides where the text goes and whether it is kept at all.
#include <ostream>
#include <string>

namespace norv {

class RoundLogs {
 public:
  virtual ~RoundLogs() = default;
  // The reasoning log, or null when it is not kept.
  virtual std::ostream* Verbose() = 0;
  // The score-group report of a phase, replacing an earlier one of that phase.
  virtual void GroupReport(int phase, const std::string& text) = 0;
  // The log of the colour equalisation.
  virtual void ColourLog(const std::string& text) = 0;
  // The score-group page of the tournament's web site.
  virtual void ScoreGroupPage(const std::string& html) = 0;
  // Any other log of the round, under a file name of its own.
  virtual void NamedLog(const std::string& name, const std::string& text) = 0;
};

}  // namespace norv
