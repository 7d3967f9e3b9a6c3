// Pair codes, result texts, dates and rounding.
#include "core/gamecodes.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/tournament.h"
#include "support/norvtest.h"

using namespace norv;

using GameCodesTest = NorvTest;

// The code is white * 10000 + black * 10 + digit, e.g. 12, 3, 9 gives 120000 + 30 + 9 = 120039.
// With white and black both 0, only the digit is left, so 0, 0, 9 encodes as 9.
TEST_F(GameCodesTest, EncodeAndDecodePairs) {
  struct Case {
    int white, black, digit, code;
  };
  const Case cases[] = {{12, 3, 9, 120039}, {1, 0, 3, 10003}, {999, 999, 5, 9999995}, {0, 0, 9, 9}};
  for (const auto& c : cases) {
    EXPECT_EQ(TestTournament().EncodePair(c.white, c.black, c.digit), c.code);
    int w, b, d;
    // DecodePair is static and splits the code back by the same place values.
    Tournament::DecodePair(c.code, w, b, d);
    EXPECT_EQ(w, c.white);
    EXPECT_EQ(b, c.black);
    EXPECT_EQ(d, c.digit);
  }
  // Valid ids must record no message in the fixture's dialogs.
  EXPECT_TRUE(dialogs.Messages().empty());
}

// The ids come from the player table: a larger one is the caller's fault, which the
// assertion catches where it is on; code 9 otherwise, and never a message.
TEST_F(GameCodesTest, AnIdAbove999FailsTheAssertionOrGivesCode9) {
#ifdef NDEBUG
  // With assertions off, an id over 999 gives code 9 whatever digit was passed. That is the same
  // code as pair 0, 0 with digit 9.
  EXPECT_EQ(TestTournament().EncodePair(1000, 1, 9), 9);
  EXPECT_EQ(TestTournament().EncodePair(5, 1234, 1), 9);
  EXPECT_TRUE(dialogs.Messages().empty());
#else
  // EXPECT_DEATH runs the call in a child process, and the assertion text must contain
  // kMaxPlayerId. The void cast drops the unused result.
  EXPECT_DEATH((void)TestTournament().EncodePair(1000, 1, 9), "kMaxPlayerId");
  EXPECT_DEATH((void)TestTournament().EncodePair(5, 1234, 1), "kMaxPlayerId");
#endif
}

// A digit with no text of its own, such as 6 here, shows the same text as the open-game digit 9.
TEST_F(GameCodesTest, ResultTexts) {
  EXPECT_EQ(BoardResultDigitText(0), "0 - 1");
  EXPECT_EQ(BoardResultDigitText(5), "\xC2\xBD - \xC2\xBD");
  EXPECT_EQ(BoardResultDigitText(7), " adj ");
  EXPECT_EQ(BoardResultDigitText(9), " ... ");
  EXPECT_EQ(BoardResultDigitText(6), " ... ") << "unknown digits show as open";
  // The white and black texts are separate lookups that the caller joins. Digit 5 has an empty
  // white text.
  EXPECT_EQ(PlayerResultWhiteText(6) + " " + PlayerResultBlackText(0),
            "\xC2\xBD"
            "F-  0");
  EXPECT_EQ(PlayerResultWhiteText(5), "");
  EXPECT_EQ(PlayerResultBlackText(8), "\xC2\xBDT");
}

// Style 1 writes dots, 2 year-month-day without separators, 3 day-month-year without separators,
// and 4 year first with dots. The zero date passes unchanged in every style, and a doubled
// separator collapses. An unknown style, or a date with fewer than three parts, returns the input
// as given.
TEST_F(GameCodesTest, FormatDateInEveryStyle) {
  struct Case {
    const char* date;
    int style;
    const char* expected;
  };
  const Case cases[] = {
      {"05/03/2009", 1, "05.03.2009"},
      {"05/03/2009", 2, "20090305"},
      {"05/03/2009", 3, "05032009"},
      {"05/03/2009", 4, "2009.03.05"},
      {"5/3/2009", 1, "5.3.2009"},
      {"5/3/2009", 4, "2009.3.5"},
      {"00.00.0000", 1, "00.00.0000"},
      {"00.00.0000", 2, "00.00.0000"},
      {"00.00.0000", 3, "00.00.0000"},
      {"00.00.0000", 4, "00.00.0000"},
      {"05//03/2009", 1, "05.03.2009"},
      {"05/03/2009", 7, "05/03/2009"},
      {"05/03", 1, "05/03"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Tournament::FormatDate(c.date, c.style), c.expected)
        << c.date << " style " << c.style;
}

TEST_F(GameCodesTest, ParseDate) {
  struct Case {
    const char* date;
    int d, m, y;
  };
  // Empty fields between separators are skipped. Anything other than three numeric fields sets all
  // three to zero, and the -1 starting values show that every field gets written.
  const Case cases[] = {{"05/03/2009", 5, 3, 2009}, {"00.00.0000", 0, 0, 0},
                        {"5//3/2009", 5, 3, 2009},  {"1/2", 0, 0, 0},
                        {"a/b/c", 0, 0, 0},         {"1/2/3/4", 0, 0, 0}};
  for (const auto& c : cases) {
    int d = -1, m = -1, y = -1;
    Tournament::ParseDate(c.date, d, m, y);
    EXPECT_EQ(d, c.d) << c.date;
    EXPECT_EQ(m, c.m) << c.date;
    EXPECT_EQ(y, c.y) << c.date;
  }
}

TEST_F(GameCodesTest, SplitDateNumber) {
  struct Case {
    int number, d, m, y;
  };
  // The last two digits are the year, the two before them the month, the rest the day: 150389
  // gives 15, 03, 89, and 10101 gives 1, 01, 01.
  const Case cases[] = {{150389, 15, 3, 89}, {9998, 1, 1, 98}, {9999, 0, 99, 99}, {10101, 1, 1, 1}};
  for (const auto& c : cases) {
    int d, m, y;
    SplitDateNumber(c.number, d, m, y);
    EXPECT_EQ(d, c.d) << c.number;
    EXPECT_EQ(m, c.m) << c.number;
    EXPECT_EQ(y, c.y) << c.number;
  }
}

// The value is rounded to one decimal and then to a whole number, halves away from zero. 2.45 goes
// to 2.5 and then 3, while 2.44 goes to 2.4 and then 2. 1.45 is stored just below 1.45, so it
// becomes 1.4 and then 1. A value outside int is held at plus or minus INT_MAX, so INT_MIN itself
// becomes -INT_MAX.
TEST_F(GameCodesTest, RoundToIntRoundsTwice) {
  const std::pair<double, int> cases[] = {
      {2.46, 3},
      {2.44, 2},
      {1.45, 1},
      {2.45, 3},
      {1999.96, 2000},
      {0.0, 0},
      {0.5, 1},
      {0.49, 1},
      {0.44, 0},
      {9999.9, 10000},
      {10000.0, 10000},
      {12345.67, 12345},
      {-2.46, -3},
      {-12.7, -13},
      {-2.44, -2},
      // Beyond int (an average of ratings a file may hold): held at its ends.
      {1e12, INT_MAX},
      {-1e12, -INT_MAX},
      {double{INT_MIN}, -INT_MAX},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
}
