#include "commands/pairingcommands.h"

#include "commands/dialognotices.h"
#include "commands/pairnextround.h"
#include "commands/session.h"
#include "core/gamecodes.h"
#include "core/tournament.h"
#include "core/tournamentstate.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "outputs/tournamentroundoutputs.h"
#include "pairing/commands/boardexchange.h"
#include "players/playerregistration.h"
#include "results/tournamentplayercards.h"

namespace norv {

bool IsTournamentFinished(const Tournament& t) { return t.currentRound >= TournamentRounds(t); }

bool RunAutomaticPairing(Session& s, const PairingWindow& window) {
  Tournament& t = s.tournament;
  if (t.STATUS_ROUND == 1) return Refuse("Please insert the result of the current round");
  if (!t.isClosed) return Refuse("You cannot generate a new pairing. First close the Registration");
  if (IsTournamentFinished(t)) return Refuse("The Tournament is finished");
  if (t.currentRound + 1 == t.memoRound) window.runMemoDialog();

  if (t.isSwissLayout) {
    // Round 1's WHITE question comes first; a failure has shown its message and
    // left every table as it was; the notices of the pairing are shown as they come.
    DialogNotices notices;
    if (!PairNextRoundAsking(t, s.players, notices)) return false;
  } else {
    // The whole schedule was stored when the registration closed; a round of it
    // without boards could never get its results.
    if (t.Boards(t.currentRound + 1) < 1) return Refuse("The round has no boards in the schedule");
    ++t.currentRound;
  }
  t.STATUS_ROUND = 1;
  s.registration.UpdateStatus("Done Pairing");  // as written in every language

  ShowAndWritePairedRound(s, window);
  window.clearOutput();
  return true;
}

void ShowAndWritePairedRound(Session& s, const PairingWindow& window) {
  const Tournament& t = s.tournament;
  window.showRound(t.currentRound);
  // Each writer tells its own failure, and the next goes on: the round stays
  // paired in memory and the next save writes it.
  (void)Show(WritePairingList(t, s.players, t.currentRound));
  if (t.isSwissLayout) {
    (void)Show(s.registration.SaveTournament());
    window.showPlayerList();
  }
  if (!t.isNationalGrades) (void)Show(WriteEloPreview(t, s.players, t.numplayers, t.currentRound));
}

void StoreBoardExchange(Session& s, BoardExchange& exchange) {
  exchange.Done();
  // A pairing list that cannot be written is told by its writer; the round stands.
  (void)Show(WritePairingList(s.tournament, s.players, s.tournament.currentRound));
}

}  // namespace norv
