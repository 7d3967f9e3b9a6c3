#pragma once
// The statistics of the tournament: its field counted by federation, rating and
// title, written as "tourstat.txt" and as the site's "tourstat.html".
#include <array>
#include <string>

#include "core/outcome.h"
#include "core/playercodes.h"
#include "core/reportfiles.h"
#include "core/tournament.h"
#include "core/tournamentheader.h"

namespace norv {

// The FIDE titles the statistics count, by title code: GM, WGM, IM, WIM, FM, WFM.
constexpr std::array<int, 6> kFideTitleCodes = {CodeOf(PlayerTitle::Gm), CodeOf(PlayerTitle::Wgm),
                                                CodeOf(PlayerTitle::Im), CodeOf(PlayerTitle::Wim),
                                                CodeOf(PlayerTitle::Fm), CodeOf(PlayerTitle::Wfm)};

struct TournamentStatistics {
  int players = 0;
  int ratedFederations = 0;  // distinct federations of the FIDE-rated players
  int averageAll = 0;        // FIDE rating, or the national one without it
  int averageRated = 0;      // FIDE-rated players only
  int fromHost = 0;
  int notFromHost = 0;
  int rated = 0;
  int unrated = 0;
  int unratedFromHost = 0;
  int unratedNotFromHost = 0;
  int unratedFederations = 0;
  int titled = 0;
  std::array<int, kFideTitleCodes.size()> byTitle{};  // in the order of kFideTitleCodes
  int titledFromHost = 0;
  int titledNotFromHost = 0;
};

// Counts players 1..numplayers of the table. A federation code of at most two
// bytes ("", "-", "--") stands for the host federation, except for the titled
// players, who count as the host's only with its very code.
TournamentStatistics CountTournamentStatistics(const TournamentHeader& header,
                                               const PlayerTable& players);

// The FIDE menu's "Statistics" without its widgets, asked first: refused before
// the registration is closed.
Outcome CheckStatistics(const Tournament& t);
// Then writes "tourstat.txt" and "tourstat.html"; the text's path is "" when
// CheckStatistics refused (failed, told there) or when the text could not be
// written (refused).
TextAndPageWritten WriteStatisticsFile(const Tournament& t, const PlayerTable& players);

// "tourstat.txt" in the tournament folder (failed untold without one), then the
// site's "tourstat.html" (left out while there is no site). A page that could
// not be written is refused alone: the text stands without it.
TextAndPageWritten WriteStatistics(const Tournament& t, const PlayerTable& players);

}  // namespace norv
