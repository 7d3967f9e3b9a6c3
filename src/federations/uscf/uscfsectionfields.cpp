#include "federations/uscf/uscfsectionfields.h"

#include <algorithm>

#include "core/constants.h"
#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "federations/uscf/uscfsectionfile.h"

namespace norv {

UscfSectionFields UscfSectionFields::FromTournament(const Tournament& t) {
  UscfSectionFields f;
  f.sectionName = t.tournamentName;
  // The double round robin is reported as a Swiss, as the federation takes it.
  f.tournamentType = t.system == PairingSystem::SingleRoundRobin ? kRoundRobinType : kSwissType;
  f.rounds = UscfSectionFile::ReportedRounds(t);
  // Kept within 0..kMaxPlayerId, the range the player lines' pair numbers can take.
  f.players = std::clamp(t.numplayers, 0, kMaxPlayerId);
  f.operatorCode = kUscfOperatorCode;
  return f;
}

std::string UscfSectionFields::ValuesLine() const {
  // Slots 6, 7 and 8 start empty and are filled by index below, so this order must keep them at
  // those positions.
  std::array<std::string, kValueCount> values{sectionName, kFactor,        ratingSystem, chiefTd,
                                              assistantTd, tournamentType, "",           "",
                                              "",          operatorCode,   status};
  values[kRoundsValue] = std::to_string(rounds);
  values[kPlayersValue] = std::to_string(players);
  values[kPlaceholderValue] = UscfSectionFile::kFirstDetailPlaceholder;
  std::string line;
  for (const std::string& value : values) line += CleanTabField(value) + "\t";
  return line;
}

}  // namespace norv
