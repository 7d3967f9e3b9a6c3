#include "pairing/engines/tournamentcolours.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/pairingsystems.h"

namespace norv {

namespace {

constexpr int kFirstDecides = 0;
constexpr int kSecondDecides = -1;

// A verdict of the shared steps, or `undecided` when they leave it open.
constexpr int kUndecided = -2;

// The steps every rule shares, first decision wins; in round 2 the Lim and
// Amalfi rules first let a player without a colour follow his opponent's due.
int SharedSteps(const PairingContext& ctx, int a, int b, int round, bool followDue) {
  const Tournament& t = ctx.t;
  if (b == 0) return t.EncodePair(a, 0, kByeBoardDigit);
  if (a == 0) return t.EncodePair(b, 0, kByeBoardDigit);
  const PairingRow& pa = ctx.fields[a];
  const PairingRow& pb = ctx.fields[b];
  if (followDue && round == 2) {
    // A player without a colour in round 1 (a BYE, an absence) follows his opponent's due.
    const int ca = t.Color(a, 1), cb = t.Color(b, 1);
    if (ca == 0 && pb.dueColour == DueColour::White) return t.EncodePair(b, a, kOpenBoardDigit);
    if (ca == 0 && pb.dueColour == DueColour::Black) return t.EncodePair(a, b, kOpenBoardDigit);
    if (cb == 0 && pa.dueColour == DueColour::White) return t.EncodePair(a, b, kOpenBoardDigit);
    if (cb == 0 && pa.dueColour == DueColour::Black) return t.EncodePair(b, a, kOpenBoardDigit);
  }
  if (pa.dueColour != pb.dueColour) {
    if (pa.dueColour == DueColour::None) return kSecondDecides;
    return kFirstDecides;
  }
  if (pa.colourFlexible != pb.colourFlexible)
    return pa.colourFlexible ? kSecondDecides : kFirstDecides;
  const int da = std::abs(pa.colourDifference), db = std::abs(pb.colourDifference);
  if (da != db) return da > db ? kFirstDecides : kSecondDecides;
  for (int k = round; k >= 1; --k) {
    const int c = t.Color(a, k);
    if (c == t.Color(b, k)) continue;
    if (pa.dueColour == DueColour::Black) return c == 1 ? kFirstDecides : kSecondDecides;
    return c == -1 ? kFirstDecides : kSecondDecides;
  }
  return kUndecided;
}

// Byte-wise, as the C library compares names.
int CompareNames(const PairingContext& ctx, int a, int b) {
  return ctx.players[a].name.compare(ctx.players[b].name);
}

// The Amalfi rule: after the shared steps the greater sort key, then the name, decides.
int ChooseColorsAmalfi(const PairingContext& ctx, int a, int b, int round) {
  const int shared = SharedSteps(ctx, a, b, round, true);
  if (shared != kUndecided) return shared;
  const PairingRow& pa = ctx.fields[a];
  const PairingRow& pb = ctx.fields[b];
  if (pa.sortKey != pb.sortKey) return pa.sortKey > pb.sortKey ? kFirstDecides : kSecondDecides;
  const int names = CompareNames(ctx, a, b);
  if (names != 0) return names < 0 ? kFirstDecides : kSecondDecides;
  return kFirstDecides;
}

// The verdict of the colour rule on the board of a and b.
int Verdict(const PairingContext& ctx, ColourRule rule, int a, int b, int round) {
  switch (rule) {
    case ColourRule::Lim:
      return ChooseColorsLim(ctx, a, b, round);
    case ColourRule::Amalfi:
      return ChooseColorsAmalfi(ctx, a, b, round);
    default:
      return ChooseColors(ctx, a, b, round);
  }
}

}  // namespace

int ChooseColors(const PairingContext& ctx, int a, int b, int round) {
  const int shared = SharedSteps(ctx, a, b, round, false);
  if (shared != kUndecided) return shared;
  const Tournament& t = ctx.t;
  const PairingRow& pa = ctx.fields[a];
  const PairingRow& pb = ctx.fields[b];
  if (RulesOf(t.system).colours == ColourRule::Uscf) {
    if (pa.score != pb.score) return pa.score > pb.score ? kFirstDecides : kSecondDecides;
    if (pa.sortKey != pb.sortKey) return pa.sortKey > pb.sortKey ? kFirstDecides : kSecondDecides;
    const int names = CompareNames(ctx, a, b);
    if (names != 0) return names < 0 ? kFirstDecides : kSecondDecides;
    return kFirstDecides;
  }
  // The colours are given outright here, not by due colour.
  if (pa.sortValue != pb.sortValue)
    return pa.sortValue > pb.sortValue ? t.EncodePair(a, b, kOpenBoardDigit)
                                       : t.EncodePair(b, a, kOpenBoardDigit);
  if (pa.sortKey != pb.sortKey)
    return pa.sortKey < pb.sortKey ? t.EncodePair(a, b, kOpenBoardDigit)
                                   : t.EncodePair(b, a, kOpenBoardDigit);
  const int names = CompareNames(ctx, a, b);
  if (names != 0)
    return names < 0 ? t.EncodePair(a, b, kOpenBoardDigit) : t.EncodePair(b, a, kOpenBoardDigit);
  return kFirstDecides;
}

int ChooseColorsLim(const PairingContext& ctx, int a, int b, int round) {
  const int shared = SharedSteps(ctx, a, b, round, true);
  if (shared != kUndecided) return shared;
  const Tournament& t = ctx.t;
  // Half the points a player could have so far: who is above it keeps his due colour.
  float d = 0;
  if (t.isaccelerated && t.currentRound <= t.accrounds) {
    d = static_cast<float>(((t.currentRound - 1) * t.win + t.accpointshigh) * 0.5);
  } else if (t.currentRound == 2) {
    d = static_cast<float>(t.draw);
  } else {
    double half = (t.currentRound - 1) * t.win * 0.5;
    if (t.win > 1) half = std::floor(half);
    d = static_cast<float>(half);
  }
  const PairingRow& pa = ctx.fields[a];
  const PairingRow& pb = ctx.fields[b];
  int aFirst = 0;  // +1 a ranks higher, -1 b ranks higher
  if (pa.score != pb.score)
    aFirst = pa.score > pb.score ? 1 : -1;
  else if (pa.sortKey != pb.sortKey)
    aFirst = pa.sortKey > pb.sortKey ? 1 : -1;
  else if (const int names = CompareNames(ctx, a, b); names != 0)
    aFirst = names < 0 ? 1 : -1;
  if (aFirst == 0) return kFirstDecides;
  const PairingRow& higher = aFirst > 0 ? pa : pb;
  const bool higherDecides = higher.score >= d;
  return (higherDecides == (aFirst > 0)) ? kFirstDecides : kSecondDecides;
}

std::vector<int> AllocateColors(const PairingContext& ctx, int round) {
  const Tournament& t = ctx.t;
  const ColourRule rule = RulesOf(t.system).colours;
  const int boards = std::clamp(t.Boards(round), 0, t.MaxBoard());
  std::vector<int> coloured;
  for (int board = 1; board <= boards; ++board) {
    int a = 0, b = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(board, round), a, b, digit);
    // The engine's boards: two of the players, or one and the BYE (either side).
    assert(a != b && a <= t.numplayers && b <= t.numplayers);
    const int verdict = Verdict(ctx, rule, a, b, round);
    if (verdict > 1) {
      coloured.push_back(verdict);
      continue;
    }
    const int decider = verdict == kSecondDecides ? b : a;
    const int other = decider == a ? b : a;
    const bool deciderWhite = ctx.fields[decider].dueColour != DueColour::Black;
    coloured.push_back(deciderWhite ? t.EncodePair(decider, other, kOpenBoardDigit)
                                    : t.EncodePair(other, decider, kOpenBoardDigit));
  }
  return coloured;
}

}  // namespace norv
