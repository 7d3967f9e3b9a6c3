#include "core/standingsorder.h"

#include <algorithm>

#include "core/playerrecord.h"
#include "core/tournament.h"

namespace norv {

namespace {

bool ValidId(int id) { return id >= 0 && id < kPlayerRecords; }

// Higher first; ids outside the table compare as equal so that nothing indexes past it.
template <float PlayerRecord::*Field>
int CompareField(int a, int b) {
  if (!ValidId(a) || !ValidId(b)) return 0;
  const float va = thePlayers[a].*Field;
  const float vb = thePlayers[b].*Field;
  if (va > vb) return -1;
  if (va < vb) return 1;
  return 0;
}

// The score key: the stored single-precision score times 10, truncated.
int ScoreKey(int id) {
  if (!ValidId(id)) return 0;
  return static_cast<int>(static_cast<double>(thePlayers[id].score) * 10.0);
}

}  // namespace

int CompareBuchholzCut1(int a, int b) { return CompareField<&PlayerRecord::buchholzCut1>(a, b); }
int CompareBuchholzTotal(int a, int b) { return CompareField<&PlayerRecord::buchholzTotal>(a, b); }
int CompareBuchholzMedian(int a, int b) {
  return CompareField<&PlayerRecord::buchholzMedian>(a, b);
}
int CompareSonnebornBerger(int a, int b) {
  return CompareField<&PlayerRecord::sonnebornBerger>(a, b);
}
int CompareCumulative(int a, int b) { return CompareField<&PlayerRecord::cumulative>(a, b); }
int CompareAverageRatingOpp(int a, int b) {
  return CompareField<&PlayerRecord::averageRatingOpp>(a, b);
}
int CompareMostBlacks(int a, int b) { return CompareField<&PlayerRecord::mostBlacks>(a, b); }
int CompareMostWins(int a, int b) { return CompareField<&PlayerRecord::mostWins>(a, b); }
int CompareSumDiffPartial(int a, int b) {
  return CompareField<&PlayerRecord::sumDiffPartial>(a, b);
}
int CompareTieBreak10(int a, int b) {
  const int pmss = CompareField<&PlayerRecord::pmss>(a, b);
  return pmss != 0 ? pmss : CompareField<&PlayerRecord::score>(a, b);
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

int CompareStandings(int a, int b) {
  const int keyA = ScoreKey(a);
  const int keyB = ScoreKey(b);
  if (keyA != keyB) return keyA > keyB ? -1 : 1;
  for (int slot = 1; slot <= kComparedTieBreakSlots; ++slot) {
    const int code = theTournament.tieBreaks[slot];
    if (code == 0) break;
    // A code no dialog can give (only an edited file) separates nobody.
    if (code < 0 || code >= kTieBreakCodes) continue;
    const int answer = TieBreakComparators[code](a, b);
    if (answer != 0) return answer < 0 ? -1 : 1;
  }
  return 1;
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

std::vector<int> SortByStandings(int count, StandingsComparator cmp) {
  count = std::clamp(count, 0, kMaxPlayerId);
  std::vector<int> ids(count);
  for (int i = 0; i < count; ++i) ids[i] = i + 1;
  std::stable_sort(ids.begin(), ids.end(), [cmp](int a, int b) { return cmp(a, b) < 0; });
  return ids;
}

}  // namespace norv
