#pragma once
// Result entry of the round manager: the grammar of a board's "Partial" cell and
// the open boards of a round (the commands that take the results are in
// commands/resultcommands.h).
#include <string>

#include "core/tournament.h"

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

// A bye board: the BYE (id 0) on one side, on either colour after an exchange.
bool IsByeBoard(int white, int black);
// What a bye board can become: the bye itself (its player's forfeit win) or its
// player's forfeit loss, neither with a colour or an opponent; no game.
bool ByeBoardTakes(int digit);
// The cells that give them: "1 0" the bye and "0 1" the forfeit loss, the other
// way round when the BYE is the white side.
struct ByeBoardCells {
  const char* bye;
  const char* forfeitLoss;
};
ByeBoardCells ByeBoardCellsOf(bool byeIsWhite);

// Boards the round manager lists for a round: all but the dummy game of an odd round robin.
int ListedBoards(const Tournament& t, int round);
// True when a listed board of the round still reads " ... ".
bool IsOpenBoard(const Tournament& t, int round, int board);
// The first open board from `fromBoard` to the last, then from the first; 0 when none.
int NextOpenBoard(const Tournament& t, int round, int fromBoard);

// A BoardResult seen from the other colour: 0 and 1, 3 and 4 change places, a
// non-standard result (8) becomes open (9), the others stay.
int MirrorResult(int digit);

}  // namespace norv
