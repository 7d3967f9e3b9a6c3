/*
 * Formats players as fixed-width lines of ';'-separated values: PlayerValues builds one line's
 * values, and Text adds the header and CR LF line ends.
 */
#include "core/playerscsv.h"

#include <algorithm>

#include "core/escape.h"
#include "core/format.h"
#include "core/playerrecord.h"

namespace norv {

std::string PlayersCsv::PlayerValues(const PlayerRecord& p, bool cutCountry) {
  // Each text passes through CleanField first. %-25.25s pads or cuts the name to exactly 25
  // columns, and the cut layout writes the country in exactly three.
  return StrFormat(cutCountry ? "%-25.25s;%3.3s;%8.8s;%s;%3.3s;%8lld;%5d;%8.8s;%5d;%2d"
                              : "%-25.25s;%s;%8.8s;%s;%3.3s;%8lld;%5d;%8.8s;%5d;%2d",
                   CleanField(p.name).c_str(), CleanField(p.country).c_str(),
                   CleanField(p.birthday).c_str(), CleanField(p.gender).c_str(),
                   CleanField(p.title).c_str(), p.idfide, p.rtgfide, CleanField(p.idnat).c_str(),
                   p.rtgnat, p.kcoeff);
}

std::string PlayersCsv::Text(const PlayerTable& players, int numplayers) {
  std::string out = std::string(kHeader) + "\r\n";
  // A negative count writes only the header.
  const int n = std::clamp(numplayers, 0, kMaxPlayerId);
  for (int i = 1; i <= n; ++i) out += PlayerValues(players[i], false) + "\r\n";
  return out;
}

}  // namespace norv
