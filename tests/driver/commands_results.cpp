// Driver commands of the round manager: show a round, type a result, update the
// results, exchange the colours of a board, print the standings.
#include <array>
#include <map>
#include <ostream>

#include "commands/resultcommands.h"
#include "core/format.h"
#include "core/playerrecord.h"
#include "core/standingsorder.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "players/playerregistration.h"
#include "results/crosstableedit.h"
#include "results/resultentry.h"
#include "results/tournamentresults.h"

namespace norv {

namespace {

// The round the round manager shows.
int shownRound = 1;

// The board list of the shown round, one line a board, as the round manager fills it.
void PrintBoardList(Session& session, std::ostream& out) {
  const Tournament& t = session.tournament;
  out << "round " << shownRound << "\n";
  // Boards are listed up to ListedBoards for the shown round, one formatted line each.
  for (int b = 1; b <= ListedBoards(session.tournament, shownRound); ++b) {
    const int code = t.PairCode(b, shownRound);
    int white, black, digit;
    Tournament::DecodePair(code, white, black, digit);
    // A decoded id above kMaxPlayerId cannot index the player table, so that board is left out of
    // the list.
    if (white > kMaxPlayerId || black > kMaxPlayerId) continue;
    // Columns: board, names cut to 20 characters, scores, ids, result text, then the floater
    // values of white and black.
    out << StrFormat("%3d  %-20.20s  (%4.1f)  %-20.20s  (%4.1f)  %3d - %3d  %s  %d %d\n", b,
                     session.players[white].name.c_str(), session.players[white].score,
                     session.players[black].name.c_str(), session.players[black].score, white,
                     black, BoardResultText(t, digit, code, shownRound).c_str(),
                     t.Floater(white, shownRound), t.Floater(black, shownRound));
  }
}

// One of the list entries `texts`.
bool IsListEntry(const std::array<const char*, 4>& texts, const std::string& value) {
  // Only an exact match with one of the four entries counts.
  for (const char* text : texts)
    if (value == text) return true;
  return false;
}

// The editor's fields from key=value arguments; false for an unknown key or entry.
bool SetEditorFields(const std::map<std::string, std::string>& values, CrossTableFields& f) {
  // Result and colour must match the editor's list texts exactly; the opponent is taken as typed.
  // Any other key, or a text not in a list, rejects the arguments.
  for (const auto& [key, value] : values) {
    if (key == "opponent") {
      f.opponent = value;
    } else if (key == "result" && IsListEntry(CrossTableEdit::kResultTexts, value)) {
      f.result = value;
      // Marks the result as typed rather than carried over from the shown round.
      f.resultChosen = true;
    } else if (key == "colour" && IsListEntry(CrossTableEdit::kColourTexts, value)) {
      f.colour = value;
    } else {
      return false;
    }
  }
  return true;
}

void PrintEditorFields(std::ostream& out, const CrossTableFields& f) {
  out << "shown: round " << f.round << " opponent=" << f.opponent << " result=" << f.result
      << " colour=" << f.colour << "\n";
}

// The editor as it opens on the current round, then with `round` typed into its
// round field (an emptied field waits for "Ok"); the fields are printed when shown.
CrossTableFields OpenEditorAt(Session& session, CrossTableEdit& edit, const std::string& round,
                              std::ostream& out) {
  CrossTableFields f;
  // The editor opens on the current round, just as the dialog does.
  f.round = std::to_string(session.tournament.currentRound);
  bool shown = Show(edit.ShowRound(session.tournament, f));
  // A different round is typed in and shown again, e.g. current round 4 and "2" show round 4, then
  // round 2. An empty round shows nothing and waits.
  if (round != f.round) {
    f.round = round;
    shown = !round.empty() && Show(edit.ShowRound(session.tournament, f));
  }
  // The fields are printed only when the last show succeeded.
  if (shown) PrintEditorFields(out, f);
  return f;
}

void PrintEntries(Session& session, std::ostream& out, int player, const std::string& roundText) {
  // The return value is ignored because the editor already accepted this round text.
  int round = 0;
  (void)ParseIntStrict(roundText, round);  // a whole number in range: the editor took it
  const Tournament& t = session.tournament;
  out << "player " << player << " round " << round << ": opponent " << t.Opponent(player, round)
      << ", colour " << t.Color(player, round) << ", result " << t.Result(player, round) << "\n";
}

}  // namespace

// Shared with the other command files: the pairing commands set it after pairing, and board-cards
// reads it.
int& DriverShownRound() { return shownRound; }

NORV_DRIVER_COMMAND("show-round", "show-round N",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      int round = 0;
                      if (args.size() != 2 || !ParseIntStrict(args[1], round)) return false;
                      shownRound = round;
                      // An out-of-range round falls back to the current one, with the "Round not
                      // valid" message only once the tournament is closed; e.g. at round 5,
                      // "show-round 9" lists round 5.
                      if (round <= 0 || round > ctx.session.tournament.currentRound) {
                        if (ctx.session.tournament.isClosed)
                          Dialogs().Exclamation(Tr("Round not valid"));
                        shownRound = ctx.session.tournament.currentRound;
                      }
                      PrintBoardList(ctx.session, ctx.out);
                      return true;
                    });

NORV_DRIVER_COMMAND("result", "result BOARD \"PARTIAL\"",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      int board = 0;
                      if (args.size() != 3 || !ParseIntStrict(args[1], board)) return false;
                      const EnterOutcome out =
                          EnterBoardResult(ctx.session, shownRound, board, args[2]);
                      if (out.entered && out.nextOpenBoard != 0)
                        ctx.out << "next open board " << out.nextOpenBoard << "\n";
                      return true;
                    });

NORV_DRIVER_COMMAND("update", "update",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() != 1) return false;
                      (void)UpdateRoundResults(ctx.session, shownRound);  // told already
                      return true;
                    });

NORV_DRIVER_COMMAND("exchange", "exchange BOARD",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      int board = 0;
                      if (args.size() != 2 || !ParseIntStrict(args[1], board)) return false;
                      // Only a successful exchange prints a line.
                      if (ExchangeBoardColors(ctx.session, shownRound, board))
                        ctx.out << "exchanged board " << board << "\n";
                      return true;
                    });

NORV_DRIVER_COMMAND(
    "cross-edit",
    "cross-edit ID ROUND [opponent=N] [result=0|½|1|Null] [colour=White|Black|NOCOL|NO TB]",
    [](DriverContext& ctx, const std::vector<std::string>& args) {
      int id = 0;
      std::map<std::string, std::string> values;
      // The arguments are first checked on throwaway fields, so a bad key or entry fails before
      // the editor opens.
      CrossTableFields checked;
      if (args.size() < 3 || !ParseIntStrict(args[1], id) || id < 1 ||
          id > ctx.session.registration.RowCount() || !ParseKeyValues(args, 3, values) ||
          !SetEditorFields(values, checked))
        return false;
      // The double click on the row: refused before the closure of the registration.
      if (!Show(ctx.session.registration.CheckCrossTable(id - 1))) return true;
      // The registration row is mapped to the player the cross table is edited for.
      const int player = ctx.session.registration.CrossTablePlayer(id - 1);
      CrossTableEdit edit(player);
      CrossTableFields f = OpenEditorAt(ctx.session, edit, args[2], ctx.out);
      // The typed values are set again on the fields the editor filled, replacing what it showed;
      // they were checked above, so the result is not tested.
      SetEditorFields(values, f);
      // The entries are read back from the tournament and printed only when the edit was applied.
      if (ApplyCrossTableEdit(ctx.session, edit, f))
        PrintEntries(ctx.session, ctx.out, player, f.round);
      return true;
    });

NORV_DRIVER_COMMAND("standings", "standings",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() != 1) return false;
                      // One line for each player in standings order: the id and score, then the
                      // values of the set tie-breaks.
                      for (int id : SortByStandings(ctx.session.tournament, ctx.session.players,
                                                    ctx.session.tournament.numplayers)) {
                        const PlayerRecord& p = ctx.session.players[id];
                        ctx.out << StrFormat("%d %.2f", id, p.score);
                        for (int slot = 1; slot <= kComparedTieBreakSlots; ++slot) {
                          const int code = ctx.session.tournament.tieBreaks[slot];
                          // A zero code ends the list of tie-breaks, so later slots are not read.
                          if (code == 0) break;
                          // An out-of-range code is skipped, but later slots are still read.
                          if (code < 0 || code >= kTieBreakCodes) continue;
                          ctx.out << StrFormat(" %.2f", TieBreakValue(p, code));
                        }
                        ctx.out << "\n";
                      }
                      return true;
                    });

}  // namespace norv
