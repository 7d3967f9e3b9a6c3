/*
 * Refuses until the registration is closed and on the Swiss layout, then writes the calendar
 * through WriteRoundRobinCalendar and hands back its path or why it failed.
 */
#include "pairing/commands/roundrobincalendar.h"

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "pairing/engines/tournamentpairing.h"

namespace norv {

Outcome WriteRoundRobinCalendarFile(const Tournament& t, const PlayerTable& players,
                                    std::string& path) {
  // Cleared first so that every refusal leaves path empty.
  path.clear();
  if (!t.isClosed)
    return Outcome::Refused(Tr("Option available after the closure&of the registration"));
  if (t.isSwissLayout) return Outcome::Refused(Tr("Option available only for Round Robin system!"));
  const std::string written = RoundRobinCalendarPath(t);
  if (const Outcome calendar = WriteRoundRobinCalendar(t, players); !calendar.done)
    return Outcome::Refused(Tr("Cannot write the file") + "&" +
                            EscapeQtf(FileAndReason(written, calendar.text)));
  path = written;
  return Outcome::Done();
}

}  // namespace norv
