#pragma once
// Extras > Round Robin Calendar, without its widgets: the checks and the file.
#include <string>

namespace norv {

class Tournament;
struct PlayerTable;

// Refuses with a message before the registration is closed and on the Swiss
// layout; otherwise writes "pairsRR.txt" and gives its path for the output tab
// to show. "" when refused or when the file cannot be written (also told).
[[nodiscard]] std::string WriteRoundRobinCalendarFile(const Tournament& t,
                                                      const PlayerTable& players);

}  // namespace norv
