#include "results/resultentry.h"

#include <algorithm>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "pairing/commands/pairinghooks.h"
#include "pairing/engines/tournamentdispatch.h"
#include "results/roundaccess.h"
#include "results/standingshooks.h"
#include "results/tournamentresults.h"
#include "results/tournamentstandings.h"

namespace norv {

namespace {

const char* const kPreviousRound =
    "You cannot modify the result of a previous round.&First insert the results of the current "
    "round";

bool ValidRound(int round) { return round >= 1 && round <= theTournament.MaxRound(); }

// The current round waits for results and another round is shown.
bool RefusePreviousRound(int round) {
  if (round != theTournament.currentRound && theTournament.STATUS_ROUND == 1) {
    Dialogs().Exclamation(Tr(kPreviousRound));
    return true;
  }
  return false;
}

}  // namespace

PartialResult ParsePartialResult(const std::string& cell) {
  PartialResult out;
  const auto tokens = SplitBlanks(cell);
  if (tokens.empty()) return out;
  out.kind = PartialResult::Kind::Invalid;
  if (tokens.size() != 2) return out;
  // Each token counts from its start: sign and digits, the rest ignored, 0 without digits.
  const int white = ParseIntLenient(tokens[0]);
  const int black = ParseIntLenient(tokens[1]);
  if (white < 0 || black < 0) return out;
  out.kind = PartialResult::Kind::Valid;
  out.white = white;
  out.black = black;
  out.digit = PartialPointsDigit(white, black);
  return out;
}

int PartialPointsDigit(int white, int black) {
  if (white == 1 && black == 0) return static_cast<int>(BoardResult::WhiteWinsForfeit);
  if (white == 0 && black == 1) return static_cast<int>(BoardResult::BlackWinsForfeit);
  if (white > black) return static_cast<int>(BoardResult::WhiteWins);
  if (white < black) return static_cast<int>(BoardResult::BlackWins);
  return static_cast<int>(BoardResult::Draw);
}

int ListedBoards(int round) {
  const Tournament& t = theTournament;
  if (!ValidRound(round)) return 0;
  int boards = std::clamp(t.Boards(round), 0, t.MaxBoard());
  // The last board of an odd round robin is the dummy game of the player who sits out.
  if (!t.isSwissLayout && t.numplayers % 2 == 1 && boards > 0) --boards;
  return boards;
}

bool IsOpenBoard(int round, int board) {
  if (board < 1 || board > ListedBoards(round)) return false;
  const int code = theTournament.PairCode(board, round);
  return BoardResultText(theTournament, code % 10, code, round) == " ... ";
}

int NextOpenBoard(int round, int fromBoard) {
  const int boards = ListedBoards(round);
  if (boards == 0) return 0;
  fromBoard = std::clamp(fromBoard, 1, boards + 1);
  for (int b = fromBoard; b <= boards; ++b)
    if (IsOpenBoard(round, b)) return b;
  for (int b = 1; b < fromBoard; ++b)
    if (IsOpenBoard(round, b)) return b;
  return 0;
}

EnterOutcome EnterBoardResult(int round, int board, const std::string& cell) {
  EnterOutcome outcome;
  Tournament& t = theTournament;
  if (board < 1 || board > ListedBoards(round)) return outcome;
  const PartialResult parsed = ParsePartialResult(cell);
  if (parsed.kind == PartialResult::Kind::Empty) return outcome;
  if (RefusePreviousRound(round)) return outcome;
  if (parsed.kind == PartialResult::Kind::Invalid) {
    Dialogs().Exclamation(Tr("Invalid result!"));
    return outcome;
  }
  int white, black, digit;
  Tournament::DecodePair(t.PairCode(board, round), white, black, digit);
  if (!IsLayoutPlayer(t, white) || !IsLayoutPlayer(t, black)) return outcome;
  // A bye keeps its result: a typed one would make it a game against the BYE.
  if (white == 0 || black == 0) return outcome;
  const int code = t.EncodePair(white, black, parsed.digit);
  // A bye board writes black's points into the BYE's row.
  t.SetFloater(white, round, parsed.white);
  t.SetFloater(black, round, parsed.black);
  t.SetPairCode(board, round, code);
  outcome.entered = true;
  outcome.nextOpenBoard = NextOpenBoard(round, board + 1);
  if (outcome.nextOpenBoard == 0) outcome.updated = UpdateRoundResults(round);
  return outcome;
}

bool UpdateRoundResults(int round) {
  Tournament& t = theTournament;
  if (!t.isClosed) {
    Dialogs().Exclamation(Tr("Option not available.&First close the Registration"));
    return false;
  }
  if (RefusePreviousRound(round)) return false;
  // Only a paired round has boards to apply (never a list of empty boards).
  if (round < 1 || round > std::min(t.currentRound, t.MaxRound()) || t.Boards(round) < 1) {
    Dialogs().Exclamation(Tr("Round not valid"));
    return false;
  }
  if (NextOpenBoard(round, 1) != 0) {
    Dialogs().Exclamation(
        Tr("[s0;= There are still pairs without result. &] [s0;= Please insert all results or "
           "you will be not able to continue]"));
    return false;
  }
  const StandingsHooks& hooks = TheStandingsHooks();
  ApplyRoundResults(t, round);
  t.STATUS_ROUND = 0;
  // A missing round backup is told by the save; the results are in the file all the same.
  (void)CallHook(hooks.saveFile, SaveTarget::RoundBackup(t.currentRound));
  const bool saved = CallHook(hooks.saveFile, SaveTarget::TournamentFile());
  // A results file that could not be written has told so; the results stand.
  (void)CallHook(hooks.writeRoundResults, round);
  UpdateStandings(t);
  // Unsaved results stay applied in memory, so that the next save writes them.
  Dialogs().Exclamation(saved ? Tr("[s0;= All results have been inserted")
                              : Tr("The results are applied but the tournament file could not be "
                                   "written.&Save the tournament again before pairing the next "
                                   "round"));
  return true;
}

int MirrorResult(int digit) {
  switch (digit) {
    case 0:
      return 1;
    case 1:
      return 0;
    case 3:
      return 4;
    case 4:
      return 3;
    case 8:
      return 9;
    default:
      return digit;
  }
}

bool ExchangeBoardColors(int round, int board) {
  Tournament& t = theTournament;
  if (RefusePreviousRound(round)) return false;
  if (!t.isSwissLayout) {
    Dialogs().Exclamation(Tr("Option not available for Round Robin"));
    return false;
  }
  if (round < 1 || round > std::min(t.currentRound, t.MaxRound())) return false;
  if (board < 1 || board > ListedBoards(round)) return false;
  int white, black, digit;
  Tournament::DecodePair(t.PairCode(board, round), white, black, digit);
  if (!IsLayoutPlayer(t, white) || !IsLayoutPlayer(t, black)) return false;
  // The flexibility the pairing of the current round gave both players.
  const bool permitted = round == 1 || ColoursFlexible(t, thePlayers, white, black);
  const char* question =
      permitted ? "Do you want to exchange the colors&of the selected players?"
                : "The exchange is not permitted!&Do you want to continue in any case?";
  if (!Dialogs().YesNo(Tr(question))) return false;
  t.SetPairCode(board, round, t.EncodePair(black, white, MirrorResult(digit)));

  const StandingsHooks& hooks = TheStandingsHooks();
  const bool pending = t.STATUS_ROUND == 1 && round == t.currentRound;
  if (!pending) {
    // The round's results are in the per-player tables: bring them in line with
    // the boards again. The colours move first, for a board that applying leaves
    // alone (a non-standard result, now open).
    const int whiteColour = t.Color(white, round);
    t.SetColor(white, round, t.Color(black, round));
    t.SetColor(black, round, whiteColour);
    ApplyRoundResults(t, round);
  }
  // Each failed write has told so; the exchange stands and the next save writes it.
  (void)CallHook(hooks.saveFile, SaveTarget::TournamentFile());
  if (pending) {
    // A pairing list that cannot be written is told by its writer; the exchange stands.
    (void)CallHook(ThePairingHooks().writePairingList, t.currentRound);
  } else {
    (void)CallHook(hooks.writeRoundResults, round);
    UpdateStandings(t);
  }
  return true;
}

}  // namespace norv
