/*
 * Orders players for the pairing lists and decides which two may meet. Every lookup goes through
 * Row and Player, so an id outside the tables reads as a default record instead of indexing past
 * them. PairingListOrder picks its keys by the system's list order. The exported comparators turn
 * a key order into the exchange sort's rule, where a negative result means the later player must
 * come first. CanPair and CanPairWithAll judge a meeting by group, federation, BYE eligibility,
 * earlier rounds and due colour; CompareBoards and SortBoards rank the stored boards by their
 * better player.
 */
#include "pairing/engines/pairingorder.h"

#include <algorithm>
#include <cstring>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/pairingsystems.h"

namespace norv {

namespace {

// A player's record and pairing row; an id outside the tables reads as nobody's.
bool IsId(int id) { return id >= 0 && id < kPlayerRecords; }
// Returns a shared default record for an id outside 0..kPlayerRecords-1, so comparisons on such
// ids see empty keys rather than reading out of range.
const PlayerRecord& Player(const PairingContext& ctx, int id) {
  static const PlayerRecord kNobody;
  return IsId(id) ? ctx.players[id] : kNobody;
}
const PairingRow& Row(const PairingContext& ctx, int id) {
  static const PairingRow kNobody;
  return IsId(id) ? ctx.fields[id] : kNobody;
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
  // strcmp's sign is clamped to -1, 0 or 1 so it combines with the other key comparisons.
  const int c = std::strcmp(a.name.c_str(), b.name.c_str());
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
int MayFloatFirst(const PairingRow& a, const PairingRow& b) {
  return Descending(a.mayFloatUp != 0, b.mayFloatUp != 0);
}

// The keys of the pairing lists by system; 0 only when every key is equal.
int PairingListOrder(const PairingContext& ctx, int a, int b, bool blackList) {
  const PairingRow& x = Row(ctx, a);
  const PairingRow& y = Row(ctx, b);
  const ListOrder order = RulesOf(ctx.t.system).listOrder;
  int c = 0;
  // Norv lists run by score descending, then sortKey ascending, then name. A black list stops at
  // sortKey descending, so two players alike in score and sortKey give 0 and
  // ComparePairingOrderBlack's tie rule decides.
  if (order == ListOrder::Norv) {
    if ((c = Descending(x.score, y.score))) return c;
    if (blackList) return Descending(x.sortKey, y.sortKey);
    if ((c = Ascending(x.sortKey, y.sortKey))) return c;
    return NameAscending(Player(ctx, a), Player(ctx, b));
  }
  if (order == ListOrder::Dubov || blackList) {
    // Score counts here only when all groups are merged; otherwise the value and key keys decide
    // alone.
    if (ctx.fields.allGroupsMerged && (c = Descending(x.score, y.score))) return c;
    if (blackList) {
      if ((c = Descending(x.sortKey, y.sortKey))) return c;
      if ((c = Descending(x.sortValue, y.sortValue))) return c;
    } else {
      if ((c = Ascending(x.sortValue, y.sortValue))) return c;
      if ((c = Ascending(x.sortKey, y.sortKey))) return c;
    }
    return NameAscending(Player(ctx, a), Player(ctx, b));
  }
  // Systems 4, 7, 10, 11 and every other user of a flag-1 list.
  if ((c = Descending(x.score, y.score))) return c;
  if ((c = Descending(x.sortKey, y.sortKey))) return c;
  if ((c = Descending(Player(ctx, a).titleCode, Player(ctx, b).titleCode))) return c;
  return NameAscending(Player(ctx, a), Player(ctx, b));
}

// Exchange-sort comparators from a key order: -1 when b must come first.
int SecondFirst(int order) { return order > 0 ? -1 : 1; }

int RatingAscending(const PairingContext& ctx, int a, int b) {
  int c = 0;
  // For example, ratings 1800 against 1700 give 1, which SecondFirst makes -1, so the 1700 player
  // is swapped ahead.
  if ((c = Ascending(Player(ctx, a).pairingRating, Player(ctx, b).pairingRating))) return c;
  if ((c = Descending(Row(ctx, a).sortValue, Row(ctx, b).sortValue))) return c;
  return NameAscending(Player(ctx, a), Player(ctx, b));
}
int CompareDueColour(const PairingContext& ctx, int a, int b, bool descending) {
  const int dx = static_cast<int>(Row(ctx, a).dueColour);
  const int dy = static_cast<int>(Row(ctx, b).dueColour);
  int c = descending ? Descending(dx, dy) : Ascending(dx, dy);
  if (c) return c;
  if ((c = Descending(Player(ctx, a).pairingRating, Player(ctx, b).pairingRating))) return c;
  if ((c = Descending(Row(ctx, a).sortValue, Row(ctx, b).sortValue))) return c;
  return NameAscending(Player(ctx, a), Player(ctx, b));
}

using ExchangeComparator = int (*)(const PairingContext&, int, int);

void Exchange(const PairingContext& ctx, int n, std::vector<int>& ids, ExchangeComparator compare) {
  n = std::min(n, static_cast<int>(ids.size()) - 1);
  // For each place i, every later player that must come first is swapped in, so ids[i] ends as the
  // first of ids[i..n]. Equal players may still change order through swaps with others. n is
  // clamped so that ids[0] stays unused.
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (compare(ctx, ids[i], ids[j]) < 0) std::swap(ids[i], ids[j]);
}

// Whether x and y met in rounds 1..last, by y's opponents.
bool Met(const PairingContext& ctx, int x, int y, int last) {
  // With last 0 or less, as in round 1, the loop does not run and nobody has met.
  for (int k = 1; k <= last; ++k)
    if (ctx.t.Opponent(y, k) == x) return true;
  return false;
}

}  // namespace

bool HasFederation(const PlayerRecord& p) {
  // An empty country, or one of only '-' and spaces, counts as no federation.
  return std::any_of(p.country.begin(), p.country.end(),
                     [](char c) { return c != '-' && c != ' '; });
}

bool SameFederation(const PlayerRecord& a, const PlayerRecord& b) {
  // Two players who both lack a federation are never of the same one, even with equal country
  // strings.
  return a.country == b.country && HasFederation(a);
}

int CanPair(const PairingContext& ctx, int x, int y, int r) {
  if (x == y) return 0;
  // The placeholder -1 meets anybody, before the group, federation and history checks.
  if (x == -1 || y == -1) return 1;
  if (!IsId(x) || !IsId(y)) return 0;
  const PairingRow& px = ctx.fields[x];
  const PairingRow& py = ctx.fields[y];
  if (px.group != py.group) return 0;
  if (ctx.t.isAvoidSameFederation && SameFederation(ctx.players[x], ctx.players[y])) return 0;
  // Id 0 meets a player eligible for the BYE, skipping the met and colour checks but not the group
  // and federation ones.
  if ((x == 0 && py.byeState == ByeState::Eligible) ||
      (y == 0 && px.byeState == ByeState::Eligible))
    return 1;
  // Only rounds already played are searched, and never past the tournament's last round.
  if (Met(ctx, x, y, std::min(r - 1, ctx.t.MaxRound()))) return 0;
  // Colours fit when the due colours differ or either player can take either colour.
  if (px.dueColour != py.dueColour) return 1;
  if (px.colourFlexible) return 1;
  return py.colourFlexible ? 1 : 0;
}

int CanPairWithAll(const PairingContext& ctx, int x, const std::vector<int>& list, int n, int r) {
  const PairingRow& px = Row(ctx, x);
  const int last = std::min(r - 1, ctx.t.MaxRound());
  n = std::min(n, static_cast<int>(list.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    const int y = list[i];
    // Unlike CanPair, this checks whether x met y by x's opponents.
    if (Met(ctx, y, x, last)) continue;
    const PairingRow& py = Row(ctx, y);
    // A player of another user group is no partner, and no reason to stop.
    if (px.group != py.group) continue;
    // The first unmet same-group player of x's federation ends the search with 0, even if a later
    // one would fit.
    if (ctx.t.isAvoidSameFederation && SameFederation(Player(ctx, x), Player(ctx, y))) return 0;
    if (px.dueColour != py.dueColour || px.colourFlexible || py.colourFlexible) return 1;
  }
  return 0;
}

int ComparePairingOrder(const PairingContext& ctx, int a, int b) {
  // Never returns 0: ties give 1, which keeps the current order in Exchange.
  return PairingListOrder(ctx, a, b, false) < 0 ? -1 : 1;
}

int ComparePairingOrderBlack(const PairingContext& ctx, int a, int b) {
  const int order = PairingListOrder(ctx, a, b, true);
  if (order > 0) return -1;
  if (order < 0) return 1;
  // Alike in every key: system 3 keeps the order of insertion, the others put
  // the later id first.
  return RulesOf(ctx.t.system).listOrder == ListOrder::Norv ? 1 : -1;
}

int CompareFloatRatingAscending(const PairingContext& ctx, int a, int b) {
  // Players who may float up come first; only between two alike in that flag do rating or due
  // colour decide.
  const int c = MayFloatFirst(Row(ctx, a), Row(ctx, b));
  return SecondFirst(c ? c : RatingAscending(ctx, a, b));
}
int CompareFloatDueColourDescending(const PairingContext& ctx, int a, int b) {
  const int c = MayFloatFirst(Row(ctx, a), Row(ctx, b));
  return SecondFirst(c ? c : CompareDueColour(ctx, a, b, true));
}
int CompareFloatDueColourAscending(const PairingContext& ctx, int a, int b) {
  const int c = MayFloatFirst(Row(ctx, a), Row(ctx, b));
  return SecondFirst(c ? c : CompareDueColour(ctx, a, b, false));
}
int CompareRatingAscending(const PairingContext& ctx, int a, int b) {
  return SecondFirst(RatingAscending(ctx, a, b));
}
int CompareDueColourDescending(const PairingContext& ctx, int a, int b) {
  return SecondFirst(CompareDueColour(ctx, a, b, true));
}
int CompareDueColourAscending(const PairingContext& ctx, int a, int b) {
  return SecondFirst(CompareDueColour(ctx, a, b, false));
}

void ExchangeSortFloat(const PairingContext& ctx, int type, int n, std::vector<int>& ids) {
  static constexpr ExchangeComparator kByType[] = {
      CompareFloatRatingAscending, CompareFloatDueColourDescending, CompareFloatDueColourAscending};
  // A type outside 0..2 leaves ids untouched.
  if (type >= 0 && type <= 2) Exchange(ctx, n, ids, kByType[type]);
}

void ExchangeSort(const PairingContext& ctx, int type, int n, std::vector<int>& ids) {
  static constexpr ExchangeComparator kByType[] = {
      CompareRatingAscending, CompareDueColourDescending, CompareDueColourAscending};
  if (type >= 0 && type <= 2) Exchange(ctx, n, ids, kByType[type]);
}

int ComparePlayersByRating(const PlayerTable& players, int a, int b) {
  static const PlayerRecord kNobody;
  const PlayerRecord& x = IsId(a) ? players[a] : kNobody;
  const PlayerRecord& y = IsId(b) ? players[b] : kNobody;
  int c = 0;
  if (!(c = Descending(x.pairingRating, y.pairingRating)) &&
      !(c = Descending(x.titleCode, y.titleCode)))
    c = NameAscending(x, y);
  // Players equal in rating, title and name give 1, so their order is kept.
  return c < 0 ? -1 : 1;
}

int CompareAmalfiOrder(const PairingContext& ctx, int a, int b) {
  const PlayerRecord& x = Player(ctx, a);
  const PlayerRecord& y = Player(ctx, b);
  // Scores are compared in truncated hundredths, so 2.5 compares as 250.
  int c = Descending(static_cast<int>(Row(ctx, a).score * 100),
                     static_cast<int>(Row(ctx, b).score * 100));
  if (!c && !(c = Descending(x.pairingRating, y.pairingRating)) &&
      !(c = Descending(x.titleCode, y.titleCode)))
    c = NameAscending(x, y);
  return c < 0 ? -1 : 1;
}

int CompareBoards(const PairingContext& ctx, int a, int b) {
  int wa = 0, ba = 0, wb = 0, bb = 0, digit = 0;
  Tournament::DecodePair(a, wa, ba, digit);
  Tournament::DecodePair(b, wb, bb, digit);
  // A board with a missing player, such as a BYE stored as (player, 0), compares equal to
  // everything.
  if (wa == 0 || ba == 0 || wb == 0 || bb == 0) return 0;
  // A player's rank on the boards: the higher score, then the higher rating.
  auto above = [&](int x, int y) {
    const float sx = Row(ctx, x).score, sy = Row(ctx, y).score;
    return sx > sy || (sx == sy && Player(ctx, x).pairingRating > Player(ctx, y).pairingRating);
  };
  // The better player of a board: higher score, then higher rating, then White.
  auto better = [&](int white, int black) { return above(black, white) ? black : white; };
  // Example: board a has scores 2 and 1.5, board b has 3 and 0. a's better player has 2 and b's
  // has 3, so above(rb, ra) holds and -1 puts b higher.
  const int ra = better(wa, ba), rb = better(wb, bb);
  if (above(rb, ra)) return -1;
  if (above(ra, rb)) return 1;
  return 0;
}

std::vector<int> SortBoards(const PairingContext& ctx, std::vector<int> boards) {
  const int n = static_cast<int>(boards.size());
  // Adjacent swaps happen only on -1, so equal boards keep their order. A BYE board never swaps,
  // which keeps it at its index.
  for (int i = n; i >= 1; --i)
    for (int j = 2; j <= i; ++j)
      if (CompareBoards(ctx, boards[j - 2], boards[j - 1]) < 0)
        std::swap(boards[j - 2], boards[j - 1]);
  return boards;
}

}  // namespace norv
