#include "federations/fide/fidereportfile.h"

#include "core/playertable.h"
#include "core/reportfiles.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/trfrecords.h"
#include "core/userdialogs.h"
#include "federations/fide/fidereportfields.h"
#include "results/tournamentresults.h"

namespace norv {

bool FideReportFile::CanReport() {
  if (theTournament.isClosed) return true;
  Dialogs().Exclamation(Tr("Option available after the closure&of the registration"));
  return false;
}

int FideReportFile::ReportedRounds(const Tournament& t) { return AppliedRounds(t); }

std::string FideReportFile::Text(const FideReportFields& fields, const Tournament& t) {
  return TrfRecords::HeaderRecords(fields.HeaderValues()) +
         TrfRecords::PlayerRecords(t, thePlayers, t.numplayers, ReportedRounds(t));
}

std::string FideReportFile::Path(const Tournament& t) { return t.tournamentFolder + kFileName; }

bool FideReportFile::Write(const FideReportFields& fields) {
  const Tournament& t = theTournament;
  ReportFiles files;
  files.Write(Path(t), Text(fields, t), Durability::Data);
  return files.Report();
}

}  // namespace norv
