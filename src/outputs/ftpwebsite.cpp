#include "outputs/ftpwebsite.h"

#include <vector>

#include "core/paths.h"
#include "core/textutil.h"
#include "core/tournament.h"

namespace norv {

void FtpWebSite::LoadSettings() {
  if (theTournament.tournamentFolder.empty()) return;
  std::string text;
  if (!ReadWholeFile(theTournament.tournamentFolder + kWebSettingsFileName, text)) return;
  std::vector<std::string> lines = SplitLines(text);
  lines.resize(9);
  auto flag = [](const std::string& line) -> unsigned char { return ParseIntLenient(line) != 0; };
  host = lines[0];
  user = lines[1];
  remoteFolder = lines[2];
  theTournament.optpgn = flag(lines[3]);
  theTournament.optelo = flag(lines[4]);
  theTournament.optelonat = flag(lines[5]);
  theTournament.optflag = flag(lines[6]);
  theTournament.homeLink = lines[7];
  theTournament.gameLink = lines[8];
}

}  // namespace norv
