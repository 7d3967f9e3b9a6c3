/*
 * Interprets the "Partial" cell of the round manager and finds the boards still waiting for a
 * result. ParsePartialResult splits the cell into two scores and turns them into a BoardResult
 * digit through PartialPointsDigit. ListedBoards drops the dummy board of an odd round robin.
 * IsOpenBoard tests one listed board, and NextOpenBoard searches from a board onward and then
 * wraps around to the start.
 */
#include "results/resultentry.h"

#include <algorithm>

#include "core/gamecodes.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "results/tournamentresults.h"

namespace norv {

PartialResult ParsePartialResult(const std::string& cell) {
  PartialResult out;
  const auto tokens = SplitBlanks(cell);
  // A cell of blanks alone stays Empty, which is not Invalid.
  if (tokens.empty()) return out;
  out.kind = PartialResult::Kind::Invalid;
  // One token, or three or more tokens, make the cell Invalid.
  if (tokens.size() != 2) return out;
  // Each token counts from its start: sign and digits, the rest ignored, 0 without digits.
  const int white = ParseIntLenient(tokens[0]);
  const int black = ParseIntLenient(tokens[1]);
  // A negative score makes the cell Invalid. For example, "3 1" is Valid and gets WhiteWins.
  if (white < 0 || black < 0) return out;
  out.kind = PartialResult::Kind::Valid;
  out.white = white;
  out.black = black;
  out.digit = PartialPointsDigit(white, black);
  return out;
}

int PartialPointsDigit(int white, int black) {
  // The exact 1-0 and 0-1 cases are tested before the general comparison, so 1-0 is a forfeit
  // while 2-0 is a played win.
  if (white == 1 && black == 0) return static_cast<int>(BoardResult::WhiteWinsForfeit);
  if (white == 0 && black == 1) return static_cast<int>(BoardResult::BlackWinsForfeit);
  if (white > black) return static_cast<int>(BoardResult::WhiteWins);
  if (white < black) return static_cast<int>(BoardResult::BlackWins);
  return static_cast<int>(BoardResult::Draw);
}

// True when exactly one side is 0; a board with 0 on both sides is not a bye board.
bool IsByeBoard(int white, int black) { return (white == 0) != (black == 0); }

bool ByeBoardTakes(int digit) {
  return digit == static_cast<int>(BoardResult::WhiteWinsForfeit) ||
         digit == static_cast<int>(BoardResult::BlackWinsForfeit);
}

ByeBoardCells ByeBoardCellsOf(bool byeIsWhite) {
  return byeIsWhite ? ByeBoardCells{"0 1", "1 0"} : ByeBoardCells{"1 0", "0 1"};
}

int ListedBoards(const Tournament& t, int round) {
  if (round < 1 || round > t.MaxRound()) return 0;
  int boards = std::clamp(t.Boards(round), 0, t.MaxBoard());
  // The last board of an odd round robin is the dummy game of the player who sits out.
  if (!t.isSwissLayout && t.numplayers % 2 == 1 && boards > 0) --boards;
  return boards;
}

bool IsOpenBoard(const Tournament& t, int round, int board) {
  if (board < 1 || board > ListedBoards(t, round)) return false;
  const int code = t.PairCode(board, round);
  // The units digit of the pair code is its result. The board counts as open when BoardResultText
  // shows it as " ... ".
  return BoardResultText(t, code % 10, code, round) == " ... ";
}

int NextOpenBoard(const Tournament& t, int round, int fromBoard) {
  const int boards = ListedBoards(t, round);
  if (boards == 0) return 0;
  // Clamping to boards + 1 lets a fromBoard past the end skip the first loop, so the search starts
  // over from board 1. Example: 5 boards with 2 and 4 open, starting from 5, checks board 5 and
  // then finds board 2.
  fromBoard = std::clamp(fromBoard, 1, boards + 1);
  for (int b = fromBoard; b <= boards; ++b)
    if (IsOpenBoard(t, round, b)) return b;
  for (int b = 1; b < fromBoard; ++b)
    if (IsOpenBoard(t, round, b)) return b;
  return 0;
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

}  // namespace norv
