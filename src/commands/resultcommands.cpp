#include "commands/resultcommands.h"

#include <algorithm>

#include "commands/session.h"
#include "commands/standingsupdate.h"
#include "core/playerrecord.h"
#include "core/roundaccess.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "outputs/tournamentroundoutputs.h"
#include "pairing/engines/tournamentdispatch.h"
#include "results/crosstableedit.h"
#include "results/resultentry.h"
#include "results/tournamentresults.h"

namespace norv {

namespace {

const char* const kPreviousRound =
    "You cannot modify the result of a previous round.&First insert the results of the current "
    "round";

// The results of `round` may change unless the current round waits for its
// results and another round is shown: false after the refusal then.
bool MayChangeResultsOf(const Tournament& t, int round) {
  if (round == t.currentRound || t.STATUS_ROUND != 1) return true;
  return Refuse(kPreviousRound);
}

// A bye board becomes only the bye or a forfeit loss: the message says what to type.
void RefuseByeBoardResult(bool byeIsWhite) {
  const ByeBoardCells cells = ByeBoardCellsOf(byeIsWhite);
  Dialogs().Exclamation(TrFormat(
      "A bye board takes only the bye or a forfeit loss.&Type %s for the bye or %s for the "
      "forfeit loss",
      cells.bye, cells.forfeitLoss));
}

}  // namespace

EnterOutcome EnterBoardResult(Session& s, int round, int board, const std::string& cell,
                              const std::function<void()>& showStored) {
  EnterOutcome outcome;
  Tournament& t = s.tournament;
  if (board < 1 || board > ListedBoards(t, round)) return outcome;
  const PartialResult parsed = ParsePartialResult(cell);
  if (parsed.kind == PartialResult::Kind::Empty) return outcome;
  if (!MayChangeResultsOf(t, round)) return outcome;
  if (parsed.kind == PartialResult::Kind::Invalid) {
    Dialogs().Exclamation(Tr("Invalid result!"));
    return outcome;
  }
  int white, black, digit;
  Tournament::DecodePair(t.PairCode(board, round), white, black, digit);
  if (!IsLayoutPlayer(t, white) || !IsLayoutPlayer(t, black)) return outcome;
  if (white == 0 && black == 0) return outcome;  // no player: no board
  if (IsByeBoard(white, black) && !ByeBoardTakes(parsed.digit)) {
    RefuseByeBoardResult(white == 0);
    return outcome;
  }
  const int code = t.EncodePair(white, black, parsed.digit);
  // The BYE's row is never saved: it keeps no points, so that the standings read
  // the same once the tournament is opened again.
  if (white != 0) t.SetFloater(white, round, parsed.white);
  if (black != 0) t.SetFloater(black, round, parsed.black);
  t.SetPairCode(board, round, code);
  outcome.entered = true;
  if (showStored) showStored();
  outcome.nextOpenBoard = NextOpenBoard(t, round, board + 1);
  if (outcome.nextOpenBoard == 0) outcome.updated = UpdateRoundResults(s, round);
  return outcome;
}

bool UpdateRoundResults(Session& s, int round) {
  Tournament& t = s.tournament;
  if (!t.isClosed) return Refuse("Option not available.&First close the Registration");
  if (!MayChangeResultsOf(t, round)) return false;
  // Only a paired round has boards to apply (never a list of empty boards).
  if (round < 1 || round > std::min(t.currentRound, t.MaxRound()) || t.Boards(round) < 1)
    return Refuse("Round not valid");
  if (NextOpenBoard(t, round, 1) != 0)
    return Refuse(
        "[s0;= There are still pairs without result. &] [s0;= Please insert all results or "
        "you will be not able to continue]");
  ApplyRoundResults(t, s.players, round);
  t.STATUS_ROUND = 0;
  // A missing round backup is told; the results are in the file all the same.
  (void)Show(t.SaveFile(SaveTarget::RoundBackup(t.currentRound), s.players, s.lock));
  const bool saved = Show(t.SaveFile(SaveTarget::TournamentFile(), s.players, s.lock));
  // A results file that could not be written has told so; the results stand.
  (void)Show(WriteRoundResults(t, s.players, round));
  UpdateStandings(t, s.players);
  // Unsaved results stay applied in memory, so that the next save writes them.
  Dialogs().Exclamation(saved ? Tr("[s0;= All results have been inserted")
                              : Tr("The results are applied but the tournament file could not be "
                                   "written.&Save the tournament again before pairing the next "
                                   "round"));
  return true;
}

bool ExchangeBoardColors(Session& s, int round, int board) {
  Tournament& t = s.tournament;
  if (!MayChangeResultsOf(t, round)) return false;
  if (!t.isSwissLayout) return Refuse("Option not available for Round Robin");
  if (round < 1 || round > std::min(t.currentRound, t.MaxRound())) return false;
  if (board < 1 || board > ListedBoards(t, round)) return false;
  int white, black, digit;
  Tournament::DecodePair(t.PairCode(board, round), white, black, digit);
  if (!IsLayoutPlayer(t, white) || !IsLayoutPlayer(t, black)) return false;
  // The flexibility the pairing of the current round gave both players.
  const bool permitted = round == 1 || ColoursFlexible(t, s.players, white, black);
  const char* question =
      permitted ? "Do you want to exchange the colors&of the selected players?"
                : "The exchange is not permitted!&Do you want to continue in any case?";
  if (!Dialogs().YesNo(Tr(question))) return false;
  t.SetPairCode(board, round, t.EncodePair(black, white, MirrorResult(digit)));

  const bool pending = t.STATUS_ROUND == 1 && round == t.currentRound;
  if (!pending) {
    // The round's results are in the per-player tables: bring them in line with
    // the boards again. The colours move first, for a board that applying leaves
    // alone (a non-standard result, now open).
    const int whiteColour = t.Color(white, round);
    t.SetColor(white, round, t.Color(black, round));
    t.SetColor(black, round, whiteColour);
    ApplyRoundResults(t, s.players, round);
  }
  // Each failed write has told so; the exchange stands and the next save writes it.
  (void)Show(t.SaveFile(SaveTarget::TournamentFile(), s.players, s.lock));
  if (pending) {
    // A pairing list that cannot be written is told by its writer; the exchange stands.
    (void)Show(WritePairingList(t, s.players, t.currentRound));
  } else {
    (void)Show(WriteRoundResults(t, s.players, round));
    UpdateStandings(t, s.players);
  }
  return true;
}

bool ApplyCrossTableEdit(Session& s, CrossTableEdit& edit, const CrossTableFields& fields) {
  Tournament& t = s.tournament;
  if (!Show(edit.Apply(t, fields))) return false;
  // Only the rounds whose results are applied count, as in every update.
  UpdateStandings(t, s.players);
  return true;
}

}  // namespace norv
