/*
 * Runs the Missing Point Score over the applied rounds, stores each player's Pmss in the table,
 * then writes the log and a ranking file. Both guards refuse before any work: an open
 * registration, or more players than MissingPointScore::kMaxPlayers. The scores vector is indexed
 * by player id, and slot 0 is never read as a player. The ranking orders ids with
 * CompareTieBreak10 through an exchange sort.
 */
#include "results/tournamentmissingpointscore.h"

#include <string>
#include <utility>
#include <vector>

#include "core/format.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/standingsorder.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "results/missingpointscore.h"
#include "results/tournamentresults.h"

namespace norv {

namespace {

// Ids 1..n by the Missing Point Score, then the score, as an exchange sort puts them.
std::vector<int> MpsOrder(const PlayerTable& players, int n) {
  std::vector<int> order;
  for (int id = 1; id <= n; ++id) order.push_back(id);
  // Exchange sort: each later id that compares before the one at p is swapped into p, so after the
  // inner loop p holds the first remaining id; O(n²) comparisons.
  for (size_t p = 0; p + 1 < order.size(); ++p)
    for (size_t q = p + 1; q < order.size(); ++q)
      if (CompareTieBreak10(players, order[q], order[p]) < 0) std::swap(order[p], order[q]);
  return order;
}

std::string MpsRow(int position, int id, const PlayerRecord& p, const MpsScore& s) {
  return StrFormat("%3d %3d %3.3s %s | %4d %4d ", position, id, p.title.c_str(), p.name.c_str(),
                   p.pairingRating, static_cast<int>(p.PerformanceRating)) +
         StrFormat("%3s | %4.1f  |  %4.1f  %4.1f  %4.1f  %4.1f\n", p.country.c_str(), p.pmss,
                   p.score, s.mp / 2, s.bye / 2, s.nogame / 2);
}

// Withdrawn players keep their positions but get no line.
std::string MpsRanking(const Tournament& t, const PlayerTable& players,
                       const std::vector<MpsScore>& scores) {
  std::string text =
      StrFormat("Tournament: %s\n", t.tournamentName.c_str()) +
      StrFormat("%s - %s, %s\n", t.city.c_str(), t.begin.c_str(), t.end.c_str()) +
      StrFormat("\nMissing Point Score System: position at round %d\n\n", t.currentRound) +
      "Pos  ID  NAME                         | Rtg  PRtg Fed |  Pts  |  Real   MP  "
      "  BYE  NoGame\n" +
      std::string(89, '-') + "\n";
  // n is scores.size() - 1 because slot 0 holds no player.
  const std::vector<int> order = MpsOrder(players, static_cast<int>(scores.size()) - 1);
  for (size_t k = 0; k < order.size(); ++k)
    if (players[order[k]].status != Availability::Absent)
      text += MpsRow(static_cast<int>(k + 1), order[k], players[order[k]], scores[order[k]]);
  return text;
}

}  // namespace

Outcome WriteMissingPointScore(const Tournament& t, PlayerTable& players) {
  if (!t.isClosed) return Outcome::Refused(Tr("The tournament is not yet started!"));
  if (t.numplayers > MissingPointScore::kMaxPlayers)
    return Outcome::Refused(Tr("I'm sorry, but I can't process more than 200 players"));
  MissingPointScore mps(t, players, t.numplayers, AppliedRounds(t));
  mps.Run();
  const std::vector<MpsScore>& scores = mps.Scores();
  // pmss is stored before the ranking is built because MpsRow prints players[id].pmss.
  for (int id = 1; id < static_cast<int>(scores.size()); ++id) players[id].pmss = scores[id].Pmss();
  ReportFiles files(t.readers);
  files.Write(t.tournamentFolder + "mpscorelog.txt", mps.Log(), Durability::Output);
  files.Write(t.tournamentFolder + "mpscore.txt", MpsRanking(t, players, scores),
              Durability::Output);
  // A write failure returns its own outcome; success is reported as a warning carrying the done
  // message.
  if (Outcome written = files.Report(); !written.done) return written;
  return Outcome::Warning(Tr("Done Missing Point Score System"));
}

}  // namespace norv
