// The Lim engine on small hand-made rounds: the median score, the median group
// (empty or not), the BYE, the round-2 rule, floaters on both sides of the
// median with their marks and the score-group report, and a field whose players
// have all met.
#include "pairing/engines/swisslimengine.h"

#include <gtest/gtest.h>

#include <set>

#include "core/tournament.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

constexpr PairingSystem kLim = PairingSystem::SwissLim;
const char* const kImpossible = "The pairing is impossible.&Try a manual pairing";

class SwissLimEngineTest : public NorvTest {
 protected:
  // Available players 1..n with these ratings and scores, flexible, no due colour.
  void Field(const std::vector<int>& ratings, const std::vector<float>& scores, int round) {
    MakeSwissField(kLim, ratings, scores, round, TempFolder());
    for (int i = 1; i <= TestTournament().numplayers; ++i) TestFields()[i].mayFloatUp = 1;
  }
  static void Met(int a, int b, int round) {
    TestTournament().SetOpponent(a, round, b);
    TestTournament().SetOpponent(b, round, a);
  }
  static std::vector<std::pair<int, int>> Boards(int round) {
    std::vector<std::pair<int, int>> out;
    for (int b = 1; b <= TestTournament().Boards(round); ++b) out.push_back(BoardPlayers(b, round));
    return out;
  }
  static std::set<std::set<int>> PairSets(int round) {
    std::set<std::set<int>> out;
    for (const auto& [a, b] : Boards(round)) out.insert({a, b});
    return out;
  }
};

using LimEngine = WiredEngine<SwissLimEngine>;

TEST_F(SwissLimEngineTest, MedianScore) {
  struct Case {
    int round;
    double win, draw;
    int accrounds;
    float median;
  };
  const Case cases[] = {
      {3, 1, 0.5, 0, 1.0f},                        // W x 2 x 0.5
      {3, 3, 1, 0, 3.0f},   {4, 1, 0.5, 0, 1.5f},  // not rounded: W is not above 1
      {4, 3, 1, 0, 4.0f},                          // 4.5 rounded down
      {2, 1, 0.5, 0, 0.5f},                        // round 2: the draw value
      {2, 3, 1, 0, 1.0f},   {2, 1, 0.5, 3, 1.0f},  // accelerated: (1 x 1 + 1) x 0.5
      {3, 1, 0.5, 3, 1.5f},                        // (2 x 1 + 1) x 0.5
      {4, 1, 0.5, 3, 1.5f},                        // past the accelerated rounds
  };
  for (const Case& c : cases) {
    Tournament& t = TestTournament();
    t.currentRound = c.round;
    t.win = c.win;
    t.draw = c.draw;
    t.isaccelerated = c.accrounds > 0;
    t.accrounds = c.accrounds;
    t.accpointshigh = 1.0;
    EXPECT_EQ(SwissLimEngine::MedianScore(t), c.median) << c.round << " " << c.win;
  }
}

TEST_F(SwissLimEngineTest, MedianGroupIsMarkedEvenWhenNobodyHasTheMedianScore) {
  struct Case {
    std::vector<float> scores;
    int groups, median;
    std::vector<int> counts;
  };
  const Case cases[] = {
      {{2, 2, 1, 1, 0, 0}, 3, 2, {2, 2, 2}},
      {{2, 2, 0, 0}, 3, 2, {2, 0, 2}},  // the marker opens a group of its own
      {{1, 1, 1, 1}, 1, 1, {4}},
      {{2, 2, 2, 2}, 2, 2, {4, 0}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    Field(std::vector<int>(c.scores.size(), 1500), c.scores, 3);
    LimEngine e;
    int groups = 0;
    EXPECT_EQ(e.BuildScoreGroups(TestTournament().numplayers, groups),
              static_cast<int>(c.scores.size()));
    EXPECT_FALSE(e.ByeMissing());
    EXPECT_EQ(groups, c.groups);
    EXPECT_EQ(e.MedianGroup(), c.median);
    EXPECT_EQ(TestFields()[0].score, 1.0f);
    for (int g = 1; g <= groups; ++g) EXPECT_EQ(e.whiteList[g].Count(), c.counts[g - 1]);
  }
}

TEST_F(SwissLimEngineTest, EmptyMedianGroupTakesNoPartAndTheRoundPairs) {
  Field({1900, 1800, 1700, 1600}, {2, 2, 0, 0}, 3);
  LimEngine engine;
  ASSERT_EQ(engine.PairAndStore(4, 3), 1);
  // Group 1 from the top, group 3 from the bottom.
  EXPECT_EQ(Boards(3), (std::vector<std::pair<int, int>>{{1, 2}, {4, 3}}));
  EXPECT_EQ(TestTournament().Boards(3), 2);
  EXPECT_EQ(TestFields()[0].score, 0.0f);
  const std::string report = ReadFileText(TempFolder() + "scgr3-0.txt");
  EXPECT_NE(report.find("   Group 2, score = 1, players = 0\n-----------------------------\n\n"),
            std::string::npos)
      << report;
}

TEST_F(SwissLimEngineTest, ByeGoesToTheLowestRatedEligiblePlayerOfTheLowestGroup) {
  struct Case {
    std::vector<int> ratings;         // players 1, 2 have 2 points, 3..5 none
    std::vector<ByeState> byeStates;  // of players 1..5
    int bye;
  };
  const Case cases[] = {
      {{1700, 1800, 1600, 1500, 1550}, {kMay, kMay, kMay, kMay, kMay}, 4},
      // had a full point unplayed
      {{1700, 1800, 1600, 1500, 1550}, {kMay, kMay, kMay, kFull, kMay}, 5},
      // a half point keeps the right
      {{1700, 1800, 1600, 1500, 1550}, {kMay, kMay, kMay, kHalf, kMay}, 4},
      // equal ratings: the lowest placed
      {{1700, 1800, 1500, 1500, 1500}, {kMay, kMay, kMay, kMay, kMay}, 5},
      // nobody below: the group above
      {{1700, 1800, 1600, 1500, 1550}, {kMay, kMay, kFull, kFull, kFull}, 1},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    Field(c.ratings, {2, 2, 0, 0, 0}, 3);
    for (int i = 1; i <= 5; ++i) TestFields()[i].byeState = c.byeStates[i - 1];
    LimEngine e;
    ASSERT_EQ(e.PairAndStore(5, 3), 1) << c.bye;
    EXPECT_EQ(TestTournament().Boards(3), 3);
    EXPECT_EQ(TestTournament().PairCode(3, 3), TestTournament().EncodePair(c.bye, 0, 3)) << c.bye;
    EXPECT_TRUE(MessageTexts().empty());
  }
}

TEST_F(SwissLimEngineTest, NobodyToTakeTheByeFailsThePairing) {
  Field({1700, 1800, 1600}, {2, 0, 0}, 3);
  for (int i = 1; i <= 3; ++i) TestFields()[i].byeState = kFull;
  LimEngine engine;
  EXPECT_EQ(engine.PairAndStore(3, 3), 0);
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"I cannot assign the BYE.&Do it manually", kImpossible}));
  EXPECT_EQ(TestFields()[0].score, 0.0f);
}

TEST_F(SwissLimEngineTest, RoundTwoRuleBringsTwoPlayersIntoABlockedGroupTwo) {
  struct Case {
    const char* what;
    int players;
    bool met;
    std::vector<int> group2;
  };
  // 1, 2 won; 3, 4 drew; the rest lost (5 players: the BYE empties group 3).
  const Case cases[] = {
      {"blocked", 6, true, {3, 4, 5, 6}},
      {"may meet", 6, false, {3, 4}},
      {"group 3 empty after the BYE", 5, true, {3, 4}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    const std::vector<float> scores = {1, 1, 0.5f, 0.5f, 0, 0};
    Field({2000, 1900, 1800, 1700, 1600, 1500}, scores, 2);
    TestTournament().numplayers = c.players;
    if (c.met) Met(3, 4, 1);
    LimEngine e;
    int groups = 0;
    e.BuildScoreGroups(c.players, groups);
    EXPECT_EQ(e.whiteList[2].Ids(), c.group2) << c.what;
    EXPECT_EQ(e.MedianGroup(), 2) << c.what;
  }
  // The blocked field pairs: 3 and 4 are kept apart.
  ResetTestSession();
  Field({2000, 1900, 1800, 1700, 1600, 1500}, {1, 1, 0.5f, 0.5f, 0, 0}, 2);
  Met(3, 4, 1);
  LimEngine engine;
  ASSERT_EQ(engine.PairAndStore(6, 2), 1);
  EXPECT_EQ(PairSets(2), (std::set<std::set<int>>{{1, 2}, {3, 5}, {4, 6}}));
}

TEST_F(SwissLimEngineTest, FloatersOnBothSidesAreMarkedAndReported) {
  // Round 3, median 1: group 1 (2 points) has five players and sends its lowest
  // down; group 3 (no point) sends its only player up; both join the median group.
  Field({1990, 1980, 1970, 1960, 1950, 1940, 1930, 1920, 1910, 1900},
        {2, 2, 2, 2, 2, 1, 1, 1, 1, 0}, 3);
  TestFields()[7].dueColour = DueColour::White;
  TestFields()[7].colourFlexible = 0;
  TestFields()[8].dueColour = DueColour::Black;
  TestFields()[8].mayFloatUp = 0;
  LimEngine engine;
  ASSERT_EQ(engine.PairAndStore(10, 3), 1);
  EXPECT_EQ(Boards(3), (std::vector<std::pair<int, int>>{{1, 3}, {2, 4}, {5, 6}, {10, 9}, {7, 8}}));
  for (int id = 1; id <= 10; ++id)
    EXPECT_EQ(TestTournament().Floater(id, 3), id == 5 || id == 10 ? 1 : 0) << id;

  const std::string head = "   ID  dueC   Rtg  cd   f\n  -------------------------\n";
  const std::string rule = "\n-----------------------------\n";
  EXPECT_EQ(ReadFileText(TempFolder() + "scgr3-0.txt"),
            "Score groups of the round 3\n" + rule + "   Group 1, score = 2, players = 5" + rule +
                head +
                "    1    N   1990        \n"
                "    2    N   1980        \n"
                "    3    N   1970        \n"
                "    4    N   1960        \n"
                "    5    N   1950        \n" +
                rule + "   Group 2, score = 1, players = 4" + rule + head +
                "    6    N   1940        \n"
                "    7   W    1930   F    \n"
                "    8     B  1920       n\n"
                "    9    N   1910        \n" +
                rule + "   Group 3, score = 0, players = 1" + rule + head +
                "   10    N   1900        \n");

  const std::string log = ReadFileText(TempFolder() + "verbose3.txt");
  for (const char* line :
       {"***** Pairing round 3\nThe colors are not yet assigned\n",
        " The MEDIAN group is group 2 with 1 points\n",
        "      Process the groups DOWNWARD up to the median group\n",
        " The group is odd:     > moving player 5 from group 1 to group 2\n",
        "\n Standard pairing with 4 players\n   1 -   3\n   2 -   4\n",
        " The group is odd:     > moving player 10 from group 3 to group 2\n",
        "      Process the MEDIAN group\n", "   5 -   6\n  10 -   9\n   7 -   8\n"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

TEST_F(SwissLimEngineTest, HalfPointByesAreWrittenAndNotPaired) {
  Field({1900, 1800, 1700, 1600, 1500}, {1, 1, 1, 1, 1}, 3);
  TestPlayers()[5].status = Availability::HalfPointBye;
  TestTournament().SetOpponent(5, 3, 2);
  LimEngine engine;
  ASSERT_EQ(engine.PairAndStore(5, 3), 1);
  EXPECT_EQ(TestTournament().Boards(3), 2);
  EXPECT_EQ(TestTournament().Result(5, 3), 6);
  EXPECT_EQ(TestTournament().Color(5, 3), 0);
  EXPECT_EQ(TestTournament().Opponent(5, 3), 0);
}

TEST_F(SwissLimEngineTest, FieldWhosePlayersHaveAllMetEndsWithTheMessage) {
  Field({1900, 1800, 1700, 1600}, {1.5f, 1.5f, 1.5f, 1.5f}, 4);
  Met(1, 2, 1), Met(3, 4, 1);
  Met(1, 3, 2), Met(2, 4, 2);
  Met(1, 4, 3), Met(2, 3, 3);
  LimEngine engine;
  EXPECT_EQ(engine.PairAndStore(4, 4), 0);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kImpossible});
  EXPECT_EQ(TestTournament().Boards(4), 0);
  // With mixed scores every group hands its players on to the median group, which
  // takes in every neighbour and still cannot pair.
  ResetTestSession();
  Field({1900, 1800, 1700, 1600}, {3, 2, 1, 0}, 4);
  Met(1, 2, 1), Met(3, 4, 1);
  Met(1, 3, 2), Met(2, 4, 2);
  Met(1, 4, 3), Met(2, 3, 3);
  LimEngine again;
  EXPECT_EQ(again.PairAndStore(4, 4), 0);
  EXPECT_EQ(TestTournament().Boards(4), 0);
}

TEST_F(SwissLimEngineTest, FinalPairingOfAGroupHandsItsLeftoversDownOrFails) {
  // Round 3, median 1: group 1 {1, 2} (with the marker), group 2 {3, 4}.
  struct Case {
    int group;
    std::pair<int, int> met;
    bool paired;
    std::vector<int> counts;  // of groups 1 and 2 afterwards
    size_t pairs;
  };
  const Case cases[] = {
      {1, {1, 2}, true, {0, 4}, 0},   // both go down to group 2
      {2, {3, 4}, false, {2, 2}, 0},  // the last group: nobody below, nothing changes
      {2, {1, 2}, true, {2, 2}, 1},   // paired: the lists stay as they are
  };
  for (const Case& c : cases) {
    ResetTestSession();
    Field({1900, 1800, 1700, 1600}, {1, 1, 0, 0}, 3);
    Met(c.met.first, c.met.second, 1);
    LimEngine e;
    int groups = 0;
    e.BuildScoreGroups(4, groups);
    ASSERT_EQ(groups, 2);
    std::vector<PlayerPair> pairs;
    EXPECT_EQ(e.PairGroup(c.group, 3, groups, pairs), c.paired) << c.group;
    EXPECT_EQ(e.whiteList[1].Count(), c.counts[0]) << c.group;
    EXPECT_EQ(e.whiteList[2].Count(), c.counts[1]) << c.group;
    EXPECT_EQ(pairs.size() - 1, c.pairs) << c.group;  // pairs[1..]
  }
}

}  // namespace

namespace {

TEST_F(SwissLimEngineTest, TheSolversIterationLimitIsToldBeforeTheImpossibility) {
  // Round 3, 100 players on the median score, the last of whom belongs to another
  // user group and can meet nobody: the solver gives up on the median group at
  // its dead-end limit, and no group is left to take in.
  std::vector<int> ratings;
  for (int i = 1; i <= 100; ++i) ratings.push_back(2000 - i);
  Field(ratings, std::vector<float>(100, 1), 3);
  TestFields()[100].group = TestFields()[1].group + 1;
  LimEngine engine;
  EXPECT_EQ(engine.PairAndStore(100, 3), 0);
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{" The iteration limit has been reached.&I am going out...",
                                      kImpossible}));
}

}  // namespace
