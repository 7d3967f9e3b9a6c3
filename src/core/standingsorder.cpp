/*
 * Ranks players by score key (score times 10, truncated), then by the tie-break codes in the
 * tournament's slots. Each code's value is read from a PlayerRecord field through a member-pointer
 * table indexed by code. The single-code comparators, the TieBreakComparators table and the
 * standings comparators all end in CompareTieBreak. SortByStandings feeds any standings comparator
 * to a stable sort over ids 1..count. Each path that takes an id checks it against the player
 * table first.
 */
#include "core/standingsorder.h"

#include <algorithm>

#include "core/gamecodes.h"
#include "core/playerrecord.h"

namespace norv {

namespace {

// Bounds every index into `players`; id 0 passes, since the table has rows 0..kPlayerRecords-1.
bool ValidId(int id) { return id >= 0 && id < kPlayerRecords; }

// The field that holds each tie-break code's value; code 0 has none.
const std::array<float PlayerRecord::*, kTieBreakCodes> kTieBreakFields = {
    nullptr,
    &PlayerRecord::buchholzCut1,
    &PlayerRecord::buchholzTotal,
    &PlayerRecord::buchholzMedian,
    &PlayerRecord::sonnebornBerger,
    &PlayerRecord::cumulative,
    &PlayerRecord::averageRatingOpp,
    &PlayerRecord::mostBlacks,
    &PlayerRecord::mostWins,
    &PlayerRecord::sumDiffPartial,
    &PlayerRecord::pmss};

// Higher first, 0 alike.
int HigherFirst(float va, float vb) { return va > vb ? -1 : (va < vb ? 1 : 0); }

// One tie-break of two records; the Missing Point Score falls back on the score.
int CompareTieBreak(int code, const PlayerRecord& a, float scoreA, const PlayerRecord& b,
                    float scoreB) {
  // Example for the Missing Point Score: values 4.0 and 4.0 give 0 here, then scores 5.5 and 5.0
  // give -1, so a ranks first. Any other code returns the 0.
  const int c = HigherFirst(TieBreakValue(a, code), TieBreakValue(b, code));
  if (c != 0 || code != static_cast<int>(TieBreak::MissingPointScore)) return c;
  return HigherFirst(scoreA, scoreB);
}

// Ids outside the table compare as equal so that nothing indexes past it.
int CompareCode(const PlayerTable& players, int a, int b, TieBreak code) {
  if (!ValidId(a) || !ValidId(b)) return 0;
  return CompareTieBreak(static_cast<int>(code), players[a], players[a].score, players[b],
                         players[b].score);
}

// The score key: the single-precision score times 10, truncated.
int ScoreKeyOf(float score) { return static_cast<int>(static_cast<double>(score) * 10.0); }
int ScoreKey(const PlayerTable& players, int id) {
  return ValidId(id) ? ScoreKeyOf(players[id].score) : 0;
}

}  // namespace

// Codes outside 1..10, 0 included (its entry is null), give 0 before the member pointer is used.
float TieBreakValue(const PlayerRecord& p, int code) {
  if (code <= 0 || code >= kTieBreakCodes) return 0;
  return p.*kTieBreakFields[code];
}

// Each of these runs one fixed code through CompareCode. It answers -1 or 1 by the higher value,
// and 0 on equal values or an id outside the table.
int CompareBuchholzCut1(const PlayerTable& players, int a, int b) {
  return CompareCode(players, a, b, TieBreak::BuchholzCut1);
}
int CompareBuchholzTotal(const PlayerTable& players, int a, int b) {
  return CompareCode(players, a, b, TieBreak::BuchholzTotal);
}
int CompareBuchholzMedian(const PlayerTable& players, int a, int b) {
  return CompareCode(players, a, b, TieBreak::BuchholzMedian);
}
int CompareSonnebornBerger(const PlayerTable& players, int a, int b) {
  return CompareCode(players, a, b, TieBreak::SonnebornBerger);
}
int CompareCumulative(const PlayerTable& players, int a, int b) {
  return CompareCode(players, a, b, TieBreak::Cumulative);
}
int CompareAverageRatingOpp(const PlayerTable& players, int a, int b) {
  return CompareCode(players, a, b, TieBreak::AverageRatingOpp);
}
int CompareMostBlacks(const PlayerTable& players, int a, int b) {
  return CompareCode(players, a, b, TieBreak::MostBlacks);
}
int CompareMostWins(const PlayerTable& players, int a, int b) {
  return CompareCode(players, a, b, TieBreak::MostWins);
}
int CompareSumDiffPartial(const PlayerTable& players, int a, int b) {
  return CompareCode(players, a, b, TieBreak::SumDiffPartial);
}
int CompareTieBreak10(const PlayerTable& players, int a, int b) {
  return CompareCode(players, a, b, TieBreak::MissingPointScore);
}

// Entry i compares code i, row for row with kTieBreakFields; callers must skip the null entry 0.
const std::array<TieBreakComparator, kTieBreakCodes> TieBreakComparators = {nullptr,
                                                                            CompareBuchholzCut1,
                                                                            CompareBuchholzTotal,
                                                                            CompareBuchholzMedian,
                                                                            CompareSonnebornBerger,
                                                                            CompareCumulative,
                                                                            CompareAverageRatingOpp,
                                                                            CompareMostBlacks,
                                                                            CompareMostWins,
                                                                            CompareSumDiffPartial,
                                                                            CompareTieBreak10};

int CompareStandings(const std::array<int, kTieBreakSlots>& slots, const PlayerRecord& a,
                     float scoreA, const PlayerRecord& b, float scoreB) {
  // Example: 3.25 and 3.2 both give key 32 (3.2f lies just above 3.2), so only the tie-breaks part
  // them; 4.5 gives 45 and ranks above both.
  const int keyA = ScoreKeyOf(scoreA);
  const int keyB = ScoreKeyOf(scoreB);
  if (keyA != keyB) return keyA > keyB ? -1 : 1;
  for (int slot = 1; slot <= kComparedTieBreakSlots; ++slot) {
    const int code = slots[slot];
    // The first empty slot ends the list, so a code set in a later slot is ignored.
    if (code == 0) break;
    // A code no dialog can give (only an edited file) separates nobody.
    if (code < 0 || code >= kTieBreakCodes) continue;
    const int answer = CompareTieBreak(code, a, scoreA, b, scoreB);
    if (answer != 0) return answer;
  }
  // A full tie answers 1 in both orders, never 0. Under the `< 0` test of SortByStandings, neither
  // record then comes first, so the stable sort keeps them in id order.
  return 1;
}

int CompareStandings(const TournamentHeader& t, const PlayerTable& players, int a, int b) {
  // An id outside the table keys as 0, so any positive score ranks above it; equal keys give 1.
  if (ValidId(a) && ValidId(b))
    return CompareStandings(t.tieBreaks, players[a], players[a].score, players[b],
                            players[b].score);
  // An id outside the table has no values: the score keys alone, never 0.
  return ScoreKey(players, a) > ScoreKey(players, b) ? -1 : 1;
}

int CompareGroupStandings(const TournamentHeader& t, const PlayerTable& players, int a, int b) {
  // Groups are compared only for two valid ids; a bad id goes on to the score-key path below.
  if (ValidId(a) && ValidId(b) && players[a].group != players[b].group)
    return players[a].group > players[b].group ? -1 : 1;
  return CompareStandings(t, players, a, b);
}

int CompareCategoryStandings(const TournamentHeader& t, const PlayerTable& players, int a, int b) {
  if (ValidId(a) && ValidId(b) && players[a].titleCode != players[b].titleCode)
    return players[a].titleCode > players[b].titleCode ? -1 : 1;
  return CompareStandings(t, players, a, b);
}

std::vector<int> SortByStandings(const TournamentHeader& t, const PlayerTable& players, int count,
                                 StandingsComparator cmp) {
  // A negative count gives no ids; a count above kMaxPlayerId is cut to it.
  count = std::clamp(count, 0, kMaxPlayerId);
  std::vector<int> ids(count);
  for (int i = 0; i < count; ++i) ids[i] = i + 1;
  std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return cmp(t, players, a, b) < 0; });
  return ids;
}

}  // namespace norv
