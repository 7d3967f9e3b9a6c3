// The cross-table editor from the driver: the double click on a player of the
// registration list, the editor's fields, "Ok", and the standings and cross table
// that follow.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

using CrossEditDriverTest = NorvTest;

// Autumn Swiss after round 2: Conti lost to Ferri in round 1, Delta lost round 2 by
// forfeit, Bravo drew with Gallo in round 2.
TEST_F(CrossEditDriverTest, NoTieBreakNullAndByeEditsReachTheCrossTable) {
  fs::copy_file(FixturePath("swiss7-round2.nrv"), TempFolder() + "autumn.nrv");
  const std::string script =
      "open autumn.nrv\n"
      "cross-edit 3 1 colour=\"NO TB\"\n"
      "cross-edit 4 2 result=Null\n"
      "cross-edit 2 2 opponent=0 result=1 colour=NOCOL\n"
      "cross-edit 1 3\n"
      "cross-edit 1 1 opponent=1\n"
      "standings\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  EXPECT_NE(out.find("shown: round 1 opponent=6 result=0 colour=White\n"
                     "player 3 round 1: opponent 6, colour 0, result 8\n"
                     "shown: round 2 opponent=5 result=0 colour=White\n"
                     "player 4 round 2: opponent 0, colour 0, result 0\n"
                     "shown: round 2 opponent=7 result=\xC2\xBD colour=Black\n"
                     "player 2 round 2: opponent 0, colour 0, result 3\n"
                     "message: exclamation: Round out of range\n"
                     "message: exclamation: Round out of range\n"
                     "shown: round 1 opponent=4 result=1 colour=White\n"
                     "message: exclamation: Set a valid opponent for the selected player\n"),
            std::string::npos)
      << out;
  // A draw turned NO TB keeps its half point; the bye gives Bravo a full point.
  EXPECT_NE(out.find("\n3 1.50 "), std::string::npos) << out;
  EXPECT_NE(out.find("\n2 1.50 "), std::string::npos) << out;
  EXPECT_NE(out.find("\n4 0.00 "), std::string::npos) << out;
  const std::string table = ReadFileText(TempFolder() + "crosstbl.txt");
  EXPECT_NE(table.find(" 1.5 | =B5   +BYE  \n"), std::string::npos) << table;
  EXPECT_NE(table.find(" 1.5 | =N6   +BYE  \n"), std::string::npos) << table;
  EXPECT_NE(table.find(" 0.0 | -B1    --   \n"), std::string::npos) << table;
}

TEST_F(CrossEditDriverTest, RefusedBeforeTheClosureAndMalformedChoices) {
  const std::string script =
      "new tournamentName=\"Club\" tournamentFolder=club\n"
      "add name=\"Ann Lee\" rtgfide=1500\n"
      "cross-edit 1 1\n"
      "cross-edit 1 1 colour=Red\n";
  std::string out;
  EXPECT_EQ(RunDriver(TempFolder(), script, out), 2) << out;
  EXPECT_NE(out.find("message: exclamation: Option available after the closure | of the "
                     "registration\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("shown:"), std::string::npos) << out;
}
