#pragma once
// The rows of the round manager's board list for one round, as texts.
#include <string>
#include <vector>

#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

struct BoardListRow {
  int board = 0;
  std::string white;  // "%-20.20s  (%4.1f)": name and score
  std::string black;
  std::string ids;      // "%3d - %3d"
  std::string total;    // the result's text; " ... " while the board is open
  std::string code;     // the PairCode as decimal text
  int whitePoints = 0;  // the players' FloaterTable entries of the round
  int blackPoints = 0;
  // No result yet: the entries above still hold the pairing's floater flags.
  bool open = false;
};

// Boards 1..PairCode(0, round) of the layout in use. In an odd round robin the
// last board (the dummy game of the player who rests) is left out.
std::vector<BoardListRow> BoardListRows(const Tournament& tournament, const PlayerTable& players,
                                        int round);

}  // namespace norv
