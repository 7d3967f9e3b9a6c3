#include "core/storedrounds.h"

#include <algorithm>
#include <vector>

#include "core/gamecodes.h"
#include "core/tournamentstate.h"
#include "core/translation.h"

namespace norv {

namespace {

// The digit no result of a board is stored by (the board list shows it open).
constexpr int kUndefinedBoardDigit = 6;

bool CheckBoards(const Tournament& t, int round, std::string& why) {
  for (int b = 1; b <= t.Boards(round); ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    if (white == 0 && black == 0) {
      why = TrFormat("board %d of round %d pairs the BYE with the BYE", b, round);
      return false;
    }
    if (digit == kUndefinedBoardDigit) {
      why =
          TrFormat("board %d of round %d holds the result digit 6, which no result has", b, round);
      return false;
    }
  }
  return true;
}

// A round of the schedule has boards and holds every player (the one who
// rests in an odd round robin on the board with the BYE); no player is on two
// boards, which the reader checks for every round.
bool CheckScheduleRound(const Tournament& t, int round, std::string& why) {
  if (t.Boards(round) < 1) {
    why = TrFormat("round %d of the schedule has no boards", round);
    return false;
  }
  std::vector<bool> seated(static_cast<size_t>(t.numplayers) + 1, false);
  for (int b = 1; b <= t.Boards(round); ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    for (const int id : {white, black})
      if (id > 0 && id <= t.numplayers) seated[static_cast<size_t>(id)] = true;
  }
  for (int id = 1; id <= t.numplayers; ++id) {
    if (seated[static_cast<size_t>(id)]) continue;
    why = TrFormat("player %d is missing from round %d of the schedule", id, round);
    return false;
  }
  return true;
}

}  // namespace

bool CheckStoredRounds(const Tournament& t, std::string& why) {
  // A round robin stores its whole schedule when the registration closes.
  const int last = t.isSwissLayout
                       ? t.currentRound
                       : std::min(RoundRobinScheduleLength(t.numplayers, t.system), t.MaxRound());
  for (int r = 1; r <= last; ++r) {
    if (!t.isSwissLayout && !CheckScheduleRound(t, r, why)) return false;
    if (!CheckBoards(t, r, why)) return false;
  }
  return true;
}

}  // namespace norv
