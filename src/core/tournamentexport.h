#pragma once
// What the export mode of the tournament dialog does: its checks, the choice of
// the players by a rating interval, and the new tournament file written into
// another folder. The open tournament and its players stay as they are.
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournamentdefinition.h"
#include "core/tournamentheader.h"

namespace norv {

class Tournament;

// Which rating must lie in the interval, by the entry chosen in the list (its
// position, so the choice holds in every language).
enum class ExportRatingKind : int { Fide = 0, National = 1, FideOrNational = 2 };

// The export dialog's values: those of the tournament dialog and the interval.
struct TournamentExportInput {
  TournamentDefinitionInput definition;
  int ratingKind = 0;   // position of the entry chosen
  std::string minText;  // empty counts as 0
  std::string maxText;
};

class TournamentExport {
 public:
  static constexpr int kMaxRating = 9999;

  // The rating-kind entries in list order, as translation keys.
  static const std::vector<std::string>& RatingKindEntries();
  // The ids 1..numplayers, in order, whose rating of the kind lies in [min, max];
  // "FIDE & Nat" takes the FIDE rating, or else the national one.
  static std::vector<int> SelectPlayers(const PlayerTable& players, int numplayers,
                                        ExportRatingKind kind, int min, int max);
  // The settings the exported file carries: the dialog's, with no round played,
  // the registration open and no acceleration groups. Points and rounds the
  // fields do not give come from `open`.
  static TournamentHeader Settings(const TournamentDefinitionInput& in,
                                   const TournamentHeader& open);
  // The export dialog's Done: the checks in order (the first that fails is
  // refused, a missing field in a plain box), the web folders, the file:
  // the players of the open tournament `open`. Done with "Exported N players"
  // when the file was written.
  static Outcome Export(const TournamentExportInput& in, const Tournament& open,
                        const PlayerTable& players);
};

}  // namespace norv
