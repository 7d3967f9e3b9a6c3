#include "commands/fidereportcommands.h"

#include "commands/session.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "results/tournamentfidecards.h"
#include "results/tournamentnorms.h"

namespace norv {

namespace {

bool ReportsAvailable(const Tournament& t) {
  if (t.isClosed) return true;
  return Refuse("Option available after the closure&of the registration");
}

using ReportWriter = bool (*)(Tournament&, const PlayerTable&);

// The report's file, for the output tab; "" when refused or not written. A text
// that could not be written is not shown: an earlier one would pass for now.
// (A page the writer could not write is told alone.)
std::string ReportFile(Tournament& t, const PlayerTable& players, ReportWriter write,
                       const char* fileName) {
  if (!ReportsAvailable(t)) return "";
  if (!write(t, players)) return "";
  return t.tournamentFolder + fileName;
}

}  // namespace

bool FideReportsAvailable(Session& s) { return ReportsAvailable(s.tournament); }

std::string RatingVariationFile(Session& s) {
  return ReportFile(s.tournament, s.players, WriteRatingVariation, "felovar.txt");
}

std::string HistoryCardFile(Session& s) {
  return ReportFile(s.tournament, s.players, WriteFideCards, "fidecard.txt");
}

std::optional<std::vector<NormFinderRow>> FindNorms(Session& s) {
  Tournament& t = s.tournament;
  if (!ReportsAvailable(t)) return std::nullopt;
  return WriteFideNorms(t, s.players);
}

}  // namespace norv
