#pragma once
// File > Export's player commands: the list stored and checked, the file chosen,
// then written, with what the exports tell shown in its turn. The main window
// and the test driver run them.
namespace norv {

class PlayerRegistration;

// All Players: the players' CSV written to the file chosen. True when written.
bool RunExportPlayersCsv(PlayerRegistration& registration);
// Selected Player: the cursor row appended to the tournament file chosen, once
// asked when that file would change its owner. True when the player was added.
bool RunExportSelectedPlayer(PlayerRegistration& registration);
// Tournament, before its dialog: the list stored; false after "There are no
// players to export" when there is nobody to export.
bool RunPrepareTournamentExport(PlayerRegistration& registration);
// "exchangedata.xml" in the tournament folder; a failure told. True when written.
bool RunExportExchangeXml(PlayerRegistration& registration);

}  // namespace norv
