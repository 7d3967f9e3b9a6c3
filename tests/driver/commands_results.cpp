// Driver commands of the round manager: show a round, type a result, update the
// results, exchange the colours of a board, print the standings.
#include <ostream>

#include "core/format.h"
#include "core/playerrecord.h"
#include "core/standingsorder.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "results/resultentry.h"

namespace norv {

namespace {

// The round the round manager shows.
int shownRound = 1;


// The board list of the shown round, one line a board, as the round manager fills it.
void PrintBoardList(std::ostream& out) {
  const Tournament& t = theTournament;
  out << "round " << shownRound << "\n";
  for (int b = 1; b <= ListedBoards(shownRound); ++b) {
    const int code = t.PairCode(b, shownRound);
    int white, black, digit;
    Tournament::DecodePair(code, white, black, digit);
    if (white > kMaxPlayerId || black > kMaxPlayerId) continue;
    out << StrFormat("%3d  %-20.20s  (%4.1f)  %-20.20s  (%4.1f)  %3d - %3d  %s  %d %d\n", b,
                     thePlayers[white].name.c_str(), thePlayers[white].score,
                     thePlayers[black].name.c_str(), thePlayers[black].score, white, black,
                     t.BoardResultText(digit, code, shownRound).c_str(),
                     t.Floater(white, shownRound), t.Floater(black, shownRound));
  }
}

}  // namespace

NORV_DRIVER_COMMAND("show-round", "show-round N",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      int round = 0;
                      if (args.size() != 2 || !ParseIntStrict(args[1], round)) return false;
                      shownRound = round;
                      if (round <= 0 || round > theTournament.currentRound) {
                        if (theTournament.isClosed) Dialogs().Exclamation(Tr("Round not valid"));
                        shownRound = theTournament.currentRound;
                      }
                      PrintBoardList(ctx.out);
                      return true;
                    });

NORV_DRIVER_COMMAND("result", "result BOARD \"PARTIAL\"",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      int board = 0;
                      if (args.size() != 3 || !ParseIntStrict(args[1], board)) return false;
                      const EnterOutcome out = EnterBoardResult(shownRound, board, args[2]);
                      if (out.entered && out.nextOpenBoard != 0)
                        ctx.out << "next open board " << out.nextOpenBoard << "\n";
                      return true;
                    });

NORV_DRIVER_COMMAND("update", "update", [](DriverContext&, const std::vector<std::string>& args) {
  if (args.size() != 1) return false;
  UpdateRoundResults(shownRound);
  return true;
});

NORV_DRIVER_COMMAND("exchange", "exchange BOARD",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      int board = 0;
                      if (args.size() != 2 || !ParseIntStrict(args[1], board)) return false;
                      if (ExchangeBoardColors(shownRound, board))
                        ctx.out << "exchanged board " << board << "\n";
                      return true;
                    });

NORV_DRIVER_COMMAND("standings", "standings",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() != 1) return false;
                      for (int id : SortByStandings(theTournament.numplayers)) {
                        const PlayerRecord& p = thePlayers[id];
                        ctx.out << StrFormat("%d %.2f", id, p.score);
                        for (int slot = 1; slot <= kComparedTieBreakSlots; ++slot) {
                          const int code = theTournament.tieBreaks[slot];
                          if (code == 0) break;
                          if (code < 0 || code >= kTieBreakCodes) continue;
                          ctx.out << StrFormat(" %.2f", TieBreakValue(p, code));
                        }
                        ctx.out << "\n";
                      }
                      return true;
                    });

}  // namespace norv
