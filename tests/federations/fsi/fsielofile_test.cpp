// The national rating file and its page: the national coding of a round, the
// national master norm, "<file>.elo" compared with a file written by hand,
// "nelovar.html", and the commands of the FSI submenu that write or show them.
#include "federations/fsi/fsielofile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "commands/fsireportcommands.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "federations/fsi/fsielovariationpage.h"
#include "federations/fsi/fsimasternorm.h"
#include "federations/fsi/fsitournament.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// Each test starts from the Lecco tournament in its temporary folder; EloFile reads "lecco.elo"
// from there.
class FsiEloFileTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    SetUpFsiTournament(TempFolder());
  }
  std::string EloFile() const { return ReadFileText(TempFolder() + "lecco.elo"); }
};

}  // namespace

// A game counts as played only for Win, Loss or Draw against a nonzero opponent; forfeits, byes
// and results with no opponent give 0. The digit is 1 for a win, 2 for a loss or no point, and 3
// for a half point, so an open board gets the loss digit.
TEST(FsiResultCode, EveryPlayerResultGetsAPlayedFlagAndADigit) {
  struct Case {
    PlayerResult result;
    int opponent, played, digit;
  };
  using R = PlayerResult;
  const Case cases[] = {
      {R::Loss, 7, 1, 2},
      {R::Win, 7, 1, 1},
      {R::Draw, 7, 1, 3},
      {R::WinForfeit, 0, 0, 1},
      {R::WinForfeit, 7, 0, 1},
      {R::LossForfeit, 7, 0, 2},
      {R::Rests, 0, 0, 2},
      {R::HalfNoGame, 0, 0, 3},
      {R::HalfNoTieBreak, 7, 0, 3},
      {static_cast<R>(9), 7, 0, 2},  // an open board: no point
      {R::Win, 0, 0, 1},
      {R::Loss, 0, 0, 2},
      {static_cast<R>(7), 7, 0, 2},
  };
  for (const Case& c : cases) {
    const FsiResultPair pair = FsiResultCode(static_cast<int>(c.result), c.opponent);
    EXPECT_EQ(pair.played, c.played) << static_cast<int>(c.result) << " against " << c.opponent;
    EXPECT_EQ(pair.digit, c.digit) << static_cast<int>(c.result) << " against " << c.opponent;
  }
}

// Each case changes one condition from a listed player. 9 rounds need 8 games, 8 rounds need 7, 7
// rounds need all 7, and 6 rounds never list. "ITA" or a two-letter province passes, "FRA" and "I"
// do not. Title codes 9 and 0 pass, 10 fails. Performance 2251 and average 2051 pass, while 2250
// and 2050 fail.
TEST(FsiMasterNorm, RoundsGamesFederationTitlePerformanceAndAverage) {
  struct Case {
    int rounds, games;
    const char* country;
    int titleCode;
    float performance, average;
    bool listed;
  };
  const Case cases[] = {
      {9, 8, "ITA", 9, 2251, 2051, true},  {12, 8, "ITA", 9, 2251, 2051, true},
      {9, 7, "ITA", 9, 2251, 2051, false}, {8, 7, "ITA", 9, 2251, 2051, true},
      {8, 6, "ITA", 9, 2251, 2051, false}, {7, 7, "ITA", 9, 2251, 2051, true},
      {7, 6, "ITA", 9, 2251, 2051, false}, {6, 6, "ITA", 9, 2251, 2051, false},
      {9, 8, "MI", 9, 2251, 2051, true},   {9, 8, "FRA", 9, 2251, 2051, false},
      {9, 8, "I", 9, 2251, 2051, false},   {9, 8, "ITA", 10, 2251, 2051, false},
      {9, 8, "ITA", 0, 2251, 2051, true},  {9, 8, "ITA", 9, 2250, 2051, false},
      {9, 8, "ITA", 9, 2251, 2050, false},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.country = c.country;
    p.titleCode = c.titleCode;
    p.PerformanceRating = c.performance;
    p.aroPlayed = c.average;
    EXPECT_EQ(FsiMasterNorm::Listed(p, c.rounds, c.games), c.listed)
        << c.rounds << " rounds, " << c.games << " games, " << c.country << ", code " << c.titleCode
        << ", " << c.performance << ", " << c.average;
  }
}

// Only "DONE" is shown. The leader's change stays 0, while players 2 and 5 get their changes.
TEST_F(FsiEloFileTest, FileOfTheAppliedRoundsAsWrittenByHand) {
  GenerateFsiEloFile(TestSession());
  EXPECT_EQ(EloFile(), ReadFileText(FixturePath("fsi/lecco.elo")));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"DONE"}) << "no norm in three rounds";
  // The leaders keep their rating until the next standings update.
  EXPECT_EQ(TestPlayers()[1].RatingChange, 0.0f);
  EXPECT_EQ(TestPlayers()[2].RatingChange, 3.2f);
  EXPECT_EQ(TestPlayers()[5].RatingChange, -2.9f);
}

// Among the players tied on the top score, a negative change becomes 0 and a positive one stays.
// Players 4 (-3.5) and 7 (-0.5) end at 0 and player 2 keeps 2.0, while players 1 and 3, below the
// top score, keep their losses.
TEST(FsiEloFileLeaders, OnlyThePlayersTiedForFirstKeepTheirRating) {
  struct Case {
    int id;
    float score, change, kept;
  };
  // In standings order: three tied on 5 points, then two below them.
  const Case cases[] = {
      {4, 5, -3.5f, 0},        {2, 5, 2.0f, 2.0f},   {7, 5, -0.5f, 0},
      {1, 4.5f, -4.0f, -4.0f}, {3, 4, -1.0f, -1.0f},
  };
  auto players = std::make_unique<PlayerTable>();
  std::vector<int> order;
  for (const Case& c : cases) {
    (*players)[c.id].score = c.score;
    (*players)[c.id].RatingChange = c.change;
    order.push_back(c.id);
  }
  // The order vector gives the standings, and the scores in the table show who ties for first.
  FsiEloFile::KeepLeadersRating(*players, order);
  for (const Case& c : cases) EXPECT_EQ((*players)[c.id].RatingChange, c.kept) << "player " << c.id;
}

TEST_F(FsiEloFileTest, TheNormMessageNamesTheItaliansWithoutTheTitle) {
  PlayNineRounds();
  // The average 16230 / 8 = 2028.75 is written in the file as 2028.
  GenerateFsiEloFile(TestSession());
  // Verdi is a master already, Müller not Italian.
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"Norma Maestro FSI: &   1 Rossi Mario & ", "DONE"}));
  // Eight games, all rated, K 15: the average of the opponents' pairing ratings.
  // Müller 2200 and Verdi 2210 three times each, De Luca 1500 twice: 16230 / 8.
  EXPECT_NE(EloFile().find(",2100,15,2080,   0, 8,2028, 8.0,   1,1004b11005b11003b1"),
            std::string::npos)
      << EloFile();
}

// With no players the command still shows "DONE" but writes nothing. The dialogs are cleared so
// the next check sees only its own message.
TEST_F(FsiEloFileTest, NoPlayersNoFileAndTheRegistrationOpenNothing) {
  TestTournament().numplayers = 0;
  GenerateFsiEloFile(TestSession());
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"DONE"});
  EXPECT_FALSE(fs::exists(TempFolder() + "lecco.elo"));
  dialogs.Clear();
  TestTournament().numplayers = 5;
  // An open registration is refused with its own message, writes no file and gives no forecast
  // path.
  TestTournament().isClosed = 0;
  GenerateFsiEloFile(TestSession());
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Option available after the closure&of the registration"});
  EXPECT_FALSE(fs::exists(TempFolder() + "lecco.elo"));
  EXPECT_EQ(FsiEloForecastFile(TestSession()), "");
}

TEST_F(FsiEloFileTest, AFileThatCannotBeWrittenIsNotDone) {
  // A directory at the file's path makes the write fail, with one message that starts with the
  // error text.
  fs::create_directory(TempFolder() + "lecco.elo");
  GenerateFsiEloFile(TestSession());
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0].rfind("Error while writing the file&", 0), 0u) << MessageTexts()[0];
}

TEST_F(FsiEloFileTest, ThePageListsThePlayersWithAK) {
  Tournament& t = TestTournament();
  t.webFolder = TempFolder() + "wwwlecco/";
  fs::create_directory(t.webFolder);
  // Only players with a K factor are listed: players 1, 2 and 5, with K of 15, 30 and 10. Their
  // rows alternate between two background colours.
  ASSERT_TRUE(WriteNationalEloVariation(t, TestPlayers()).done);
  const std::string expected =
      t.HtmlHead() +
      "<h2>Festival di Lecco</h2>\n"
      "<h2>Lecco - 05/03/2024, 09/03/2024</h2>\n"
      "<h3> Variazioni Elo al turno 4 </h3>\n"
      "<table bgcolor=#efefef cellpadding=4 cellspacing=0 border=0> \n"
      "<tbody>\n"
      "<tr> <th>ID</th> <th width=\"200\">Nome</th> <th>K</th> <th>Elo</th>  <th>Var</th> "
      "<th>Per</th> </tr>"
      "<tr bgcolor=#ffffff> <td>1</td> <td> <a href=\"playercard.html#1\"> CM Rossi Mario         "
      "</a></td> <td>15</td> <td>2100</td> <td align=right><b>-7</b></td> <td>2301</td></tr>\n"
      "<tr bgcolor=#e2e2f8> <td>2</td> <td> <a href=\"playercard.html#2\"> -- Bianchi Luca        "
      "</a></td> <td>30</td> <td>1800</td> <td align=right><b>3</b></td> <td>1950</td></tr>\n"
      "<tr bgcolor=#ffffff> <td>5</td> <td> <a href=\"playercard.html#5\"> M Verdi Giuseppe      "
      "</a></td> <td>10</td> <td>2200</td> <td align=right><b>-2</b></td> <td>1633</td></tr>\n"
      "</tbody>\n"
      "</table>\n"
      "<br><a href=\"https://norv.example.org\"> Generated by Norv </a>\n"
      "</DIV></body>\n</html>\n";
  EXPECT_EQ(ReadFileText(t.webFolder + "nelovar.html"), expected);
}

TEST_F(FsiEloFileTest, TheForecastIsTheRatingPreviewOfTheTournamentFolder) {
  // The forecast is a path in the tournament folder, and getting it shows no message.
  EXPECT_EQ(FsiEloForecastFile(TestSession()), TempFolder() + "eloprev.txt");
  EXPECT_TRUE(MessageTexts().empty());
}
