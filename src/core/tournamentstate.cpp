/*
 * Derives the tournament's life-cycle state from the header's flags and turns it, the pairing
 * system and the registration counts into display texts. StateOf relies on TournamentRounds, which
 * for a round robin computes the schedule length from the player count instead of reading rounds.
 * StatusText and PairingSystemLabel translate through Tr. CountsOfPlayers packs two counts into
 * one integer, and CountsText unpacks them.
 */
#include "core/tournamentstate.h"

#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/systemnames.h"
#include "core/translation.h"

namespace norv {

int RoundRobinScheduleLength(int players, PairingSystem system) {
  if (players <= 0) return 0;
  // For example, 8 players give 7 rounds per cycle, and 7 players also give 7, since one player
  // rests each round.
  const int single = players % 2 == 0 ? players - 1 : players;
  return RoundRobinCycles(system) * single;
}

int TournamentRounds(const TournamentHeader& header) {
  if (header.isSwissLayout) return header.rounds;
  return RoundRobinScheduleLength(header.numplayers, header.system);
}

TournamentState StateOf(const TournamentHeader& header) {
  if (!header.isClosed)
    return header.isDefined ? TournamentState::RegistrationOpen : TournamentState::NoTournament;
  // STATUS_ROUND 1 means results are awaited. Any other nonzero value, or a current round short of
  // the total, means a pairing is due.
  if (header.STATUS_ROUND == 1) return TournamentState::WaitingResults;
  if (header.STATUS_ROUND != 0 || header.currentRound != TournamentRounds(header))
    return TournamentState::WaitingPairing;
  return TournamentState::TournamentFinished;
}

std::string StateKey(TournamentState state) {
  switch (state) {
    case TournamentState::NoTournament:
      return "Open or Create a tournament!";
    case TournamentState::RegistrationOpen:
      return "Registration of players";
    case TournamentState::WaitingResults:
      return "Waiting insert results!";
    case TournamentState::WaitingPairing:
      return "Waiting new pairing";
    case TournamentState::TournamentFinished:
      return "Tournament finished!";
  }
  return {};
}

std::string StatusText(const TournamentHeader& header) {
  if (header.isSwissLayout && header.currentRound == header.rounds) return Tr("LAST ROUND!");
  return Tr(StateKey(StateOf(header)));
}

std::string PairingSystemLabel(const TournamentHeader& header) {
  if (header.system == PairingSystem::ExternalEngine) return header.pluginName;
  const char* label = NamesOf(header.system).label;
  return *label ? Tr(label) : std::string();
}

RegistrationCounts CountsOfPlayers(const PlayerTable& players, int numplayers) {
  RegistrationCounts counts;
  if (numplayers < 0) numplayers = 0;
  // numplayers is clamped to 0..kMaxPlayerId before players[1..numplayers] is indexed.
  if (numplayers > kMaxPlayerId) numplayers = kMaxPlayerId;
  counts.rows = numplayers;
  for (int id = 1; id <= numplayers; ++id) {
    // Byes count in thousands and absences in units, so 2 byes and 3 absences give 2003.
    if (players[id].status == Availability::HalfPointBye)
      counts.countStatus += 1000;
    else if (players[id].status == Availability::Absent)
      counts.countStatus += 1;
  }
  return counts;
}

std::string CountsText(const RegistrationCounts& counts) {
  // The packed value is split back out here: 2003 gives byes 2 and unavailable 3.
  const int byes = counts.countStatus / 1000;
  const int unavailable = counts.countStatus % 1000;
  return StrFormat("%3d,%3d,%3d", counts.rows, counts.rows - unavailable, byes);
}

}  // namespace norv
