/*
 * Edits one player's opponent, colour and result for one round. ShowRound turns the stored codes
 * into field texts and remembers the round, opponent and result text it showed. Apply checks the
 * round and the opponent, then turns the texts back into codes. The remembered values decide
 * whether the stored result code is kept or the chosen one is written. Only the edited player's
 * entries are set; the opponent's own entries are not touched.
 */
#include "results/crosstableedit.h"

#include <algorithm>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/roundaccess.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"

namespace norv {

namespace {

constexpr const char* kLoss = "0";
constexpr const char* kHalf = "\xC2\xBD";
constexpr const char* kWin = "1";
constexpr const char* kNull = "Null";
constexpr const char* kWhite = "White";
constexpr const char* kBlack = "Black";
constexpr const char* kNoColour = "NOCOL";
constexpr const char* kNoTieBreak = "NO TB";

constexpr int Code(PlayerResult r) { return static_cast<int>(r); }

// The list entry that stands for a stored result; the code itself for one that none does.
std::string ResultText(int result) {
  // Several codes share one text: 0 and 4 show "0", 1 and 3 show "1", and 2, 6 and 8 show the half
  // point. Mapping the text straight back would lose the code, for example writing Loss over a
  // stored 4. That is why the shown values are remembered.
  switch (result) {
    case 0:
    case 4:
      return kLoss;
    case 1:
    case 3:
      return kWin;
    case 2:
    case 6:
    case 8:
      return kHalf;
    default:
      return std::to_string(result);
  }
}

std::string ColourText(int opponent, int colour, int result) {
  // HalfNoTieBreak is tested first, so it shows "NO TB" whatever the opponent or colour.
  if (result == Code(PlayerResult::HalfNoTieBreak)) return kNoTieBreak;
  if (opponent == 0 || colour == 0) return kNoColour;
  if (colour == 1) return kWhite;
  // Any colour other than 1 or -1 also shows as "NOCOL".
  return colour == -1 ? kBlack : kNoColour;
}

// A chosen result: with an opponent the game's code, against the BYE the forfeit's.
int ChosenCode(const std::string& result, int opponent) {
  const bool bye = opponent == 0;
  // Opponent 0 is the BYE, so the same text gives a forfeit-type code instead of the game's code.
  if (result == kWin) return Code(bye ? PlayerResult::WinForfeit : PlayerResult::Win);
  if (result == kHalf) return Code(bye ? PlayerResult::HalfNoGame : PlayerResult::Draw);
  // Every other text, "0" included, gives a loss code.
  return Code(bye ? PlayerResult::LossForfeit : PlayerResult::Loss);
}

// The colour chosen; "NO TB" (or no choice) also makes the result a half point
// without tie-break.
int ColourCode(const std::string& colour, int& result) {
  if (colour == kWhite) return 1;
  if (colour == kBlack) return -1;
  // Any text other than White, Black or NOCOL, including "NO TB" or an empty one, replaces the
  // result already computed, even a chosen win, with HalfNoTieBreak.
  if (colour != kNoColour) result = Code(PlayerResult::HalfNoTieBreak);
  return 0;
}

bool IsListedResult(const std::string& result) {
  return result == kLoss || result == kHalf || result == kWin;
}

}  // namespace

const std::array<const char*, 4> CrossTableEdit::kResultTexts = {kLoss, kHalf, kWin, kNull};
const std::array<const char*, 4> CrossTableEdit::kColourTexts = {kWhite, kBlack, kNoColour,
                                                                 kNoTieBreak};

CrossTableEdit::CrossTableEdit(int player) : player_(player) {}

std::string CrossTableEdit::PlayerLabel(const PlayerTable& players) const {
  // An id outside the table gives a label with an empty name.
  const bool known = player_ >= 0 && player_ <= kMaxPlayerId;
  return std::to_string(player_) + " " + (known ? players[player_].name : std::string());
}

Outcome CrossTableEdit::RoundInRange(const Tournament& t, const std::string& text, int& round) {
  // The round must parse strictly and lie between 1 and the smaller of currentRound and MaxRound.
  // With currentRound 5 and MaxRound 9, rounds 1..5 pass.
  if (ParseIntStrict(text, round) && round >= 1 && round <= std::min(t.currentRound, t.MaxRound()))
    return Outcome::Done();
  return Outcome::Refused(Tr("Round out of range"));
}

Outcome CrossTableEdit::ValidOpponent(const Tournament& t, const std::string& text,
                                      int& opponent) const {
  opponent = 0;
  // Opponent is zeroed first, so a blank field means the BYE. The player cannot be their own
  // opponent.
  const bool number = Trim(text).empty() || ParseIntStrict(text, opponent);
  if (number && opponent >= 0 && opponent <= LayoutPlayers(t) && opponent != player_)
    return Outcome::Done();
  return Outcome::Refused(Tr("Set a valid opponent for the selected player"));
}

Outcome CrossTableEdit::ShowRound(const Tournament& t, CrossTableFields& fields) {
  int round = 0;
  if (Outcome inRange = RoundInRange(t, fields.round, round); !inRange.done) return inRange;
  const int opponent = t.Opponent(player_, round);
  const int colour = t.Color(player_, round);
  const int result = t.Result(player_, round);
  fields.opponent = std::to_string(opponent);
  // A round with all three entries at zero is shown as unplayed: "Null" and "NOCOL".
  if (opponent == 0 && colour == 0 && result == 0) {
    fields.colour = kNoColour;
    fields.result = kNull;
  } else {
    fields.colour = ColourText(opponent, colour, result);
    fields.result = ResultText(result);
  }
  // These are stored only after a successful show; a refused round keeps the earlier ones.
  shownRound_ = round;
  shownOpponent_ = opponent;
  shownResult_ = fields.result;
  return Outcome::Done();
}

int CrossTableEdit::ResultCode(const Tournament& t, const CrossTableFields& fields, int round,
                               int opponent) const {
  const int stored = t.Result(player_, round);
  // A number shown for an unlisted code is not a list entry, so the stored code is written back
  // unchanged.
  if (!IsListedResult(fields.result)) return stored;  // the code shown for it
  // The stored code is kept only when nothing was picked and the round, opponent and text all
  // match what was shown. Changing the opponent to 0 turns a shown "1" into WinForfeit.
  const bool asShown = !fields.resultChosen && round == shownRound_ && opponent == shownOpponent_ &&
                       fields.result == shownResult_;
  return asShown ? stored : ChosenCode(fields.result, opponent);
}

Outcome CrossTableEdit::Apply(Tournament& t, const CrossTableFields& fields) {
  // A player outside the layout fails without a message, before any field is checked.
  if (player_ < 1 || player_ > LayoutPlayers(t)) return Outcome::Failed();  // built for no player
  int round = 0, opponent = 0;
  if (Outcome inRange = RoundInRange(t, fields.round, round); !inRange.done) return inRange;
  if (Outcome valid = ValidOpponent(t, fields.opponent, opponent); !valid.done) return valid;
  int result = 0, colour = 0;
  if (fields.result == kNull) {
    opponent = 0;  // an unplayed round: no opponent, no colour, no result
  } else {
    result = ResultCode(t, fields, round, opponent);
    // ColourCode runs after ResultCode so that a "NO TB" colour can override the result.
    colour = ColourCode(fields.colour, result);
  }
  // All three entries are written to the edited player's row only.
  t.SetOpponent(player_, round, opponent);
  t.SetColor(player_, round, colour);
  t.SetResult(player_, round, result);
  return Outcome::Done();
}

}  // namespace norv
