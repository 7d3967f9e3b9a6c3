// Tournament methods of the colour allocation: after an engine has paired a
// round, one of three colour rules decides board by board who plays White.
#include <cmath>
#include <cstdlib>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/pairingsystems.h"

namespace norv {

namespace {

constexpr int kOpen = static_cast<int>(BoardResult::NotPlayed);
constexpr int kByeDigit = static_cast<int>(BoardResult::WhiteWinsForfeit);
constexpr int kFirstDecides = 0;
constexpr int kSecondDecides = -1;

// A verdict of the shared steps, or `undecided` when they leave it open.
constexpr int kUndecided = -2;

// The steps every rule shares, first decision wins; in round 2 the Lim and
// Amalfi rules first let a player without a colour follow his opponent's due.
int SharedSteps(const Tournament& t, int a, int b, int round, bool followDue) {
  if (b == 0) return t.EncodePair(a, 0, kByeDigit);
  if (a == 0) return t.EncodePair(b, 0, kByeDigit);
  const PlayerRecord& pa = thePlayers[a];
  const PlayerRecord& pb = thePlayers[b];
  if (followDue && round == 2) {
    // A player without a colour in round 1 (a BYE, an absence) follows his opponent's due.
    const int ca = t.Color(a, 1), cb = t.Color(b, 1);
    if (ca == 0 && pb.dueColour == DueColour::White) return t.EncodePair(b, a, kOpen);
    if (ca == 0 && pb.dueColour == DueColour::Black) return t.EncodePair(a, b, kOpen);
    if (cb == 0 && pa.dueColour == DueColour::White) return t.EncodePair(a, b, kOpen);
    if (cb == 0 && pa.dueColour == DueColour::Black) return t.EncodePair(b, a, kOpen);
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

// The verdict of the colour rule on the board of a and b.
int Verdict(const Tournament& t, ColourRule rule, int a, int b, int round) {
  switch (rule) {
    case ColourRule::Lim:
      return t.ChooseColorsLim(a, b, round);
    case ColourRule::Amalfi:
      return t.ChooseColorsAmalfi(a, b, round);
    default:
      return t.ChooseColors(a, b, round);
  }
}

// Byte-wise, as the C library compares names.
int CompareNames(const PlayerRecord& a, const PlayerRecord& b) { return a.name.compare(b.name); }

}  // namespace

int Tournament::ChooseColors(int a, int b, int round) const {
  const int shared = SharedSteps(*this, a, b, round, false);
  if (shared != kUndecided) return shared;
  const PlayerRecord& pa = thePlayers[a];
  const PlayerRecord& pb = thePlayers[b];
  if (RulesOf(system).colours == ColourRule::Uscf) {
    if (pa.score != pb.score) return pa.score > pb.score ? kFirstDecides : kSecondDecides;
    if (pa.sortKey != pb.sortKey) return pa.sortKey > pb.sortKey ? kFirstDecides : kSecondDecides;
    const int names = CompareNames(pa, pb);
    if (names != 0) return names < 0 ? kFirstDecides : kSecondDecides;
    return kFirstDecides;
  }
  // The colours are given outright here, not by due colour.
  if (pa.sortValue != pb.sortValue)
    return pa.sortValue > pb.sortValue ? EncodePair(a, b, kOpen) : EncodePair(b, a, kOpen);
  if (pa.sortKey != pb.sortKey)
    return pa.sortKey < pb.sortKey ? EncodePair(a, b, kOpen) : EncodePair(b, a, kOpen);
  const int names = CompareNames(pa, pb);
  if (names != 0) return names < 0 ? EncodePair(a, b, kOpen) : EncodePair(b, a, kOpen);
  return kFirstDecides;
}

int Tournament::ChooseColorsAmalfi(int a, int b, int round) const {
  const int shared = SharedSteps(*this, a, b, round, true);
  if (shared != kUndecided) return shared;
  const PlayerRecord& pa = thePlayers[a];
  const PlayerRecord& pb = thePlayers[b];
  if (pa.sortKey != pb.sortKey) return pa.sortKey > pb.sortKey ? kFirstDecides : kSecondDecides;
  const int names = CompareNames(pa, pb);
  if (names != 0) return names < 0 ? kFirstDecides : kSecondDecides;
  return kFirstDecides;
}

int Tournament::ChooseColorsLim(int a, int b, int round) const {
  const int shared = SharedSteps(*this, a, b, round, true);
  if (shared != kUndecided) return shared;
  // Half the points a player could have so far: who is above it keeps his due colour.
  float d = 0;
  if (isaccelerated && currentRound <= accrounds) {
    d = static_cast<float>(((currentRound - 1) * win + accpointshigh) * 0.5);
  } else if (currentRound == 2) {
    d = static_cast<float>(draw);
  } else {
    double half = (currentRound - 1) * win * 0.5;
    if (win > 1) half = std::floor(half);
    d = static_cast<float>(half);
  }
  const PlayerRecord& pa = thePlayers[a];
  const PlayerRecord& pb = thePlayers[b];
  int aFirst = 0;  // +1 a ranks higher, -1 b ranks higher
  if (pa.score != pb.score)
    aFirst = pa.score > pb.score ? 1 : -1;
  else if (pa.sortKey != pb.sortKey)
    aFirst = pa.sortKey > pb.sortKey ? 1 : -1;
  else if (const int names = CompareNames(pa, pb); names != 0)
    aFirst = names < 0 ? 1 : -1;
  if (aFirst == 0) return kFirstDecides;
  const PlayerRecord& higher = aFirst > 0 ? pa : pb;
  const bool higherDecides = higher.score >= d;
  return (higherDecides == (aFirst > 0)) ? kFirstDecides : kSecondDecides;
}

void Tournament::AllocateColors(int round) {
  const ColourRule rule = RulesOf(system).colours;
  const int boards = std::min(Boards(round), MaxBoard());
  for (int board = 1; board <= boards; ++board) {
    int a = 0, b = 0, digit = 0;
    DecodePair(PairCode(board, round), a, b, digit);
    const int verdict = Verdict(*this, rule, a, b, round);
    if (verdict > 1) {
      SetPairCode(board, round, verdict);
      continue;
    }
    const int decider = verdict == kSecondDecides ? b : a;
    const int other = decider == a ? b : a;
    const bool deciderWhite = thePlayers[decider].dueColour != DueColour::Black;
    SetPairCode(
        board, round,
        deciderWhite ? EncodePair(decider, other, kOpen) : EncodePair(other, decider, kOpen));
  }
}

}  // namespace norv
