#pragma once
// The one ranking of players: the score (times 10, truncated), then the
// tournament's tie-breaks in the arbiter's order, higher values first.
#include <array>
#include <vector>

#include "core/playerrecord.h"
#include "core/tournamentheader.h"

namespace norv {

// Comparators over player ids: -1 when a ranks before b. The three standings
// comparators never answer 0; the tie-break comparators answer 0 on equal values.
using StandingsComparator = int (*)(int a, int b);

constexpr int kTieBreakCodes = 11;  // codes 0 (none) .. 10
constexpr int kComparedTieBreakSlots = 9;

int CompareBuchholzCut1(int a, int b);
int CompareBuchholzTotal(int a, int b);
int CompareBuchholzMedian(int a, int b);
int CompareSonnebornBerger(int a, int b);
int CompareCumulative(int a, int b);
int CompareAverageRatingOpp(int a, int b);
int CompareMostBlacks(int a, int b);
int CompareMostWins(int a, int b);
int CompareSumDiffPartial(int a, int b);
// Missing Point Score, then the untruncated score.
int CompareTieBreak10(int a, int b);

// A player's value of a TieBreak code (0 for no code).
float TieBreakValue(const PlayerRecord& p, int code);

// Indexed by TieBreak code; entry 0 is empty.
extern const std::array<StandingsComparator, kTieBreakCodes> TieBreakComparators;

int CompareStandings(int a, int b);
// The same for two records whose scores are given apart from them (the pairing
// ranks by points of its own): the score key, then the tie-breaks of `slots`.
int CompareStandings(const std::array<int, kTieBreakSlots>& slots, const PlayerRecord& a,
                     float scoreA, const PlayerRecord& b, float scoreB);
// The user group first (higher groups first), then CompareStandings.
int CompareGroupStandings(int a, int b);
// The title code first (GM first), then CompareStandings.
int CompareCategoryStandings(int a, int b);

// Ids 1..count in the order of `cmp`; players the comparator cannot separate keep
// the order of their ids.
std::vector<int> SortByStandings(int count, StandingsComparator cmp = CompareStandings);
// Ids 1..count of `players` in the standings order of the tournament's tie-breaks.
std::vector<int> SortByStandings(const TournamentHeader& t, const PlayerTable& players, int count);

}  // namespace norv
