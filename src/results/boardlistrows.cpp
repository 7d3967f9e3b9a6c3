/*
 * Builds one text row for each listed board of a round. Each board's PairCode is decoded into the
 * white id, the black id and a result digit. The row then gets both players' names and scores, the
 * ids, the result text and each side's floater entry. A NonStandard digit shows the two players'
 * own results side by side.
 */
#include "results/boardlistrows.h"

#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "results/resultentry.h"

namespace norv {

namespace {
std::string PlayerCell(const PlayerRecord& p) {
  // "%-20.20s" pads or cuts the name to exactly 20 columns, so the score column lines up.
  return StrFormat("%-20.20s  (%4.1f)", p.name.c_str(), static_cast<double>(p.score));
}

// An id outside 0..kMaxPlayerId reads slot 0 instead of indexing outside the table.
const PlayerRecord& PlayerOrBye(const PlayerTable& players, int id) {
  return players[id >= 0 && id <= kMaxPlayerId ? id : 0];
}
}  // namespace

std::vector<BoardListRow> BoardListRows(const Tournament& tournament, const PlayerTable& players,
                                        int round) {
  std::vector<BoardListRow> rows;
  const int boards = ListedBoards(tournament, round);
  for (int b = 1; b <= boards; ++b) {
    const int code = tournament.PairCode(b, round);
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(code, white, black, digit);
    BoardListRow row;
    row.board = b;
    row.white = PlayerCell(PlayerOrBye(players, white));
    row.black = PlayerCell(PlayerOrBye(players, black));
    row.ids = StrFormat("%3d - %3d", white, black);
    // A non-standard result shows each side's own result.
    row.total = digit == static_cast<int>(BoardResult::NonStandard)
                    ? PlayerResultWhiteText(tournament.Result(white, round)) +
                          PlayerResultBlackText(tournament.Result(black, round))
                    : BoardResultDigitText(digit);
    // The open flag compares texts, so it is set whenever the result text equals the NotPlayed
    // digit's text.
    row.open = row.total == BoardResultDigitText(static_cast<int>(BoardResult::NotPlayed));
    row.code = std::to_string(code);
    // Floater entries are copied for both sides whether or not the board has a result.
    row.whitePoints = tournament.Floater(white, round);
    row.blackPoints = tournament.Floater(black, round);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace norv
