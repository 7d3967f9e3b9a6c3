// Pair-list files: both writers' forms, and a reader that refuses bad files.
#include "pairing/files/manfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tournament.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

using R = ManFile::ReadResult;

class ManFileTest : public NorvTest {};

// Board 0 of round 2 holds the number of boards, 3. The file starts with that count, then has one
// line per board, and the BYE's missing partner is written as 0.
TEST_F(ManFileTest, RoundWithByeIsWrittenInThePlainForm) {
  TestTournament().numplayers = 5;
  TestTournament().SetPairCode(0, 2, 3);
  TestTournament().SetPairCode(1, 2, 40039);  // 4 - 3, open
  TestTournament().SetPairCode(2, 2, 10029);  // 1 - 2
  TestTournament().SetPairCode(3, 2, 50003);  // 5 has the BYE
  const std::string path = TempFolder() + "pairs2.man";
  ASSERT_TRUE(ManFile::Write(path, PairsOfRound(TestTournament(), 2), ManFile::Style::Plain,
                             ReadersLimit::None())
                  .done);
  // The plain form ends lines with LF only and puts no padding before the first number, unlike the
  // manual form below.
  EXPECT_EQ(ReadFileText(path), "3\n4    3\n1    2\n5    0\n");
}

// The manual form right-aligns the first id in three columns and the second in five, and ends
// every line, the count's included, with CR LF.
TEST_F(ManFileTest, ManualFormHasWidthThreeAndCrLf) {
  EXPECT_EQ(ManFile::Text({{1, 12}, {3, 0}}, ManFile::Style::Manual),
            "2\r\n  1   12\r\n  3    0\r\n");
}

// Each case is parsed with 12 players and a table of 500 boards, so id 13 and a count of 501 are
// both out of range.
TEST_F(ManFileTest, ReaderAcceptsGoodFilesAndRefusesBadOnes) {
  struct Case {
    const char* name;
    std::string text;
    R result;
    std::vector<ManPair> pairs;
  };
  const std::vector<Case> cases = {
      {"plain form", "3\n4    3\n1    2\n5    0\n", R::Pairs, {{4, 3}, {1, 2}, {5, 0}}},
      {"manual form, CR LF", "2\r\n  1   12\r\n  3    0\r\n", R::Pairs, {{1, 12}, {3, 0}}},
      {"blanks before and between", "  1  \n     7        9   \n", R::Pairs, {{7, 9}}},
      {"no line end at the end", "1\n2 6", R::Pairs, {{2, 6}}},
      {"engine names the BYE first", "1\n0 5\n", R::Pairs, {{0, 5}}},
      {"two BYE boards", "2\n1 0\n2 0\n", R::Pairs, {{1, 0}, {2, 0}}},
      {"lines after the count are ignored", "1\n1 2\n3 4\n", R::Pairs, {{1, 2}}},
      {"count 0", "0\n1 2\n", R::NoPairs, {}},
      {"count not a number", "pairs\n1 2\n", R::NoPairs, {}},
      {"empty file", "", R::NoPairs, {}},
      {"tab is no separator", "1\n1\t2\n", R::Invalid, {}},
      {"count beyond the lines", "3\n1 2\n3 4\n", R::Invalid, {}},
      {"negative count", "-2\n1 2\n3 4\n", R::Invalid, {}},
      {"count beyond the table", "501\n1 2\n", R::Invalid, {}},
      {"one number only", "1\n7\n", R::Invalid, {}},
      {"empty pair line", "2\n1 2\n\n", R::Invalid, {}},
      {"id above the players", "1\n1 13\n", R::Invalid, {}},
      {"negative id", "1\n-1 2\n", R::Invalid, {}},
      {"huge id", "1\n1 99999999999\n", R::Invalid, {}},
      {"player twice", "2\n1 2\n2 3\n", R::Invalid, {}},
      {"player with himself", "1\n4 4\n", R::Invalid, {}},
      {"BYE with the BYE", "1\n0 0\n", R::Invalid, {}},
  };
  for (const auto& c : cases) {
    std::vector<ManPair> pairs = {{11, 12}};  // what a refusal must leave alone
    std::string error;
    // Lines after the announced count are never read, so only a count larger than the lines that
    // follow is refused.
    EXPECT_EQ(ManFile::Parse(c.text, 12, 500, pairs, error), c.result) << c.name;
    if (c.result == R::Pairs) {
      EXPECT_EQ(pairs, c.pairs) << c.name;
    } else {
      // Both kinds of refusal, NoPairs and Invalid, must leave the caller's list untouched.
      EXPECT_EQ(pairs, (std::vector<ManPair>{{11, 12}})) << c.name;
    }
    // Only Invalid gives an error text; a count of 0, a word for a count or an empty file is
    // refused silently.
    EXPECT_EQ(error.empty(), c.result != R::Invalid) << c.name;
  }
}

TEST_F(ManFileTest, BadFileIsRefusedWithAMessageAndMissingOneSilently) {
  const std::string path = TempFolder() + "engine3.man";
  ASSERT_TRUE(
      ManFile::Write(path, {{1, 2}, {3, 30}}, ManFile::Style::Plain, ReadersLimit::None()).done);
  std::vector<ManPair> pairs;
  std::string error;
  // The file names player 30 while only 12 are allowed, so it is refused as Invalid.
  EXPECT_EQ(ManFile::Read(path, 12, 500, pairs, error), R::Invalid);
  EXPECT_TRUE(pairs.empty());
  // Refusal turns the error into an exclamation box whose text names the offending id.
  const Outcome refused = ManFile::Refusal(path, error);
  EXPECT_FALSE(refused.done);
  EXPECT_EQ(refused.box, OutcomeBox::Exclamation);
  EXPECT_NE(refused.text.find("30"), std::string::npos);

  error.clear();
  EXPECT_EQ(ManFile::Read(TempFolder() + "none.man", 12, 500, pairs, error), R::Missing);
  // The same file is accepted once 30 players are allowed, and the error stays empty.
  EXPECT_EQ(ManFile::Read(path, 30, 500, pairs, error), R::Pairs);
  EXPECT_EQ(pairs, (std::vector<ManPair>{{1, 2}, {3, 30}}));
  EXPECT_TRUE(error.empty());
}

}  // namespace
