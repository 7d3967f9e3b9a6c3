#pragma once
// What every pairing engine shares: may two players meet, the orders of the
// pairing lists, the exchange sorts and their comparators, the quick-sort orders,
// and the board order of a paired round. All read the pairing's context alone.
#include <algorithm>
#include <vector>

#include "core/playertable.h"
#include "pairing/engines/pairingcontext.h"

namespace norv {

class PlayerRecord;

// The rating an unrated player counts as where a BYE rule places the unrated
// last: above every real rating.
constexpr int kUnratedForBye = 10000;

// Whether the player's federation code names one: an empty code and one of
// dashes and blanks alone ("---", as the registration leaves it) name none.
bool HasFederation(const PlayerRecord& p);
// Whether "Avoid same Federation" keeps the two apart: both of one federation.
// Players without a federation are of none, not of one together.
bool SameFederation(const PlayerRecord& a, const PlayerRecord& b);

// May x and y meet in round r (the round being paired)? 1 yes, 0 no. -1 stands
// for "anybody"; 0 is the BYE.
int CanPair(const PairingContext& ctx, int x, int y, int r);
// Does list[1..n] hold a partner for x in round r? Stops at the first player
// that settles it (see the steps in the source).
int CanPairWithAll(const PairingContext& ctx, int x, const std::vector<int>& list, int n, int r);

// Orders of the pairing lists; both return -1 or +1, never 0.
// ComparePairingOrder(a, b) = -1: a stands before b (the order of flag-1 lists).
int ComparePairingOrder(const PairingContext& ctx, int a, int b);
// ComparePairingOrderBlack(a, b) = -1: b stands before a (the order of flag-0 lists).
int ComparePairingOrderBlack(const PairingContext& ctx, int a, int b);

// Comparators of the exchange sorts: -1 means the second id must come first.
int CompareFloatRatingAscending(const PairingContext& ctx, int a, int b);
int CompareFloatDueColourDescending(const PairingContext& ctx, int a, int b);
int CompareFloatDueColourAscending(const PairingContext& ctx, int a, int b);
int CompareRatingAscending(const PairingContext& ctx, int a, int b);
int CompareDueColourDescending(const PairingContext& ctx, int a, int b);
int CompareDueColourAscending(const PairingContext& ctx, int a, int b);
// Sort ids[1..n] in place: type 0, 1, 2 picks the comparator (Float variants put
// players who may float up first); any other type leaves the array as it is.
void ExchangeSortFloat(const PairingContext& ctx, int type, int n, std::vector<int>& ids);
void ExchangeSort(const PairingContext& ctx, int type, int n, std::vector<int>& ids);

// Quick-sort orders: -1 when a comes first, +1 otherwise (never 0). The order by
// rating needs the registration alone.
int ComparePlayersByRating(const PlayerTable& players, int a, int b);
int CompareAmalfiOrder(const PairingContext& ctx, int a, int b);
// Sorts the ids by such a comparator, a callable (a, b) -> -1 or +1; ids that
// compare alike keep ascending id order.
template <class Compare>
void SortIdsBy(std::vector<int>::iterator first, std::vector<int>::iterator last,
               const Compare& compare) {
  std::sort(first, last);
  std::stable_sort(first, last, [&compare](int a, int b) { return compare(a, b) < 0; });
}

// Two boards (PairCodes) of the round: -1 when b's better player ranks higher,
// +1 when a's does, 0 when they rank alike or either board holds the BYE.
int CompareBoards(const PairingContext& ctx, int a, int b);
// The boards (PairCodes, board 1 first) ordered by their better player,
// descending; a BYE board stays where it is and no board moves past it.
std::vector<int> SortBoards(const PairingContext& ctx, std::vector<int> boards);

}  // namespace norv
