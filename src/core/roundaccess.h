#pragma once
// Bounds-checked reads of the per-round tables that the pairing and the results
// share: ids and rounds from a file or a pairing never index past the layout in use.
#include <algorithm>

#include "core/gamecodes.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// The highest player row of the layout in use (999 or 23).
inline int LayoutMaxPlayer(const Tournament& t) {
  return t.isSwissLayout ? SwissLayout::kMaxPlayer : RoundRobinLayout::kMaxPlayer;
}
// The registered players 1..N that the layout can hold.
inline int LayoutPlayers(const Tournament& t) {
  return std::clamp(t.numplayers, 0, LayoutMaxPlayer(t));
}
// A round count kept within the layout's rounds.
inline int LayoutRounds(const Tournament& t, int rounds) {
  return std::clamp(rounds, 0, t.MaxRound());
}
inline bool IsLayoutPlayer(const Tournament& t, int id) {
  return id >= 0 && id <= LayoutMaxPlayer(t);
}
// The opponent of a round; an id outside the layout counts as no opponent.
inline int OpponentAt(const Tournament& t, int id, int round) {
  const int o = t.Opponent(id, round);
  return IsLayoutPlayer(t, o) ? o : 0;
}
// A played game: an opponent and a result over the board. The one test of it.
inline bool IsPlayedGame(const Tournament& t, int id, int round) {
  return OpponentAt(t, id, round) != 0 && IsOverTheBoard(t.Result(id, round));
}
// Points of a played game for the rating arithmetic.
inline double RatingPoints(int result) { return result == 1 ? 1.0 : result == 2 ? 0.5 : 0.0; }

}  // namespace norv
