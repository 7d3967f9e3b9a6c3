#include "commands/standingsupdate.h"

#include "core/userdialogs.h"
#include "federations/fsi/fsielovariationpage.h"
#include "outputs/tournamentoutputs.h"
#include "results/tournamentcategorystandings.h"
#include "results/tournamentcrosstables.h"
#include "results/tournamentfidecards.h"
#include "results/tournamentplayercards.h"
#include "results/tournamentresults.h"
#include "results/tournamentstandings.h"
#include "results/tournamentstandingsreport.h"

namespace norv {

namespace {

Outcome WriteCrossTable(const Tournament& t, const PlayerTable& table, int players) {
  return t.isSwissLayout ? WriteCrossTableSwiss(t, table)
                         : WriteCrossTableRoundRobin(t, table, players);
}

// The standings report, and the rating variation pages while their web options are
// on; each failure told in its turn.
void WriteStandingsPages(Tournament& t, PlayerTable& table, int players) {
  (void)Show(WriteStandings(t, table, players));
  if (t.optelo) (void)Show(WriteRatingVariation(t, table));
  if (t.optelonat) (void)Show(WriteNationalEloVariation(t, table));
}

}  // namespace

void UpdateStandings(Tournament& t, PlayerTable& players) {
  UpdateStandings(t, players, AppliedRounds(t));
}

void UpdateStandings(Tournament& t, PlayerTable& table, int roundCount) {
  const int players = ComputeStandings(t, table, roundCount);
  // Each writer's failure is told in its turn; the next is written all the same.
  (void)Show(WriteNavBar(t));
  (void)Show(WritePlayerCards(t, table, players));
  WriteStandingsPages(t, table, players);
  (void)Show(WriteCrossTable(t, table, players));
  // The group standings are written only when Standing > Rank Groups asks.
  (void)Show(WriteCategoryStandings(t, table, players));
}

void CancelRoundsAndUpdateStandings(Tournament& t, PlayerTable& players, int from, int to) {
  // The rounds left are those before the first one taken away.
  if (CancelRounds(t, from, to)) UpdateStandings(t, players, t.currentRound);
}

}  // namespace norv
