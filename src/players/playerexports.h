#pragma once
// The bodies of File > Export: all players to the players' CSV, the selected
// player appended to another tournament's file, and what the tournament export
// does before its dialog opens. Each export first stores the registration list
// (in id order) into its players, so it never writes what the list no longer
// holds, and writes that tournament and those players.
#include <string>

#include "core/outcome.h"
#include "players/registrationrow.h"

namespace norv {

class PlayerRegistration;
class TournamentLock;

class PlayerExports {
 public:
  // The file types of the export's file choice: "File norv (<pattern>)".
  static std::string FilePatterns(const char* pattern);
  // All Players and Tournament, before the file choice or the dialog: stores the
  // list; refused with "There are no players to export" when there is nobody.
  static Outcome StoreListWithPlayers(PlayerRegistration& registration);
  // All Players, once the file is chosen (".csv" added to a name without
  // extension): every stored player written to it.
  static Outcome WritePlayersCsv(const PlayerRegistration& registration, const std::string& path);
  // Selected Player, before the file choice: stores the list; refused without a
  // player, or without a cursor row (the arbiter is told to choose one).
  static Outcome PrepareSelectedPlayer(PlayerRegistration& registration);
  // Selected Player, once the destination is chosen: the cursor row appended to
  // it as its last player. The destination must be another tournament's file
  // whose registration is open and which has room; it is rewritten atomically.
  // Done with "The player has been copied" when added. The destination's lock is
  // taken into `lock`, for the caller to hold while it tells the outcome.
  static Outcome CopySelectedPlayer(const PlayerRegistration& registration, std::string path,
                                    TournamentLock& lock);
  // Selected Player, before the copy: the question asked when the destination
  // belongs to another user, whom the copy would take it from (only the
  // administrator may give a file away); "" when it stays its owner's.
  static std::string OwnerQuestion(std::string path);
  // "exchangedata.xml" in the tournament folder, replaced without a message unless
  // it cannot be written. No command calls it.
  static Outcome WriteExchangeXml(PlayerRegistration& registration);

  // The line Selected Player appends: the row's texts from the name to the
  // status, joined by ';' as they stand in the list.
  static std::string SelectedPlayerLine(const RegistrationRow& row);
  // The destination's text with `line` as one more player, in `result`. Refused,
  // with the message the arbiter is told, when the text is not that of a
  // tournament whose registration is open and whose player table has room.
  static Outcome AppendPlayerLine(const std::string& destination, const std::string& line,
                                  std::string& result);
};

}  // namespace norv
