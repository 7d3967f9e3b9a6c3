#include "results/tournamentresults.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/roundaccess.h"
#include "core/tournament.h"

namespace norv {

std::string BoardResultText(const Tournament& t, int digit, int code, int round) {
  if (digit == static_cast<int>(BoardResult::NonStandard)) {
    int white, black, unused;
    Tournament::DecodePair(code, white, black, unused);
    return NonStandardResultText(t, white, black, round);
  }
  return BoardResultDigitText(digit);
}

std::string NonStandardResultText(const Tournament& t, int white, int black, int round) {
  const int whiteResult = IsLayoutPlayer(t, white) ? t.Result(white, round) : -1;
  const int blackResult = IsLayoutPlayer(t, black) ? t.Result(black, round) : -1;
  std::string text = PlayerResultWhiteText(whiteResult);
  // The round-robin dummy game of the player who sits out.
  if (!t.isSwissLayout && whiteResult == static_cast<int>(PlayerResult::Rests)) text = " null ";
  return text + PlayerResultBlackText(blackResult);
}

namespace {

// What a board's result writes into both players' rows.
struct Application {
  PlayerResult white, black;
  bool swissPaired;  // colours and opponents set in the Swiss layout (always in round robin)
};

// What a BoardResult digit writes; nothing for the digits that leave the board alone.
std::optional<Application> ApplicationOf(int digit) {
  using P = PlayerResult;
  switch (static_cast<BoardResult>(digit)) {
    case BoardResult::BlackWins:
      return Application{P::Loss, P::Win, true};
    case BoardResult::WhiteWins:
      return Application{P::Win, P::Loss, true};
    case BoardResult::DoubleForfeit:
      return Application{P::LossForfeit, P::LossForfeit, false};
    case BoardResult::WhiteWinsForfeit:
      return Application{P::WinForfeit, P::LossForfeit, false};
    case BoardResult::BlackWinsForfeit:
      return Application{P::LossForfeit, P::WinForfeit, false};
    case BoardResult::Draw:
      return Application{P::Draw, P::Draw, true};
    case BoardResult::Adjourned:
      return Application{P::HalfNoGame, P::HalfNoGame, true};
    case BoardResult::NonStandard:
    case BoardResult::NotPlayed:
      return std::nullopt;
  }
  return std::nullopt;  // a digit no board result has
}

// Both players' entries of one applied board.
void WriteApplication(Tournament& t, int white, int black, int round, const Application& a) {
  // Checked by the caller: a write outside the layout would drop the result unseen.
  assert(round >= 1 && round <= t.MaxRound() && IsLayoutPlayer(t, white) &&
         IsLayoutPlayer(t, black));
  t.SetResult(white, round, static_cast<int>(a.white));
  t.SetResult(black, round, static_cast<int>(a.black));
  const bool paired = !t.isSwissLayout || a.swissPaired;
  t.SetColor(white, round, paired ? 1 : 0);
  t.SetColor(black, round, paired ? -1 : 0);
  t.SetOpponent(white, round, paired ? black : 0);
  t.SetOpponent(black, round, paired ? white : 0);
}

}  // namespace

void ApplyRoundResults(Tournament& t, const PlayerTable& players, int round) {
  if (round < 1 || round > t.MaxRound()) return;
  if (t.isSwissLayout) {
    // First, so that a player on a board of the round gets the board's colour back.
    for (int id = 1; id <= LayoutPlayers(t); ++id)
      if (players[id].status != Availability::Available) t.SetColor(id, round, 0);
  }
  const int boards = std::clamp(t.Boards(round), 0, t.MaxBoard());
  for (int b = 1; b <= boards; ++b) {
    int white, black, digit;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    if (!IsLayoutPlayer(t, white) || !IsLayoutPlayer(t, black)) continue;
    if (!t.isSwissLayout && digit == static_cast<int>(BoardResult::NonStandard) &&
        (white == 0) != (black == 0)) {
      // The dummy game of an odd round robin, BYE as black in the first half and as
      // white in the second: the player who sits out gets "no game" either way.
      const int rests = static_cast<int>(PlayerResult::Rests);
      t.SetResult(white, round, rests);
      t.SetResult(black, round, rests);
      continue;
    }
    if (const auto a = ApplicationOf(digit)) WriteApplication(t, white, black, round, *a);
  }
}

int AppliedRounds(const Tournament& t) {
  return LayoutRounds(t, t.currentRound - (t.STATUS_ROUND == 1 ? 1 : 0));
}

bool CancelRounds(Tournament& t, int from, int to) {
  from = std::max(from, 1);
  to = std::min(to, t.MaxRound());
  if (from > to) return false;
  const int players = LayoutPlayers(t);
  for (int r = from; r <= to; ++r) {
    for (int id = 1; id <= players; ++id) {
      t.SetResult(id, r, 0);
      t.SetColor(id, r, 0);
      if (t.isSwissLayout) {
        t.SetOpponent(id, r, 0);
        t.SetFloater(id, r, 0);
      }
    }
  }
  t.currentRound = from - 1;
  // None of the rounds left waits for results, so the standings and the rating
  // arithmetic below count every one of them.
  t.STATUS_ROUND = 0;
  for (int r = from; r <= to; ++r) {
    const int boards = std::clamp(t.Boards(r), 0, t.MaxBoard());
    for (int b = 1; b <= boards; ++b) {
      if (t.isSwissLayout) {
        t.SetPairCode(b, r, 0);
        continue;
      }
      int white, black, digit;
      Tournament::DecodePair(t.PairCode(b, r), white, black, digit);
      if (!IsLayoutPlayer(t, white) || !IsLayoutPlayer(t, black)) continue;
      const bool dummy = white == 0 || black == 0;
      t.SetPairCode(b, r, white * 10000 + black * 10 + (dummy ? 8 : 9));
    }
  }
  return true;
}

}  // namespace norv
