// The print of the registered players: "playerlist.txt" and "players.html".
#include "players/playerlistprint.h"

#include <filesystem>

#include "commands/registrationcommands.h"
#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

// Four players with mixed data are registered before each test, in slots 1 to 4. Bianchi Luca has
// no FIDE id and only a national rating. Ivanchuk has only a FIDE rating. The status codes "1", ""
// and "0" cover the different availabilities.
class PlayerListPrintTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    // The name, city and dates set here are the ones the HTML header lines print.
    TestTournament().SetPairingSystem(PairingSystem::SwissLim);
    TestTournament().tournamentName = "Open Milano";
    TestTournament().city = "Milano";
    TestTournament().begin = "01/05/2024";
    TestTournament().end = "05/05/2024";
    TestTournament().tournamentFolder = TempFolder();
    // The site folder is created up front, so SavePlayersHtml has somewhere to write; the tests
    // that expect it to fail replace or clear it.
    TestTournament().webFolder = TempFolder() + "wwwopen/";
    fs::create_directories(TestTournament().webFolder);
    Add("Rossi Mario", "ITA", "FM", 812345, 2310, 2290, "1");
    Add("Bianchi Luca", "ITA", "--", 0, 0, 1650, "");
    Add("Ivanchuk Vassily Mikhailovich", "UKR", "GM", 14109840, 2700, 0, "0");
    Add("Verdi Anna", "SUI", "WIM", 10, 2105, 0, "");
    // Stored only once all four rows are appended, so the list and TestPlayers() agree before any
    // test starts.
    reg.StorePlayerList();
  }
  void Add(const char* name, const char* country, const char* title, FideId idfide, int rtgfide,
           int rtgnat, const char* status) {
    // The counter is pre-incremented, so the first player goes to slot 1, the second to slot 2,
    // and so on.
    const int i = ++count;
    TestPlayers()[i].name = name;
    TestPlayers()[i].country = country;
    TestPlayers()[i].title = title;
    TestPlayers()[i].idfide = idfide;
    TestPlayers()[i].rtgfide = rtgfide;
    TestPlayers()[i].rtgnat = rtgnat;
    TestPlayers()[i].status = AvailabilityFromCode(status);
    // Appends just the row of slot i, so rows follow the order of the Add calls.
    reg.AppendPlayerRows(i, i);
  }
  // Builds a tick set with only the given boxes on. Every other box stays false because of the
  // brace initialisation.
  PlayerListPrint::Ticks Ticks(std::initializer_list<int> boxes) {
    PlayerListPrint::Ticks t{};
    for (int b : boxes) t[b] = true;
    return t;
  }
  // The list works on the shared test tournament, players, lock and log.
  PlayerRegistration reg{TestTournament(), TestPlayers(), TestSession().lock, TestSession().log};
  // Number of players added so far, which is also the last slot used.
  int count = 0;
};

TEST_F(PlayerListPrintTest, GoldenListWithTheDefaultColumns) {
  // The last player is not in the golden file: three rows only.
  PlayerRegistration three = reg;
  RegistrationForm form;
  // Cursor 3 is the fourth row, Verdi Anna, whose deletion leaves the three rows the golden file
  // holds.
  three.SetCursor(3);
  // Queues the answer to the question the deletion asks; without it nothing would be deleted.
  dialogs.Answer("yes");
  EXPECT_TRUE(DeletePlayerAsking(three, form));
  // Prints from the copy with the default columns, so the fixture's reg keeps all four rows.
  PlayerListPrint print(three, PlayerListPrint::DefaultTicks());
  ASSERT_TRUE(print.WritePlayerList().done);
  EXPECT_EQ(ReadFileText(TempFolder() + "playerlist.txt"),
            ReadFileText(FixturePath("playerlist-default.txt")));
}

TEST_F(PlayerListPrintTest, GoldenListOfByesAndWithdrawals) {
  auto ticks = PlayerListPrint::DefaultTicks();
  // With this box on, only players who are not available are listed.
  ticks[PlayerListPrint::kRemoveAvailable] = true;
  PlayerListPrint print(reg, ticks);
  EXPECT_EQ(print.PlayerListText(), ReadFileText(FixturePath("playerlist-remove-available.txt")));

  // Everyone available: the title line only.
  for (int i = 1; i <= 4; ++i) TestPlayers()[i].status = Availability::Available;
  // Once all four are available, the text is just the title and its blank line, with no rows.
  EXPECT_EQ(print.PlayerListText(), "Open Milano : Registered Players \n\n");
}

TEST_F(PlayerListPrintTest, PositionsCountDownTheSortedListAndColumnsKeepTheirOrder) {
  // Sorted by FIDE rating, the order is 2700, 2310, 2105, then Bianchi's 0. The first column
  // counts 1 to 4 down this order, and the FIDE ids follow the sorted rows.
  reg.SortByColumn(PlayerRegistration::kColRatFide);
  PlayerListPrint print(reg,
                        Ticks({PlayerListPrint::kK, PlayerListPrint::kId, PlayerListPrint::kIdFide,
                               PlayerListPrint::kStatus, PlayerListPrint::kGender}));
  EXPECT_EQ(print.PlayerListText(),
            "Open Milano : Registered Players \n\n"
            "  1 m 14109840  0 \r\n"
            "  2 m   812345  0 \r\n"
            "  3 m       10  0 \r\n"
            "  4 m        0  0 \r\n");
  // Status alone prints nothing in the list of players.
  PlayerListPrint status(reg, Ticks({PlayerListPrint::kStatus}));
  // A row with nothing to print still ends with its "\r\n", so four players give four bare line
  // ends.
  EXPECT_EQ(status.PlayerListText(), "Open Milano : Registered Players \n\n\r\n\r\n\r\n\r\n");
}

// FIDE gives ids of nine digits: the list, its byes and withdrawals and the
// page print them whole (a cut id is another player's).
TEST_F(PlayerListPrintTest, IdsOfNineAndTenDigitsArePrintedWhole) {
  // 350123456 has nine digits. 4123456789 is beyond the range of a 32-bit signed int.
  TestPlayers()[1].idfide = 350123456;
  TestPlayers()[2].idfide = 4123456789;
  // A new list is built from the changed slots, because reg's rows were made in SetUp with the old
  // ids.
  PlayerRegistration list{TestTournament(), TestPlayers(), TestSession().lock, TestSession().log};
  list.AppendPlayerRows(1, 4);
  PlayerListPrint print(list, Ticks({PlayerListPrint::kId, PlayerListPrint::kIdFide}));
  // Short ids are padded to eight characters ("      10"), and longer ones are not cut.
  EXPECT_EQ(print.PlayerListText(),
            "Open Milano : Registered Players \n\n"
            "  1 350123456 \r\n"
            "  2 4123456789 \r\n"
            "  3 14109840 \r\n"
            "  4       10 \r\n");
  PlayerListPrint byes(list, Ticks({PlayerListPrint::kId, PlayerListPrint::kIdFide,
                                    PlayerListPrint::kRemoveAvailable}));
  // Lines of the byes and withdrawals list end in "\n" alone, unlike the "\r\n" of the full list.
  EXPECT_NE(byes.PlayerListText().find("  2 4123456789 \n"), std::string::npos)
      << byes.PlayerListText();
  PlayerListPrint page(list, Ticks({PlayerListPrint::kName, PlayerListPrint::kIdFide}));
  const std::string html = page.PlayersHtmlText();
  EXPECT_NE(html.find("card.phtml?event=4123456789\""), std::string::npos);
  EXPECT_NE(html.find("<td>350123456</td>"), std::string::npos);
}

TEST_F(PlayerListPrintTest, FailedWriteIsReportedAndKeepsNothingStale) {
  // Creating a folder at the file's path makes the write fail.
  fs::create_directories(TempFolder() + "playerlist.txt");  // a folder where the file goes
  PlayerListPrint print(reg, PlayerListPrint::DefaultTicks());
  // The expected message is built from the same path the print reports.
  const std::string told = NotWrittenError(print.PlayerListPath());
  Outcome written = print.WritePlayerList();
  EXPECT_FALSE(written.done);
  EXPECT_EQ(written.box, OutcomeBox::Exclamation);
  EXPECT_EQ(written.text, told);

  TestTournament().tournamentFolder.clear();  // never the program's own folder
  written = print.WritePlayerList();
  EXPECT_FALSE(written.done);
  EXPECT_EQ(written.box, OutcomeBox::Exclamation);

  // The site's list is refused as well, never passed over as written.
  fs::create_directories(TestTournament().webFolder + "players.html");
  written = print.SavePlayersHtml();
  EXPECT_FALSE(written.done);
  EXPECT_EQ(written.box, OutcomeBox::Exclamation);
  EXPECT_EQ(written.text, NotWrittenError(TestTournament().webFolder + "players.html"));
}

TEST_F(PlayerListPrintTest, PreviewLinesDropEmptyPiecesAndLineEnds) {
  // The text splits at "\n" into "T : R ", "", "  1 A \r", "\r", "\tx", "". The empty pieces are
  // dropped, "\r" is stripped (the lone one leaving ""), and the tab goes, giving four lines.
  EXPECT_EQ(PlayerListPrint::PreviewLines("T : R \n\n  1 A \r\n\r\n\tx\n"),
            (std::vector<std::string>{"T : R ", "  1 A ", "", "x"}));
}

TEST_F(PlayerListPrintTest, HtmlRowsEscapeOutsideText) {
  reg.SetCursor(1);
  RegistrationForm form;
  reg.ShowPlayer(1, form);
  form.name = "<script>alert('x')</script>";
  form.country = "I\"T";
  // Stores markup in slot 2's name and a quote in its federation, so the HTML must escape both.
  EXPECT_TRUE(StorePlayerAsking(reg, PlayerRegistration::StoreMode::Modify, form));
  // The title's "<", "&" and ">" must come out as entities in the h2 line.
  TestTournament().tournamentName = "Open <B&W>";
  PlayerListPrint print(
      reg, Ticks({PlayerListPrint::kId, PlayerListPrint::kName, PlayerListPrint::kFederation,
                  PlayerListPrint::kRtgNat, PlayerListPrint::kStatus}));
  ASSERT_TRUE(print.SavePlayersHtml().done);
  const std::string html = ReadFileText(TestTournament().webFolder + "players.html");
  const std::string head = TestTournament().HtmlHead();
  // The page must start with the tournament's own head, compared byte for byte.
  ASSERT_EQ(html.substr(0, head.size()), head);
  // Rows alternate the #ffffff and #e2e2f8 backgrounds. Only four header cells appear: Status is
  // ticked but gives no column.
  EXPECT_EQ(html.substr(head.size()),
            "<h2>Open &lt;B&amp;W&gt;</h2>\n"
            "<h2>Milano - 01/05/2024, 05/05/2024</h2>\n"
            "<h3> List of participants </h3>\n"
            "<table bgcolor=#efefef cellpadding=4 cellspacing=0 border=0> \n"
            "<tbody>\n"
            "<tr><th>ID</th><th>Name</th><th>Fed</th><th>RtgN</th></tr>\n"
            "<tr bgcolor=#ffffff> <td>1</td> <td> <a "
            "href=\"https://ratings.fide.com/card.phtml?event=812345\"> Rossi Mario </a></td>"
            "<td align=center><img src=\"./flag/ita.png\" alt=\"ITA\"></td><td>2290</td> </tr>\n"
            "<tr bgcolor=#e2e2f8> <td>2</td> <td> &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; "
            // A federation that is no plain code is shown as text, never made a link.
            "</td><td align=center>I&quot;T</td>"
            "<td>1650</td> </tr>\n"
            "<tr bgcolor=#ffffff> <td>3</td> <td> <a "
            "href=\"https://ratings.fide.com/card.phtml?event=14109840\"> Ivanchuk Vassily "
            "Mikhailovich </a></td><td align=center><img src=\"./flag/ukr.png\" alt=\"UKR\">"
            "</td><td>0</td> </tr>\n"
            "<tr bgcolor=#e2e2f8> <td>4</td> <td> Verdi Anna </td><td align=center><img "
            "src=\"./flag/sui.png\" alt=\"SUI\"></td><td>0</td> </tr>\n"
            "</tbody>\n</table>\n"
            "<br><p align=center><a href=\"https://norv.example.org\"> Generated by Norv "
            "</a></p>\n"
            "</DIV></body>\n</html>\n");
}

TEST_F(PlayerListPrintTest, HtmlWithoutFlagsAndWithoutASite) {
  // With optflag 0, the federation is plain text with no flag image. A player with no birthday
  // shows "00.00.00".
  TestTournament().optflag = 0;
  PlayerListPrint print(reg, Ticks({PlayerListPrint::kFederation, PlayerListPrint::kBirthday}));
  const std::string html = print.PlayersHtmlText();
  EXPECT_NE(html.find("<tr><th>Fed</th><th>Birthday</th></tr>\n"
                      "<tr bgcolor=#ffffff> <td>ITA</td><td>00.00.00</td> </tr>\n"),
            std::string::npos);
  // With no site folder, nothing is saved and no box is shown.
  TestTournament().webFolder.clear();
  const Outcome saved = print.SavePlayersHtml();
  EXPECT_FALSE(saved.done);
  EXPECT_EQ(saved.box, OutcomeBox::None) << "no site yet: nothing to tell";
}
