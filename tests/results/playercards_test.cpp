// The rating preview, the player cards, the list of rating changes and the cards'
// page, compared with files written by hand for a small Swiss tournament.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "results/resultstesthelpers.h"
#include "results/tournamentplayercards.h"
#include "results/tournamentratings.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// Three rounds of five players. Round 1: Adams beats Olsen, Rossi draws Nakamura,
// Berg has the bye. Round 2: Adams beats Nakamura, Rossi wins by forfeit against
// Olsen, Berg has a half-point bye. Round 3: Adams draws Rossi, Nakamura beats
// Olsen, Berg is absent.
class PlayerCardsTest : public NorvTest {
 protected:
  // Five players get ids 1 to 5, the results of three rounds and then their rating changes, so
  // each test starts from the finished tournament the class comment describes.
  void SetUp() override {
    NorvTest::SetUp();
    struct Player {
      const char* name;
      int rating, k;
      const char* title;
      const char* idnat;
      float score, cumulative;
    };
    const Player players[] = {{"Adams Michael Jonathan", 2450, 10, "GM", "1001", 2.5f, 5.5f},
                              {"Rossi Paolo", 2050, 20, "--", "0", 2.0f, 4.0f},
                              {"Nakamura Ken", 1980, 20, "--", "77", 1.5f, 2.5f},
                              {"Olsen Kari", 1800, 40, "--", "0", 0.0f, 0.0f},
                              {"Berg Anna", 1700, 40, "WFM", "0", 1.5f, 4.0f}};
    int id = 0;
    for (const Player& p : players) {
      // Ids start at 1 because 0 stands for "no opponent" on the boards; after the loop id is 5,
      // which becomes numplayers.
      PlayerRecord& r = TestPlayers()[++id];
      r.name = p.name;
      // The same value serves as pairing and FIDE rating, so performances and rating changes both
      // work from one number.
      r.pairingRating = r.rtgfide = p.rating;
      r.kcoeff = p.k;
      r.title = p.title;
      r.idnat = p.idnat;
      r.score = p.score;
      r.cumulative = p.cumulative;
    }
    Tournament& t = TestTournament();
    t.numplayers = id;
    t.isDefined = t.isClosed = 1;
    t.win = 1.0;
    t.draw = 0.5;
    t.tournamentName = "Lakeside Open";
    t.city = "Lakeside";
    t.begin = "12/04/2024";
    t.end = "14/04/2024";
    // The web folder is made here so the page can be written; the last test removes it again to
    // see that no page follows.
    t.tournamentFolder = TempFolder();
    t.webFolder = TempFolder() + "wwwlake/";
    fs::create_directories(t.webFolder);
    SetGame(1, 1, 4, 1);
    SetGame(1, 2, 3, 2);
    // Berg's bye is written into his own row only, with no opponent, since there is no game to
    // mirror.
    t.SetResult(5, 1, 3);
    SetGame(2, 3, 1, 0);
    SetGame(2, 2, 4, 1);
    // SetGame wrote 1 and 0 for this board; 3 and 4 overwrite them, so round 2 counts for both
    // players as a forfeit, not a played game.
    t.SetResult(2, 2, 3);  // the win by forfeit
    t.SetResult(4, 2, 4);
    t.SetResult(5, 2, 6);
    SetGame(3, 1, 2, 2);
    SetGame(3, 4, 3, 0);
    t.currentRound = 3;
    // Fills RatingChange in the session's records; the hand-written files hold these values.
    ComputeRatingChanges(t, TestPlayers(), 5);
  }
  static std::string File(const std::string& name) {
    return ReadFileText(TestTournament().tournamentFolder + name);
  }
  static std::string Page() { return ReadFileText(TestTournament().webFolder + "playercard.html"); }
  static std::string Golden(const std::string& name) {
    return ReadFileText(FixturePath("player-cards/" + name));
  }
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A run counts as written only when both the text files and the page report done.
bool AllWritten(const TextAndPageWritten& written) {
  return written.text.outcome.done && written.page.done;
}

}  // namespace

TEST_F(PlayerCardsTest, CardsListAndPageAsWrittenByHand) {
  EXPECT_TRUE(AllWritten(WritePlayerCards(TestTournament(), TestPlayers(), 5)));
  EXPECT_EQ(File("playercd.txt"), Golden("playercd.txt"));
  EXPECT_EQ(File("elovar.txt"), Golden("elovar.txt"));
  EXPECT_EQ(Page(), Golden("playercard.html"));
  // Adams scores 2.5 of 3 against 1800, 1980 and 2050 (average 1943.33), giving 2216. Rossi's
  // forfeit drops out, so 1 of 2 against 1980 and 2450 is 50 % at 2215. Olsen's 0 of 2 against
  // 2450 and 1980 gives 2215 - 800 = 1415. Berg played no game and gets 0.
  const float performances[] = {2216, 2215, 2100, 1415, 0};
  for (int id = 1; id <= 5; ++id)
    EXPECT_EQ(TestPlayers()[id].PerformanceRating, performances[id - 1]) << id;
  // A run that writes every file shows no message.
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(PlayerCardsTest, PreviewOfTheRoundJustPairedAsWrittenByHand) {
  // Round 3 just paired: Berg has the bye; rounds 1 and 2 count.
  StoreRound(3, {{1, 2, 9}, {4, 3, 9}, {5, 0, 3}});
  // Marks round 3 as paired and waiting for results, which is what keeps it out of the preview.
  TestTournament().STATUS_ROUND = 1;
  EXPECT_TRUE(WriteEloPreview(TestTournament(), TestPlayers(), 5, 3).done);
  EXPECT_EQ(File("eloprev.txt"), Golden("eloprev.txt"));
}

TEST_F(PlayerCardsTest, PreviewLeavesOutByeUnavailableAndKZero) {
  // Drops the fixture's tournament, so the folder has to be set again below.
  ResetTestSession();
  RegisterPlayers({2000, 2000, 1900, 1900, 1800, 1800});
  Tournament& t = TestTournament();
  t.tournamentFolder = TempFolder();
  // Player 3 is absent, 4 has K 0, 5 has the bye on board 3 and 6 a half-point bye: of six players
  // only 1 and 2 remain.
  for (int id = 1; id <= 6; ++id) TestPlayers()[id].kcoeff = 20;
  TestPlayers()[3].status = Availability::Absent;
  TestPlayers()[4].kcoeff = 0;
  TestPlayers()[6].status = Availability::HalfPointBye;
  StoreRound(1, {{1, 2, 9}, {3, 4, 9}, {5, 0, 3}});
  t.currentRound = 1;
  EXPECT_TRUE(WriteEloPreview(t, TestPlayers(), 6, 1).done);
  const std::string text = File("eloprev.txt");
  // Equal ratings give expected 0.5; with K 20 a loss, draw and win change the rating by -10, 0
  // and +10.
  EXPECT_TRUE(Has(text, "\n   1  Player 1              2000   20     -10      0     10 \n"));
  EXPECT_TRUE(Has(text, "\n   2  Player 2              2000   20     -10      0     10 \n"));
  for (const char* absent : {"Player 3", "Player 4", "Player 5", "Player 6"})
    EXPECT_FALSE(Has(text, absent)) << absent;
}

TEST_F(PlayerCardsTest, ThreePointsAWinChangeTheCardsPointsOnly) {
  TestTournament().win = 3.0;
  TestTournament().draw = 1.0;
  EXPECT_TRUE(AllWritten(WritePlayerCards(TestTournament(), TestPlayers(), 5)));
  const std::string cards = File("playercd.txt");
  // Ratings 650 apart are counted as 350, expected 0.89; the win now adds 3.0, so the running
  // total after round 1 is 3.0.
  EXPECT_TRUE(Has(cards, " 1  W    4 Olsen Kari           1800  350  0.89  3.0  3.0   0.0\n"));
  // Adams's round 3 draw is worth 1.0 and brings his total to 3 + 3 + 1 = 7.0.
  EXPECT_TRUE(Has(cards, " 3  W    2 Rossi Paolo          2050  350  0.89  1.0  7.0   2.0\n"));
  // The forfeit win of round 2 is no game but scores the full win points.
  EXPECT_TRUE(Has(cards, " 2  --   4 not played           1800   -     -   3.0  4.0   0.0\n"));
  // Expected 0.89 three times is 2.67, counted as 2.7, and (2.5 - 2.7) x K 10 = -2: the same
  // change as with one point a win.
  EXPECT_TRUE(Has(cards, "  var= -2, PRtg= 2216,      ARO=1943,      2.67"));
  // Names are cut to 20 characters in this list.
  EXPECT_TRUE(Has(File("elovar.txt"), "   1  Adams Michael Jonath  10  2450    -2     2216\n"));
}

TEST_F(PlayerCardsTest, NationalGradesGiveGameGradesAndTheGradingPerformance) {
  // Grades by id, from Adams at 180 down to Berg at 100.
  const int grades[] = {180, 150, 140, 120, 100};
  for (int id = 1; id <= 5; ++id) TestPlayers()[id].rtgnat = grades[id - 1];
  TestTournament().isNationalGrades = 1;
  EXPECT_TRUE(AllWritten(WritePlayerCards(TestTournament(), TestPlayers(), 5)));
  // Adams: 120 is raised to 180 - 40, so the wins grade 190 each; the draw grades 150.
  const std::string cards = File("playercd.txt");
  EXPECT_TRUE(Has(cards, "   1  GM Adams Michael Jonath, Grade= 180, ID=1001\n"));
  EXPECT_TRUE(Has(cards, " R  Col ID Opponent              Grd diff  prtl  res  Cum   Pts\n"));
  EXPECT_TRUE(Has(cards, " 1  W    4 Olsen Kari            120   60   190  1.0  1.0   0.0\n"));
  // 190 + 190 + 150 = 530 over three games gives 176.67, printed as 177.
  EXPECT_TRUE(Has(cards, "  Grading Performance = 177,                530  2.5  5.5\n"));
  // With national grades the stored performance is this grading performance, not a rating.
  EXPECT_EQ(TestPlayers()[1].PerformanceRating, 177.0f);
  const std::string list = File("elovar.txt");
  // With grades the list has its own heading and column names, above a rule of 44 dashes.
  EXPECT_TRUE(
      Has(list, "\n\nGrades report at round 3\n\n  ID  NAME                   Grd    GrdPer\n" +
                    std::string(44, '-') + "\n   1  Adams Michael Jonath   180     177\n"));
  const std::string page = Page();
  EXPECT_TRUE(Has(page, "\n   1  <b>Adams Michael Jonath</b>, Grade= 180, ID=1001\n"));
  EXPECT_TRUE(Has(page, "<a name=\"1\"></a> Lakeside Open <br> "));
  EXPECT_TRUE(Has(page, "<tr> <th width=\"30\">R</th> <th width=\"30\">C</th>"));
  EXPECT_TRUE(Has(page,
                  "<td> <b>Grading Performance=177</b></td> <td><b></b></td> <td></td> "
                  "<td><b> 530</b></td> <td><b> 2.5</b></td> <td></td> <td></td>\n"));
}

TEST_F(PlayerCardsTest, RoundWaitingForResultsIsNotOnTheCards) {
  // Round 4 is paired; its results are not in yet.
  TestTournament().currentRound = 4;
  TestTournament().STATUS_ROUND = 1;
  EXPECT_TRUE(AllWritten(WritePlayerCards(TestTournament(), TestPlayers(), 5)));
  // The list's heading still names round 4.
  EXPECT_TRUE(Has(File("elovar.txt"), "Rating variation at round 4\n"));
  EXPECT_FALSE(Has(File("playercd.txt"), "\n 4  "));
  // The cards are byte for byte those of the three finished rounds.
  EXPECT_EQ(File("playercd.txt"), Golden("playercd.txt"));
}

TEST_F(PlayerCardsTest, NamesAreEscapedInThePageOnly) {
  // Markup characters in a name and quotes in the title show where each is escaped.
  TestPlayers()[4].name = "<i>Olsen & Co";
  TestTournament().tournamentName = "Open \"A\"";
  EXPECT_TRUE(AllWritten(WritePlayerCards(TestTournament(), TestPlayers(), 5)));
  // The text file keeps the name as typed.
  EXPECT_TRUE(Has(File("playercd.txt"), "   4  -- <i>Olsen & Co       , K=40"));
  const std::string page = Page();
  // In the page <, > and & become entities and the title's quotes become &quot;, so no raw tag is
  // left.
  EXPECT_TRUE(Has(page, "> &lt;i&gt;Olsen &amp; Co        </a>"));
  EXPECT_TRUE(Has(page, "\"></a>Open &quot;A&quot; <br> "));
  EXPECT_FALSE(Has(page, "<i>"));
}

TEST_F(PlayerCardsTest, AFileThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
  // A folder at the path of playercd.txt makes writing that file fail; TempFolder is also the
  // tournament folder.
  fs::create_directories(TempFolder() + "playercd.txt");
  // Without the web folder there is no site to write the page into.
  fs::remove_all(TestTournament().webFolder);
  const TextAndPageWritten written = WritePlayerCards(TestTournament(), TestPlayers(), 5);
  EXPECT_FALSE(written.text.outcome.done);
  // The failure is reported in an exclamation box that names only the file that failed.
  EXPECT_EQ(written.text.outcome.box, OutcomeBox::Exclamation);
  EXPECT_TRUE(Has(written.text.outcome.text, "playercd.txt")) << written.text.outcome.text;
  EXPECT_FALSE(Has(written.text.outcome.text, "elovar.txt"));
  // No page and no box for it: a missing site is not reported.
  EXPECT_EQ(written.page.box, OutcomeBox::None);
  // The rating list and the performances are still written and stored after the cards fail.
  EXPECT_EQ(File("elovar.txt"), Golden("elovar.txt"));
  EXPECT_EQ(TestPlayers()[1].PerformanceRating, 2216.0f);
  EXPECT_FALSE(fs::exists(TestTournament().webFolder)) << "no site, no page";
}
