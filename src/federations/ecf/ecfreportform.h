#pragma once
// The working values of the ECF report dialog: its eleven fields, filled from
// the values remembered in the tournament folder, and "Done", which checks them,
// writes the results file and remembers them. The dialog shows them and calls
// them; the driver uses them alone.
#include <string>

#include "core/outcome.h"
#include "core/playertable.h"
#include "federations/ecf/ecfreportfield.h"

namespace norv {

class ReportFiles;
class Tournament;

class EcfReportForm {
 public:
  // Rating Report > ECF > Process current section: refused while the
  // registration is open.
  static Outcome TournamentIsRunning(const Tournament& t);
  // What the fields show without a remembered value.
  static EcfReportValues Defaults(const Tournament& t);

  explicit EcfReportForm(const Tournament& t) { LoadDefaults(t); }
  // The values of "ecfdefault.txt" of the tournament folder, taken as if typed;
  // a field the file holds no value for (no file, or a file cut short) shows
  // its default.
  void LoadDefaults(const Tournament& t);

  const EcfReportValues& Values() const { return values_; }
  const std::string& Value(int field) const { return values_.at(field); }
  // Control characters are dropped, as everywhere text enters: a line end in a
  // field would break both files.
  void SetValue(int field, const std::string& text);

  // "Done": writes "ECFResults.txt" and remembers the fields in "ecfdefault.txt",
  // both in the tournament folder. Refused when a field is (nothing is written
  // then); failed, after its message, when a file could not be written.
  Outcome WriteResults(const Tournament& t, const PlayerTable& players);

 private:
  // Why the fields cannot be written: the first field refused; done when none is.
  Outcome Refusal() const;
  void SaveDefaults(const std::string& folder, ReportFiles& files) const;

  EcfReportValues values_;
};

}  // namespace norv
