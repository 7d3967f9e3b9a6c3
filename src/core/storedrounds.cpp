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

Outcome CheckBoards(const Tournament& t, int round) {
  for (int b = 1; b <= t.Boards(round); ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    if (white == 0 && black == 0)
      return Outcome::Refused(
          TrFormat("board %d of round %d pairs the BYE with the BYE", b, round));
    if (digit == kUndefinedBoardDigit)
      return Outcome::Refused(
          TrFormat("board %d of round %d holds the result digit 6, which no result has", b, round));
  }
  return Outcome::Done();
}

// A round of the schedule has boards and holds every player (the one who
// rests in an odd round robin on the board with the BYE); no player is on two
// boards, which the reader checks for every round.
Outcome CheckScheduleRound(const Tournament& t, int round) {
  if (t.Boards(round) < 1)
    return Outcome::Refused(TrFormat("round %d of the schedule has no boards", round));
  std::vector<bool> seated(static_cast<size_t>(t.numplayers) + 1, false);
  for (int b = 1; b <= t.Boards(round); ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    for (const int id : {white, black})
      if (id > 0 && id <= t.numplayers) seated[static_cast<size_t>(id)] = true;
  }
  for (int id = 1; id <= t.numplayers; ++id) {
    if (seated[static_cast<size_t>(id)]) continue;
    return Outcome::Refused(
        TrFormat("player %d is missing from round %d of the schedule", id, round));
  }
  return Outcome::Done();
}

}  // namespace

Outcome CheckStoredRounds(const Tournament& t) {
  // A round robin stores its whole schedule when the registration closes.
  const int last = t.isSwissLayout
                       ? t.currentRound
                       : std::min(RoundRobinScheduleLength(t.numplayers, t.system), t.MaxRound());
  for (int r = 1; r <= last; ++r) {
    const Outcome scheduled = t.isSwissLayout ? Outcome::Done() : CheckScheduleRound(t, r);
    if (!scheduled.done) return scheduled;
    if (Outcome boards = CheckBoards(t, r); !boards.done) return boards;
  }
  return Outcome::Done();
}

}  // namespace norv
