#pragma once
// Rating Report > FIDE > Rating Report to FIDE without its dialog: the check that
// opens it, the text of "fideelo.txt" and its write.
#include <string>

#include "core/outcome.h"
#include "core/playertable.h"

namespace norv {

class Tournament;
struct FideReportFields;

class FideReportFile {
 public:
  static constexpr const char* kFileName = "fideelo.txt";

  // The FIDE commands need a closed registration; refused before it.
  static Outcome CanReport(const Tournament& t);
  // The rounds the report covers: those whose results are applied. A round that
  // waits for results would otherwise read as lost games on both sides.
  static int ReportedRounds(const Tournament& t);
  // The whole file: the header records from the fields, then a player record
  // for each registered player over the reported rounds. CR LF line ends.
  static std::string Text(const FideReportFields& fields, const Tournament& t,
                          const PlayerTable& players);
  static std::string Path(const Tournament& t);
  // Replaces "fideelo.txt" in the tournament folder. Refused, with one message,
  // when it could not be written; an earlier file then stays as it was.
  static Outcome Write(const FideReportFields& fields, const Tournament& t,
                       const PlayerTable& players);
};

}  // namespace norv
