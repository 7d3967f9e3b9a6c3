// The standings report: "tblscore.txt", "tblscore.qtf" and "index.html", compared
// with files written by hand, and the tie-break columns of each form.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/standingsupdate.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "results/ownstate.h"
#include "results/tournamentstandingsreport.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// One fixture row; SetUp copies every field into a PlayerRecord, and status is the code text
// handed to AvailabilityFromCode, so Nakamura's empty code and Olsen's "0" go through the same
// conversion as the others.
struct Standing {
  const char* name;
  int rating;
  const char* country;
  const char* title;
  const char* status;
  float score, buc1, sb, wins, bucT, performance;
};

// Adams and Rossi share 2.5 points and Buchholz Cut 1 but not Sonneborn-Berger;
// Nakamura and Müller-Lüdenscheidt share everything up to Buchholz Total; Olsen
// withdrew.
class StandingsReportTest : public NorvTest {
 protected:
  // Players land at TestPlayers() indices 1 to 5 because id is incremented before use, so index 0
  // is never written. The player ids in the outputs (for example playercard.html#3 for Rossi)
  // follow this array order.
  void SetUp() override {
    NorvTest::SetUp();
    const Standing players[] = {
        {"Adams Michael", 2450, "ENG", "GM", "1", 2.5f, 5.5f, 4.5f, 2, 7.0f, 2480.7f},
        {"Müller-Lüdenscheidt Friedrich", 2210, "GER", "FM", "1", 1.5f, 4.0f, 2.0f, 1, 5.0f, 2100},
        {"Rossi Paolo", 2050, "ITA", "--", "1", 2.5f, 5.5f, 3.5f, 2, 6.5f, 2390},
        {"Nakamura Ken", 1980, "JPN", "--", "", 1.5f, 4.0f, 2.0f, 1, 5.5f, 2000},
        {"Olsen Kari", 1800, "---", "--", "0", 0, 0, 0, 0, 0, 0},
    };
    int id = 0;
    for (const Standing& s : players) {
      PlayerRecord& p = TestPlayers()[++id];
      p.name = s.name;
      p.pairingRating = s.rating;
      p.country = s.country;
      p.title = s.title;
      p.status = AvailabilityFromCode(s.status);
      p.score = s.score;
      p.buchholzCut1 = s.buc1;
      p.sonnebornBerger = s.sb;
      p.mostWins = s.wins;
      p.buchholzTotal = s.bucT;
      p.PerformanceRating = s.performance;
    }
    Tournament& t = TestTournament();
    // After the loop id equals the number of rows, 5, which is also the count every test passes to
    // WriteStandings.
    t.numplayers = id;
    t.isClosed = 1;
    t.tournamentName = "Lakeside Open";
    t.city = "Lakeside";
    t.begin = "12/04/2024";
    t.end = "14/04/2024";
    t.currentRound = 3;
    t.STATUS_ROUND = 1;
    // Buchholz Cut 1, Sonneborn-Berger, Most Wins, the Missing Point Score, Buchholz Total.
    t.tieBreaks = {0, 1, 4, 8, 10, 2};
    t.tournamentFolder = TempFolder();
    // The text and QTF forms are read from TempFolder() (the tournament folder), while index.html
    // is read from this subfolder, which is created here so the page can be written into it.
    t.webFolder = TempFolder() + "wwwlake/";
    fs::create_directories(t.webFolder);
  }
  std::string Text() const { return ReadFileText(TempFolder() + "tblscore.txt"); }
  std::string Qtf() const { return ReadFileText(TempFolder() + "tblscore.qtf"); }
  std::string Page() const { return ReadFileText(TestTournament().webFolder + "index.html"); }
};

// Each search restarts one character after the last hit, so overlapping occurrences count:
// Count("aaa", "aa") is 2.
size_t Count(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// The QTF table's column count from its opening, and its cell count.
void QtfTableShape(const std::string& qtf, size_t& columns, size_t& cells) {
  // The QTF table must be present: its column widths sit between the four characters of "[ {{" and
  // the following "h1;", separated by colons, so "a:b:c" gives 3 columns.
  const size_t open = qtf.find("[ {{");
  const std::string widths = qtf.substr(open + 4, qtf.find("h1;", open) - open - 4);
  columns = Count(widths, ":") + 1;
  // Cells are counted only up to the first "}}" after the opening, which closes the table, so any
  // "[s0;" after the table is not counted.
  const std::string body = qtf.substr(open, qtf.find("}}", open) - open);
  cells = Count(body, "[s0;");
}

}  // namespace

TEST_F(StandingsReportTest, ThreeFormsAsWrittenByHand) {
  // All three forms must match the hand-written fixtures byte for byte, and a successful write
  // leaves no messages.
  EXPECT_TRUE(WriteStandings(TestTournament(), TestPlayers(), 5).done);
  EXPECT_EQ(Text(), ReadFileText(FixturePath("papers-swiss/tblscore.txt")));
  EXPECT_EQ(Qtf(), ReadFileText(FixturePath("papers-swiss/tblscore.qtf")));
  EXPECT_EQ(Page(), ReadFileText(FixturePath("papers-swiss/index.html")));
  EXPECT_TRUE(MessageTexts().empty());
}

// The order, the rows and the tie-breaks shown come from what the report is
// handed, not from the test's session.
TEST_F(StandingsReportTest, ATournamentOfItsOwnBesideAnEmptySessionIsWrittenAsByHand) {
  const OwnState own = TakeSessionAside();
  // The page is read through own.t's web folder, not Page(), because Page() goes through the
  // session's tournament.
  EXPECT_TRUE(WriteStandings(*own.t, *own.players, 5).done);
  EXPECT_EQ(Text(), ReadFileText(FixturePath("papers-swiss/tblscore.txt")));
  EXPECT_EQ(Qtf(), ReadFileText(FixturePath("papers-swiss/tblscore.qtf")));
  EXPECT_EQ(ReadFileText(own.t->webFolder + "index.html"),
            ReadFileText(FixturePath("papers-swiss/index.html")));
}

TEST_F(StandingsReportTest, NationalGradesAndPlainFederationCells) {
  Tournament& t = TestTournament();
  // National grades rename the rating column to Grd in all three forms. With STATUS_ROUND at 0 the
  // text still heads the table with the current round, 3.
  t.isNationalGrades = 1;
  t.optflag = 0;
  t.STATUS_ROUND = 0;
  EXPECT_TRUE(WriteStandings(t, TestPlayers(), 5).done);
  EXPECT_NE(Text().find("NAME                    | Grd  Perf Fed | "), std::string::npos);
  EXPECT_NE(Text().find("\nStanding at round 3\n"), std::string::npos);
  EXPECT_NE(Qtf().find(":: [s0;=*2 Grd]\n"), std::string::npos);
  EXPECT_NE(Page().find("<th>Grd</th> <th>Perf</th>"), std::string::npos);
  // Rossi ranks 2nd on 2.5 ahead of nobody else with that score, because his Sonneborn-Berger of
  // 3.5 is below Adams's 4.5. His id is 3 from his place in SetUp's array, and 5.50 is his
  // Buchholz Cut 1.
  EXPECT_NE(Page().find("<tr bgcolor=#ffffff> <td align=right>  2</td>  <td align=right><b> "
                        "2.5</b></td>  <td align=right> 3</td>  <td align=center> --</td> <td> <a "
                        "href=\"playercard.html#3\"> Rossi Paolo          </a></td> <td "
                        "align=right>2050</td> <td align=right>2390</td> <td>ITA</td><td>   5.50 "
                        "</td> "),
            std::string::npos)
      << Page();
}

TEST_F(StandingsReportTest, QtfHeaderAndRowsAlwaysHaveTheSameCells) {
  struct Case {
    std::array<int, kTieBreakSlots> slots;
    size_t tieBreakColumns;
  };
  const Case cases[] = {
      {{0, 1, 4, 8, 10, 2}, 3},
      {{0, 1, 10, 4}, 2},  // the Missing Point Score has no column in any form
      {{0, 9}, 1},
      {{0, 10}, 0},
      {{0, 1, 0, 4}, 1},  // the list ends at the first empty slot
  };
  // Each case rewrites and rereads the QTF, so it checks only its own slots. For the first case, 7
  // + 3 gives 10 columns and 6 × 10 = 60 cells. slots[2] is printed to tell the cases apart.
  for (const Case& c : cases) {
    TestTournament().tieBreaks = c.slots;
    EXPECT_TRUE(WriteStandings(TestTournament(), TestPlayers(), 5).done);
    size_t columns = 0, cells = 0;
    QtfTableShape(Qtf(), columns, cells);
    EXPECT_EQ(columns, 7 + c.tieBreakColumns) << c.slots[2];
    EXPECT_EQ(cells, 6 * columns) << c.slots[2];  // the header row and five players
  }
}

TEST_F(StandingsReportTest, HostileNameAndPlaceAreShownLiterally) {
  // Index 3 is Rossi. The text form keeps the name raw, QTF puts a backquote before ', &, [ and ],
  // and HTML turns <, >, & and ' into entities, so no raw "<i>" may appear anywhere in the page.
  TestPlayers()[3].name = "<i>O'Neil & [Co]";
  TestTournament().city = "A<B>&C";
  EXPECT_TRUE(WriteStandings(TestTournament(), TestPlayers(), 5).done);
  EXPECT_NE(Text().find("<i>O'Neil & [Co]     |"), std::string::npos);
  EXPECT_NE(Qtf().find(":: [s0;*2 <i>O`'Neil `& `[Co`]]\n"), std::string::npos) << Qtf();
  EXPECT_NE(Qtf().find("[s0;=*R+117 A<B>`&C ("), std::string::npos);
  EXPECT_NE(Page().find("> &lt;i&gt;O&#39;Neil &amp; [Co]     </a>"), std::string::npos);
  EXPECT_NE(Page().find("<h2>A&lt;B&gt;&amp;C - "), std::string::npos);
  EXPECT_EQ(Page().find("<i>"), std::string::npos);
}

TEST_F(StandingsReportTest, AFederationThatIsNoPlainCodeMakesNoLinkAndKeepsTheColumns) {
  // Index 1 is Adams. In the text table both federations are cut to three characters ("../" and
  // "ITA"), so the columns line up with the other rows.
  TestPlayers()[1].country = "../../../tmp";
  TestPlayers()[3].country = "ITALIA";
  EXPECT_TRUE(WriteStandings(TestTournament(), TestPlayers(), 5).done);
  // The text columns stay where the other lines have them.
  EXPECT_NE(
      Text().find("  1  2.5   1  GM Adams Michael        | 2450 2480 ../ |    5.50    4.50 \n"),
      std::string::npos)
      << Text();
  EXPECT_NE(
      Text().find("  2  2.5   3  -- Rossi Paolo          | 2050 2390 ITA |    5.50    3.50 \n"),
      std::string::npos)
      << Text();
  // No link is made of them: the federation is shown as text.
  EXPECT_EQ(Page().find("./flag/."), std::string::npos);
  EXPECT_EQ(Page().find("./flag/italia"), std::string::npos);
  EXPECT_NE(Page().find("<td align=center>../../../tmp</td>"), std::string::npos) << Page();
  EXPECT_NE(Page().find("<td align=center>ITALIA</td>"), std::string::npos);
  EXPECT_NE(Page().find("<img src=\"./flag/jpn.png\" alt=\"JPN\">"), std::string::npos);
}

TEST_F(StandingsReportTest, TheStandingsUpdateWritesTheReportAndTheRatingPagesWhenAsked) {
  const std::string fideText = TempFolder() + "felovar.txt";
  const std::string nationalPage = TestTournament().webFolder + "nelovar.html";
  // Option 0 runs first, so the checks that the rating files are absent cannot be spoiled by files
  // left over from the pass with option 1. Both the FIDE and the national option change together.
  for (const int options : {0, 1}) {
    TestTournament().optelo = TestTournament().optelonat = options;
    UpdateStandings(TestTournament(), TestPlayers());
    EXPECT_NE(Text().find("Standing at round 3"), std::string::npos);
    EXPECT_TRUE(fs::exists(TestTournament().webFolder + "index.html"));
    EXPECT_TRUE(fs::exists(TestTournament().webFolder + "navbar.js"));
    // The rating variation pages follow their web options.
    EXPECT_EQ(fs::exists(fideText), options == 1) << options;
    EXPECT_EQ(fs::exists(nationalPage), options == 1) << options;
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(StandingsReportTest, AFileThatCannotBeWrittenIsNamedOnce) {
  // A directory at the QTF path makes that one write fail. Exactly one message names the file, and
  // the text form is still written in full.
  fs::create_directories(TempFolder() + "tblscore.qtf");
  EXPECT_FALSE(Show(WriteStandings(TestTournament(), TestPlayers(), 5)));
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(MessageTexts()[0].find("tblscore.qtf"), std::string::npos);
  EXPECT_EQ(Text(), ReadFileText(FixturePath("papers-swiss/tblscore.txt")));
}
