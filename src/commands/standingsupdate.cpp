#include "commands/standingsupdate.h"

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

bool WriteCrossTable(const Tournament& t, const PlayerTable& table, int players) {
  return t.isSwissLayout ? WriteCrossTableSwiss(t, table)
                         : WriteCrossTableRoundRobin(t, table, players);
}

// The standings report, and the rating variation pages while their web options are on.
bool WriteStandingsPages(Tournament& t, PlayerTable& table, int players) {
  const bool written = WriteStandings(t, table, players);
  const bool variation = !t.optelo || WriteRatingVariation(t, table);
  const bool national = !t.optelonat || WriteNationalEloVariation(t, table);
  return written && variation && national;
}

}  // namespace

void UpdateStandings(Tournament& t, PlayerTable& players) {
  UpdateStandings(t, players, AppliedRounds(t));
}

void UpdateStandings(Tournament& t, PlayerTable& table, int roundCount) {
  const int players = ComputeStandings(t, table, roundCount);
  // Each writer tells its own failure; the next is written all the same.
  (void)WriteNavBar(t);
  (void)WritePlayerCards(t, table, players);
  (void)WriteStandingsPages(t, table, players);
  (void)WriteCrossTable(t, table, players);
  // The group standings are written only when Standing > Rank Groups asks.
  (void)WriteCategoryStandings(t, table, players);
}

void CancelRoundsAndUpdateStandings(Tournament& t, PlayerTable& players, int from, int to) {
  // The rounds left are those before the first one taken away.
  if (CancelRounds(t, from, to)) UpdateStandings(t, players, t.currentRound);
}

}  // namespace norv
