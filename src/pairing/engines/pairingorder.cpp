#include "pairing/engines/pairingorder.h"

#include <algorithm>
#include <cstring>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/pairingsystems.h"

namespace norv {

namespace {

const PlayerRecord& P(int id) {
  static const PlayerRecord kNobody;
  return (id >= 0 && id < kPlayerRecords) ? thePlayers[id] : kNobody;
}

// Key comparisons: negative when a comes first, positive when b does, 0 alike.
template <class T>
int Ascending(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
template <class T>
int Descending(T a, T b) {
  return Ascending(b, a);
}
// Byte by byte, as the C library compares strings.
int NameAscending(const PlayerRecord& a, const PlayerRecord& b) {
  const int c = std::strcmp(a.name.c_str(), b.name.c_str());
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
int MayFloatFirst(const PlayerRecord& a, const PlayerRecord& b) {
  return Descending(a.mayFloatUp != 0, b.mayFloatUp != 0);
}

// The keys of the pairing lists by system; 0 only when every key is equal.
int PairingListOrder(int a, int b, bool blackList) {
  const PlayerRecord& x = P(a);
  const PlayerRecord& y = P(b);
  const ListOrder order = RulesOf(theTournament.system).listOrder;
  int c = 0;
  if (order == ListOrder::Norv) {
    if ((c = Descending(x.score, y.score))) return c;
    if (blackList) return Descending(x.sortKey, y.sortKey);
    if ((c = Ascending(x.sortKey, y.sortKey))) return c;
    return NameAscending(x, y);
  }
  if (order == ListOrder::Dubov || blackList) {
    if (theTournament.allGroupsMerged && (c = Descending(x.score, y.score))) return c;
    if (blackList) {
      if ((c = Descending(x.sortKey, y.sortKey))) return c;
      if ((c = Descending(x.sortValue, y.sortValue))) return c;
    } else {
      if ((c = Ascending(x.sortValue, y.sortValue))) return c;
      if ((c = Ascending(x.sortKey, y.sortKey))) return c;
    }
    return NameAscending(x, y);
  }
  // Systems 4, 7, 10, 11 and every other user of a flag-1 list.
  if ((c = Descending(x.score, y.score))) return c;
  if ((c = Descending(x.sortKey, y.sortKey))) return c;
  if ((c = Descending(x.titleCode, y.titleCode))) return c;
  return NameAscending(x, y);
}

// Exchange-sort comparators from a key order: -1 when b must come first.
int SecondFirst(int order) { return order > 0 ? -1 : 1; }

int RatingAscending(const PlayerRecord& x, const PlayerRecord& y) {
  int c = 0;
  if ((c = Ascending(x.pairingRating, y.pairingRating))) return c;
  if ((c = Descending(x.sortValue, y.sortValue))) return c;
  return NameAscending(x, y);
}
int CompareDueColour(const PlayerRecord& x, const PlayerRecord& y, bool descending) {
  const int dx = static_cast<int>(x.dueColour), dy = static_cast<int>(y.dueColour);
  int c = descending ? Descending(dx, dy) : Ascending(dx, dy);
  if (c) return c;
  if ((c = Descending(x.pairingRating, y.pairingRating))) return c;
  if ((c = Descending(x.sortValue, y.sortValue))) return c;
  return NameAscending(x, y);
}

void Exchange(int n, std::vector<int>& ids, int (*compare)(int, int)) {
  n = std::min(n, static_cast<int>(ids.size()) - 1);
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (compare(ids[i], ids[j]) < 0) std::swap(ids[i], ids[j]);
}

}  // namespace

int CanPair(int x, int y, int r) {
  if (x == y) return 0;
  if (x == -1 || y == -1) return 1;
  if (x < 0 || y < 0 || x >= kPlayerRecords || y >= kPlayerRecords) return 0;
  const PlayerRecord& px = thePlayers[x];
  const PlayerRecord& py = thePlayers[y];
  if (px.group != py.group) return 0;
  if (theTournament.isAvoidSameFederation && px.country == py.country) return 0;
  if ((x == 0 && py.byeState == ByeState::Eligible) ||
      (y == 0 && px.byeState == ByeState::Eligible))
    return 1;
  const int last = std::min(r - 1, theTournament.MaxRound());
  for (int k = 1; k <= last; ++k)
    if (theTournament.Opponent(y, k) == x) return 0;
  if (px.dueColour != py.dueColour) return 1;
  if (px.colourFlexible) return 1;
  return py.colourFlexible ? 1 : 0;
}

int CanPairWithAll(int x, const std::vector<int>& list, int n, int r) {
  const PlayerRecord& px = P(x);
  const int last = std::min(r - 1, theTournament.MaxRound());
  n = std::min(n, static_cast<int>(list.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    const int y = list[i];
    bool met = false;
    for (int k = 1; k <= last && !met; ++k) met = theTournament.Opponent(x, k) == y;
    if (met) continue;
    const PlayerRecord& py = P(y);
    // A player of another user group is no partner, and no reason to stop.
    if (px.group != py.group) continue;
    if (theTournament.isAvoidSameFederation && px.country == py.country) return 0;
    if (px.dueColour != py.dueColour || px.colourFlexible || py.colourFlexible) return 1;
  }
  return 0;
}

int ComparePairingOrder(int a, int b) { return PairingListOrder(a, b, false) < 0 ? -1 : 1; }

int ComparePairingOrderBlack(int a, int b) {
  const int order = PairingListOrder(a, b, true);
  if (order > 0) return -1;
  if (order < 0) return 1;
  // Alike in every key: system 3 keeps the order of insertion, the others put
  // the later id first.
  return RulesOf(theTournament.system).listOrder == ListOrder::Norv ? 1 : -1;
}

int CompareFloatRatingAscending(int a, int b) {
  const int c = MayFloatFirst(P(a), P(b));
  return SecondFirst(c ? c : RatingAscending(P(a), P(b)));
}
int CompareFloatDueColourDescending(int a, int b) {
  const int c = MayFloatFirst(P(a), P(b));
  return SecondFirst(c ? c : CompareDueColour(P(a), P(b), true));
}
int CompareFloatDueColourAscending(int a, int b) {
  const int c = MayFloatFirst(P(a), P(b));
  return SecondFirst(c ? c : CompareDueColour(P(a), P(b), false));
}
int CompareRatingAscending(int a, int b) { return SecondFirst(RatingAscending(P(a), P(b))); }
int CompareDueColourDescending(int a, int b) {
  return SecondFirst(CompareDueColour(P(a), P(b), true));
}
int CompareDueColourAscending(int a, int b) {
  return SecondFirst(CompareDueColour(P(a), P(b), false));
}

void ExchangeSortFloat(int type, int n, std::vector<int>& ids) {
  switch (type) {
    case 0:
      Exchange(n, ids, CompareFloatRatingAscending);
      break;
    case 1:
      Exchange(n, ids, CompareFloatDueColourDescending);
      break;
    case 2:
      Exchange(n, ids, CompareFloatDueColourAscending);
      break;
    default:
      break;
  }
}

void ExchangeSort(int type, int n, std::vector<int>& ids) {
  switch (type) {
    case 0:
      Exchange(n, ids, CompareRatingAscending);
      break;
    case 1:
      Exchange(n, ids, CompareDueColourDescending);
      break;
    case 2:
      Exchange(n, ids, CompareDueColourAscending);
      break;
    default:
      break;
  }
}

int ComparePlayersByRating(int a, int b) {
  const PlayerRecord& x = P(a);
  const PlayerRecord& y = P(b);
  int c = 0;
  if (!(c = Descending(x.pairingRating, y.pairingRating)) &&
      !(c = Descending(x.titleCode, y.titleCode)))
    c = NameAscending(x, y);
  return c < 0 ? -1 : 1;
}

int CompareAmalfiOrder(int a, int b) {
  const PlayerRecord& x = P(a);
  const PlayerRecord& y = P(b);
  int c = Descending(static_cast<int>(x.score * 100), static_cast<int>(y.score * 100));
  if (!c && !(c = Descending(x.pairingRating, y.pairingRating)) &&
      !(c = Descending(x.titleCode, y.titleCode)))
    c = NameAscending(x, y);
  return c < 0 ? -1 : 1;
}

void SortIdsBy(std::vector<int>::iterator first, std::vector<int>::iterator last,
               int (*compare)(int, int)) {
  std::sort(first, last);
  std::stable_sort(first, last, [compare](int a, int b) { return compare(a, b) < 0; });
}

int CompareBoards(int a, int b, int r) {
  int wa = 0, ba = 0, wb = 0, bb = 0, digit = 0;
  Tournament::DecodePair(theTournament.PairCode(a, r), wa, ba, digit);
  Tournament::DecodePair(theTournament.PairCode(b, r), wb, bb, digit);
  if (wa == 0 || ba == 0 || wb == 0 || bb == 0) return 0;
  // The better player of a board: higher score, then higher rating, then White.
  auto better = [](int white, int black) {
    const PlayerRecord& w = P(white);
    const PlayerRecord& k = P(black);
    if (k.score > w.score || (k.score == w.score && k.pairingRating > w.pairingRating))
      return black;
    return white;
  };
  const PlayerRecord& ra = P(better(wa, ba));
  const PlayerRecord& rb = P(better(wb, bb));
  if (rb.score > ra.score || (rb.score == ra.score && rb.pairingRating > ra.pairingRating))
    return -1;
  if (ra.score > rb.score || (ra.score == rb.score && ra.pairingRating > rb.pairingRating))
    return 1;
  return 0;
}

void SortBoards(int r) {
  const int n = std::min(theTournament.Boards(r), theTournament.MaxBoard());
  for (int i = n; i >= 1; --i) {
    for (int j = 2; j <= i; ++j) {
      if (CompareBoards(j - 1, j, r) < 0) {
        const int code = theTournament.PairCode(j - 1, r);
        theTournament.SetPairCode(j - 1, r, theTournament.PairCode(j, r));
        theTournament.SetPairCode(j, r, code);
      }
    }
  }
}

}  // namespace norv
