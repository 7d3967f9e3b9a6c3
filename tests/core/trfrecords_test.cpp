// The round entry of the FIDE report layout: ten characters for every opponent,
// colour and result a round can leave.
#include "core/trfrecords.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "core/playerrecord.h"
#include "core/tournament.h"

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

TEST(TrfRecordsTest, TitleLetterOfEveryTitle) {
  // GM and WGM "g", IM and WIM "m", FM and the master (not the WFM) "f", any other a blank.
  const std::pair<const char*, char> cases[] = {
      {"GM", 'g'}, {"IGM", 'g'}, {"WGM", 'g'}, {"IM", 'm'}, {"WIM", 'm'}, {"FM", 'f'},
      {"M", 'f'},  {"WFM", ' '}, {"CM", ' '},  {"A", ' '},  {"H", ' '},   {"--", ' '},
  };
  auto t = std::make_unique<Tournament>();
  auto players = std::make_unique<PlayerTable>();
  const int count = static_cast<int>(std::size(cases));
  for (int id = 1; id <= count; ++id) {
    (*players)[id].title = cases[id - 1].first;
    (*players)[id].titleCode = PlayerRecord::TitleCode(cases[id - 1].first);
  }
  const std::string text = TrfRecords::PlayerRecords(*t, *players, count, 0);
  // "001 <id> <sex>  <title>": the title letter is the line's 13th character.
  size_t line = 0;
  for (int id = 1; id <= count; ++id, line = text.find("\r\n", line) + 2) {
    ASSERT_LT(line + 12, text.size());
    EXPECT_EQ(text[line + 12], cases[id - 1].second) << cases[id - 1].first;
  }
}
