#include "results/fidereportcommands.h"

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "results/tournamentfidecards.h"
#include "results/tournamentnorms.h"

namespace norv {

bool FideReportsAvailable() {
  if (theTournament.isClosed) return true;
  Dialogs().Exclamation(Tr("Option available after the closure&of the registration"));
  return false;
}

std::string RatingVariationFile() {
  if (!FideReportsAvailable()) return "";
  // A text that could not be written is not shown: an earlier one would pass for now.
  // Its page is told alone.
  if (!WriteRatingVariation(theTournament)) return "";
  return theTournament.tournamentFolder + "felovar.txt";
}

std::string HistoryCardFile() {
  if (!FideReportsAvailable()) return "";
  if (!WriteFideCards(theTournament)) return "";
  return theTournament.tournamentFolder + "fidecard.txt";
}

std::optional<std::vector<NormFinderRow>> FindNorms() {
  if (!FideReportsAvailable()) return std::nullopt;
  return WriteFideNorms(theTournament, thePlayers);
}

}  // namespace norv
