// "groups.txt": the ten group names and each listed player's group, read and
// written without the dialog; a damaged file is refused whole, naming its line.
#include "pairing/files/playergroups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/commands/groupassignment.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"
#include "support/writesfail.h"

using namespace norv;

namespace {

class PlayerGroupsTest : public NorvTest {
 protected:
  void Write(const std::string& text) {
    // Binary mode writes each "\r\n" in a test string to the file unchanged, so CR LF line ends
    // reach the parser as written.
    std::ofstream(TempFolder() + "groups.txt", std::ios::binary) << text;
  }
  static std::string Names(int first, int last) {
    std::string text;
    // For example, Names(2, 10) gives nine lines, "Section 2" to "Section 10", to follow a custom
    // first name.
    for (int g = first; g <= last; ++g) text += "Section " + std::to_string(g) + "\n";
    return text;
  }
};

TEST_F(PlayerGroupsTest, NamesAndGroupsOfTheListedPlayers) {
  TestPlayers()[5].group = 7;
  // The empty line and the blanks-only line after the four player lines are not counted as player
  // lines, and the load still succeeds.
  Write("4\n" + Names(1, 10) + "1 3\n2  10\r\n3 1\n4 2\n\n \n");
  PlayerGroups groups;
  ASSERT_EQ(groups.LoadGroups(TempFolder()), GroupsFileState::Loaded) << groups.Damage();
  EXPECT_EQ(groups.Damage(), "");
  EXPECT_EQ(groups.Members().size(), 4u);
  // Loading only fills the object; a player's group changes only when AssignGroups is applied to
  // the player records.
  groups.AssignGroups(TestPlayers());
  EXPECT_EQ(groups.GroupName(1), "Section 1");
  EXPECT_EQ(groups.GroupName(10), "Section 10");
  EXPECT_EQ(TestPlayers()[1].group, 3);
  EXPECT_EQ(TestPlayers()[2].group, 10);  // runs of blanks, a CR LF line end
  EXPECT_EQ(TestPlayers()[3].group, 1);
  EXPECT_EQ(TestPlayers()[4].group, 2);
  EXPECT_EQ(TestPlayers()[5].group, 7);  // not listed: keeps his group
  // A number outside 1..10 has no name among the ten.
  EXPECT_EQ(groups.GroupName(0), "group0");
  EXPECT_EQ(groups.GroupName(11), "group11");
}

// Every damage refuses the whole file with the line it is on, and leaves the
// players and the names as the last sound file gave them.
TEST_F(PlayerGroupsTest, ADamagedFileIsRefusedNamingItsLine) {
  const std::string head = "4\n" + Names(1, 10);  // the players' lines start on line 12
  const std::string groupRange = "the group must be a number from 1 to 10";
  const std::string idRange = "the player id must be a number from 1 to 999";
  const std::string notAPair = "a player line must hold a player id and a group number";
  const std::string countLine = "the first line must be the number of players, from 0 to 999";
  struct Case {
    std::string file;
    std::string damage;
  } const cases[] = {
      {head + "1 2\n2 0\n3 1\n4 2\n", "line 13: " + groupRange},
      {head + "1 11\n2 1\n3 1\n4 2\n", "line 12: " + groupRange},
      {head + "1 2\n2 1\n3 1\n4 -1\n", "line 15: " + groupRange},
      {head + "1 2\n2 99999999999\n3 1\n4 2\n", "line 13: " + groupRange},
      {head + "1 2\n2 1\n3 x\n4 2\n", "line 14: " + groupRange},
      {head + "1 2\n2 1\n3 1.5\n4 2\n", "line 14: " + groupRange},
      {head + "1 2\n2 1\n3\n4 2\n", "line 14: " + notAPair},
      {head + "1 2\n2 1 5\n3 1\n4 2\n", "line 13: " + notAPair},
      {head + "1 2\n\n3 1\n4 2\n", "line 13: " + notAPair},
      {head + "0 2\n2 1\n3 1\n4 2\n", "line 12: " + idRange},
      {head + "1 2\n1000 1\n3 1\n4 2\n", "line 13: " + idRange},
      {head + "1 2\n2 1\nthree 1\n4 2\n", "line 14: " + idRange},
      {head + "1 2\n2 1\n1 3\n4 2\n", "line 14: player 1 is listed already on line 12"},
      {head + "1 2\n2 1\n3 1\n",
       "line 1: the count is 4 players, but 3 player lines follow the names"},
      {head + "1 2\n2 1\n3 1\n4 2\n5 1\n",
       "line 1: the count is 4 players, but 5 player lines follow the names"},
      {"6\n" + Names(1, 10) + "1 2\n2 1\n3 1\n4 2\n",
       "line 1: the count is 6 players, but 4 player lines follow the names"},
      {"2\n" + Names(1, 10) + "1 2\n2 1\n3 1\n4 2\n",
       "line 1: the count is 2 players, but 4 player lines follow the names"},
      {"players\n" + Names(1, 10) + "1 2\n", "line 1: " + countLine},
      {"99999\n" + Names(1, 10) + "1 2\n", "line 1: " + countLine},
      {"-1\n" + Names(1, 10), "line 1: " + countLine},
      {"", "line 1: " + countLine},
      {"4\nMasters\nOpen\n", "line 4: the file ends before the ten group names of lines 2 to 11"},
  };
  // This sound baseline names group 1 "First" and puts players 1 to 4 in groups 5, 5, 6 and 6.
  // Every damaged case below must leave exactly these names and groups.
  Write("4\nFirst\n" + Names(2, 10) + "1 5\n2 5\n3 6\n4 6\n");
  PlayerGroups groups;
  ASSERT_EQ(groups.LoadGroups(TempFolder()), GroupsFileState::Loaded);
  groups.AssignGroups(TestPlayers());
  for (const Case& c : cases) {
    Write(c.file);
    EXPECT_EQ(groups.LoadGroups(TempFolder()), GroupsFileState::Damaged) << c.file;
    // AssignGroups runs even after a refused load, to show that a damaged file has changed no
    // member list that could be applied.
    groups.AssignGroups(TestPlayers());
    // Each damage text is prefixed with the file name and a comma.
    EXPECT_EQ(groups.Damage(), "groups.txt, " + c.damage) << c.file;
    EXPECT_EQ(groups.GroupName(1), "First") << c.file;
    EXPECT_EQ(groups.GroupName(2), "Section 2") << c.file;
    // Record 0 is never listed and keeps 1; records 1 to 4 keep the baseline's 5, 5, 6 and 6.
    const int expected[] = {1, 5, 5, 6, 6};
    for (int id = 0; id <= 4; ++id) EXPECT_EQ(TestPlayers()[id].group, expected[id]) << c.file;
  }
}

TEST_F(PlayerGroupsTest, AMissingFileChangesNothingAndIsNoDamage) {
  PlayerGroups groups;
  EXPECT_FALSE(PlayerGroups::FileExists(TempFolder()));
  EXPECT_EQ(groups.LoadGroups(TempFolder()), GroupsFileState::Missing);
  // An empty folder counts as a missing file, not as damage.
  EXPECT_EQ(groups.LoadGroups(""), GroupsFileState::Missing);
  EXPECT_EQ(groups.Damage(), "");
  EXPECT_EQ(TestPlayers()[1].group, 1);
  // Without a loaded file, group n is named "group" followed by n.
  EXPECT_EQ(groups.GroupName(1), "group1");
  EXPECT_EQ(groups.GroupName(10), "group10");
  // A sound file after a damaged one: the damage is forgotten.
  Write("0\n");
  // "0\n" alone is damaged, because the ten names are missing. The sound file that follows, with a
  // count of 0 and no player lines, loads and clears the damage text.
  EXPECT_EQ(groups.LoadGroups(TempFolder()), GroupsFileState::Damaged);
  Write("0\n" + Names(1, 10));
  EXPECT_EQ(groups.LoadGroups(TempFolder()), GroupsFileState::Loaded);
  EXPECT_EQ(groups.Damage(), "");
  EXPECT_EQ(groups.GroupName(10), "Section 10");
}

}  // namespace

namespace {

// The file as the format lines give it: count, ten names, "id group" lines, LF.
TEST_F(PlayerGroupsTest, WrittenFileMatchesTheLayoutAndReadsBack) {
  PlayerGroups groups;
  groups.SetGroupName(1, "Masters");
  groups.SetGroupName(2, "Open A");
  groups.SetGroupName(10, "Juniors");
  // A group number outside 1 to 10 is ignored, so neither the name list nor the written file
  // changes.
  groups.SetGroupName(11, "nobody");  // no such group: nothing changes
  ASSERT_TRUE(groups.WriteGroups(TempFolder(), 5, {{1, 1}, {2, 2}, {3, 10}, {4, 2}, {5, 1}},
                                 ReadersLimit::None()));
  EXPECT_EQ(ReadFileText(TempFolder() + "groups.txt"),
            ReadFileText(FixturePath("groups/groups-5players.txt")));

  PlayerGroups read;
  ASSERT_EQ(read.LoadGroups(TempFolder()), GroupsFileState::Loaded);
  read.AssignGroups(TestPlayers());
  // Reading the written file back gives the same ten names, including the untouched defaults.
  EXPECT_EQ(read.GroupNames(), groups.GroupNames());
  const int expected[] = {0, 1, 2, 10, 2, 1};
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(TestPlayers()[id].group, expected[id]) << id;
}

TEST_F(PlayerGroupsTest, ANameWithALineBreakStaysOneLine) {
  PlayerGroups groups;
  groups.SetGroupName(3, "Open\r\nB");
  // Each of the two characters of CR LF becomes a space, so the name takes one line in the file.
  EXPECT_EQ(groups.GroupName(3), "Open  B");
  ASSERT_TRUE(groups.WriteGroups(TempFolder(), 1, {{1, 4}}, ReadersLimit::None()));
  PlayerGroups read;
  ASSERT_EQ(read.LoadGroups(TempFolder()), GroupsFileState::Loaded);
  read.AssignGroups(TestPlayers());
  EXPECT_EQ(read.GroupName(3), "Open  B");
  // Group 4 was never named, so it reads back under its default name even though player 1 is in
  // it.
  EXPECT_EQ(read.GroupName(4), "group4");
  EXPECT_EQ(TestPlayers()[1].group, 4);
}

TEST_F(PlayerGroupsTest, AFileThatCannotBeWrittenKeepsTheOldOne) {
  const std::string old = "1\n" + Names(1, 10) + "1 3\n";
  Write(old);
  // WriteGroups is callable on a const object, so writing does not alter the loaded names or
  // members.
  const PlayerGroups groups;
  {
    // While this WritesFail object is in scope writes fail, and the old groups.txt must survive
    // byte for byte.
    WritesFail full;
    EXPECT_FALSE(groups.WriteGroups(TempFolder(), 1, {{1, 2}}, ReadersLimit::None()));
  }
  EXPECT_EQ(ReadFileText(TempFolder() + "groups.txt"), old);
  EXPECT_FALSE(groups.WriteGroups("", 1, {{1, 2}}, ReadersLimit::None()));  // no tournament folder
}

TEST_F(PlayerGroupsTest, GroupsAreSetOnlyForTheGroupSystemAfterTheClosure) {
  // MaySetGroups needs both the group system and closed registration. The first refusal, with the
  // wrong system and registration closed, gives the system message; the second, with the right
  // system and registration open, gives the closure message. Both the system field and
  // SetPairingSystem are set each time.
  Tournament& t = TestTournament();
  t.SetPairingSystem(PairingSystem::SwissDutch);
  t.system = PairingSystem::SwissDutch;
  t.isClosed = 1;
  EXPECT_EQ(Told(GroupAssignment::MaySetGroups(TestTournament())),
            "refused: The groups can be set only with&the play system: swiss GROUP");
  t.SetPairingSystem(PairingSystem::SwissGroup);
  t.system = PairingSystem::SwissGroup;
  t.isClosed = 0;
  EXPECT_EQ(Told(GroupAssignment::MaySetGroups(TestTournament())),
            "refused: The groups can be set after the closure of registration");
  t.isClosed = 1;
  EXPECT_EQ(Told(GroupAssignment::MaySetGroups(TestTournament())), "done");
}

}  // namespace
