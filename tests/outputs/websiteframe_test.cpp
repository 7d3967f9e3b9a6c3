// The frame of the web site: page head, navigation script, flag codes and the
// loading of "wwwdata.txt".
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "outputs/ftpwebsite.h"
#include "outputs/tournamentoutputs.h"
#include "outputs/tournamentroundoutputs.h"
#include "players/federationflag.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

// Fixture for the web site frame tests. Each test starts with the tournament folder set to the
// temporary folder and an existing web folder "wwwopen/" under it, where the head, the navigation
// bar and the flag files are looked for and written.
class WebSiteFrameTest : public NorvTest {
 protected:
  // The base SetUp runs first, so the folders set after it are the ones every test here reads and
  // writes.
  void SetUp() override {
    NorvTest::SetUp();
    TestTournament().tournamentFolder = TempFolder();
    TestTournament().webFolder = TempFolder() + "wwwopen/";
    fs::create_directories(TestTournament().webFolder);
  }
  // The file only needs to exist for the code under test to find it; its one byte of content is
  // never checked.
  void Touch(const std::string& name) { std::ofstream(TestTournament().webFolder + name) << "x"; }
};

// The name holds the three HTML marks, so the title must show them as &lt;, &amp; and &gt;. With
// neither logo.jpg nor superbar.js in the web folder, only the navbar script follows the style.
// Once both exist, the logo image and then the superbar script come before it.
TEST_F(WebSiteFrameTest, HtmlHeadEscapesTheNameAndUsesTheFilesPresent) {
  TestTournament().tournamentName = "Open <B&W>";
  const std::string style =
      "<meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\"> \n"
      "<style type=\"text/css\">\n"
      "<!-- td {  font-size: x-small; font-family: Verdana, Arial, Helvetica, sans-serif}\n"
      " th {  background-color: #0066FF; font-family: Verdana, Arial, Helvetica, sans-serif; "
      "font-size: 12pt; font-style: normal; color: #FFFFFF; clip:      rect(   )}\n"
      "A { font-family: verdana,arial,sans-serif; font-size:10pt; color: #0000FF; "
      "text-decoration: none } \n"
      "A:hover { font-family: verdana,arial,sans-serif; font-size: 10pt; color: #FFFFFF; "
      "background-color: #ff0000 } \n"
      " P { font-family: verdana,arial,sans-serif; font-size:10pt; background-color: #efefef;}\n"
      "--> </style>\n"
      "</head>\n<body>\n<DIV align=center>";
  const std::string start = "<html>\n<head>\n<title>Open &lt;B&amp;W&gt;</title>\n" + style;
  const std::string navbar = "<script language=\"javascript\" src=\"navbar.js\"> </script> \n";
  EXPECT_EQ(TestTournament().HtmlHead(), start + navbar);
  Touch("logo.jpg");
  Touch("superbar.js");
  EXPECT_EQ(TestTournament().HtmlHead(),
            start + "<img src=\"logo.jpg\"> <br>\n" +
                "<script language=\"javascript\" src=\"superbar.js\"> </script> \n" + navbar);
}

// At round zero with default options the bar has only the cross table, standing and player card
// links, and no round follows "Pairings/Results". NavBarText returns the same text WriteNavBar
// puts in navbar.js, so both are compared with one string.
TEST_F(WebSiteFrameTest, NavBarAtRoundZeroWithDefaults) {
  const std::string expected =
      "document.write(\"<P align=center>\"); \n"
      "document.write(\" Cross Table :: \".link(\"crosstbl.html\")  ); \n"
      "document.write(\" Standing :: \".link(\"index.html\")  ); \n"
      "document.write(\" Player Card\".link(\"playercard.html\")  ); \n"
      "document.write(\" <P align=center>\"); \n"
      "document.write(\" Pairings/Results: \");\n";
  EXPECT_TRUE(WriteNavBar(TestTournament()).done);
  EXPECT_EQ(NavBarText(TestTournament()), expected);
  EXPECT_EQ(ReadFileText(TestTournament().webFolder + "navbar.js"), expected);
}

TEST_F(WebSiteFrameTest, NavBarWithEveryLink) {
  Tournament& t = TestTournament();
  t.homeLink = "club.example.org/\"x";
  t.gameLink = "  ";  // blanks only: not empty, linked
  t.optelo = t.optelonat = t.optpgn = 1;
  t.system = PairingSystem::SwissDubov;
  t.currentRound = 2;
  Touch("tourstat.html");
  Touch("players.html");
  EXPECT_EQ(NavBarText(t),
            "document.write(\"<P align=center>\"); \n"
            "document.write(\" Home :: \".link(\"http://club.example.org/\\\"x\")  ); \n"
            "document.write(\" Tournament Summary :: \".link(\"tourstat.html\")  ); \n"
            "document.write(\" Cross Table :: \".link(\"crosstbl.html\")  ); \n"
            "document.write(\" Standing :: \".link(\"index.html\")  ); \n"
            "document.write(\" Player Card\".link(\"playercard.html\")  ); \n"
            "document.write(\"  :: FIDE Rating Report\".link(\"felovar.html\")  ); \n"
            "document.write(\"  :: Score Groups\".link(\"scrgrp.html\")  ); \n"
            "document.write(\"  :: Participants\".link(\"players.html\")  ); \n"
            "document.write(\"  :: FSI Rating Report\".link(\"nelovar.html\")  ); \n"
            "document.write(\" :: View Games\".link(\"http://  \")  ); \n"
            "document.write(\" <P align=center>\"); \n"
            "document.write(\" Pairings/Results: \");\n"
            "document.write(\" [1]\".link(\"pairs1.html\") ); \n"
            "document.write(\" [2]\".link(\"pairs2.html\") ); \n"
            "document.write(\" - Games (PGN): \");\n"
            "document.write(\" [1]\".link(\"games1.pgn\") ); \n"
            "document.write(\" [2]\".link(\"games2.pgn\") ); \n");
}

TEST_F(WebSiteFrameTest, NavBarWithoutASiteWritesNothing) {
  TestTournament().webFolder.clear();
  const auto before = fs::current_path();
  fs::current_path(TempFolder());
  EXPECT_TRUE(WriteNavBar(TestTournament()).done);
  fs::current_path(before);
  EXPECT_FALSE(fs::exists(TempFolder() + "navbar.js"));
  EXPECT_TRUE(MessageTexts().empty());
}

// A directory named navbar.js stands where the file goes. Show returns false for the failed
// outcome and records exactly one NotWrittenError naming that path.
TEST_F(WebSiteFrameTest, ANavBarThatCannotBeWrittenIsTold) {
  fs::create_directory(TestTournament().webFolder + "navbar.js");
  EXPECT_FALSE(Show(WriteNavBar(TestTournament())));
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{NotWrittenError(TestTournament().webFolder + "navbar.js")});
  // Cleared so the count below sees only the messages of the pairing list.
  dialogs.Clear();
  // The round's pairing names it among its own files.
  EXPECT_FALSE(Show(WritePairingList(TestTournament(), TestPlayers(), 1)));
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(MessageTexts()[0].find("navbar.js"), std::string::npos) << MessageTexts()[0];
}

// Codes are trimmed and lowercased: " SUI " gives "sui" and "IT\n" gives "it". Two or three
// letters and "---" give a code. Four letters, "--", a digit, a non-ASCII byte, path characters
// and the empty string give none; value_or turns that into "".
TEST_F(WebSiteFrameTest, FlagCodes) {
  const struct {
    const char* federation;
    const char* code;  // "" for none
  } cases[] = {{"ITA", "ita"},
               {"ger", "ger"},
               {" SUI ", "sui"},
               {"US", "us"},
               {"ITAL", ""},
               {"---", "---"},
               {"--", ""},
               {"It1", ""},
               {"\xC3\x84"
                "B",
                ""},
               {"../", ""},
               {"I/A", ""},
               {"..", ""},
               {"A\\B", ""},
               {"IT\n", "it"},
               {"", ""}};
  for (const auto& c : cases) {
    const auto code = FlagCodeOf(c.federation);
    EXPECT_EQ(code.value_or(""), c.code) << c.federation;
  }
}

// The lines are read as host, user, remote folder, then the PGN, FIDE report, national report and
// flag options, then the home and game links. The sixth line holds 2, yet optelonat is read as 1.
// No line holds the password, so it stays empty.
TEST_F(WebSiteFrameTest, LoadSettingsReadsWwwdata) {
  std::ofstream(TempFolder() + "wwwdata.txt") << "ftp.example.org\narbiter\nwww/t\n1\n0\n2\n0\n"
                                                 "club.example.org\nviewer.example.org\n";
  FtpWebSite site;
  site.LoadSettings(TestTournament());
  EXPECT_EQ(site.host, "ftp.example.org");
  EXPECT_EQ(site.user, "arbiter");
  EXPECT_EQ(site.remoteFolder, "www/t");
  EXPECT_EQ(site.password, "");
  EXPECT_EQ(TestTournament().optpgn, 1);
  EXPECT_EQ(TestTournament().optelo, 0);
  EXPECT_EQ(TestTournament().optelonat, 1);
  EXPECT_EQ(TestTournament().optflag, 0);
  EXPECT_EQ(TestTournament().homeLink, "club.example.org");
  EXPECT_EQ(TestTournament().gameLink, "viewer.example.org");
}

// With no file the tournament keeps its values: optflag stays 1 and homeLink stays "kept". With
// only two CRLF lines, the line ends are dropped and each missing line reads as empty, so optflag
// becomes 0 and homeLink is cleared.
TEST_F(WebSiteFrameTest, ShortOrMissingWwwdata) {
  FtpWebSite site;
  TestTournament().homeLink = "kept";
  site.LoadSettings(TestTournament());  // no file: nothing changes
  EXPECT_EQ(TestTournament().optflag, 1);
  EXPECT_EQ(TestTournament().homeLink, "kept");

  std::ofstream(TempFolder() + "wwwdata.txt") << "host\r\nuser\r\n";
  site.LoadSettings(TestTournament());  // missing lines read as empty
  EXPECT_EQ(site.host, "host");
  EXPECT_EQ(site.user, "user");
  EXPECT_EQ(site.remoteFolder, "");
  EXPECT_EQ(TestTournament().optflag, 0);
  EXPECT_EQ(TestTournament().homeLink, "");
}

// SaveSettings writes nine lines in the order LoadSettings reads them, keeping the host's blanks
// and the space in the folder but never the password. The empty game link is the last, empty line.
// After the reset the tournament folder is set again, so the fresh load reads the file just
// written.
TEST_F(WebSiteFrameTest, WwwdataRoundTripWithoutThePassword) {
  Tournament& t = TestTournament();
  FtpWebSite site;
  site.host = " ftp.example.org ";
  site.user = "arbiter";
  site.remoteFolder = "www/t 2024";
  site.password = "secret!";
  t.optpgn = 1;
  t.optelonat = 1;
  t.optflag = 0;
  t.homeLink = "club.example.org";
  ASSERT_TRUE(site.SaveSettings(TestTournament()).done);
  EXPECT_EQ(ReadFileText(TempFolder() + "wwwdata.txt"),
            " ftp.example.org \narbiter\nwww/t 2024\n1\n0\n1\n0\nclub.example.org\n\n");
  ResetTestSession();
  t.tournamentFolder = TempFolder();
  FtpWebSite again;
  again.LoadSettings(TestTournament());
  EXPECT_EQ(again.host, site.host);
  EXPECT_EQ(again.user, site.user);
  EXPECT_EQ(again.remoteFolder, site.remoteFolder);
  EXPECT_EQ(again.password, "");
  EXPECT_EQ(std::vector<int>({t.optpgn, t.optelo, t.optelonat, t.optflag}),
            std::vector<int>({1, 0, 1, 0}));
  EXPECT_EQ(t.homeLink, "club.example.org");
  EXPECT_EQ(t.gameLink, "");
}

TEST_F(WebSiteFrameTest, GenerateLocalSiteMakesTheFoldersAndCopiesPlainCodesOnly) {
  Tournament& t = TestTournament();
  t.fileName = "lake";
  t.hostfed = "ITA";
  t.webFolder = TempFolder() + "wwwlake/";
  t.webFlagFolder = t.webFolder + "flag/";
  t.programFolder = TempFolder() + "program";
  fs::create_directories(t.programFolder + "/flag");
  std::ofstream(t.programFolder + "/flag/ita.png") << "ita";
  std::ofstream(t.programFolder + "/flag/ger.png") << "ger";
  const char* countries[] = {"ITA", "ger", "../ita", "---", "XYZ", "G/R"};
  // The index is incremented before use, so the players occupy 1 to 6 and numplayers ends at 6.
  for (const char* country : countries) TestPlayers()[++t.numplayers].country = country;
  // The web and flag folders do not exist yet; the call must create both. It copies one lowercased
  // PNG per usable country code from the program's flag folder. "../ita" and "G/R" give no code,
  // so no file is made for them.
  FtpWebSite().GenerateLocalSite(TestTournament(), TestPlayers());
  std::vector<std::string> flags;
  for (const auto& e : fs::directory_iterator(t.webFlagFolder))
    flags.push_back(e.path().filename().string());
  std::sort(flags.begin(), flags.end());
  // XYZ and "---" have no flag of their own: the host's stands in.
  EXPECT_EQ(flags, std::vector<std::string>({"---.png", "ger.png", "ita.png", "xyz.png"}));
  EXPECT_EQ(ReadFileText(t.webFlagFolder + "xyz.png"), "ita");
  // A flag the site has already is kept.
  std::ofstream(t.webFlagFolder + "ger.png") << "own";
  FtpWebSite().GenerateLocalSite(TestTournament(), TestPlayers());
  EXPECT_EQ(ReadFileText(t.webFlagFolder + "ger.png"), "own");
  // No ita.png may appear in the temporary folder itself, so the path-like country wrote nothing
  // outside the site's folders.
  EXPECT_FALSE(fs::exists(TempFolder() + "ita.png"));
}
