#include "app/programwiring.h"

#include "core/activitylog.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"
#include "core/tournamentlifecycle.h"
#include "outputs/ftpwebsite.h"
#include "pairing/commands/pairinghooks.h"
#include "pairing/engines/pairingsystems.h"
#include "players/playerdatabase.h"
#include "players/playerregistration.h"
#include "results/standingshooks.h"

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
  h.cancelRounds = [](int first, int last) { theTournament.CancelRounds(first, last); };
  h.updateStandingsSwiss = [](int rounds) { theTournament.UpdateStandingsSwiss(rounds); };
  h.updateStandingsRoundRobin = [](int rounds) { theTournament.UpdateStandingsRoundRobin(rounds); };
  h.loadWebSettings = [] { FtpWebSite().LoadSettings(); };
  h.buildRoundRobinSchedule = [](int players) { theTournament.BuildRoundRobinSchedule(players); };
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
  h.applyAccelerationBonus = [] { theTournament.ApplyAccelerationBonus(); };
  h.writeRoundResults = [](int round) { return theTournament.WriteRoundResults(round); };
  h.writeNavBar = [] { return theTournament.WriteNavBar(); };
  h.writeCrossTableSwiss = [] { return theTournament.WriteCrossTableSwiss(); };
  h.writeCrossTableRoundRobin = [](int players) {
    return theTournament.WriteCrossTableRoundRobin(players);
  };
  // The group standings follow the category standings while the groups are in use.
  h.writeCategoryStandings = [](int players) {
    const bool written = theTournament.WriteCategoryStandings(players);
    if (!RulesOf(theTournament.system).userGroups) return written;
    return theTournament.WriteGroupStandings() && written;
  };
  h.writePlayerCards = [](int players) { return theTournament.WritePlayerCards(players); };
  h.writeRatingVariation = [] { return theTournament.WriteRatingVariation(); };
  h.writeNationalEloVariation = [] { return theTournament.WriteNationalEloVariation(); };
  // The pairing's outputs after a round is paired: the pairing list and the rating preview.
  PairingHooks& pairing = ThePairingHooks();
  pairing.writePairingList = [](int round) { return theTournament.WritePairingList(round); };
  pairing.writeEloPreview = [](int players, int round) {
    return theTournament.WriteEloPreview(players, round);
  };
}

}  // namespace norv
