// The accelerated rounds dialog's values: the rating groups with their From/To
// texts, the limits chosen on the grid, the points and the decreasing variant,
// and what "Done" stores.
#include "pairing/commands/acceleratedgroups.h"

#include <gtest/gtest.h>

#include "core/tournament.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

struct Shown {
  int players;
  std::string from, to;
  bool operator==(const Shown&) const = default;
};

std::vector<Shown> GroupsShown(const AcceleratedGroups& g) {
  std::vector<Shown> shown;
  for (int group = 1; group <= AcceleratedGroups::kGroups; ++group)
    shown.push_back({g.PlayersIn(group), g.FromText(group), g.ToText(group)});
  return shown;
}

// Four players rated 2400, 2200, 2000 and 1800, accelerated over 7 rounds.
class AcceleratedGroupsTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    MakeSwiss(PairingSystem::SwissLim, 7, {1800, 2200, 2400, 2000});
    TestTournament().isaccelerated = 1;
  }
};

TEST_F(AcceleratedGroupsTest, GroupsAndTheirLimitsAsShown) {
  Tournament& t = TestTournament();
  t.acclimithigh = 2200;
  t.acclimitlow = 2000;
  AcceleratedGroups g{TestTournament(), TestPlayers()};
  EXPECT_EQ(g.Players(), (std::vector<int>{3, 2, 4, 1}));  // by rating
  EXPECT_EQ(GroupsShown(g),
            (std::vector<Shown>{{2, "9999", "2200"}, {1, "2199", "2000"}, {1, "1999", "0000"}}));
  // RtgL on the row of the 2200 player while RtgH is 2200: an empty middle group.
  EXPECT_EQ(Told(g.SetLowerLimit(2200)), "done");
  EXPECT_EQ(GroupsShown(g),
            (std::vector<Shown>{{2, "9999", "2200"}, {0, "2199", "2200"}, {2, "2199", "0000"}}));
  // RtgH below RtgL: the error, and the limit refused: limits and groups as they were.
  EXPECT_EQ(Told(g.SetHigherLimit(1800)), "refused: ERROR&RgtH should be not less than RtgL");
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(g.HighLimit(), 2200);
  EXPECT_EQ(g.GroupOfRating(2000), 3);
  EXPECT_EQ(GroupsShown(g)[0], (Shown{2, "9999", "2200"}));
  // So is RtgL above RtgH; Done stores the limits the groups show.
  EXPECT_EQ(Told(g.SetLowerLimit(2400)), "refused: ERROR&RgtH should be not less than RtgL");
  EXPECT_EQ(g.LowLimit(), 2200);
  ASSERT_EQ(Told(g.Done()), "done");
  EXPECT_EQ(t.acclimithigh, 2200);
  EXPECT_EQ(t.acclimitlow, 2200);
  // Limits of 0 and 1 give the groups below them nothing to start from.
  EXPECT_EQ(Told(g.SetLowerLimit(0)), "done");
  EXPECT_EQ(Told(g.SetHigherLimit(1)), "done");
  EXPECT_EQ(GroupsShown(g),
            (std::vector<Shown>{{4, "9999", "   1"}, {0, "   0", "   0"}, {0, "   0", "0000"}}));
}

TEST_F(AcceleratedGroupsTest, PlayersOfOneRatingByTitleThenName) {
  MakeSwiss(PairingSystem::SwissLim, 7, {2300, 2300, 2300, 2500});
  TestPlayers()[1].name = "Zeta";
  TestPlayers()[2].name = "Alfa";
  TestPlayers()[3].name = "Mike";
  TestPlayers()[3].titleCode = 16;  // IM
  EXPECT_EQ(AcceleratedGroups(TestTournament(), TestPlayers()).Players(),
            (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(AcceleratedGroupsTest, DecreasingOptionSetsAndLocksThePoints) {
  Tournament& t = TestTournament();
  t.accpointshigh = 1.5;
  t.accpointsmidlle = 0.5;
  AcceleratedGroups g{TestTournament(), TestPlayers()};
  EXPECT_EQ(g.PointsText(1), "1.5");
  EXPECT_EQ(g.PointsText(2), "0.5");
  EXPECT_EQ(g.PointsText(3), "0");
  // The low group's points are locked when the dialog opens.
  EXPECT_TRUE(g.PointsEditable(1));
  EXPECT_TRUE(g.PointsEditable(2));
  EXPECT_FALSE(g.PointsEditable(3));
  g.SetPointsText(3, "1");
  EXPECT_EQ(g.PointsText(3), "0");
  g.SetDecreasing(true);
  EXPECT_EQ((std::vector<std::string>{g.PointsText(1), g.PointsText(2), g.PointsText(3)}),
            (std::vector<std::string>{"2", "1", "0"}));
  for (int group = 1; group <= 3; ++group) EXPECT_FALSE(g.PointsEditable(group)) << group;
  g.SetDecreasing(false);
  for (int group = 1; group <= 3; ++group) EXPECT_TRUE(g.PointsEditable(group)) << group;
  // A tournament stored with the decreasing variant opens with all three locked.
  t.isDecreasingAcceleration = 1;
  AcceleratedGroups locked{TestTournament(), TestPlayers()};
  EXPECT_TRUE(locked.Decreasing());
  for (int group = 1; group <= 3; ++group) EXPECT_FALSE(locked.PointsEditable(group)) << group;
}

TEST_F(AcceleratedGroupsTest, DoneStoresTheValuesWithinThePlannedRounds) {
  Tournament& t = TestTournament();
  struct Case {
    const char* rounds;
    bool stored;
    int accrounds;
  };
  const Case cases[] = {{"", true, 0},   {"abc", true, 0}, {"7", true, 7},
                        {"8", false, 0}, {"-1", false, 0}, {"3", true, 3}};
  for (const Case& c : cases) {
    t.accrounds = 0;
    t.issetaccelerated = 0;
    AcceleratedGroups g{TestTournament(), TestPlayers()};
    EXPECT_EQ(Told(g.SetHigherLimit(2200)), "done");
    EXPECT_EQ(Told(g.SetLowerLimit(2000)), "done");
    g.SetPointsText(1, "1");
    g.SetPointsText(2, "x");
    g.SetRoundsText(c.rounds);
    EXPECT_EQ(Told(g.Done()),
              c.stored ? "done" : "refused: The number of accelerated rounds must be from 0 to 7")
        << c.rounds;
    EXPECT_EQ(t.accrounds, c.accrounds) << c.rounds;
    EXPECT_EQ(t.issetaccelerated, c.stored ? 1 : 0) << c.rounds;
    if (!c.stored) {
      EXPECT_EQ(t.acclimithigh, 0);
      continue;
    }
    EXPECT_EQ(t.acclimithigh, 2200);
    EXPECT_EQ(t.acclimitlow, 2000);
    EXPECT_EQ(t.accpointshigh, 1.0);
    EXPECT_EQ(t.accpointsmidlle, 0.0);  // no number in the field
    EXPECT_EQ(t.accpointslow, 0.0);
    t.acclimithigh = t.acclimitlow = 0;
  }
  // The decreasing variant is stored with its points.
  AcceleratedGroups g{TestTournament(), TestPlayers()};
  g.SetDecreasing(true);
  g.SetRoundsText("2");
  ASSERT_EQ(Told(g.Done()), "done");
  EXPECT_EQ(t.isDecreasingAcceleration, 1);
  EXPECT_EQ(t.accpointshigh, 2.0);
  EXPECT_EQ(t.accpointsmidlle, 1.0);
}

TEST_F(AcceleratedGroupsTest, OnlyAnAcceleratedTournamentOpensTheDialog) {
  EXPECT_EQ(Told(AcceleratedGroups::TournamentIsAccelerated(TestTournament())), "done");
  TestTournament().isaccelerated = 0;
  EXPECT_EQ(Told(AcceleratedGroups::TournamentIsAccelerated(TestTournament())),
            "refused: This tournament has not accelerated rounds");
}

}  // namespace
