/*
 * Builds an editable list of the current round's boards and judges swaps of two players on it. The
 * constructor fills the pairing table `fields_`, then turns each stored pair into a board whose
 * two sides carry the player's id, pairing rating, score and colour mark. Pick fills two slots in
 * turn. Evaluate tries the swap on a copy of the boards, checking it with CanPair and pricing it
 * with the USCF engine. Exchange applies the swap only when Evaluate allows it. Done writes the
 * boards back as the round's pairs, gives colours again from round 2 on, and sorts the boards.
 */
#include "pairing/commands/boardexchange.h"

#include <algorithm>

#include "core/format.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "pairing/engines/pairingengines.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/engines/swissuscfengine.h"
#include "pairing/engines/tournamentcolours.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/files/manfile.h"

namespace norv {

PairingContext BoardExchange::Context() const { return {tournament_, table_, *fields_}; }

ExchangeSide BoardExchange::SideOfPlayer(int id) const {
  // The clamp keeps the table index inside the table for any id, and the BYE's id 0 reads row 0;
  // the side keeps the id as given.
  const int at = std::clamp(id, 0, kMaxPlayerId);
  const PairingRow& row = (*fields_)[at];
  return {id, table_[at].pairingRating, row.score, MarkOf(row)};
}

Outcome BoardExchange::MayOpen(const Tournament& t, int shownRound) {
  if (!t.isSwissLayout) return Outcome::Refused(Tr("Option not available for Round Robin"));
  if (!t.isClosed)
    return Outcome::Refused(Tr("Option not available.&First close the Registration"));
  if (t.STATUS_ROUND != 1)
    return Outcome::Refused(Tr("Option not available.&First generate the new pairing"));
  if (shownRound != t.currentRound)
    return Outcome::Refused(Tr("Option available only for the current round"));
  return Outcome::Done();
}

ColourMark BoardExchange::MarkOf(const PairingRow& p) {
  if (p.dueColour == DueColour::White)
    return p.colourFlexible ? ColourMark::WhiteFlexible : ColourMark::WhiteFixed;
  if (p.dueColour == DueColour::Black)
    return p.colourFlexible ? ColourMark::BlackFlexible : ColourMark::BlackFixed;
  return ColourMark::None;
}

BoardExchange::BoardExchange(Tournament& t, const PlayerTable& players)
    : tournament_(t), table_(players) {
  // The table is prepared with currentRound - 1 before the loop, because SideOfPlayer reads each
  // side's score and colour mark from it.
  PreparePairingData(Context(), t.currentRound - 1);
  // Every board of the round has its row, however many there are.
  for (const ManPair& pair : PairsOfRound(t, t.currentRound)) {
    // Boards are numbered from 1 in stored order; Pick and SideOf subtract 1 to index `boards_`.
    const int board = static_cast<int>(boards_.size()) + 1;
    boards_.push_back({board, {SideOfPlayer(pair.white), SideOfPlayer(pair.black)}});
  }
}

ExchangeSide& BoardExchange::SideOf(const PickedPlayer& pick) {
  return boards_[pick.board - 1].side[pick.side];
}

void BoardExchange::Pick(int board, int side) {
  // A board outside 1..size or a side other than 0 or 1 is ignored, and the turn does not change.
  if (board < 1 || board > static_cast<int>(boards_.size()) || (side != kWhite && side != kBlack))
    return;
  // The slots alternate: picks A, B, C leave slot 0 = C, slot 1 = B, with slot 1 next.
  slots_[nextSlot_] = PickedPlayer{boards_[board - 1].side[side].id, board, side};
  nextSlot_ = 1 - nextSlot_;
}

bool BoardExchange::IsPicked(int board) const {
  return std::any_of(slots_.begin(), slots_.end(),
                     [board](const auto& s) { return s && s->board == board; });
}

BoardExchange::Evaluation BoardExchange::Evaluate() const {
  if (!slots_[0] || !slots_[1]) return {};
  const PickedPlayer& p = *slots_[0];
  const PickedPlayer& q = *slots_[1];
  // Two players of the same board are not an exchange: the text is "0" and nothing is allowed.
  if (p.board == q.board) return {false, "0"};
  const auto& bi = boards_[p.board - 1].side;
  const auto& bj = boards_[q.board - 1].side;
  const int a = bi[kWhite].id, b = bi[kBlack].id, c = bj[kWhite].id, d = bj[kBlack].id;
  const bool transposition = p.side == q.side;
  // The two boards the exchange would make: the players of p and q swapped.
  std::array<int, 4> after = {a, b, c, d};
  // Board p sits at indexes 0..1 and board q at 2..3. Example: p White and q Black swap indexes 0
  // and 3, so {a, b, c, d} becomes {d, b, c, a}.
  std::swap(after[p.side], after[2 + q.side]);
  const int round = tournament_.currentRound;
  const PairingContext ctx = Context();
  // If either board the swap would make may not be paired, the exchange is refused, whatever its
  // cost.
  if (!CanPair(ctx, after[0], after[1], round) || !CanPair(ctx, after[2], after[3], round))
    return {false, Tr("FORBID!")};
  if (transposition)
    return {true,
            StrFormat("%d trans.", SwissUSCFEngine::TranspositionCost(ctx, round, a, b, c, d))};
  // The same side on both boards is priced as a transposition. Different sides are priced as an
  // interchange, with kind 1 when the first picked player is White.
  const int kind = p.side == kWhite ? 1 : 0;
  return {true,
          StrFormat("%d inter.", SwissUSCFEngine::InterchangeCost(ctx, round, a, b, c, d, kind))};
}

std::string BoardExchange::CostText() const { return Evaluate().text; }

Outcome BoardExchange::Verify() const {
  if (!slots_[0] || !slots_[1]) return Outcome::Refused(Tr("Please select two players"));
  // Only the two picked players are checked against each other, not the boards an exchange would
  // make; either answer comes back as a warning, so the dialog shows it in a box.
  const bool compatible =
      CanPair(Context(), slots_[0]->id, slots_[1]->id, tournament_.currentRound) != 0;
  return Outcome::Warning(Tr(compatible ? "The selected players are compatible"
                                        : "The selected players are NON compatible"));
}

Outcome BoardExchange::Exchange() {
  if (!slots_[0] || !slots_[1]) return Outcome::Refused(Tr("Choose two players to exchange"));
  if (!Evaluate().allowed) return Outcome::Refused(Tr("This exchange is ILLEGAL"));
  // Whole sides are swapped, so rating, score and mark travel with the player.
  std::swap(SideOf(*slots_[0]), SideOf(*slots_[1]));
  // Clearing both picks and the turn makes the next pick start again at slot 0.
  slots_ = {};
  nextSlot_ = 0;
  return Outcome::Done();
}

void BoardExchange::Done() {
  Tournament& t = tournament_;
  const int round = t.currentRound;
  std::vector<ManPair> pairs;
  // The pairs are taken in the present board order, with exchanges applied.
  for (const ExchangeBoard& b : boards_) pairs.push_back({b.side[kWhite].id, b.side[kBlack].id});
  StorePairsOfRound(t, round, pairs);
  const PairingContext ctx = Context();
  // Colours are stored before the sort, because SortBoards reads the round's codes as just stored.
  // Round 1 keeps the colours the boards have.
  if (round > 1) StoreRoundCodes(t, round, AllocateColors(ctx, round));
  StoreRoundCodes(t, round, SortBoards(ctx, RoundCodes(t, round)));
}

std::string BoardExchange::CancelQuestion() {
  return Tr("The current data will be lost.&Do you want to continue?");
}

}  // namespace norv
