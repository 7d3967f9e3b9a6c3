#pragma once
// The working data of the Modify Colors dialog: every board of the current
// round, two players picked on them, what exchanging the two would cost by the
// USCF engine's measures, the exchange itself, and the storing of the changed
// round. The dialog shows it and calls it.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "pairing/engines/pairingcontext.h"

namespace norv {

class Tournament;
struct PlayerTable;

// A player's colour picture: due White or Black, flexible or not, or none.
enum class ColourMark {
  WhiteFlexible = 0,
  WhiteFixed = 1,
  BlackFlexible = 2,
  BlackFixed = 3,
  None = 4
};

struct ExchangeSide {
  int id = 0;
  int rating = 0;
  float score = 0;
  ColourMark mark = ColourMark::None;
};

struct ExchangeBoard {
  int board = 0;
  std::array<ExchangeSide, 2> side;  // 0 White, 1 Black
};

struct PickedPlayer {
  int id = 0;
  int board = 0;
  int side = 0;  // 0 White, 1 Black
};

class BoardExchange {
 public:
  static constexpr int kWhite = 0;
  static constexpr int kBlack = 1;

  // The round manager's opener: refused on the round-robin layout, while no
  // round waits for its results, and for a round other than the current one.
  static Outcome MayOpen(const Tournament& t, int shownRound);
  // The mark of a player's row of the pairing's table.
  static ColourMark MarkOf(const PairingRow& row);

  // The pairing's table of the players for the current round, and every board
  // of it from its pair codes.
  BoardExchange(Tournament& t, const PlayerTable& players);

  const std::vector<ExchangeBoard>& Boards() const { return boards_; }
  // A row's id button: the player goes into the slot whose turn it is.
  void Pick(int board, int side);
  const std::optional<PickedPlayer>& Slot(int slot) const { return slots_[slot]; }
  // Is a player of the board picked (its row shows it)?
  bool IsPicked(int board) const;
  // The cost of exchanging the two picked players as the dialog shows it ("0",
  // "%d trans.", "%d inter." or "FORBID!"); empty while a slot is empty.
  std::string CostText() const;
  // "Verify Pair": whether the two picked may meet, told in an exclamation box;
  // refused while a slot is empty.
  Outcome Verify() const;
  // "Exchange Players": refused when a slot is empty or the exchange is not
  // allowed; otherwise the two change places and the picks end.
  Outcome Exchange();
  // "Done": the boards as they stand become the round (open), the colours are
  // given again from round 2 on and the boards sorted (StoreBoardExchange then
  // writes the pairing list).
  void Done();
  // "Cancel": the yes/no question the dialog asks; yes loses the changes.
  static std::string CancelQuestion();

 private:
  Tournament& tournament_;
  const PlayerTable& table_;
  struct Evaluation {
    bool allowed = false;
    std::string text;
  };
  // The exchange of the two picked players; not allowed, with no text, while a
  // slot is empty.
  Evaluation Evaluate() const;
  ExchangeSide& SideOf(const PickedPlayer& pick);
  ExchangeSide SideOfPlayer(int id) const;
  // The pairing's context of the current round.
  PairingContext Context() const;

  std::vector<ExchangeBoard> boards_;
  std::array<std::optional<PickedPlayer>, 2> slots_;
  int nextSlot_ = 0;
  std::unique_ptr<PairingFields> fields_ = std::make_unique<PairingFields>();
};

}  // namespace norv
