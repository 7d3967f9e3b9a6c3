#pragma once
// Result entry of the round manager: the grammar of a board's "Partial" cell,
// the entry of one board and "Update results", as logic the tab calls.
#include <string>

namespace norv {

// What a "Partial" cell holds: two integers, white's first.
struct PartialResult {
  enum class Kind { Empty, Invalid, Valid };
  Kind kind = Kind::Empty;
  int white = 0;
  int black = 0;
  int digit = 9;  // the BoardResult of a valid cell
};

PartialResult ParsePartialResult(const std::string& cell);
// The BoardResult of two partial scores: 1-0 is a forfeit win, 0-1 a forfeit loss.
int PartialPointsDigit(int white, int black);

// Boards the round manager lists for a round: all but the dummy game of an odd round robin.
int ListedBoards(int round);
// True when a listed board of the round still reads " ... ".
bool IsOpenBoard(int round, int board);
// The first open board from `fromBoard` to the last, then from the first; 0 when none.
int NextOpenBoard(int round, int fromBoard);

struct EnterOutcome {
  bool entered = false;   // the board took the result
  int nextOpenBoard = 0;  // where the cursor goes; 0 when no board is open
  bool updated = false;   // no board was left open and "Update results" ran
};
// The Enter key on `board` of `round` with the cell text: stores the result and both
// partial scores (never on a bye board, whose result is fixed), then moves on to the next open
// board or, when none is left, runs UpdateRoundResults.
[[nodiscard]] EnterOutcome EnterBoardResult(int round, int board, const std::string& cell);

// A BoardResult seen from the other colour: 0 and 1, 3 and 4 change places, a
// non-standard result (8) becomes open (9), the others stay.
int MirrorResult(int digit);

// The double click on `board` of `round`: after the arbiter's yes (the question
// warns when the pairing does not permit it) the board's colours change places
// and the tournament file is saved. While the round waits for results its
// pairing lists are rewritten; a round already applied is applied again, its
// results rewritten and the standings recomputed. False when nothing changed.
[[nodiscard]] bool ExchangeBoardColors(int round, int board);

// "Update results" of `round`: applies it, clears the round status, saves the round
// backup and the tournament file, writes the round's results and recomputes the
// standings. False, after its message, when refused: the registration is open, the
// current round waits for results, the round is not a paired round 1..current
// round, or a board is still open.
[[nodiscard]] bool UpdateRoundResults(int round);

}  // namespace norv
