#pragma once
// The codes every subsystem shares: pairing systems, game and player results,
// tie-breaks, date styles, and the small conversions that go with them.
#include <string>

namespace norv {

enum class PairingSystem : int {
  SwissDubov = 1,
  SingleRoundRobin = 2,
  SwissNorv = 3,
  SwissUSCF = 4,
  DoubleRoundRobin = 5,
  AmalfiRating = 6,
  SwissLim = 7,
  AmalfiColor = 8,
  ExternalEngine = 9,
  SwissDutch = 10,
  SwissGroup = 11,
};
constexpr PairingSystem kDefaultPairingSystem = PairingSystem::SwissLim;
// A new system takes the next code and raises the last: the tables of the systems
// (rules, names) then fail to build until they have its row.
constexpr int kFirstPairingSystemCode = 1;
constexpr int kLastPairingSystemCode = 11;
// The number a system is stored and shown by.
constexpr int CodeOf(PairingSystem system) { return static_cast<int>(system); }
// Whether a number read from outside names a system. A switch over the systems has
// no default, so that the compiler names a system it misses: a code outside them is
// turned away before it.
constexpr bool IsPairingSystemCode(int code) {
  return code >= kFirstPairingSystemCode && code <= kLastPairingSystemCode;
}
constexpr bool IsRoundRobinSystem(PairingSystem system) {
  return system == PairingSystem::SingleRoundRobin || system == PairingSystem::DoubleRoundRobin;
}
// How often each pair meets in a round robin: once, twice; 0 for a Swiss system.
constexpr int RoundRobinCycles(PairingSystem system) {
  return system == PairingSystem::DoubleRoundRobin ? 2 : IsRoundRobinSystem(system) ? 1 : 0;
}

// The last digit of a PairCode.
enum class BoardResult : int {
  BlackWins = 0,
  WhiteWins = 1,
  DoubleForfeit = 2,
  WhiteWinsForfeit = 3,  // also the full-point bye
  BlackWinsForfeit = 4,
  Draw = 5,
  Adjourned = 7,
  NonStandard = 8,
  NotPlayed = 9,  // an open board
};
// The digit a result is stored by.
constexpr int DigitOf(BoardResult result) { return static_cast<int>(result); }
// The digits the pairing stores: a board still to be played, and the BYE's full point.
constexpr int kOpenBoardDigit = DigitOf(BoardResult::NotPlayed);
constexpr int kByeBoardDigit = DigitOf(BoardResult::WhiteWinsForfeit);

// One player's entry of the ResultTable.
enum class PlayerResult : int {
  Loss = 0,
  Win = 1,
  Draw = 2,
  WinForfeit = 3,  // also the full-point bye
  LossForfeit = 4,
  Rests = 5,       // round robin: paired with the dummy
  HalfNoGame = 6,  // half point by forfeit, half-point bye or adjourned game
  HalfNoTieBreak = 8,
};
// A result of a game played over the board: a loss, a win or a draw.
constexpr bool IsOverTheBoard(int code) {
  return code >= static_cast<int>(PlayerResult::Loss) &&
         code <= static_cast<int>(PlayerResult::Draw);
}

enum class TieBreak : int {
  None = 0,
  BuchholzCut1 = 1,
  BuchholzTotal = 2,
  BuchholzMedian = 3,
  SonnebornBerger = 4,
  Cumulative = 5,
  AverageRatingOpp = 6,
  MostBlacks = 7,
  MostWins = 8,
  SumDiffPartial = 9,
  MissingPointScore = 10,
};
// Codes 1..9 have a value column of their own in the reports; the Missing Point
// Score (10) has none.
constexpr bool IsTieBreakColumn(int code) {
  return code >= static_cast<int>(TieBreak::BuchholzCut1) &&
         code <= static_cast<int>(TieBreak::SumDiffPartial);
}

enum class DateStyle : int {
  DotsDayFirst = 1,     // dd.mm.yyyy
  Compact = 2,          // yyyymmdd
  CompactDayFirst = 3,  // ddmmyyyy
  DotsYearFirst = 4,    // yyyy.mm.dd
};

// Text of a BoardResult digit as the lists show it (" ... " for unknown digits).
// Digit 8 has no text of its own: each side's PlayerResult text is shown.
std::string BoardResultDigitText(int digit);
// White-side and black-side texts of a PlayerResult ("" where the code has none).
std::string PlayerResultWhiteText(int code);
std::string PlayerResultBlackText(int code);
// PlayerResults worth the tournament's win points (1, 3) and draw points (2, 6, 8).
bool PlayerResultIsWin(int code);
bool PlayerResultIsDraw(int code);

// A birth date as the number ddmmyy split into its parts.
void SplitDateNumber(int number, int& day, int& month, int& year2);

// Rounds through the value's "%6.1f" text: to one decimal, then up when that
// decimal is above 4.
int RoundToInt(double value);

}  // namespace norv
