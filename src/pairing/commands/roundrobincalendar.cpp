#include "pairing/commands/roundrobincalendar.h"

#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "pairing/engines/tournamentpairing.h"

namespace norv {

std::string WriteRoundRobinCalendarFile(const Tournament& t, const PlayerTable& players) {
  if (!t.isClosed) {
    Dialogs().Exclamation(Tr("Option available after the closure&of the registration"));
    return "";
  }
  if (t.isSwissLayout) {
    Dialogs().Exclamation(Tr("Option available only for Round Robin system!"));
    return "";
  }
  const std::string path = RoundRobinCalendarPath(t);
  if (!WriteRoundRobinCalendar(t, players)) {
    Dialogs().Exclamation(Tr("Cannot write the file") + "&" + EscapeQtf(path));
    return "";
  }
  return path;
}

}  // namespace norv
