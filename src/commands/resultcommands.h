#pragma once
// The result commands: the round manager's entry of one board, "Update results"
// and the exchange of a board's colours, which save the tournament, write the
// round's outputs and recompute the standings, and "Ok" of the cross-table editor.
#include <functional>
#include <string>

namespace norv {

class CrossTableEdit;
struct Session;
struct CrossTableFields;

struct EnterOutcome {
  bool entered = false;   // the board took the result
  int nextOpenBoard = 0;  // where the cursor goes; 0 when no board is open
  bool updated = false;   // no board was left open and "Update results" ran
};
// The Enter key on `board` of `round` with the cell text: stores the result and both
// partial scores, then moves on to the next open board or, when none is left, runs
// UpdateRoundResults. A bye board takes only the bye or its player's forfeit loss
// (anything else refused with what to type) and keeps no points for the BYE.
// `showStored` runs once the result is stored, before the round's update tells its
// message: the window shows the board's result first.
[[nodiscard]] EnterOutcome EnterBoardResult(Session& s, int round, int board,
                                            const std::string& cell,
                                            const std::function<void()>& showStored = {});

// The double click on `board` of `round`: after the arbiter's yes (the question
// warns when the pairing does not permit it) the board's colours change places
// and the tournament file is saved. While the round waits for results its
// pairing lists are rewritten; a round already applied is applied again, its
// results rewritten and the standings recomputed. False when nothing changed.
[[nodiscard]] bool ExchangeBoardColors(Session& s, int round, int board);

// "Update results" of `round`: applies it, clears the round status, saves the round
// backup and the tournament file, writes the round's results and recomputes the
// standings. False, after its message, when refused: the registration is open, the
// current round waits for results, the round is not a paired round 1..current
// round, or a board is still open.
[[nodiscard]] bool UpdateRoundResults(Session& s, int round);

// "Ok" of the cross-table editor: the player's entries of the round written
// (CrossTableEdit::Apply), then the standings recomputed over the rounds whose
// results are applied. False after its message, nothing changed.
[[nodiscard]] bool ApplyCrossTableEdit(Session& s, CrossTableEdit& edit,
                                       const CrossTableFields& fields);

}  // namespace norv
