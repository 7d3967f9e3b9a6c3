// The round entry of the FIDE report layout: ten characters for every opponent,
// colour and result a round can leave.
#include "core/trfrecords.h"

#include <gtest/gtest.h>

#include <string>

using namespace norv;

TEST(TrfRecordsTest, RoundEntryOfEveryOpponentColourAndResult) {
  struct Result {
    int code;
    const char* withOpponent;     // the result letter against a player, "" none
    const char* withoutOpponent;  // the whole entry without one
  };
  const Result results[] = {
      {0, "0", "          "}, {1, "1", "          "}, {2, "=", "          "},
      {3, "+", "  0000 - +"}, {4, "-", "  0000 - -"}, {5, "", "          "},
      {6, "=", "  0000 - ="}, {7, "", "          "},  {8, "=", "  0000 - ="},
      {9, "", "          "},
  };
  const std::pair<int, const char*> colours[] = {{1, "w"}, {-1, "b"}, {0, "-"}};
  for (const Result& r : results) {
    for (const auto& [colour, letter] : colours) {
      SCOPED_TRACE("result " + std::to_string(r.code) + ", colour " + std::to_string(colour));
      const std::string against12 = *r.withOpponent
                                        ? std::string("    12 ") + letter + " " + r.withOpponent
                                        : std::string(10, ' ');
      EXPECT_EQ(TrfRecords::RoundEntry(12, colour, r.code), against12);
      // Without an opponent the colour is never shown.
      EXPECT_EQ(TrfRecords::RoundEntry(0, colour, r.code), r.withoutOpponent);
    }
  }
  // The opponent's id stands right-aligned in the third to sixth character.
  EXPECT_EQ(TrfRecords::RoundEntry(999, -1, 1), "   999 b 1");
  EXPECT_EQ(TrfRecords::RoundEntry(7, 1, 0), "     7 w 0");
}
