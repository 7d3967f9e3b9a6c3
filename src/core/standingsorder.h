#pragma once
// The one ranking of players: the score (times 10, truncated), then the
// tournament's tie-breaks in the arbiter's order, higher values first.
#include <array>
#include <vector>

#include "core/gamecodes.h"
#include "core/playertable.h"
#include "core/tournamentheader.h"

namespace norv {

class PlayerRecord;

// Comparators over player ids of `players`: -1 when a ranks before b. The three
// standings comparators never answer 0; the tie-break comparators answer 0 on
// equal values.
using StandingsComparator = int (*)(const TournamentHeader& t, const PlayerTable& players, int a,
                                    int b);
using TieBreakComparator = int (*)(const PlayerTable& players, int a, int b);

// Codes 0 (none) .. 10, the Missing Point Score being the last.
constexpr int kTieBreakCodes = static_cast<int>(TieBreak::MissingPointScore) + 1;
// The tournament dialog fills at most one slot per code it offers (1..9), so the
// standings compare slots 1..9; slot 10 comes only from a tournament file.
constexpr int kComparedTieBreakSlots = static_cast<int>(TieBreak::SumDiffPartial);

int CompareBuchholzCut1(const PlayerTable& players, int a, int b);
int CompareBuchholzTotal(const PlayerTable& players, int a, int b);
int CompareBuchholzMedian(const PlayerTable& players, int a, int b);
int CompareSonnebornBerger(const PlayerTable& players, int a, int b);
int CompareCumulative(const PlayerTable& players, int a, int b);
int CompareAverageRatingOpp(const PlayerTable& players, int a, int b);
int CompareMostBlacks(const PlayerTable& players, int a, int b);
int CompareMostWins(const PlayerTable& players, int a, int b);
int CompareSumDiffPartial(const PlayerTable& players, int a, int b);
// Missing Point Score, then the untruncated score.
int CompareTieBreak10(const PlayerTable& players, int a, int b);

// A player's value of a TieBreak code (0 for no code).
float TieBreakValue(const PlayerRecord& p, int code);

// Indexed by TieBreak code; entry 0 is empty.
extern const std::array<TieBreakComparator, kTieBreakCodes> TieBreakComparators;

int CompareStandings(const TournamentHeader& t, const PlayerTable& players, int a, int b);
// The same for two records whose scores are given apart from them (the pairing
// ranks by points of its own): the score key, then the tie-breaks of `slots`.
int CompareStandings(const std::array<int, kTieBreakSlots>& slots, const PlayerRecord& a,
                     float scoreA, const PlayerRecord& b, float scoreB);
// The user group first (higher groups first), then CompareStandings.
int CompareGroupStandings(const TournamentHeader& t, const PlayerTable& players, int a, int b);
// The title code first (GM first), then CompareStandings.
int CompareCategoryStandings(const TournamentHeader& t, const PlayerTable& players, int a, int b);

// Ids 1..count of `players` in the order of `cmp` over the tournament's tie-breaks;
// players the comparator cannot separate keep the order of their ids.
std::vector<int> SortByStandings(const TournamentHeader& t, const PlayerTable& players, int count,
                                 StandingsComparator cmp = CompareStandings);

}  // namespace norv
