#pragma once
// The tournament's life-cycle state, derived from the header's flags whenever it
// is needed, and the texts the status panel and the activity log show for it.
#include <string>

#include "core/playertable.h"
#include "core/tournamentheader.h"

namespace norv {

enum class TournamentState {
  NoTournament,
  RegistrationOpen,
  WaitingResults,
  WaitingPairing,
  TournamentFinished,
};

// Rounds of a round-robin schedule: N - 1 for an even number of players, N for
// an odd one (someone rests each round), once for each time the system's pairs
// meet (`RoundRobinCycles`); none for a Swiss system.
int RoundRobinScheduleLength(int players, PairingSystem system);
// The number of rounds the state compares the current round with: `rounds` on
// the Swiss layout, the schedule's length on the round-robin layout (`rounds`
// keeps whatever the dialog left there for a round robin).
int TournamentRounds(const TournamentHeader& header);

TournamentState StateOf(const TournamentHeader& header);
// The English text of a state (the translation key).
std::string StateKey(TournamentState state);
// The text the log shows, translated: the state's text, or "LAST ROUND!" on the
// Swiss layout whenever the current round is the last one.
std::string StatusText(const TournamentHeader& header);

// The log's label of the pairing system; the external engine shows its own name
// as written, unknown codes show nothing.
std::string PairingSystemLabel(const TournamentHeader& header);

// What the status update needs of the registration list.
struct RegistrationCounts {
  int rows = 0;
  int countStatus = 0;  // 1000 x the rows with an empty Status + the rows with Status "0"
};
// The counts of players 1..numplayers of a player table (used until the
// registration list supplies its own).
RegistrationCounts CountsOfPlayers(const PlayerTable& players, int numplayers);
// "%3d,%3d,%3d": rows, rows not marked unavailable, rows that asked for a bye.
std::string CountsText(const RegistrationCounts& counts);

}  // namespace norv
