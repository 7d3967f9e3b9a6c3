/*
 * Pairs one score group for good: its islands first, then the group evened out, then the standard
 * pairing of its lists. Anyone who cannot be placed drops into the next group's lists with his
 * floater-opponent flag cleared. DropIslands and PairStandardPairing both check that the groups
 * below hold enough players before moving anyone. A failure at any step makes PairGroup return
 * false. The group report is built by ScoreGroupReport.
 */
#include "pairing/engines/swissnorvengine.h"

#include "pairing/engines/scoregroupreport.h"

namespace norv {

bool SwissNorvEngine::PairGroup(int g, int round, int groups, std::vector<PlayerPair>& pairs) {
  pairs.assign(1, PlayerPair{});
  LogGroupBanner(g);
  const int islands = DropIslands(g, round, groups);
  // A negative island count means the groups below cannot take g's islands, so the group is given
  // up before it is evened out.
  if (islands < 0 || !EvenOutGroup(g, round, groups, "")) return false;
  std::vector<PlayerPair> standard;
  if (!PairStandardPairing(g, round, groups, islands, standard)) return false;
  // Players reach the queues only through the Danubian variant's upfloater, who
  // meets his partner there: their pair comes first, as in the Dubov groups.
  GroupOutput(g, standard, pairs);
  return true;
}

int SwissNorvEngine::DropIslands(int g, int round, int groups) {
  if (whiteList[g].Count() + blackList[g].Count() == 0) return 0;
  std::vector<int> islands;
  const int n = FindIslands(g, islands, round);
  if (n == 0) return 0;
  // Nobody is moved unless the groups from g + 1 down hold at least as many players as there are
  // islands.
  if (CountPlayersFrom(g + 1, groups) < n) return -1;
  Log("[Ch 7.1] ISLANDs: they are: ", n, "\n");
  for (int k = 1; k <= n; ++k) {
    Log("   ", islands[k], "\n");
    DropIntoNextGroup(islands[k], g);
  }
  return n;
}

void SwissNorvEngine::DropIntoNextGroup(int player, int g) {
  PairingRow& p = Row(player);
  // The player keeps his list colour in the next group; the last argument is 1 unless he is due
  // black.
  MoveBetweenLists(player, g, p.listColour, g + 1, p.dueColour != DueColour::Black ? 1 : 0);
  // Cleared on every drop, as MovePlayer does for a move between white lists.
  p.floaterOpponentTaken = 0;
}

bool SwissNorvEngine::PairStandardPairing(int g, int round, int groups, int islands,
                                          std::vector<PlayerPair>& standard) {
  std::vector<int> unpaired;
  if (PairLists(g, round, "\n Standard pairing with ", standard, unpaired)) {
    Log("\n Done the following pairing\n");
    for (size_t k = 1; k < standard.size(); ++k)
      Log("  ", standard[k].first, "\t - ", standard[k].second, "\n");
    return true;
  }
  // PairLists leaves the count of players it could not pair in unpaired[0], and the players
  // themselves from index 1 on.
  const int m = unpaired[0];
  Log("[Ch 6.4] Exist floaters after standard pairing: ", m, "\n");
  for (int k = 1; k <= m; ++k) Log("  ", unpaired[k], "\n");
  // A failed pairing that leaves nobody over, or one in the last group, cannot be passed on. The
  // islands dropped earlier are counted in the need: 2 islands and 1 leftover need 3 players from
  // g + 1 on.
  if (m == 0 || g >= groups || CountPlayersFrom(g + 1, groups) < islands + m) return false;
  for (int k = 1; k <= m; ++k) DropIntoNextGroup(unpaired[k], g);
  return true;
}

void SwissNorvEngine::WriteGroupReport(int groups, int phase) {
  logs_.GroupReport(phase, ScoreGroupReport::NorvText(*this, groups));
}

}  // namespace norv
