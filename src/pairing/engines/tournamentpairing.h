#pragma once
// The round-robin schedule and its calendar.
#include <string>

#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// Round robin: the whole schedule of N players (2..23) into the round-robin
// PairCodeTable; system 2 writes rounds 1..R, system 5 also R+1..2R with the
// colours exchanged, any other system nothing.
void BuildRoundRobinSchedule(Tournament& t, int n);
// Writes "pairsRR.txt" of these players in the tournament folder; refused when
// it cannot be written, the refusal's text the bare reason (as WriteFileAtomic
// gives it) for the caller to put beside the path.
Outcome WriteRoundRobinCalendar(const Tournament& t, const PlayerTable& players);
// The calendar's path in the tournament folder.
std::string RoundRobinCalendarPath(const Tournament& t);

}  // namespace norv
