// The round's pages open in a real browser with their navigation script, and its
// game file reads in a PGN reader. Each check is skipped where the program is not
// installed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "outputs/ftpwebsite.h"
#include "outputs/lakeside.h"
#include "outputs/tournamentoutputs.h"
#include "outputs/tournamentroundoutputs.h"
#include "outputs/tournamentstatistics.h"
#include "results/tournamentstandingsreport.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

const char* const kChromium = "/usr/bin/chromium";
const char* const kPgnExtract = "/usr/games/pgn-extract";

// Runs a command line of the test's own making; gives its standard output.
std::string Output(const std::string& command, int* status = nullptr) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int rc = pclose(pipe);
  if (status) *status = rc;
  return out;
}

class SiteCheckTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    SetUpLakeside(TempFolder());
    TestPlayers()[3].name = "Evil <b>\"x\"</b> & [y]\\";
  }
  // The pairing list of round 3 and the standings after round 5, their games
  // in PGN.
  void WriteRoundPages() {
    Tournament& t = TestTournament();
    t.optpgn = 1;
    EXPECT_TRUE(WritePairingList(t, TestPlayers(), 3).done);
    EXPECT_TRUE(WriteStandings(t, TestPlayers(), 5).done);
  }
  // The local site as the site manager generates it, with the summary.
  void GenerateSite() {
    Tournament& t = TestTournament();
    t.tournamentName = "Lakeside <Open> & Co";
    t.fileName = "lake";
    t.hostfed = "ITA";
    t.webFlagFolder = t.webFolder + "flag/";
    t.programFolder = TempFolder() + "program";
    fs::create_directories(t.programFolder + "/flag");
    for (const char* code : {"eng", "ger", "ita"})
      std::ofstream(t.programFolder + "/flag/" + code + ".png") << code;
    for (int round = 1; round <= 3; ++round)
      EXPECT_TRUE(WritePairingList(t, TestPlayers(), round).done);
    EXPECT_TRUE(WriteStandings(t, TestPlayers(), 5).done);
    EXPECT_TRUE(WriteStatistics(t, TestPlayers()).text.outcome.done);
    FtpWebSite().GenerateLocalSite(TestTournament(), TestPlayers());
    EXPECT_TRUE(WriteNavBar(t).done);  // now with the summary
  }
  // Every page and flag the page `dom` points to is there; the cross table and
  // the player cards come from writers of their own.
  void ExpectLinkedFilesThere(const std::string& page, const std::string& dom) {
    const std::regex target(R"((href|src)="([^"#]+)[^"]*")");
    int links = 0;
    for (std::sregex_iterator m(dom.begin(), dom.end(), target), end; m != end; ++m) {
      const std::string file = (*m)[2];
      if (file.find("://") != std::string::npos || file == "crosstbl.html" ||
          file == "playercard.html" || file == "./flag/---.png")
        continue;
      ++links;
      EXPECT_TRUE(fs::exists(TestTournament().webFolder + file)) << page << " -> " << file;
    }
    EXPECT_GT(links, 3) << dom;
  }
  // The page as the browser built it, after its scripts ran (each start of the
  // browser takes seconds on a busy machine: a test opens few pages).
  std::string Dom(const std::string& page) {
    const std::string profile = TempFolder() + "chromium-profile";
    return Output(std::string("timeout 120 ") + kChromium +
                  " --headless --no-sandbox --disable-gpu --disable-background-networking"
                  " --disable-component-update --no-first-run --user-data-dir='" +
                  profile + "' --dump-dom 'file://" + TestTournament().webFolder + page +
                  "' 2>/dev/null");
  }
};

}  // namespace

TEST_F(SiteCheckTest, PagesOpenInChromiumWithTheirNavigation) {
  if (!fs::exists(kChromium)) GTEST_SKIP() << "chromium is not installed";
  WriteRoundPages();
  const std::string pairs = Dom("pairs3.html");
  ASSERT_NE(pairs.find("<h3> Pairing at round 3</h3>"), std::string::npos) << pairs;
  // What the navigation script writes, links to pages still to come included.
  for (const char* link :
       {"<a href=\"crosstbl.html\"> Cross Table :: </a>",
        "<a href=\"index.html\"> Standing :: </a>", "<a href=\"playercard.html\"> Player Card</a>",
        "<a href=\"pairs1.html\"> [1]</a>", "<a href=\"pairs3.html\"> [3]</a>",
        "<a href=\"games3.pgn\"> [3]</a>"})
    EXPECT_NE(pairs.find(link), std::string::npos) << link << "\n" << pairs;
  // The name stays text: no element of its own.
  EXPECT_NE(pairs.find("Evil &lt;b&gt;\"x\"&lt;/b&gt; &amp; [y]\\"), std::string::npos) << pairs;
  EXPECT_EQ(pairs.find("<b>\"x\"</b>"), std::string::npos);
}

TEST_F(SiteCheckTest, TheStandingsOpenInChromiumWithTheirLinksAndFlags) {
  if (!fs::exists(kChromium)) GTEST_SKIP() << "chromium is not installed";
  WriteRoundPages();
  const std::string standings = Dom("index.html");
  EXPECT_NE(standings.find("<a href=\"pairs3.html\"> [3]</a>"), std::string::npos) << standings;
  // Cut to twenty characters before it is escaped.
  EXPECT_NE(standings.find("> Evil &lt;b&gt;\"x\"&lt;/b&gt; &amp; [y </a>"), std::string::npos)
      << standings;
  EXPECT_NE(standings.find("<img src=\"./flag/ger.png\" alt=\"GER\">"), std::string::npos);
}

TEST_F(SiteCheckTest, GameFileReadsInPgnExtract) {
  if (!fs::exists(kPgnExtract)) GTEST_SKIP() << "pgn-extract is not installed";
  TestTournament().tournamentName = "Open \"Spring\" \\ 2024";
  EXPECT_TRUE(WritePairingList(TestTournament(), TestPlayers(), 3).done);
  const std::string pgn = "'" + TestTournament().webFolder + "games3.pgn'";
  int status = -1;
  // -r reports every fault of the file on standard error and extracts nothing.
  const std::string faults = Output(std::string(kPgnExtract) + " -r -s " + pgn + " 2>&1", &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(faults, "");
  const std::string games = Output(std::string(kPgnExtract) + " -s " + pgn + " 2>/dev/null");
  EXPECT_NE(games.find("[White \"Evil, <b>\\\"x\\\"</b> & [y]\\\\\"]"), std::string::npos) << games;
  EXPECT_NE(games.find("[Event \"Open \\\"Spring\\\" \\\\ 2024\"]"), std::string::npos) << games;
  EXPECT_NE(games.find("[Black \"BYE\"]"), std::string::npos) << games;
}

TEST_F(SiteCheckTest, GeneratedSiteOpensWithItsSummaryFlagsAndLinks) {
  if (!fs::exists(kChromium)) GTEST_SKIP() << "chromium is not installed";
  GenerateSite();
  const std::string summary = Dom("tourstat.html");
  EXPECT_NE(summary.find("<h2>Tournament summary</h2>"), std::string::npos) << summary;
  EXPECT_NE(summary.find("<td> Lakeside &lt;Open&gt; &amp; Co</td>"), std::string::npos);
  EXPECT_NE(summary.find("Players NOT from ITA Federation </td> <td> 4</td>"), std::string::npos);
  EXPECT_NE(summary.find("<a href=\"tourstat.html\"> Tournament Summary :: </a>"),
            std::string::npos)
      << summary;
  ExpectLinkedFilesThere("tourstat.html", summary);
}

// The generated site's other pages, each in a test of its own.
class GeneratedSitePageTest : public SiteCheckTest,
                              public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Pages, GeneratedSitePageTest,
                         ::testing::Values("index.html", "pairs3.html"),
                         [](const ::testing::TestParamInfo<const char*>& page) {
                           std::string name = page.param;
                           return name.substr(0, name.find('.'));
                         });

TEST_P(GeneratedSitePageTest, LinksOnlyToFilesThatAreThere) {
  if (!fs::exists(kChromium)) GTEST_SKIP() << "chromium is not installed";
  GenerateSite();
  ExpectLinkedFilesThere(GetParam(), Dom(GetParam()));
}
