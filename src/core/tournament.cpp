/*
 * Holds the tournament's settings and both layouts' per-round tables. Cell accessors pass each
 * read or write through WithLayout. A board's two ids and result digit are packed into one int,
 * and helpers reorder or parse date text split at slashes.
 */
#include "core/tournament.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/textutil.h"
#include "core/translation.h"

namespace norv {

Tournament::Tournament() { Reset(); }

// Starts on the Swiss layout with capacity 999 and both layouts' tables zeroed.
void Tournament::Reset() {
  numplayers = 0;
  currentRound = 0;
  STATUS_ROUND = 0;
  isAcceptThree = 0;
  isAvoidSameFederation = 0;
  isClosed = 0;
  isDecreasingAcceleration = 0;
  issetaccelerated = 0;
  isDefined = 0;
  isSwissLayout = 1;
  verbose = 1;
  system = kDefaultPairingSystem;
  capacity = 999;
  readers = ReadersLimit::None();
  swiss.Clear();
  roundRobin.Clear();
}

// A round-robin system gets the smaller layout and capacity 23; any other system gets the Swiss
// layout and 999.
void Tournament::SetPairingSystem(PairingSystem sys) {
  isDefined = 1;
  isSwissLayout = IsRoundRobinSystem(sys) ? 0 : 1;
  capacity = isSwissLayout ? 999 : 23;
}

// Each use defines a getter and a setter on one RoundTable; its bounds check makes an out-of-range
// read 0 and an out-of-range write false.
#define NORV_LAYOUT_CELL(Getter, Setter, Table)                                 \
  int Tournament::Getter(int row, int round) const {                            \
    return WithLayout([&](const auto& l) { return l.Table.Get(row, round); });  \
  }                                                                             \
  bool Tournament::Setter(int row, int round, int value) {                      \
    return WithLayout([&](auto& l) { return l.Table.Set(row, round, value); }); \
  }
NORV_LAYOUT_CELL(PairCode, SetPairCode, PairCodeTable)
NORV_LAYOUT_CELL(Result, SetResult, ResultTable)
NORV_LAYOUT_CELL(Color, SetColor, ColorTable)
NORV_LAYOUT_CELL(Opponent, SetOpponent, OpponentTable)
NORV_LAYOUT_CELL(Floater, SetFloater, FloaterTable)
#undef NORV_LAYOUT_CELL

int Tournament::EncodePair(int white, int black, int digit) const {
  // Every reader bounds the ids by the player table: a larger one is a fault here.
  assert(white <= kMaxPlayerId && black <= kMaxPlayerId);
  if (white > kMaxPlayerId || black > kMaxPlayerId) return 9;
  char text[32];
  // Example: white 12, black 7, digit 1 give "120071", and DecodePair returns 12, 7 and 1. The
  // round trip holds only for black 0..999 and digit 0..9.
  std::snprintf(text, sizeof text, "%d%03d%1d", white, black, digit);
  return std::atoi(text);
}

void Tournament::DecodePair(int code, int& white, int& black, int& digit) {
  digit = code % 10;
  black = (code / 10) % 1000;
  white = code / 10000;
}

namespace {
std::vector<std::string> DateParts(const std::string& date) { return SplitSkipEmpty(date, '/'); }
}  // namespace

// Styles 1 to 4 turn parts A/B/C into A.B.C, CBA, ABC and C.B.A. Another style, or text without
// exactly three non-empty parts, comes back unchanged.
std::string Tournament::FormatDate(const std::string& date, int style) {
  const auto p = DateParts(date);
  if (p.size() != 3) return date;
  switch (style) {
    case 1:
      return p[0] + "." + p[1] + "." + p[2];
    case 2:
      return p[2] + p[1] + p[0];
    case 3:
      return p[0] + p[1] + p[2];
    case 4:
      return p[2] + "." + p[1] + "." + p[0];
    default:
      return date;
  }
}

void Tournament::ParseDate(const std::string& date, int& day, int& month, int& year) {
  const auto p = DateParts(date);
  day = month = year = 0;
  if (p.size() != 3) return;
  day = std::atoi(p[0].c_str());
  month = std::atoi(p[1].c_str());
  year = std::atoi(p[2].c_str());
}

}  // namespace norv
