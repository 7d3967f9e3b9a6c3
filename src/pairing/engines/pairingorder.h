#pragma once
// What every pairing engine shares: may two players meet, the orders of the
// pairing lists, the exchange sorts and their comparators, the quick-sort orders,
// and the board order of a paired round. All read thePlayers and theTournament.
#include <vector>

namespace norv {

// May x and y meet in round r (the round being paired)? 1 yes, 0 no. -1 stands
// for "anybody"; 0 is the BYE.
int CanPair(int x, int y, int r);
// Does list[1..n] hold a partner for x in round r? Stops at the first player
// that settles it (see the steps in the source).
int CanPairWithAll(int x, const std::vector<int>& list, int n, int r);

// Orders of the pairing lists; both return -1 or +1, never 0.
// ComparePairingOrder(a, b) = -1: a stands before b (the order of flag-1 lists).
int ComparePairingOrder(int a, int b);
// ComparePairingOrderBlack(a, b) = -1: b stands before a (the order of flag-0 lists).
int ComparePairingOrderBlack(int a, int b);

// Comparators of the exchange sorts: -1 means the second id must come first.
int CompareFloatRatingAscending(int a, int b);
int CompareFloatDueColourDescending(int a, int b);
int CompareFloatDueColourAscending(int a, int b);
int CompareRatingAscending(int a, int b);
int CompareDueColourDescending(int a, int b);
int CompareDueColourAscending(int a, int b);
// Sort ids[1..n] in place: type 0, 1, 2 picks the comparator (Float variants put
// players who may float up first); any other type leaves the array as it is.
void ExchangeSortFloat(int type, int n, std::vector<int>& ids);
void ExchangeSort(int type, int n, std::vector<int>& ids);

// Quick-sort orders: -1 when a comes first, +1 otherwise (never 0).
int ComparePlayersByRating(int a, int b);
int CompareAmalfiOrder(int a, int b);
// Sorts the ids by such a comparator; ids that compare alike keep ascending id order.
void SortIdsBy(std::vector<int>::iterator first, std::vector<int>::iterator last,
               int (*compare)(int, int));

// Boards a and b of round r: -1 when b's better player ranks higher, +1 when a's
// does, 0 when they rank alike or either board holds the BYE.
int CompareBoards(int a, int b, int r);
// Orders the boards of round r by their better player, descending; a BYE board
// stays where it is and no board moves past it.
void SortBoards(int r);

}  // namespace norv
