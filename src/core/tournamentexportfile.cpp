#include "core/tournamentexportfile.h"

#include "core/format.h"
#include "core/playerscsv.h"
#include "core/tournamentfile.h"

namespace norv {

std::string TournamentExportFile::Text(const TournamentHeader& settings, const PlayerTable& players,
                                       const std::vector<int>& ids) {
  std::string out = TournamentFile::SettingsLines(settings);
  out += StrFormat("%d\r\n", static_cast<int>(ids.size()));
  out += std::string(PlayersCsv::kHeader) + "\r\n";
  for (int id : ids) {
    const PlayerRecord& p = players[id];
    out += PlayersCsv::PlayerValues(p, true) + StrFormat(";%2s\r\n", AvailabilityCode(p.status));
  }
  return out;
}

}  // namespace norv
