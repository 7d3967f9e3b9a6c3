/*
 * Builds "rankFed.txt" from three text sections: the federations as teams ranked by total points,
 * each team's members with their scores, and one list per board of the players placed on it.
 * WriteFederationRanking sorts the layout's players by standings and hands that order to
 * FederationTeams::Build. Ranked() then gives the team order that feeds the first two sections,
 * and the board lists held in the teams feed the third. The file goes through ReportFiles, whose
 * Report() becomes the outcome.
 */
#include "results/tournamentfederationranking.h"

#include <string>
#include <vector>

#include "core/format.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/roundaccess.h"
#include "core/standingsorder.h"
#include "core/tournament.h"
#include "results/federationteam.h"

namespace norv {

namespace {

std::string TeamRanking(const std::vector<FederationTeam>& ranked) {
  std::string text =
      "Team ranking list:\n\n Pos  Team Name          Points\n" + std::string(36, '-') + "\n";
  // The printed position is the vector index plus one, so the order Ranked() returns is the
  // printed rank.
  for (size_t i = 0; i < ranked.size(); ++i)
    text += StrFormat(" %3d  %-15.15s   %6.1f\n", static_cast<int>(i + 1), ranked[i].name.c_str(),
                      ranked[i].total);
  return text;
}

std::string TeamComposition(const PlayerTable& players, const std::vector<FederationTeam>& ranked) {
  std::string text = "\n\nTeam composition:\n\n";
  for (size_t i = 0; i < ranked.size(); ++i) {
    const FederationTeam& team = ranked[i];
    text += StrFormat(" %3d  %-15.15s                 %6.1f\n", static_cast<int>(i + 1),
                      team.name.c_str(), team.total) +
            "   " + std::string(42, '-') + "\n";
    // The player id, not a rank.
    for (int id : team.members)
      text += StrFormat("     %3d  %-25.25s   %6.1f\n", id, players[id].name.c_str(),
                        players[id].score);
    text += "\n";
  }
  return text;
}

std::string BestBoards(const PlayerTable& players, const FederationTeams& teams) {
  std::string text = "\n\nBest boards:\n";
  // Boards are printed 1..kFederationBoards while teams.boards is indexed from 0, hence the n - 1
  // below.
  for (int n = 1; n <= kFederationBoards; ++n) {
    text += "\n Board " + std::to_string(n) +
            ":\n Pos   Player                     Team              Points\n " +
            std::string(57, '-') + "\n";
    // Positions restart at 1 for each board and follow the order stored in that board's list.
    int position = 0;
    for (int id : teams.boards[n - 1]) {
      const PlayerRecord& p = players[id];
      text += StrFormat("  %3d  %-25.25s  %-15.15s  %6.1f\n", ++position, p.name.c_str(),
                        p.country.c_str(), p.score);
    }
  }
  return text;
}

}  // namespace

Outcome WriteFederationRanking(const Tournament& t, const PlayerTable& players) {
  const FederationTeams teams =
      FederationTeams::Build(players, SortByStandings(t, players, LayoutPlayers(t)));
  const std::vector<FederationTeam> ranked = teams.Ranked();
  ReportFiles files(t.readers);
  files.Write(t.tournamentFolder + "rankFed.txt",
              TeamRanking(ranked) + TeamComposition(players, ranked) + BestBoards(players, teams),
              Durability::Output);
  return files.Report();
}

}  // namespace norv
