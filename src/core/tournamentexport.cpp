/*
 * Validates the export form, picks players by a rating interval and writes them as a new
 * tournament file in another folder. Export runs Checked first, and its first failing test is
 * returned with nothing written. Settings then builds a fresh header from the dialog, falling back
 * to the open tournament's points and rounds, and SelectPlayers gives the ids. The web folders are
 * made before the file is written atomically under the open tournament's readers limit.
 */
#include "core/tournamentexport.h"

#include <algorithm>

#include "core/atomicfile.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/tournamentexportfile.h"
#include "core/tournamentfile.h"
#include "core/translation.h"

namespace norv {

namespace {

bool InInterval(int rating, int min, int max) { return rating >= min && rating <= max; }

// A field of the interval: empty counts as 0; anything but a rating is refused.
bool RatingField(const std::string& text, int& value) {
  // A blank field gives 0. Otherwise the text must parse strictly and lie in 0..kMaxRating, so
  // "-5" and "12000" are refused.
  value = 0;
  if (TournamentDefinition::IsBlank(text)) return true;
  return ParseIntStrict(text, value) && value >= 0 && value <= TournamentExport::kMaxRating;
}

// The checks before anything is written, in the dialog's order; the refusal of
// the first that fails.
Outcome Checked(const TournamentExportInput& in, const std::string& pluginName, std::string& folder,
                std::string& fileName, int& min, int& max) {
  const TournamentDefinitionInput& d = in.definition;
  if (const auto missing = TournamentDefinition::MissingRequiredField(d))
    return {false, OutcomeBox::Information, missing->message};
  // A file planning more rounds than the tables hold could not be opened.
  int rounds = 0;
  // With atLeast 0 a Swiss file may plan any of 1..25 rounds. SystemCode, given the open engine's
  // name, decides whether the field counts at all.
  if (!TournamentDefinition::PlannedRounds(
          d.roundsText, TournamentDefinition::SystemCode(d.systemText, pluginName), 0, rounds))
    return Outcome::Refused(Tr("Wrong number of rounds"));
  // Told in a plain box, as a missing field is.
  if (!TournamentDefinition::UsableFolder(d.folder, folder, fileName))
    return {false, OutcomeBox::Information, Tr("Set the tournament directory")};
  if (!TournamentDefinition::NameFitsItsFiles(fileName))
    return Outcome::Refused(Tr(TournamentDefinition::kNameTooLong));
  // Both fields blank give the interval 0..0; a minimum of 2400 with a maximum of 2000 is refused.
  if (!RatingField(in.minText, min) || !RatingField(in.maxText, max) || max < min)
    return Outcome::Refused(Tr("Set the rating interval"));
  // An existing tournament file in the chosen folder is never overwritten.
  if (FileExists(TournamentDefinition::FolderTournamentFile(folder, fileName)))
    return Outcome::Refused(
        Tr("A tournament with the same name already exist.&Please choose another folder"));
  return Outcome::Done();
}

}  // namespace

const std::vector<std::string>& TournamentExport::RatingKindEntries() {
  static const std::vector<std::string> entries = {"FIDE", "National", "FIDE & Nat"};
  return entries;
}

std::vector<int> TournamentExport::SelectPlayers(const PlayerTable& players, int numplayers,
                                                 ExportRatingKind kind, int min, int max) {
  std::vector<int> ids;
  // Ids run from 1 and stop at numplayers or kMaxPlayerId, whichever is smaller, so the file keeps
  // the open tournament's player order.
  for (int id = 1; id <= std::min(numplayers, kMaxPlayerId); ++id) {
    const PlayerRecord& p = players[id];
    const bool fide = InInterval(p.rtgfide, min, max);
    const bool national = InInterval(p.rtgnat, min, max);
    // For the combined kind either rating in range is enough: FIDE 1800 with national 2100 is
    // chosen for the interval 2000..2200.
    const bool chosen = kind == ExportRatingKind::Fide       ? fide
                        : kind == ExportRatingKind::National ? national
                                                             : fide || national;
    if (chosen) ids.push_back(id);
  }
  return ids;
}

TournamentHeader TournamentExport::Settings(const TournamentDefinitionInput& in,
                                            const TournamentHeader& open) {
  TournamentHeader h;
  h.tournamentName = in.name;
  h.city = in.place;
  h.hostfed = in.federation;
  h.begin = in.beginDate;
  h.end = in.endDate;
  h.arbiter = in.arbiter;
  h.win = open.win;
  h.draw = open.draw;
  // ScorePoints sets nothing for an unknown text, so the open tournament's points just copied
  // stay.
  TournamentDefinition::ScorePoints(in.scoreText, h.win, h.draw);
  h.system = TournamentDefinition::SystemCode(in.systemText, open.pluginName);
  h.rounds = open.rounds;
  (void)TournamentDefinition::PlannedRounds(in.roundsText, h.system, 0,
                                            h.rounds);  // checked already
  int slot = 1;
  // Each row's code is read with ParseIntLenient from its leading digit. Rows past kTieBreakLast
  // are dropped, and the slots left over are zeroed.
  for (const auto& row : in.tieBreakRows)
    if (slot <= kTieBreakLast) h.tieBreaks[slot++] = ParseIntLenient(row);
  for (; slot <= kTieBreakLast; ++slot) h.tieBreaks[slot] = 0;
  h.isfide = in.fide ? 1 : 0;
  h.isaccelerated = in.accelerated ? 1 : 0;
  return h;  // round 0, registration open, no acceleration groups: the defaults
}

Outcome TournamentExport::Export(const TournamentExportInput& in, const Tournament& open,
                                 const PlayerTable& players) {
  std::string folder, fileName;
  int min = 0, max = 0;
  if (Outcome checked = Checked(in, open.pluginName, folder, fileName, min, max); !checked.done)
    return checked;
  const TournamentHeader settings = Settings(in.definition, open);
  // A list position outside 0..2 is clamped to the nearest kind.
  const auto kind = static_cast<ExportRatingKind>(std::clamp(in.ratingKind, 0, 2));
  const std::vector<int> ids = SelectPlayers(players, open.numplayers, kind, min, max);
  // Made before the file and its result unused; a folder that fails to appear does not stop the
  // write.
  TournamentDefinition::CreateWebFolders(folder, fileName);
  const std::string path = TournamentDefinition::FolderTournamentFile(folder, fileName);
  // A copy of the open tournament's players: no more readable than its file.
  if (const Outcome written = WriteFileAtomic(
          path, TournamentExportFile::Text(settings, players, ids), Durability::Data, open.readers);
      !written.done)
    return TournamentFileNotWritten(path, written.text);
  return Outcome::Warning(StrFormat("Exported %d players", static_cast<int>(ids.size())));
}

}  // namespace norv
