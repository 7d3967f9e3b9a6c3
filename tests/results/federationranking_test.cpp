// The federations as teams: a six-player team counts whole but sits on four boards,
// one-member teams, codes differing in letter case, an empty code, equal totals.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "outputs/lakeside.h"
#include "results/federationteam.h"
#include "results/tournamentfederationranking.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

class FederationRankingTest : public NorvTest {
 protected:
  // No tie-break: equal scores stay in id order.
  void SetUpField() {
    // The six ITA players score 2 + 2 + 1.5 + 1 + 0.5 + 0 = 7.0 together; Adams has "ENG" but
    // Smith has "eng", and Olsen has no code at all.
    RegisterTestPlayers({{"Adams Michael", 2450, "ENG", "GM", "1", 3.0f},
                         {"Müller-Lüdenscheidt Friedrich", 2210, "GER", "FM", "1", 2.5f},
                         {"Rossi Paolo", 2050, "ITA", "--", "1", 2.0f},
                         {"Bianchi Anna", 2000, "ITA", "--", "1", 2.0f},
                         {"Keller Jonas", 1990, "GER", "--", "1", 1.5f},
                         {"Verdi Luca", 1900, "ITA", "--", "1", 1.5f},
                         {"Neri Paola", 1850, "ITA", "--", "1", 1.0f},
                         {"Conti Marco", 1800, "ITA", "--", "0", 0.5f},
                         {"Gallo Sara", 1700, "ITA", "--", "1", 0.0f},
                         {"Olsen Kari", 1650, "", "--", "1", 1.0f},
                         {"Smith John", 1600, "eng", "--", "1", 1.0f}});
    // rankFed.txt is read back from this folder below.
    TestTournament().tournamentFolder = TempFolder();
  }
};

}  // namespace

TEST_F(FederationRankingTest, TeamsCompositionAndBoardsAsWrittenByHand) {
  SetUpField();
  EXPECT_TRUE(WriteFederationRanking(TestTournament(), TestPlayers()).done);
  EXPECT_EQ(ReadFileText(TempFolder() + "rankFed.txt"),
            ReadFileText(FixturePath("federations/rankFed.txt")));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(FederationRankingTest, BoardsTakeTheFirstFourOfEachTeamInStandingsOrder) {
  SetUpField();
  // The list is taken as the standings order; it holds the six ITA ids and Adams, so only two
  // teams form, their members kept in that order.
  const FederationTeams teams = FederationTeams::Build(TestPlayers(), {9, 8, 7, 6, 4, 3, 1});
  ASSERT_EQ(teams.teams.size(), 2u);
  EXPECT_EQ(teams.teams[0].name, "ITA");
  EXPECT_EQ(teams.teams[0].members, (std::vector<int>{9, 8, 7, 6, 4, 3}));
  EXPECT_DOUBLE_EQ(teams.teams[0].total, 7.0);
  // Board 1 gets the first member of each team, ITA's 9 and ENG's 1; ENG has no second member, so
  // boards 2 and 4 hold only ITA's 8 and 6, and ITA's 4 and 3 sit on no board.
  EXPECT_EQ(teams.boards[0], (std::vector<int>{9, 1}));
  EXPECT_EQ(teams.boards[1], std::vector<int>{8});
  EXPECT_EQ(teams.boards[3], std::vector<int>{6});
  // ITA's 7.0 ranks above Adams's 3.0.
  EXPECT_EQ(teams.Ranked()[0].name, "ITA");
}

TEST_F(FederationRankingTest, AFailedWriteIsTold) {
  SetUpField();
  // A folder where rankFed.txt should go makes the write fail, so Show returns false and one
  // message names the file.
  std::filesystem::create_directory(TempFolder() + "rankFed.txt");
  EXPECT_FALSE(Show(WriteFederationRanking(TestTournament(), TestPlayers())));
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(MessageTexts()[0].find("rankFed.txt"), std::string::npos);
}
