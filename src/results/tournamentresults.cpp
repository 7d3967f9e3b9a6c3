// Turning the boards of a round into the players' entries, the result texts,
// and taking rounds away again.
#include <algorithm>

#include "core/gamecodes.h"
#include "core/tournament.h"
#include "results/roundaccess.h"

namespace norv {

std::string Tournament::BoardResultText(int digit, int code, int round) const {
  if (digit == static_cast<int>(BoardResult::NonStandard)) {
    int white, black, unused;
    DecodePair(code, white, black, unused);
    return NonStandardResultText(white, black, round);
  }
  return BoardResultDigitText(digit);
}

std::string Tournament::NonStandardResultText(int white, int black, int round) const {
  const int whiteResult = IsLayoutPlayer(*this, white) ? Result(white, round) : -1;
  const int blackResult = IsLayoutPlayer(*this, black) ? Result(black, round) : -1;
  std::string text = PlayerResultWhiteText(whiteResult);
  // The round-robin dummy game of the player who sits out.
  if (!isSwissLayout && whiteResult == static_cast<int>(PlayerResult::Rests)) text = " null ";
  return text + PlayerResultBlackText(blackResult);
}

namespace {

struct Application {
  int white, black;  // PlayerResults
  bool swissPaired;  // colours and opponents set in the Swiss layout (always in round robin)
};

// What a BoardResult digit writes; false for the digits that leave the board alone.
bool ApplicationOf(int digit, Application& a) {
  switch (digit) {
    case 0:
      a = {0, 1, true};
      return true;
    case 1:
      a = {1, 0, true};
      return true;
    case 2:
      a = {4, 4, false};
      return true;
    case 3:
      a = {3, 4, false};
      return true;
    case 4:
      a = {4, 3, false};
      return true;
    case 5:
      a = {2, 2, true};
      return true;
    case 7:
      a = {6, 6, true};
      return true;
    default:
      return false;
  }
}

}  // namespace

void Tournament::ApplyRoundResults(int round) {
  if (round < 1 || round > MaxRound()) return;
  if (isSwissLayout) {
    // First, so that a player on a board of the round gets the board's colour back.
    for (int id = 1; id <= LayoutPlayers(*this); ++id)
      if (thePlayers[id].status != Availability::Available) SetColor(id, round, 0);
  }
  const int boards = std::clamp(Boards(round), 0, MaxBoard());
  for (int b = 1; b <= boards; ++b) {
    int white, black, digit;
    DecodePair(PairCode(b, round), white, black, digit);
    if (!IsLayoutPlayer(*this, white) || !IsLayoutPlayer(*this, black)) continue;
    if (!isSwissLayout && digit == static_cast<int>(BoardResult::NonStandard) &&
        (white == 0) != (black == 0)) {
      // The dummy game of an odd round robin, BYE as black in the first half and as
      // white in the second: the player who sits out gets "no game" either way.
      const int rests = static_cast<int>(PlayerResult::Rests);
      SetResult(white, round, rests);
      SetResult(black, round, rests);
      continue;
    }
    Application a;
    if (!ApplicationOf(digit, a)) continue;
    SetResult(white, round, a.white);
    SetResult(black, round, a.black);
    const bool paired = !isSwissLayout || a.swissPaired;
    SetColor(white, round, paired ? 1 : 0);
    SetColor(black, round, paired ? -1 : 0);
    SetOpponent(white, round, paired ? black : 0);
    SetOpponent(black, round, paired ? white : 0);
  }
}

int Tournament::AppliedRounds() const {
  return LayoutRounds(*this, currentRound - (STATUS_ROUND == 1 ? 1 : 0));
}

void Tournament::CancelRounds(int from, int to) {
  from = std::max(from, 1);
  to = std::min(to, MaxRound());
  if (from > to) return;
  const int players = LayoutPlayers(*this);
  for (int r = from; r <= to; ++r) {
    for (int id = 1; id <= players; ++id) {
      SetResult(id, r, 0);
      SetColor(id, r, 0);
      if (isSwissLayout) {
        SetOpponent(id, r, 0);
        SetFloater(id, r, 0);
      }
    }
  }
  currentRound = from - 1;
  // None of the rounds left waits for results, so the standings and the rating
  // arithmetic below count every one of them.
  STATUS_ROUND = 0;
  for (int r = from; r <= to; ++r) {
    const int boards = std::clamp(Boards(r), 0, MaxBoard());
    for (int b = 1; b <= boards; ++b) {
      if (isSwissLayout) {
        SetPairCode(b, r, 0);
        continue;
      }
      int white, black, digit;
      DecodePair(PairCode(b, r), white, black, digit);
      if (!IsLayoutPlayer(*this, white) || !IsLayoutPlayer(*this, black)) continue;
      const bool dummy = white == 0 || black == 0;
      SetPairCode(b, r, white * 10000 + black * 10 + (dummy ? 8 : 9));
    }
  }
  if (isSwissLayout)
    UpdateStandingsSwiss(from - 1);
  else
    UpdateStandingsRoundRobin(from - 1);
}

}  // namespace norv
