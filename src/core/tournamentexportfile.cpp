/*
 * Builds the text of an exported tournament: the shared settings lines with a run state for a
 * tournament not yet started, then the player count, the column header and one line per chosen id,
 * in the given order.
 */
#include "core/tournamentexportfile.h"

#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/playerscsv.h"
#include "core/tournamentfile.h"

namespace norv {

std::string TournamentExportFile::Text(const TournamentHeader& settings, const PlayerTable& players,
                                       const std::vector<int>& ids) {
  // A new tournament: round 0, registration open, waiting for its first pairing.
  const std::string runState =
      StrFormat("%d  0   %d  %d  0  0", settings.rounds, CodeOf(settings.system), settings.isfide);
  std::string out = TournamentFile::SettingsLines(settings, runState);
  out += StrFormat("%d\r\n", static_cast<int>(ids.size()));
  out += std::string(PlayersCsv::kHeader) + "\r\n";
  for (int id : ids) {
    const PlayerRecord& p = players[id];
    out += PlayersCsv::PlayerValues(p, true) + StrFormat(";%2s\r\n", AvailabilityCode(p.status));
  }
  return out;
}

}  // namespace norv
