// The FIDE cards and the FIDE rating variation with its page, compared with files
// written by hand: rated players, an unrated player who earns an estimate, one
// who does not, and players with nothing to report.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands/fidereportcommands.h"
#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "results/resultstesthelpers.h"
#include "results/tournamentfidecards.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// Keller, Novak and Lund are rated. Moreau (unrated) scores 2.5 of 3 against
// them and wins against Silva; Silva (unrated) loses all four. Berg (rated) meets
// only Ghost (unrated, one game) and is absent afterwards.
class FideCardsTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    struct Player {
      const char* name;
      int idfide, rating;
      const char* title;
      const char* birthday;
      const char* country;
      const char* gender;
    };
    const Player players[] = {{"Keller Jan", 1001, 2200, "FM", "01.02.80", "GER", "m"},
                              {"Novak Petr", 1002, 2100, "--", "15.06.75", "CZE", "m"},
                              {"Lund Eva", 1003, 2000, "WFM", "03.03.90", "SWE", "w"},
                              {"Moreau Luc", 0, 0, "--", "00.00.00", "FRA", "m"},
                              {"Silva Ana", 0, 0, "--", "12.12.01", "POR", "w"},
                              {"Berg Tom", 1006, 1900, "--", "00.00.00", "NOR", "m"},
                              {"Ghost Ivo", 0, 0, "--", "00.00.00", "BUL", "m"}};
    int id = 0;
    for (const Player& p : players) {
      PlayerRecord& r = TestPlayers()[++id];
      r.name = p.name;
      r.idfide = p.idfide;
      r.rtgfide = r.pairingRating = p.rating;
      r.title = p.title;
      r.birthday = p.birthday;
      r.country = p.country;
      r.gender = p.gender;
    }
    Tournament& t = TestTournament();
    t.numplayers = id;
    t.isDefined = t.isClosed = 1;
    t.tournamentName = "Fjord Open";
    t.city = "Bergen ";
    t.hostfed = "NOR";
    t.begin = "01/05/2024";
    t.end = "04/05/2024";
    t.arbiter = "Dahl, Ola";
    t.tournamentFolder = TempFolder();
    t.webFolder = TempFolder() + "wwwfjord/";
    fs::create_directories(t.webFolder);
    SetGame(1, 4, 1, 1);
    SetGame(1, 5, 2, 0);
    SetGame(1, 6, 7, 1);
    t.SetResult(3, 1, 3);  // byes
    SetGame(2, 2, 4, 0);
    SetGame(2, 3, 5, 1);
    t.SetResult(1, 2, 3);
    SetGame(3, 4, 3, 2);
    SetGame(3, 1, 5, 1);
    t.SetResult(2, 3, 3);
    SetGame(4, 1, 2, 2);
    SetGame(4, 5, 4, 0);
    t.SetResult(3, 4, 3);
    t.currentRound = 4;
  }
  static std::string File(const std::string& name) {
    return ReadFileText(TestTournament().tournamentFolder + name);
  }
  static std::string Golden(const std::string& name) {
    return ReadFileText(FixturePath("fide-cards/" + name));
  }
};

// The text and the page written, or left out without a word.
void ExpectWritten(const TextAndPageWritten& written) {
  EXPECT_EQ(written.text.path, TestTournament().tournamentFolder + "felovar.txt");
  EXPECT_TRUE(written.text.outcome.done);
  EXPECT_TRUE(written.page.done);
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

TEST_F(FideCardsTest, CardsAsWrittenByHand) {
  EXPECT_TRUE(WriteFideCards(TestTournament(), TestPlayers()).done);
  EXPECT_EQ(File("fidecard.txt"), Golden("fidecard.txt"));
  EXPECT_EQ(TestTournament().unratedEstimates[4], 2130) << "15 points for each half point";
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(FideCardsTest, RatingVariationAndItsPageAsWrittenByHand) {
  ExpectWritten(WriteRatingVariation(TestTournament(), TestPlayers()));
  EXPECT_EQ(File("felovar.txt"), Golden("felovar.txt"));
  EXPECT_EQ(ReadFileText(TestTournament().webFolder + "felovar.html"), Golden("felovar.html"));
}

TEST_F(FideCardsTest, PageWithoutFlagsAndWithEscapedTexts) {
  TestTournament().optflag = 0;
  TestPlayers()[2].name = "<b>Novak & Co";
  ExpectWritten(WriteRatingVariation(TestTournament(), TestPlayers()));
  const std::string page = ReadFileText(TestTournament().webFolder + "felovar.html");
  EXPECT_TRUE(Has(page,
                  "<tr bgcolor=#ffffff> <td>  2</td> <td> --</td> <td>&lt;b&gt;Novak &amp; "
                  "Co       </td> <td>    1002</td> <td>CZE</td> <td>2100</td><td> 2</td> "));
  EXPECT_FALSE(Has(page, "./flag/"));
  EXPECT_TRUE(Has(File("felovar.txt"), "    2   --  <b>Novak & Co             1002  CZE  2100"));
}

TEST_F(FideCardsTest, RatedOpponentsCountEvenWhenThePairingUsesNationalRatings) {
  for (int id = 1; id <= 7; ++id) TestPlayers()[id].pairingRating = 1500;
  ExpectWritten(WriteRatingVariation(TestTournament(), TestPlayers()));
  EXPECT_EQ(File("felovar.txt"), Golden("felovar.txt"));
}

TEST_F(FideCardsTest, WithoutAWebFolderOnlyTheTextIsWritten) {
  fs::remove_all(TestTournament().webFolder);
  ExpectWritten(WriteRatingVariation(TestTournament(), TestPlayers()));
  EXPECT_EQ(File("felovar.txt"), Golden("felovar.txt"));
  EXPECT_FALSE(fs::exists(TestTournament().webFolder));
}

// The menu items show the file they wrote; one that could not be written is told
// and not shown, since an earlier file there would pass for the present one.
TEST_F(FideCardsTest, AFileThatCannotBeWrittenIsNotShown) {
  const std::string folder = TestTournament().tournamentFolder;
  EXPECT_EQ(RatingVariationFile(TestSession()), folder + "felovar.txt");
  EXPECT_EQ(HistoryCardFile(TestSession()), folder + "fidecard.txt");
  EXPECT_TRUE(dialogs.Messages().empty());
  for (const char* name : {"felovar.txt", "fidecard.txt"}) {
    fs::remove(folder + name);
    fs::create_directories(folder + name);  // a folder where the file goes
  }
  EXPECT_EQ(RatingVariationFile(TestSession()), "");
  EXPECT_EQ(HistoryCardFile(TestSession()), "");
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{NotWrittenError(folder + "felovar.txt"),
                                                      NotWrittenError(folder + "fidecard.txt")}));
}

// A page that could not be written is told alone: the fresh text is shown all the same.
TEST_F(FideCardsTest, APageThatCannotBeWrittenLeavesTheTextShown) {
  const std::string page = TestTournament().webFolder + "felovar.html";
  fs::create_directories(page);  // a folder where the page goes
  EXPECT_EQ(RatingVariationFile(TestSession()), TestTournament().tournamentFolder + "felovar.txt");
  EXPECT_EQ(File("felovar.txt"), Golden("felovar.txt"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{NotWrittenError(page)});
}
