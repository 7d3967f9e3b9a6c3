// The round manager's commands of the driver.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/norvtest.h"

using namespace norv;

using ResultsDriverTest = NorvTest;

TEST_F(ResultsDriverTest, ExchangeIsRefusedInARoundRobin) {
  const std::string script =
      "new tournamentName=\"Odd Club\" system=2 tournamentFolder=odd\n"
      "add name=\"Ann Lee\" rtgfide=1500\n"
      "add name=\"Bo Kim\" rtgfide=1400\n"
      "add name=\"Cy Ray\" rtgfide=1300\n"
      "answer yes\n"
      "answer \"no sort\"\n"
      "close\n"
      "exchange 1\n"
      "exchange x\n";
  std::string out;
  EXPECT_EQ(RunDriver(TempFolder(), script, out), 2) << out;
  EXPECT_NE(out.find("message: exclamation: Option not available for Round Robin\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("exchanged board"), std::string::npos) << out;
}

TEST_F(ResultsDriverTest, ResultsThatCannotBeSavedAreToldAndKeptForTheNextSave) {
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      "new tournamentName=Odd system=2 tournamentFolder=odd\n"
                      "add name=A\nadd name=B\nadd name=C\nadd name=D\n"
                      "answer yes\nanswer \"no sort\"\nclose\n"
                      "pair\nshow-round 1\nresult 1 \"1 0\"\nsave\n",
                      out),
            0)
      << out;
  // Opened as a backup, whose tournament file is a folder: that file cannot be
  // written; its round backup can.
  std::filesystem::rename(TempFolder() + "odd/odd.nrv", TempFolder() + "odd/first.bak");
  std::filesystem::create_directory(TempFolder() + "odd/first.nrv");
  ASSERT_EQ(
      RunDriver(TempFolder(), "open odd/first.bak\nshow-round 1\nresult 2 \"0 1\"\nbackup\n", out),
      0)
      << out;
  const std::string told =
      "message: exclamation: Error while writing .nrv file | " + TempFolder() +
      "odd/first.nrv: cannot replace: Is a directory\n"
      "message: exclamation: The results are applied but the tournament file could not be "
      "written. | Save the tournament again before pairing the next round\n";
  EXPECT_NE(out.find(told), std::string::npos) << out;
  EXPECT_EQ(out.find("All results have been inserted"), std::string::npos) << out;
  // What a later save writes holds them: 1 and 3 won by forfeit.
  for (const char* file : {"odd/first.bak", "odd/first-NRV-1.bak"}) {
    ASSERT_EQ(RunDriver(TempFolder(), std::string("open ") + file + "\nstandings\n", out), 0);
    for (const char* score : {"\n1 1.00 ", "\n3 1.00 ", "\n2 0.00 ", "\n4 0.00 "})
      EXPECT_NE(out.find(score), std::string::npos) << file << ": " << score << "\n" << out;
  }
}

// The bye board is typed like any other: "0 1" turns the bye into a forfeit
// loss, and with no board left open the round is applied again.
TEST_F(ResultsDriverTest, TheByeBoardTakesATypedResult) {
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      "new tournamentName=Club system=7 rounds=3 tournamentFolder=club\n"
                      "add name=Ann rtgfide=1700\nadd name=Bo rtgfide=1600\n"
                      "add name=Cy rtgfide=1500\nadd name=Di rtgfide=1400\n"
                      "add name=Ed rtgfide=1300\nadd name=Flo rtgfide=1200\n"
                      "add name=Gus rtgfide=1100\n"
                      "answer yes\nanswer \"no sort\"\nclose\nanswer yes\npair\n"
                      "result 1 \"2 0\"\nresult 2 \"2 0\"\nresult 3 \"2 0\"\n"
                      "result 4 \"0 1\"\nshow-round 1\nstandings\n",
                      out),
            0)
      << out;
  EXPECT_NE(out.find("board 4: 7 - 0 (3)\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  4  Gus                   ( 0.0)  BYE                   ( 0.0)    7 -   "
                     "0  0 -1F  0 1\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\n7 0.00"), std::string::npos) << out;
}
