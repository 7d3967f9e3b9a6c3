// The driver's export command: the players' CSV, one player into another
// tournament's file and the tournament export, as scripts run them.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/textutil.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

using ExportsDriverTest = NorvTest;

TEST_F(ExportsDriverTest, EveryExportOfAnOpenTournament) {
  for (const char* name : {"spring", "other"}) {
    fs::create_directory(TempFolder() + name);
    fs::copy_file(FixturePath("open3.nrv"), TempFolder() + name + "/" + name + ".nrv");
  }
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      "open spring/spring.nrv\n"
                      "export players-csv\n"
                      "export player 3 other/other.nrv\n"
                      "export player 3 spring/spring.nrv\n"
                      "export tournament folder=fide kind=FIDE min=2200 max=2400 name=\"Top\"\n"
                      "export tournament folder=fide\n",
                      out),
            0)
      << out;
  const std::string csv = TempFolder() + "spring/spring.csv";
  // Each export stores the list first, which changes nothing in it: no log row.
  const size_t written = out.find("written: " + csv + "\n");
  ASSERT_NE(written, std::string::npos) << out;
  EXPECT_EQ(out.substr(written),
            "written: " + csv +
                "\n"
                "message: exclamation: The player has been copied\n"
                "message: exclamation: This is the file of the open tournament. | Choose "
                "another tournament file\n"
                "message: exclamation: Exported 2 players\n"
                "message: exclamation: A tournament with the same name already exist. | Please "
                "choose another folder\n");
  EXPECT_EQ(SplitLines(ReadFileText(csv)).size(), 4u);
  const auto other = SplitLines(ReadFileText(TempFolder() + "other/other.nrv"));
  ASSERT_EQ(other.size(), 17u);
  EXPECT_EQ(other[16].substr(0, 13), "Verdi, Lucia;");
  const auto top = SplitLines(ReadFileText(TempFolder() + "fide/fide.nrv"));
  ASSERT_EQ(top.size(), 15u);
  EXPECT_EQ(top[1], "Top");
  // Line 9 of an export: rounds, current round 0 and three blanks, system, FIDE
  // rating option, registration open, round status 0.
  EXPECT_EQ(top[8], "7  0   7  1  0  0");
  EXPECT_EQ(ReadFileText(TempFolder() + "spring/spring.nrv"),
            ReadFileText(FixturePath("open3.nrv")));
}

// An exported tournament's registration is open: a round robin takes more
// players than its tables hold, as any open registration does, and opens.
TEST_F(ExportsDriverTest, ARoundRobinOfTwentyFivePlayersIsExportedAndOpens) {
  std::string script = "new tournamentName=Big system=7 rounds=5 tournamentFolder=big\n";
  for (int i = 1; i <= 25; ++i)
    script += "add name=P" + std::to_string(i) + " rtgfide=" + std::to_string(2000 - i) + "\n";
  script +=
      "export tournament folder=rr system=\"Round Robin Single\" min=0 max=9999\n"
      "answer Continue\nopen rr/rr.nrv\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  EXPECT_NE(out.find("message: exclamation: Exported 25 players\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("Error reading"), std::string::npos) << out;
  EXPECT_NE(out.find("log: rr | single RR | 0 |  25,"), std::string::npos) << out;
}

TEST_F(ExportsDriverTest, MalformedExportsStopTheScript) {
  std::string out;
  for (const char* script : {"export\n", "export all\n", "export players-csv x\n",
                             "export player 1\n", "export player 1 x.nrv\n",
                             "export tournament kind=Elo\n", "export tournament colour=red\n"}) {
    EXPECT_EQ(RunDriver(TempFolder(), script, out), 2) << script;
  }
}
