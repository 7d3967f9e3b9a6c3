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

bool WriteCrossTable(const Tournament& t, int players) {
  return t.isSwissLayout ? WriteCrossTableSwiss(t, thePlayers)
                         : WriteCrossTableRoundRobin(t, thePlayers, players);
}

// The standings report, and the rating variation pages while their web options are on.
bool WriteStandingsPages(Tournament& t, int players) {
  const bool written = WriteStandings(t, thePlayers, players);
  const bool variation = !t.optelo || WriteRatingVariation(t, thePlayers);
  const bool national = !t.optelonat || WriteNationalEloVariation(t, thePlayers);
  return written && variation && national;
}

}  // namespace

void UpdateStandings(Tournament& t) { UpdateStandings(t, AppliedRounds(t)); }

void UpdateStandings(Tournament& t, int roundCount) {
  const int players = ComputeStandings(t, thePlayers, roundCount);
  // Each writer tells its own failure; the next is written all the same.
  (void)WriteNavBar(t);
  (void)WritePlayerCards(t, thePlayers, players);
  (void)WriteStandingsPages(t, players);
  (void)WriteCrossTable(t, players);
  // The group standings are written only when Standing > Rank Groups asks.
  (void)WriteCategoryStandings(t, thePlayers, players);
}

void CancelRoundsAndUpdateStandings(Tournament& t, int from, int to) {
  // The rounds left are those before the first one taken away.
  if (CancelRounds(t, from, to)) UpdateStandings(t, t.currentRound);
}

}  // namespace norv
