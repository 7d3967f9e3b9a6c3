#pragma once
// The cross-table editor's logic: one player's opponent, result and colour of
// one round, shown in the editor's fields and written back by "Ok" (whose
// command, ApplyCrossTableEdit, then recomputes the standings). Only that
// player's entries change.
#include <array>
#include <string>

#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// The editor's fields as texts, as the dialog and the driver hold them.
struct CrossTableFields {
  std::string round;     // "Round"
  std::string opponent;  // "Opponent": a player id, 0 the BYE; empty counts as 0
  // "0", "½", "1" or "Null"; a round whose result none of them stands for shows its
  // code (5, 7, 9 ...), which "Ok" keeps.
  std::string result;
  std::string colour;  // "White", "Black", "NOCOL" or "NO TB"; anything else counts as "NO TB"
  // The result was picked from its list, even the one shown: it is written as chosen.
  bool resultChosen = false;
};

class CrossTableEdit {
 public:
  // The entries of the result and colour lists, in their order.
  static const std::array<const char*, 4> kResultTexts;
  static const std::array<const char*, 4> kColourTexts;

  explicit CrossTableEdit(int player);
  int Player() const { return player_; }
  // The id, a blank and the player's name.
  std::string PlayerLabel(const PlayerTable& players) const;

  // Loads the entries of the round in `fields.round` into the other fields; refused
  // with "Round out of range", the fields left as they were.
  Outcome ShowRound(const Tournament& t, CrossTableFields& fields);
  // "Ok": checks the round and the opponent and writes the player's entries of
  // the round. Refused with its message, nothing changed.
  // A result and an opponent left as shown keep the round's stored code, so "Ok"
  // without a change changes nothing; a result picked on purpose, even the one
  // shown (a "0" over a forfeit loss), writes the code of the choice.
  Outcome Apply(Tournament& t, const CrossTableFields& fields);

 private:
  static Outcome RoundInRange(const Tournament& t, const std::string& text, int& round);
  Outcome ValidOpponent(const Tournament& t, const std::string& text, int& opponent) const;
  int ResultCode(const Tournament& t, const CrossTableFields& fields, int round,
                 int opponent) const;

  int player_;
  int shownRound_ = 0;
  int shownOpponent_ = 0;
  std::string shownResult_;
};

}  // namespace norv
