// The round manager's commands of the driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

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

// "0 1" turns the bye into a forfeit loss, and with no board left open the
// round is applied again.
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
                     "0  0 -1F  0 0\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\n7 0.00"), std::string::npos) << out;
}

namespace {
// The lines of the `standings` command in a driver's output.
std::vector<std::string> StandingsLines(const std::string& out) {
  static const std::regex line(R"(-?[0-9]+ -?[0-9]+\.[0-9]{2}( -?[0-9]+\.[0-9]{2})+)");
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);)
    if (std::regex_match(l, line)) lines.push_back(l);
  return lines;
}

// The row of player `id` in a block of the tournament file.
std::string BlockRow(const std::string& file, const std::string& header, const std::string& id) {
  const size_t block = file.find(header);
  if (block == std::string::npos) return {};
  const size_t row = file.find("\n" + id, block);
  return row == std::string::npos ? std::string()
                                  : file.substr(row + 1, file.find('\r', row) - row - 1);
}
}  // namespace

// A bye board becomes only the bye or a forfeit loss: a game against the BYE is
// refused with what may be typed, and every standings value (Sum Diff. Partial
// first) is the same before and after the tournament is saved and opened again.
TEST_F(ResultsDriverTest, TheByeBoardTakesOnlyTheByeOrAForfeitLossAndTheStandingsSurviveAReopen) {
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      "new tournamentName=Club system=7 rounds=3 tournamentFolder=club "
                      "tiebreaks=9,1,2,3,4,5,6,7,8\n"
                      "add name=Ann rtgfide=1700\nadd name=Bo rtgfide=1600\n"
                      "add name=Cy rtgfide=1500\nadd name=Di rtgfide=1400\n"
                      "add name=Ed rtgfide=1300\nadd name=Flo rtgfide=1200\n"
                      "add name=Gus rtgfide=1100\n"
                      "answer yes\nanswer \"no sort\"\nclose\nanswer yes\npair\n"
                      "result 4 \"2 0\"\nresult 4 \"0 0\"\nresult 4 \"0 3\"\nshow-round 1\n",
                      out),
            0)
      << out;
  ASSERT_NE(out.find("board 4: 7 - 0 (3)\n"), std::string::npos) << out;
  const std::string refusal =
      "message: exclamation: A bye board takes only the bye or a forfeit loss. | Type 1 0 for the "
      "bye or 0 1 for the forfeit loss\n";
  size_t refusals = 0;
  for (size_t at = out.find(refusal); at != std::string::npos; at = out.find(refusal, at + 1))
    ++refusals;
  EXPECT_EQ(refusals, 3u) << out;
  EXPECT_NE(out.find("  4  Gus                   ( 0.0)  BYE                   ( 0.0)    7 -   "
                     "0  1F- 0  0 0\n"),
            std::string::npos)
      << "the bye stands untouched\n"
      << out;

  ASSERT_EQ(RunDriver(TempFolder(),
                      "open club/club.nrv\nshow-round 1\nresult 1 \"3 1\"\nresult 2 \"0 2\"\n"
                      "result 3 \"2 2\"\nresult 4 \"0 1\"\nstandings\n",
                      out),
            0)
      << out;
  const std::vector<std::string> before = StandingsLines(out);
  ASSERT_EQ(before.size(), 7u) << out;
  // Gus lost by forfeit: no points, and nothing of the BYE in his Sum Diff. Partial.
  EXPECT_NE(std::find_if(before.begin(), before.end(),
                         [](const std::string& l) { return l.rfind("7 0.00 0.00 ", 0) == 0; }),
            before.end())
      << out;
  // The forfeit loss: no colour, no opponent, result 4.
  const std::string file = ReadFileText(TempFolder() + "club/club.nrv");
  EXPECT_EQ(BlockRow(file, "# players color", "  7"), "  7    0 ");
  EXPECT_EQ(BlockRow(file, "# players opponent", "  7"), "  7    0 ");
  EXPECT_EQ(BlockRow(file, "# round results", "  7"), "  7  4 ");

  ASSERT_EQ(RunDriver(TempFolder(), "open club/club.nrv\nstandings\n", out), 0) << out;
  EXPECT_EQ(StandingsLines(out), before) << out;
}
