#include "app/programwiring.h"

#include "commands/tournamentlifecycle.h"
#include "core/activitylog.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"
#include "federations/fsi/fsielovariationpage.h"
#include "outputs/ftpwebsite.h"
#include "outputs/tournamentoutputs.h"
#include "outputs/tournamentroundoutputs.h"
#include "pairing/commands/pairinghooks.h"
#include "pairing/engines/pairingsystems.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/engines/tournamentpairing.h"
#include "players/playerdatabase.h"
#include "players/playerregistration.h"
#include "results/standingshooks.h"
#include "results/tournamentcategorystandings.h"
#include "results/tournamentcrosstables.h"
#include "results/tournamentfidecards.h"
#include "results/tournamentplayercards.h"
#include "results/tournamentresults.h"
#include "results/tournamentstandings.h"

namespace norv {

void UpdateStatusFromRegistration(const std::string& action) {
  const PlayerRegistration& reg = theRegistration;
  RecordStatus(action, RegistrationCounts{reg.RowCount(), reg.CountStatus()});
}

void WireLifecycleToLogic(LifecycleHooks& h) {
  PlayerRegistration& reg = theRegistration;
  h.updateStatus = [](const std::string& action) { UpdateStatusFromRegistration(action); };
  h.playerListRows = [&reg] { return reg.RowCount(); };
  h.clearPlayerList = [&reg] { reg.Clear(); };
  h.sortPlayerListById = [&reg] { reg.SortByColumn(0); };
  h.storePlayerList = [&reg] { reg.StorePlayerList(); };
  h.fillPlayerList = [&reg] { reg.FillPlayerList(); };
  h.setRowMoving = [&reg](bool on) { reg.SetRowMoving(on); };
  h.findDuplicatePlayers = [&reg] { reg.FindDuplicatePlayers(); };
  h.readFile = [](const std::string& path) { return ReadTournamentFile(path); };
  h.cancelRounds = [](int first, int last) { CancelRounds(theTournament, first, last); };
  h.updateStandingsSwiss = [](int rounds) { UpdateStandingsSwiss(theTournament, rounds); };
  h.updateStandingsRoundRobin = [](int rounds) {
    UpdateStandingsRoundRobin(theTournament, rounds);
  };
  h.loadWebSettings = [] { FtpWebSite().LoadSettings(); };
  h.buildRoundRobinSchedule = [](int players) { BuildRoundRobinSchedule(theTournament, players); };
}

void WireDatabaseToRegistration(PlayerDatabase& database) {
  database.SetImportSink(
      [](int id, const PlayerRecord&) { theRegistration.AppendPlayerRows(id, id); });
}

void InstallLogicHooks() {
  StandingsHooks& h = TheStandingsHooks();
  h.saveFile = [](SaveTarget target) { return theTournament.SaveFile(target); };
  theRegistration.statusSink = [](const std::string& action) {
    UpdateStatusFromRegistration(action);
  };
  h.applyAccelerationBonus = [] { ApplyAccelerationBonus(theTournament); };
  h.writeRoundResults = [](int round) { return WriteRoundResults(theTournament, round); };
  h.writeNavBar = [] { return WriteNavBar(theTournament); };
  h.writeCrossTableSwiss = [] { return WriteCrossTableSwiss(theTournament); };
  h.writeCrossTableRoundRobin = [](int players) {
    return WriteCrossTableRoundRobin(theTournament, players);
  };
  // The group standings follow the category standings while the groups are in use.
  h.writeCategoryStandings = [](int players) {
    const bool written = WriteCategoryStandings(theTournament, players);
    if (!RulesOf(theTournament.system).userGroups) return written;
    return WriteGroupStandings(theTournament) && written;
  };
  h.writePlayerCards = [](int players) { return WritePlayerCards(theTournament, players); };
  h.writeRatingVariation = [] { return WriteRatingVariation(theTournament); };
  h.writeNationalEloVariation = [] { return WriteNationalEloVariation(theTournament); };
  // The pairing's outputs after a round is paired: the pairing list and the rating preview.
  PairingHooks& pairing = ThePairingHooks();
  pairing.writePairingList = [](int round) { return WritePairingList(theTournament, round); };
  pairing.writeEloPreview = [](int players, int round) {
    return WriteEloPreview(theTournament, players, round);
  };
}

}  // namespace norv
