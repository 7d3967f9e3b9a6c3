// The Standing menu's checks and the work of its items without a dialog: the
// closure first, then each item's own case; nothing stale is offered to show.
#include "commands/standingcommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "outputs/lakeside.h"
#include "support/norvtest.h"
#include "support/scripteddialogs.h"
#include "support/testsession.h"

using namespace norv;

namespace {

// All eight Standing items, so that a check can run over each of them; the test before the closure
// expects exactly eight messages, one per entry.
constexpr StandingItem kItems[] = {StandingItem::SortedCrossTable, StandingItem::RatingGroups,
                                   StandingItem::DateGroups,       StandingItem::MissingPointScore,
                                   StandingItem::HortPrizes,       StandingItem::Federations,
                                   StandingItem::Categories,       StandingItem::Groups};

// Fixture for the Standing menu tests: it gives each test the same two-player field and keeps its
// reports in the test's temporary folder.
class StandingCommandsTest : public NorvTest {
 protected:
  // Registers Anna (2100) and Bert (2000) and points the tournament folder at the temporary
  // folder, so every file an item reads or writes is found through Path().
  void SetUpField() {
    RegisterTestPlayers(
        {{"Anna", 2100, "ENG", "--", "1", 1.0f}, {"Bert", 2000, "GER", "--", "1", 0.0f}});
    TestTournament().tournamentFolder = TempFolder();
  }
  std::string Path(const char* name) const { return TempFolder() + name; }
};

}  // namespace

// The pairing system is set to round robin so that items such as Missing Point Score or Groups
// would also fail their own checks; seeing only the closure message shows the closure check runs
// first and stops each item.
TEST_F(StandingCommandsTest, BeforeTheClosureEveryItemOnlySaysSo) {
  SetUpField();
  TestTournament().isClosed = 0;
  TestTournament().SetPairingSystem(PairingSystem::SingleRoundRobin);
  for (StandingItem item : kItems) EXPECT_FALSE(StandingItemAllowed(TestSession(), item));
  ASSERT_EQ(dialogs.Messages().size(), 8u);
  for (const auto& m : dialogs.Messages()) {
    EXPECT_EQ(m.kind, ScriptedDialogs::Kind::Exclamation);
    EXPECT_EQ(m.text, "Option available after the closure&of the registration");
  }
}

// The field as set up passes the closure check, since Federations is allowed here. Each refusal
// shows one message, and each allowed item shows none, so exactly two messages are expected.
TEST_F(StandingCommandsTest, TheItemsOwnCases) {
  SetUpField();
  TestTournament().SetPairingSystem(PairingSystem::SingleRoundRobin);
  EXPECT_FALSE(StandingItemAllowed(TestSession(), StandingItem::MissingPointScore));
  EXPECT_FALSE(StandingItemAllowed(TestSession(), StandingItem::Groups));
  EXPECT_TRUE(StandingItemAllowed(TestSession(), StandingItem::Federations));
  // Both the system field and SetPairingSystem are changed so that the swiss-group check sees
  // Swiss Group either way.
  TestTournament().SetPairingSystem(PairingSystem::SwissGroup);
  TestTournament().system = PairingSystem::SwissGroup;
  EXPECT_TRUE(StandingItemAllowed(TestSession(), StandingItem::MissingPointScore));
  EXPECT_TRUE(StandingItemAllowed(TestSession(), StandingItem::Groups));
  const auto& m = dialogs.Messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].kind, ScriptedDialogs::Kind::Information);
  EXPECT_EQ(m[0].text, "Option not available for Round Robin");
  EXPECT_EQ(m[1].kind, ScriptedDialogs::Kind::Exclamation);
  EXPECT_EQ(m[1].text, "Option available only for swiss GROUP pairing system");
}

TEST_F(StandingCommandsTest, WhatEachItemLeavesToShow) {
  SetUpField();
  // The categories are shown as the last standings update wrote them.
  std::ofstream(Path("rankcat.txt")) << "as written by the update";
  EXPECT_TRUE(RunStandingItem(TestSession(), StandingItem::Categories));
  EXPECT_EQ(StandingFileToShow(TestSession(), StandingItem::Categories), Path("rankcat.txt"));
  EXPECT_EQ(ReadFileText(Path("rankcat.txt")), "as written by the update");
  EXPECT_TRUE(RunStandingItem(TestSession(), StandingItem::SortedCrossTable));
  EXPECT_EQ(StandingFileToShow(TestSession(), StandingItem::SortedCrossTable),
            Path("sortcros.txt"));
  EXPECT_TRUE(RunStandingItem(TestSession(), StandingItem::Federations));
  EXPECT_EQ(StandingFileToShow(TestSession(), StandingItem::Federations), Path("rankFed.txt"));
  // A dialog closed without writing leaves nothing to show.
  EXPECT_EQ(StandingFileToShow(TestSession(), StandingItem::HortPrizes), "");
  EXPECT_TRUE(MessageTexts().empty());
  // The Missing Point Score shows nothing, whatever it wrote.
  EXPECT_TRUE(RunStandingItem(TestSession(), StandingItem::MissingPointScore));
  EXPECT_EQ(StandingFileToShow(TestSession(), StandingItem::MissingPointScore), "");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Done Missing Point Score System"});
}

TEST_F(StandingCommandsTest, WhatIsMissingIsSaidAndTheOldGroupRankingNotShown) {
  SetUpField();
  TestTournament().SetPairingSystem(PairingSystem::SwissGroup);
  TestTournament().system = PairingSystem::SwissGroup;
  // An old rankgroup.txt is placed first, so a refused Groups run can be seen not to offer it.
  std::ofstream(Path("rankgroup.txt")) << "an old ranking";
  EXPECT_FALSE(RunStandingItem(TestSession(), StandingItem::Groups));
  EXPECT_FALSE(RunStandingItem(TestSession(), StandingItem::Categories));
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"groups.txt not found", "rankcat.txt not found"}));
  // Once groups.txt exists, the Groups item runs and rewrites rankgroup.txt. The expected line
  // names the group "Second" from that file.
  std::ofstream(Path("groups.txt"))
      << "2\nFirst\nSecond\ng3\ng4\ng5\ng6\ng7\ng8\ng9\ng10\n1 2\n2 1\n";
  EXPECT_TRUE(RunStandingItem(TestSession(), StandingItem::Groups));
  EXPECT_NE(ReadFileText(Path("rankgroup.txt")).find("Ranking for group: Second\n"),
            std::string::npos);
  // A report that cannot be written is told, and its item has nothing fresh to show.
  std::filesystem::create_directory(Path("rankFed.txt"));
  EXPECT_FALSE(RunStandingItem(TestSession(), StandingItem::Federations));
  EXPECT_NE(MessageTexts().back().find("rankFed.txt"), std::string::npos);
}
