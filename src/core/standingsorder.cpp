#include "core/standingsorder.h"

#include <algorithm>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"

namespace norv {

namespace {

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

// Ids outside the table compare as equal so that nothing indexes past it.
int CompareValues(int a, int b, float PlayerRecord::*field) {
  if (!ValidId(a) || !ValidId(b)) return 0;
  return HigherFirst(thePlayers[a].*field, thePlayers[b].*field);
}

int CompareCode(int a, int b, TieBreak code) {
  return CompareValues(a, b, kTieBreakFields[static_cast<int>(code)]);
}

// The score key: the single-precision score times 10, truncated.
int ScoreKeyOf(float score) { return static_cast<int>(static_cast<double>(score) * 10.0); }
int ScoreKey(int id) { return ValidId(id) ? ScoreKeyOf(thePlayers[id].score) : 0; }

// One tie-break of two records; the Missing Point Score falls back on the score.
int CompareTieBreak(int code, const PlayerRecord& a, float scoreA, const PlayerRecord& b,
                    float scoreB) {
  const int c = HigherFirst(TieBreakValue(a, code), TieBreakValue(b, code));
  if (c != 0 || code != static_cast<int>(TieBreak::MissingPointScore)) return c;
  return HigherFirst(scoreA, scoreB);
}

}  // namespace

float TieBreakValue(const PlayerRecord& p, int code) {
  if (code <= 0 || code >= kTieBreakCodes) return 0;
  return p.*kTieBreakFields[code];
}

int CompareBuchholzCut1(int a, int b) { return CompareCode(a, b, TieBreak::BuchholzCut1); }
int CompareBuchholzTotal(int a, int b) { return CompareCode(a, b, TieBreak::BuchholzTotal); }
int CompareBuchholzMedian(int a, int b) { return CompareCode(a, b, TieBreak::BuchholzMedian); }
int CompareSonnebornBerger(int a, int b) { return CompareCode(a, b, TieBreak::SonnebornBerger); }
int CompareCumulative(int a, int b) { return CompareCode(a, b, TieBreak::Cumulative); }
int CompareAverageRatingOpp(int a, int b) { return CompareCode(a, b, TieBreak::AverageRatingOpp); }
int CompareMostBlacks(int a, int b) { return CompareCode(a, b, TieBreak::MostBlacks); }
int CompareMostWins(int a, int b) { return CompareCode(a, b, TieBreak::MostWins); }
int CompareSumDiffPartial(int a, int b) { return CompareCode(a, b, TieBreak::SumDiffPartial); }
int CompareTieBreak10(int a, int b) {
  const int pmss = CompareCode(a, b, TieBreak::MissingPointScore);
  return pmss != 0 ? pmss : CompareValues(a, b, &PlayerRecord::score);
}

const std::array<StandingsComparator, kTieBreakCodes> TieBreakComparators = {
    nullptr,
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
  const int keyA = ScoreKeyOf(scoreA);
  const int keyB = ScoreKeyOf(scoreB);
  if (keyA != keyB) return keyA > keyB ? -1 : 1;
  for (int slot = 1; slot <= kComparedTieBreakSlots; ++slot) {
    const int code = slots[slot];
    if (code == 0) break;
    // A code no dialog can give (only an edited file) separates nobody.
    if (code < 0 || code >= kTieBreakCodes) continue;
    const int answer = CompareTieBreak(code, a, scoreA, b, scoreB);
    if (answer != 0) return answer;
  }
  return 1;
}

int CompareStandings(int a, int b) {
  if (ValidId(a) && ValidId(b))
    return CompareStandings(theTournament.tieBreaks, thePlayers[a], thePlayers[a].score,
                            thePlayers[b], thePlayers[b].score);
  // An id outside the table has no values: the score keys alone, never 0.
  return ScoreKey(a) > ScoreKey(b) ? -1 : 1;
}

int CompareGroupStandings(int a, int b) {
  if (ValidId(a) && ValidId(b) && thePlayers[a].group != thePlayers[b].group)
    return thePlayers[a].group > thePlayers[b].group ? -1 : 1;
  return CompareStandings(a, b);
}

int CompareCategoryStandings(int a, int b) {
  if (ValidId(a) && ValidId(b) && thePlayers[a].titleCode != thePlayers[b].titleCode)
    return thePlayers[a].titleCode > thePlayers[b].titleCode ? -1 : 1;
  return CompareStandings(a, b);
}

namespace {

template <class Compare>
std::vector<int> SortedIds(int count, Compare compare) {
  count = std::clamp(count, 0, kMaxPlayerId);
  std::vector<int> ids(count);
  for (int i = 0; i < count; ++i) ids[i] = i + 1;
  std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return compare(a, b) < 0; });
  return ids;
}

}  // namespace

std::vector<int> SortByStandings(int count, StandingsComparator cmp) {
  return SortedIds(count, cmp);
}

std::vector<int> SortByStandings(const TournamentHeader& t, const PlayerTable& players, int count) {
  return SortedIds(count, [&](int a, int b) {
    return CompareStandings(t.tieBreaks, players[a], players[a].score, players[b],
                            players[b].score);
  });
}

}  // namespace norv
