// The working data of the groups dialog: the rows it loads, the buttons, the
// counts, and "Done", which writes "groups.txt" and nothing else.
#include "pairing/commands/groupassignment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"
#include "support/writesfail.h"

using namespace norv;

namespace {

class GroupAssignmentTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    MakeSwiss(PairingSystem::SwissGroup, 5, std::vector<int>(6, 1500));
    TestTournament().tournamentFolder = TempFolder();
  }
  std::string File() const { return ReadFileText(TempFolder() + "groups.txt"); }
};

TEST_F(GroupAssignmentTest, ButtonsMoveTheChosenRowsAndTheCountsFollow) {
  GroupAssignment groups{TestTournament(), TestPlayers()};
  ASSERT_EQ(groups.Rows(), 6);
  EXPECT_EQ(groups.CountGroup(1), 6);
  EXPECT_TRUE(groups.SetGroup({0, 2, 5}, 4));
  EXPECT_EQ(groups.CountGroup(4), 3);
  EXPECT_EQ(groups.CountGroup(1), 3);
  EXPECT_EQ(groups.Row(2).id, 3);
  EXPECT_EQ(groups.Row(2).group, 4);
  EXPECT_FALSE(groups.SetGroup({1}, 11));  // there is no button 11
  EXPECT_FALSE(groups.SetGroup({1}, 0));
  EXPECT_EQ(groups.Row(1).group, 1);
  EXPECT_EQ(TestPlayers()[3].group, 1);  // only the rows shown change
  groups.ResetGroups();
  EXPECT_EQ(groups.CountGroup(1), 6);
  EXPECT_EQ(groups.CountGroup(4), 0);
  EXPECT_EQ(groups.CountGroup(11), 0);
  EXPECT_EQ(File(), "");  // nothing written before Done
}

TEST_F(GroupAssignmentTest, DoneWritesTheRowsAndTheNamesAsShown) {
  GroupAssignment groups{TestTournament(), TestPlayers()};
  EXPECT_TRUE(groups.SetGroup({1, 3}, 2));
  EXPECT_TRUE(groups.SetGroup({4}, 10));
  groups.SetGroupName(2, "Open B");
  EXPECT_EQ(Told(groups.Loaded()), "done");  // no file yet
  ASSERT_EQ(Told(groups.Done()), "done");
  std::string names;
  for (int g = 1; g <= 10; ++g) names += (g == 2 ? "Open B" : "group" + std::to_string(g)) + "\n";
  EXPECT_EQ(File(), "6\n" + names + "1 1\n2 2\n3 1\n4 2\n5 10\n6 1\n");
  EXPECT_EQ(TestPlayers()[2].group, 1);  // the players take their groups from the file

  GroupAssignment again{TestTournament(),
                        TestPlayers()};  // loads the file into the players and the rows
  EXPECT_EQ(TestPlayers()[2].group, 2);
  EXPECT_EQ(again.Row(4).group, 10);
  EXPECT_EQ(again.Groups().GroupName(2), "Open B");
  EXPECT_EQ(again.CountGroup(2), 2);
}

TEST_F(GroupAssignmentTest, APlayerAddedAfterTheFileKeepsHisGroup) {
  GroupAssignment groups{TestTournament(), TestPlayers()};
  EXPECT_TRUE(groups.SetGroup({0, 1, 2, 3, 4, 5}, 3));
  ASSERT_TRUE(groups.Done().done);
  TestTournament().numplayers = 7;
  TestPlayers()[7].group = 5;
  const GroupAssignment later{TestTournament(), TestPlayers()};
  ASSERT_EQ(later.Rows(), 7);
  EXPECT_EQ(later.Row(5).group, 3);
  EXPECT_EQ(later.Row(6).group, 5);
  EXPECT_EQ(later.RowOf(7), 6);
  EXPECT_EQ(later.RowOf(8), -1);
}

// A damaged file is left aside: the dialog is to tell its line, and the rows
// show the groups the players hold.
TEST_F(GroupAssignmentTest, ADamagedFileIsToldAndTheRowsKeepThePlayersGroups) {
  TestPlayers()[2].group = 3;
  std::string names;
  for (int g = 1; g <= 10; ++g) names += "group" + std::to_string(g) + "\n";
  std::ofstream(TempFolder() + "groups.txt") << "6\n" + names + "1 1\n2 0\n3 1\n4 1\n5 1\n6 1\n";
  const GroupAssignment groups{TestTournament(), TestPlayers()};
  EXPECT_EQ(Told(groups.Loaded()),
            "warning: groups.txt, line 13: the group must be a number from 1 to 10");
  EXPECT_EQ(groups.Row(1).group, 3);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(GroupAssignmentTest, AFailedWriteIsToldAndKeepsTheOldFile) {
  GroupAssignment groups{TestTournament(), TestPlayers()};
  ASSERT_TRUE(groups.Done().done);
  const std::string old = File();
  EXPECT_TRUE(groups.SetGroup({0}, 2));
  {
    WritesFail full;
    EXPECT_EQ(Told(groups.Done()),
              "refused: Cannot write the file&" + EscapeQtf(TempFolder() + "groups.txt"));
  }
  EXPECT_EQ(File(), old);
  EXPECT_TRUE(MessageTexts().empty());
}

}  // namespace
