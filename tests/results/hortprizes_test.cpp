// The Hort system: equal points share half of their places' prizes, each group
// within itself; the amounts follow the places and are kept in "hortprize.txt".
#include "results/hortprizes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "outputs/lakeside.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

// Points and prize text for each row in standing order, with the Hort amount each row should end
// with.
struct TieCase {
  const char* what;
  std::vector<double> points;
  std::vector<const char*> prizes;
  std::vector<double> hort;
};

// Builds rows from the case's parallel vectors; prizes must hold at least as many entries as
// points.
std::vector<HortRow> Rows(const TieCase& c) {
  std::vector<HortRow> rows;
  for (size_t i = 0; i < c.points.size(); ++i) {
    HortRow row;
    row.points = c.points[i];
    row.prize = c.prizes[i];
    rows.push_back(row);
  }
  return rows;
}

class HortPrizesTest : public NorvTest {
 protected:
  // Adams alone on 3, three players tied on 2 and two on 1; no tie-break, so
  // equal scores stay in id order.
  void SetUpField() {
    RegisterTestPlayers({{"Adams Michael", 2450, "ENG", "GM", "1", 3.0f},
                         {"Müller-Lüdenscheidt Friedrich", 2210, "GER", "FM", "1", 2.0f},
                         {"Rossi Paolo", 2050, "ITA", "--", "1", 2.0f},
                         {"Nakamura Ken", 1980, "JPN", "--", "1", 2.0f},
                         {"Olsen Kari", 1800, "---", "--", "0", 1.0f},
                         {"Berg Anna", 1750, "NOR", "WIM", "1", 1.0f}});
    SetLakesideHeader(TempFolder());
    TestTournament().currentRound = 5;
  }
  std::string Text(const char* name) const { return ReadFileText(TempFolder() + name); }
};

}  // namespace

TEST(HortShareTest, EqualPointsShareHalfOfTheirPrizesWithinTheirOwnGroup) {
  // Each tied player gets half of its own prize plus half of the group's mean. All tied on 300,
  // 200 and 100 gives a mean of 200, so 150 + 100 = 250, 100 + 100 = 200 and 50 + 100 = 150. A
  // lone player keeps its prize. "1,5" counts as 1.5, while "abc" and "12abc" both count as 0.
  const TieCase cases[] = {
      {"all tied", {3, 3, 3}, {"300", "200", "100"}, {250, 200, 150}},
      {"separate groups and a player alone",
       {3, 3, 2, 2, 1},
       {"500", "300", "200", "100", "50"},
       {450, 350, 175, 125, 50}},
      {"a group at the bottom", {3, 2, 2}, {"100", "60", "0"}, {100, 45, 15}},
      {"half points and decimal commas", {2.5, 2.5}, {"1,5", "0.5"}, {1.25, 0.75}},
      {"a text without a number counts nothing", {1, 1}, {"abc", "12abc"}, {0, 0}},
  };
  for (const TieCase& c : cases) {
    HortPrizes prizes;
    prizes.Rows() = Rows(c);
    prizes.ShareTiedGroups();
    // The amounts are doubles, so they are compared with EXPECT_DOUBLE_EQ.
    for (size_t i = 0; i < c.hort.size(); ++i)
      EXPECT_DOUBLE_EQ(prizes.Rows()[i].hort, c.hort[i]) << c.what << ", row " << i + 1;
  }
}

TEST_F(HortPrizesTest, AssignPrizesWritesTheListAndTheAmountsAsWrittenByHand) {
  SetUpField();
  // Fewer amounts than players: the last places get 0.
  std::ofstream(TempFolder() + "hortprize.txt") << "500  300 200,5 100";
  HortPrizes prizes;
  // Fill orders the rows by standing and gives each place its amount from the file as text, so
  // "200,5" is kept as it was written.
  prizes.Fill(TestTournament(), TestPlayers());
  ASSERT_EQ(prizes.Rows().size(), 6u);
  EXPECT_EQ(prizes.Rows()[2].prize, "200,5");
  EXPECT_EQ(prizes.Rows()[5].prize, "0");
  EXPECT_TRUE(prizes.AssignPrizes(TestTournament()).done);
  EXPECT_EQ(Text("hortprizelist.txt"), ReadFileText(FixturePath("hort/hortprizelist.txt")));
  EXPECT_EQ(Text("hortprize.txt"), ReadFileText(FixturePath("hort/hortprize.txt")));
  // Pressed again, the same files.
  EXPECT_TRUE(prizes.AssignPrizes(TestTournament()).done);
  EXPECT_EQ(Text("hortprizelist.txt"), ReadFileText(FixturePath("hort/hortprizelist.txt")));
  EXPECT_EQ(Text("hortprize.txt"), ReadFileText(FixturePath("hort/hortprize.txt")));
  // Neither run shows a message.
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(HortPrizesTest, AmountsFollowThePlacesAndExtraOnesAreDropped) {
  SetUpField();
  // Seven amounts for six players; the seventh is dropped when the file is written back.
  std::ofstream(TempFolder() + "hortprize.txt") << "60 50 40 30 20 10 5 ";
  TestPlayers()[6].score = 4.0f;  // Berg now leads
  HortPrizes prizes;
  prizes.Fill(TestTournament(), TestPlayers());
  ASSERT_EQ(prizes.Rows().size(), 6u);
  // Berg, now on 4, takes first place and with it the first amount, 60; Adams moves to second and
  // gets 50. The amounts belong to places, not players.
  EXPECT_EQ(prizes.Rows()[0].id, 6);
  EXPECT_EQ(prizes.Rows()[0].prize, "60");
  EXPECT_EQ(prizes.Rows()[1].id, 1);
  EXPECT_EQ(prizes.Rows()[1].prize, "50");
  EXPECT_TRUE(prizes.AssignPrizes(TestTournament()).done);
  EXPECT_EQ(Text("hortprize.txt"), "60 50 40 30 20 10 ");
}

TEST_F(HortPrizesTest, AFailedWriteIsRefusedAndTheOtherFileStillWritten) {
  SetUpField();
  // The directory blocks only the prize list. The amounts file is still written, and with no
  // amounts file present each of the six places gets "0".
  std::filesystem::create_directory(TempFolder() + "hortprizelist.txt");
  HortPrizes prizes;
  prizes.Fill(TestTournament(), TestPlayers());
  const Outcome assigned = prizes.AssignPrizes(TestTournament());
  EXPECT_FALSE(assigned.done);
  EXPECT_EQ(assigned.box, OutcomeBox::Exclamation);
  EXPECT_NE(assigned.text.find("hortprizelist.txt"), std::string::npos) << assigned.text;
  EXPECT_EQ(Text("hortprize.txt"), "0 0 0 0 0 0 ");
}
