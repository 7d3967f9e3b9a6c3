/*
 * Decides whether the FIDE report may be made, builds the text of "fideelo.txt" from the dialog
 * fields and the tournament, and writes it into the tournament folder. Text joins the header
 * records with the player records, which cover only the rounds whose results are applied.
 */
#include "federations/fide/fidereportfile.h"

#include "core/playertable.h"
#include "core/reportfiles.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/trfrecords.h"
#include "federations/fide/fidereportfields.h"
#include "results/tournamentresults.h"

namespace norv {

Outcome FideReportFile::CanReport(const Tournament& t) {
  if (t.isClosed) return Outcome::Done();
  return Outcome::Refused(Tr("Option available after the closure&of the registration"));
}

int FideReportFile::ReportedRounds(const Tournament& t) { return AppliedRounds(t); }

std::string FideReportFile::Text(const FideReportFields& fields, const Tournament& t,
                                 const PlayerTable& players) {
  return TrfRecords::HeaderRecords(fields.HeaderValues()) +
         TrfRecords::PlayerRecords(t, players, t.numplayers, ReportedRounds(t));
}

// The folder is joined to the name with no separator added, so tournamentFolder must end with one.
std::string FideReportFile::Path(const Tournament& t) { return t.tournamentFolder + kFileName; }

Outcome FideReportFile::Write(const FideReportFields& fields, const Tournament& t,
                              const PlayerTable& players) {
  ReportFiles files(t.readers);
  // Report returns the outcome of this write.
  files.Write(Path(t), Text(fields, t, players), Durability::Data);
  return files.Report();
}

}  // namespace norv
