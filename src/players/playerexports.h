#pragma once
// The bodies of File > Export: all players to the players' CSV, the selected
// player appended to another tournament's file, and what the tournament export
// does before its dialog opens. Each export first stores the registration list
// (in id order) into its players, so it never writes what the list no longer
// holds, and writes that tournament and those players.
#include <string>

#include "players/registrationrow.h"

namespace norv {

class PlayerRegistration;

class PlayerExports {
 public:
  // All Players: the file chosen for saving (".csv" added to a name without
  // extension), then every player written to it. True when written.
  [[nodiscard]] static bool ExportPlayersCsv(PlayerRegistration& registration);
  // Selected Player: the cursor row appended to the tournament file chosen, as
  // its last player. The destination must be another tournament's file whose
  // registration is open and which has room; it is rewritten atomically. True
  // when the player was added.
  [[nodiscard]] static bool ExportSelectedPlayer(PlayerRegistration& registration);
  // Tournament: stores the list; false after "There are no players to export"
  // when there is nobody to export. The caller then runs the export dialog.
  [[nodiscard]] static bool PrepareTournamentExport(PlayerRegistration& registration);
  // "exchangedata.xml" in the tournament folder, replaced without a message unless
  // it cannot be written. No command calls it. True when written.
  [[nodiscard]] static bool ExportExchangeXml(PlayerRegistration& registration);

  // The line Selected Player appends: the row's texts from the name to the
  // status, joined by ';' as they stand in the list.
  static std::string SelectedPlayerLine(const RegistrationRow& row);
  // The destination's text with `line` as one more player. False, with the
  // untranslated message, when the text is not that of a tournament whose
  // registration is open and whose player table has room.
  [[nodiscard]] static bool AppendPlayerLine(const std::string& destination,
                                             const std::string& line, std::string& result,
                                             std::string& refusal);
};

}  // namespace norv
