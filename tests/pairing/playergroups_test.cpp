// "groups.txt": the ten group names and each listed player's group, read and
// written without the dialog; lines that name no player or no group are skipped.
#include "pairing/playergroups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

class PlayerGroupsTest : public NorvTest {
 protected:
  void Write(const std::string& text) {
    std::ofstream(TempFolder() + "groups.txt", std::ios::binary) << text;
  }
  static std::string Names(int first, int last) {
    std::string text;
    for (int g = first; g <= last; ++g) text += "Section " + std::to_string(g) + "\n";
    return text;
  }
};

TEST_F(PlayerGroupsTest, NamesAndGroupsOfTheListedPlayers) {
  thePlayers[5].group = 7;
  Write("4\n" + Names(1, 10) + "1 3\n2  10\r\n3 1\n4 2\n6 9\n");
  PlayerGroups groups;
  ASSERT_TRUE(groups.LoadGroups(TempFolder()));
  EXPECT_EQ(groups.GroupName(1), "Section 1");
  EXPECT_EQ(groups.GroupName(10), "Section 10");
  EXPECT_EQ(thePlayers[1].group, 3);
  EXPECT_EQ(thePlayers[2].group, 10);  // runs of blanks, a CR LF line end
  EXPECT_EQ(thePlayers[3].group, 1);
  EXPECT_EQ(thePlayers[4].group, 2);
  EXPECT_EQ(thePlayers[5].group, 7);  // not listed: keeps his group
  EXPECT_EQ(thePlayers[6].group, 1);  // past the count of the first line
}

TEST_F(PlayerGroupsTest, LinesOutsideThePlayersOrTheGroupsAreSkipped) {
  Write("9\n" + Names(1, 10) + "0 2\n1000 2\n-3 2\n1 0\n2 11\n3\n4 x\n999 4\n5 5 extra\n");
  PlayerGroups groups;
  ASSERT_TRUE(groups.LoadGroups(TempFolder()));
  EXPECT_EQ(thePlayers[0].group, 1);  // the BYE's record is no player
  for (int id = 1; id <= 4; ++id) EXPECT_EQ(thePlayers[id].group, 1) << id;
  EXPECT_EQ(thePlayers[999].group, 4);
  EXPECT_EQ(thePlayers[5].group, 5);
}

TEST_F(PlayerGroupsTest, AMissingFileOrOneWithoutCountChangesNothing) {
  PlayerGroups groups;
  EXPECT_FALSE(PlayerGroups::FileExists(TempFolder()));
  EXPECT_FALSE(groups.LoadGroups(TempFolder()));
  EXPECT_FALSE(groups.LoadGroups(""));
  Write("players\n" + Names(1, 10) + "1 4\n");
  EXPECT_TRUE(PlayerGroups::FileExists(TempFolder()));
  EXPECT_FALSE(groups.LoadGroups(TempFolder()));
  EXPECT_EQ(thePlayers[1].group, 1);
  EXPECT_EQ(groups.GroupName(1), "group1");
  EXPECT_EQ(groups.GroupName(10), "group10");
}

TEST_F(PlayerGroupsTest, AShortFileGivesWhatItHolds) {
  Write("3\nMasters\nOpen\n");
  PlayerGroups groups;
  ASSERT_TRUE(groups.LoadGroups(TempFolder()));
  EXPECT_EQ(groups.GroupName(1), "Masters");
  EXPECT_EQ(groups.GroupName(2), "Open");
  EXPECT_EQ(groups.GroupName(3), "group3");
  // A number outside 1..10 has no name among the ten.
  EXPECT_EQ(groups.GroupName(0), "group0");
  EXPECT_EQ(groups.GroupName(11), "group11");
}

}  // namespace

namespace {

// The file as the format lines give it: count, ten names, "id group" lines, LF.
TEST_F(PlayerGroupsTest, WrittenFileMatchesTheLayoutAndReadsBack) {
  PlayerGroups groups;
  groups.SetGroupName(1, "Masters");
  groups.SetGroupName(2, "Open A");
  groups.SetGroupName(10, "Juniors");
  groups.SetGroupName(11, "nobody");  // no such group: nothing changes
  ASSERT_TRUE(groups.WriteGroups(TempFolder(), 5, {{1, 1}, {2, 2}, {3, 10}, {4, 2}, {5, 1}}));
  EXPECT_EQ(ReadFileText(TempFolder() + "groups.txt"),
            ReadFileText(FixturePath("groups/groups-5players.txt")));

  PlayerGroups read;
  ASSERT_TRUE(read.LoadGroups(TempFolder()));
  EXPECT_EQ(read.GroupNames(), groups.GroupNames());
  const int expected[] = {0, 1, 2, 10, 2, 1};
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(thePlayers[id].group, expected[id]) << id;
}

TEST_F(PlayerGroupsTest, ANameWithALineBreakStaysOneLine) {
  PlayerGroups groups;
  groups.SetGroupName(3, "Open\r\nB");
  EXPECT_EQ(groups.GroupName(3), "Open  B");
  ASSERT_TRUE(groups.WriteGroups(TempFolder(), 1, {{1, 4}}));
  PlayerGroups read;
  ASSERT_TRUE(read.LoadGroups(TempFolder()));
  EXPECT_EQ(read.GroupName(3), "Open  B");
  EXPECT_EQ(read.GroupName(4), "group4");
  EXPECT_EQ(thePlayers[1].group, 4);
}

TEST_F(PlayerGroupsTest, AFileThatCannotBeWrittenKeepsTheOldOne) {
  const std::string old = "1\n" + Names(1, 10) + "1 3\n";
  Write(old);
  std::filesystem::create_directory(TempFolder() + "groups.txt.tmp");
  const PlayerGroups groups;
  EXPECT_FALSE(groups.WriteGroups(TempFolder(), 1, {{1, 2}}));
  EXPECT_EQ(ReadFileText(TempFolder() + "groups.txt"), old);
  EXPECT_FALSE(groups.WriteGroups("", 1, {{1, 2}}));  // no tournament folder
}

TEST_F(PlayerGroupsTest, GroupsAreSetOnlyForTheGroupSystemAfterTheClosure) {
  Tournament& t = theTournament;
  t.SetPairingSystem(PairingSystem::SwissDutch);
  t.system = PairingSystem::SwissDutch;
  t.isClosed = 1;
  EXPECT_FALSE(PlayerGroups::MaySetGroups());
  t.SetPairingSystem(PairingSystem::SwissGroup);
  t.system = PairingSystem::SwissGroup;
  t.isClosed = 0;
  EXPECT_FALSE(PlayerGroups::MaySetGroups());
  t.isClosed = 1;
  EXPECT_TRUE(PlayerGroups::MaySetGroups());
  EXPECT_EQ(MessageTexts(), std::vector<std::string>(
                                {"The groups can be set only with&the play system: swiss GROUP",
                                 "The groups can be set after the closure of registration"}));
}

}  // namespace
