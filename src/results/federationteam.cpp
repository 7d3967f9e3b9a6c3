/*
 * Groups the players taken in standings order into teams by exact federation text. Each team is
 * found by linear search and created at its first player. Members keep the order taken and their
 * scores add to the total. A player's position in the team decides the board list they go to.
 */
#include "results/federationteam.h"

#include <algorithm>
#include <iterator>

#include "core/playerrecord.h"

namespace norv {

FederationTeams FederationTeams::Build(const PlayerTable& players, const std::vector<int>& order) {
  FederationTeams result;
  for (int id : order) {
    const PlayerRecord& p = players[id];
    auto team = std::find_if(result.teams.begin(), result.teams.end(),
                             [&p](const FederationTeam& t) { return t.name == p.country; });
    if (team == result.teams.end()) {
      result.teams.emplace_back();
      team = std::prev(result.teams.end());
      team->name = p.country;
    }
    team->members.push_back(id);
    team->total += p.score;
    // Board is the member's 1-based position; the fifth member onward goes on no board.
    const size_t board = team->members.size();
    if (board <= result.boards.size()) result.boards[board - 1].push_back(id);
  }
  return result;
}

std::vector<FederationTeam> FederationTeams::Ranked() const {
  std::vector<FederationTeam> ranked = teams;
  // A stable sort keeps equal totals in the order of their teams' first players.
  std::stable_sort(
      ranked.begin(), ranked.end(),
      [](const FederationTeam& a, const FederationTeam& b) { return a.total > b.total; });
  return ranked;
}

}  // namespace norv
