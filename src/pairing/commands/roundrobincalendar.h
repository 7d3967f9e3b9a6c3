#pragma once
// Extras > Round Robin Calendar, without its widgets: the checks and the file.
#include <string>

#include "core/outcome.h"

namespace norv {

class Tournament;
struct PlayerTable;

// Refused before the registration is closed and on the Swiss layout; otherwise
// writes "pairsRR.txt" and puts its path into `path` for the output tab to show.
// Refused too when the file cannot be written; `path` stays empty unless written.
Outcome WriteRoundRobinCalendarFile(const Tournament& t, const PlayerTable& players,
                                    std::string& path);

}  // namespace norv
