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

}  // namespace

bool FideReportsAvailable(Session& s) { return ReportsAvailable(s.tournament); }

// A text that could not be written is not shown: an earlier one would pass for
// now. A page that could not be written is told alone.
std::string RatingVariationFile(Session& s) {
  if (!ReportsAvailable(s.tournament)) return "";
  return Show(WriteRatingVariation(s.tournament, s.players));
}

std::string HistoryCardFile(Session& s) {
  if (!ReportsAvailable(s.tournament) || !Show(WriteFideCards(s.tournament, s.players))) return "";
  return s.tournament.tournamentFolder + "fidecard.txt";
}

std::optional<std::vector<NormFinderRow>> FindNorms(Session& s) {
  Tournament& t = s.tournament;
  if (!ReportsAvailable(t)) return std::nullopt;
  NormsWritten norms = WriteFideNorms(t, s.players);
  Show(norms.file);  // the rows stand without the file
  return std::move(norms.rows);
}

}  // namespace norv
