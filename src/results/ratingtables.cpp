/*
 * Builds the FIDE expected-score and dp tables from short step lists, and computes the rating
 * formulas that read them. ExpectedScoreOf looks up one game, RatingChangeOf rounds the sum of
 * those lookups through RoundExpectedTotal and multiplies by K, and FidePerformance and
 * NormScoreRequired both turn a percentage into a rating difference through FideDp.
 */
#include "results/ratingtables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/gamecodes.h"
#include "core/playerrecord.h"

namespace norv {

namespace {

// Highest difference of each step of the expected-score table, from 0.50 upward
// in steps of 0.01.
constexpr std::array<int, 51> kExpectedScoreSteps = {
    3,   10,  17,  25,  32,  39,  46,  53,  61,  68,  76,  83,  91,  98,  106, 113, 121,
    129, 137, 145, 153, 162, 170, 179, 188, 197, 206, 215, 225, 235, 245, 256, 267, 278,
    290, 302, 315, 328, 344, 357, 374, 391, 411, 432, 456, 484, 517, 559, 619, 735, 736};

// Each difference d gets 0.50 plus the index of the first step whose bound is at least d: d = 11
// passes 3 and 10 and stops at step 2, so 0.52. The last bound equals the last index, 736, so the
// while loop never runs past step 50 (1.00).
constexpr std::array<double, kFideExpectedScoreEntries> BuildExpectedScores() {
  std::array<double, kFideExpectedScoreEntries> table{};
  int step = 0;
  for (int d = 0; d < kFideExpectedScoreEntries; ++d) {
    while (d > kExpectedScoreSteps[step]) ++step;
    table[d] = (50 + step) / 100.0;
  }
  return table;
}

// dp for 50..100 percent.
constexpr std::array<int, 51> kDpUpperHalf = {
    0,   7,   14,  21,  29,  36,  43,  50,  57,  65,  72,  80,  87,  95,  102, 110, 117,
    125, 133, 141, 149, 158, 166, 175, 184, 193, 202, 211, 220, 230, 240, 251, 262, 273,
    284, 296, 309, 322, 336, 351, 366, 383, 401, 422, 444, 470, 501, 538, 589, 677, 800};

// The lower half is the upper half negated: p = 60 writes 72 at 60 and -72 at 40. p = 50 writes 0
// at the same entry twice.
constexpr std::array<int, kFideDpEntries> BuildDp() {
  std::array<int, kFideDpEntries> table{};
  for (int p = 50; p <= 100; ++p) {
    table[p] = kDpUpperHalf[p - 50];
    table[100 - p] = -kDpUpperHalf[p - 50];
  }
  return table;
}

}  // namespace

const std::array<double, kFideExpectedScoreEntries> FideExpectedScoreTable = BuildExpectedScores();
const std::array<int, kFideDpEntries> FideDpTable = BuildDp();
const std::array<const char*, kNormTypes> NormNames = {"GM", "IM", "WGM", "WIM"};
const std::array<int, kNormTypes> NormLimits = {2600, 2450, 2400, 2250};
const std::array<int, kNormTypes> NormRatingFloors = {2200, 2050, 2000, 1850};

// The clamp keeps any score outside 0..100 inside the table. For example, 75.0 reads entry 75,
// which is kDpUpperHalf[25] = 193.
int FideDp(double percentage) {
  return FideDpTable[std::clamp(RoundToInt(percentage), 0, kFideDpEntries - 1)];
}

// Example: 5 games against ratings summing to 11000 with 3.5 points gives an average of 2200 and a
// percentage of 70, whose dp is 149, so the result is 2349.
int FidePerformance(double opponentsRatingSum, double points, int games) {
  if (games <= 0) return 0;
  return RoundToInt(opponentsRatingSum / games + FideDp(100.0 * points / games));
}

// `cap` must lie in 0..736 for the lookup to stay inside the table. Example: 2500 against 2400
// gives d = 100, which is step 14 (bounds 98 and 106), so the higher side expects 0.64.
ExpectedScoreEntry ExpectedScoreOf(int own, int other, int cap) {
  // In 64 bits: a rating outside 0..9999 must not overflow the difference.
  const int d =
      static_cast<int>(std::min<long long>(std::llabs(static_cast<long long>(own) - other), cap));
  ExpectedScoreEntry entry;
  entry.difference = d;
  // The lower-rated side takes the complement, 0.36 in the example above.
  entry.expected = own >= other ? FideExpectedScoreTable[d] : 1.0 - FideExpectedScoreTable[d];
  return entry;
}

// Width 5 pads a total below 10 with a leading blank, as " 3.46". Index 4 is then the second
// decimal, and the first four characters end at the first decimal. A character other than a digit
// at index 4 counts as 0.
double RoundExpectedTotal(double expectedTotal) {
  char text[64];
  std::snprintf(text, sizeof text, "%5.2f", expectedTotal);
  const int secondDecimal = text[4] >= '0' && text[4] <= '9' ? text[4] - '0' : 0;
  char head[5] = {};
  std::memcpy(head, text, 4);
  double v = std::atof(head);
  if (secondDecimal >= 6) v += 0.1;
  return v;
}

int RatingChangeOf(double points, double expectedTotal, int k) {
  // No form, file or list gives a K beyond its bounds; held to them here too, so
  // that no K can take the change past what an int holds.
  return static_cast<int>(
      std::floor((points - RoundExpectedTotal(expectedTotal)) * KCoefficientInRange(k) + 0.5));
}

// Scores are tried from 0 upward in half points up to one half point short of the maximum.
// Example: 9 games and a needed difference of 193. 6.5 points is 72.2 percent, with dp 166, which
// is too low. 7 points is 77.8 percent, with dp 211 or 220, so the result is 7.
double NormScoreRequired(int neededDifference, int games) {
  if (games <= 0) return 0;
  for (int halfPoints = 0; halfPoints < 2 * games; ++halfPoints)
    if (FideDp(50.0 * halfPoints / games) >= neededDifference) return halfPoints / 2.0;
  return games;
}

}  // namespace norv
