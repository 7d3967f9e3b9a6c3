#pragma once
// The fixed tables of the FIDE rating and title regulations and the small
// formulas built on them. Played games count 1, 0.5 or 0 whatever the
// tournament's points per game.
#include <array>

#include "core/roundtable.h"

namespace norv {

constexpr int kFideExpectedScoreEntries = 737;  // differences 0..736
constexpr int kFideDpEntries = 101;             // percentages 0..100

// Expected score of the higher-rated player by rating difference.
extern const std::array<double, kFideExpectedScoreEntries> FideExpectedScoreTable;
// Rating difference by percentage score; entry 100 - p is -(entry p).
extern const std::array<int, kFideDpEntries> FideDpTable;

enum class NormType : int { GM = 0, IM = 1, WGM = 2, WIM = 3 };
constexpr int kNormTypes = 4;
extern const std::array<const char*, kNormTypes> NormNames;
// Performance each norm requires.
extern const std::array<int, kNormTypes> NormLimits;
// Floor of the lowest-rated opponent's rating for each norm.
extern const std::array<int, kNormTypes> NormRatingFloors;

// dp of a percentage given as a real number: rounded with RoundToInt, kept in 0..100.
int FideDp(double percentage);
// The FIDE performance of the rating reports: the average of the opponents' ratings
// (not rounded) plus dp of the percentage; 0 without games.
int FidePerformance(double opponentsRatingSum, double points, int games);

// The difference and the expected score of a game between these ratings, the
// difference capped at `cap`; equal ratings count as the higher side.
ExpectedScoreEntry ExpectedScoreOf(int own, int other, int cap);
// A total of expected scores as the rating change counts it: cut after the first
// decimal of its "%5.2f" text, raised by 0.1 when the second decimal is 6 or more
// (so 3.45 counts 3.4 and 3.46 counts 3.5).
double RoundExpectedTotal(double expectedTotal);
// (points - the rounded expected total) x K, rounded half up; K held within
// 0..kMaxKCoefficient.
int RatingChangeOf(double points, double expectedTotal, int k);
// The smallest score in half points whose percentage of the games, through
// RoundToInt, has a dp of at least `neededDifference` (the norm's performance less
// the opponents' average); all the games when none has; 0 without games.
double NormScoreRequired(int neededDifference, int games);

}  // namespace norv
