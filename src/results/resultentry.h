#pragma once
// Result entry of the round manager: the grammar of a board's "Partial" cell,
// the entry of one board and "Update results", as logic the tab calls.
#include <string>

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
// partial scores, then moves on to the next open board or, when none is left, runs
// UpdateRoundResults.
EnterOutcome EnterBoardResult(int round, int board, const std::string& cell);

// "Update results" of `round`: applies it, clears the round status, saves the round
// backup and the tournament file, writes the round's results and recomputes the
// standings. False, after its message, when refused.
bool UpdateRoundResults(int round);
