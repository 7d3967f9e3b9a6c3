// The frame of the Swiss engines: score groups, the round-2 colour rule, merging
// a group into the one above, the colour bound on the number of pairs, and the
// limits on the number of groups.
#include <gtest/gtest.h>

#include "core/tournament.h"
#include "pairing/engines/backtrackpairer.h"
#include "pairing/engines/swisslimengine.h"
#include "pairing/engines/swissnorvengine.h"
#include "pairing/engines/swissuscfengine.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

class SwissEngineTest : public NorvTest {
 protected:
  void Field(int system, const std::vector<float>& scores, int round) {
    MakeSwiss(static_cast<PairingSystem>(system), 9, std::vector<int>(scores.size(), 1500));
    Tournament& t = TestTournament();
    t.currentRound = round;
    t.tournamentFolder = TempFolder();
    for (int i = 1; i <= t.numplayers; ++i) {
      PairingRow& p = TestFields()[i];
      p.score = scores[i - 1];
      TestPlayers()[i].pairingRating = p.sortKey = 2000 - 10 * i;
      p.byeState = kMay;
      p.dueColour = DueColour::None;
      p.colourFlexible = 1;
    }
  }
  static std::vector<int> List(const SortedPlayerList& list) { return list.Ids(); }
};

TEST_F(SwissEngineTest, ScoreGroupsByScoreWithHalfPointByesAndAbsentPlayersLeftOut) {
  Field(4, {1, 2, 1, 0.5f, 2, 1, 0, 1.5f}, 3);
  TestPlayers()[6].status = Availability::Absent;        // withdrawn: nothing at all
  TestPlayers()[8].status = Availability::HalfPointBye;  // asked for a half-point bye
  Tournament& t = TestTournament();
  WiredEngine<SwissUSCFEngine> engine;
  int groups = 0;
  EXPECT_EQ(engine.BuildScoreGroups(8, groups), 6);
  ASSERT_EQ(groups, 4);
  const std::vector<std::vector<int>> members = {{2, 5}, {1, 3}, {4}, {7}};
  const double scores[] = {2, 1, 0.5, 0};
  for (int g = 1; g <= groups; ++g) {
    EXPECT_EQ(List(engine.whiteList[g]), members[g - 1]) << g;
    EXPECT_EQ(engine.groupScore[g], scores[g - 1]) << g;
    for (int id : members[g - 1]) {
      EXPECT_EQ(TestFields()[id].scoreGroup, g);
      EXPECT_EQ(TestFields()[id].firstScoreGroup, g);
    }
  }
  EXPECT_EQ(engine.ByePlayer(), 0);  // even: no BYE
  // The half-point bye is written with the round; the absent player gets nothing.
  ASSERT_EQ(engine.PairAndStore(8, 3), 1);
  EXPECT_EQ(t.Result(8, 3), 6);
  EXPECT_EQ(t.Opponent(8, 3), 0);
  EXPECT_EQ(t.Color(8, 3), 0);
  EXPECT_EQ(t.Result(6, 3), 0);
  EXPECT_EQ(t.Boards(3), 3);
  for (int b = 1; b <= 3; ++b) EXPECT_NE(BoardPlayers(b, 3).second, 0) << b;
}

TEST_F(SwissEngineTest, RoundTwoEvensOutABlackHeavyGroupWithPlayersWithoutAColour) {
  // System 3, one group: player 1 due White; 2..6 due Black or colourless, and 4
  // and 6 had no colour in round 1.
  Field(3, {1, 1, 1, 1, 1, 1}, 2);
  Tournament& t = TestTournament();
  const int colours[] = {-1, 1, 1, 0, 1, 0};
  for (int i = 1; i <= 6; ++i) {
    t.SetColor(i, 1, colours[i - 1]);
    TestFields()[i].dueColour = static_cast<DueColour>(i == 1 ? 1 : (colours[i - 1] == 0 ? -1 : 0));
  }
  WiredEngine<SwissNorvEngine> engine;
  int groups = 0;
  EXPECT_EQ(engine.BuildScoreGroups(6, groups), 6);
  EXPECT_EQ(engine.whiteList[1].Count(), 3);
  EXPECT_EQ(engine.blackList[1].Count(), 3);
  for (int i : {1, 4, 6}) EXPECT_EQ(TestFields()[i].dueColour, DueColour::White) << i;
  for (int i : {2, 3, 5}) {
    EXPECT_EQ(TestFields()[i].dueColour, DueColour::Black) << i;
    EXPECT_EQ(TestFields()[i].listColour, 0) << i;
  }
}

TEST_F(SwissEngineTest, MergingMovesAGroupIntoTheNearestNonEmptyGroupAbove) {
  Field(3, {2, 2, 1, 0, 0, 0}, 4);
  TestFields()[4].dueColour = DueColour::White;
  TestFields()[5].dueColour = DueColour::Black;
  TestFields()[6].dueColour = DueColour::None;
  WiredEngine<SwissNorvEngine> engine;
  engine.whiteList[1].Insert(TestContext(), 1, 1);
  engine.blackList[1].Insert(TestContext(), 2, 0);
  // Group 2 is empty; group 3 holds the three players and a queued pair.
  engine.whiteList[3].Insert(TestContext(), 4, 1);
  engine.blackList[3].Insert(TestContext(), 5, 0);
  engine.floaterQueue[3].Append(6);
  engine.opponentQueue[3].Append(3);
  TestFields()[3].dueColour = DueColour::Black;
  EXPECT_EQ(engine.MergeGroup(3), 1);
  EXPECT_EQ(engine.GroupSize(3), 0);
  // Due White or colourless to the White list, due Black to the Black list.
  EXPECT_EQ(engine.whiteList[1].Count() + engine.blackList[1].Count(), 6);
  for (int id : {4, 6}) EXPECT_EQ(TestFields()[id].listColour, 1) << id;
  for (int id : {3, 5}) EXPECT_EQ(TestFields()[id].listColour, 0) << id;
  for (int id : {3, 4, 5, 6}) {
    EXPECT_EQ(TestFields()[id].scoreGroup, 1) << id;
    EXPECT_EQ(TestFields()[id].mayFloatUp, 1) << id;
  }
  // Nothing above group 1: nothing moves.
  EXPECT_EQ(engine.MergeGroup(1), 1);

  // The USCF form: the list, the carried players and the queued opponents of both groups.
  WiredEngine<SwissUSCFEngine> uscf;
  uscf.whiteList[1].Insert(TestContext(), 1, 1);
  uscf.opponentQueue[1].Append(2);
  uscf.carriedList[1].Insert(TestContext(), 3, 1);
  uscf.whiteList[4].Insert(TestContext(), 4, 1);
  uscf.carriedList[4].Insert(TestContext(), 5, 1);
  uscf.opponentQueue[4].Append(6);
  EXPECT_EQ(uscf.MergeGroup(4), 1);
  EXPECT_EQ(List(uscf.whiteList[1]).size(), 6u);
  EXPECT_EQ(uscf.GroupSize(1), 6);
  EXPECT_EQ(uscf.carriedList[1].Count() + uscf.opponentQueue[1].Count(), 0);
  EXPECT_EQ(uscf.GroupSize(4), 0);
}

TEST_F(SwissEngineTest, AnOddRoundThatCannotPairWithItsByeTriesTheNextCandidate) {
  // Round 5, five players of one score, rated 2000 down to 1600; player 1 has met
  // 2, 3 and 4, so he can meet 5 alone. Both engines give the BYE first to 5, the
  // lowest rated: the four others cannot pair. With the BYE to 4, the next in
  // their order, the round pairs: 1-5 and 2-3. When 1 has met 5 as well, no BYE
  // helps: the impossibility alone is told, after every candidate was tried, or
  // after the first when the others could not all be paired whoever had the BYE.
  const std::string impossible = "The pairing is impossible.&Try a manual pairing";
  struct Case {
    int system;
    int metByOne;   // 1 has met 2..1 + metByOne
    bool twoAlone;  // 2 may meet nobody: no BYE can help, only the first is tried
    int paired;
    std::vector<std::pair<int, int>> boards;
    std::vector<int> byesTried;  // as the reasoning log tells them
  };
  const Case cases[] = {
      {4, 3, false, 1, {{1, 5}, {2, 3}, {4, 0}}, {5}},
      {7, 3, false, 1, {{1, 5}, {2, 3}, {4, 0}}, {5}},
      {4, 4, false, 0, {}, {5, 4, 3, 2}},
      {7, 4, false, 0, {}, {5, 4, 3, 2}},
      {4, 4, true, 0, {}, {5}},
      {7, 4, true, 0, {}, {5}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    dialogs.Clear();
    Field(c.system, {2, 2, 2, 2, 2}, 5);
    Tournament& t = TestTournament();
    t.verbose = 1;
    for (int r = 1; r <= c.metByOne; ++r) {
      t.SetOpponent(1, r, 1 + r);
      t.SetOpponent(1 + r, r, 1);
    }
    TestFields()[1].byeState = kFull;  // had it
    if (c.twoAlone) TestFields()[2].group = 2;
    const std::string what = std::to_string(c.system) + " met " + std::to_string(c.metByOne) +
                             (c.twoAlone ? " 2 alone" : "");
    int paired = 0;
    if (c.system == 4) {
      WiredEngine<SwissUSCFEngine> engine;
      paired = engine.PairAndStore(5, 5);
    } else {
      WiredEngine<SwissLimEngine> engine;
      paired = engine.PairAndStore(5, 5);
    }
    EXPECT_EQ(paired, c.paired) << what;
    EXPECT_EQ(MessageTexts(),
              paired ? std::vector<std::string>{} : std::vector<std::string>{impossible})
        << what;
    ASSERT_EQ(t.Boards(5), static_cast<int>(c.boards.size())) << what;
    for (size_t b = 0; b < c.boards.size(); ++b)
      EXPECT_EQ(BoardPlayers(static_cast<int>(b) + 1, 5), c.boards[b]) << what << " board " << b;
    std::string tried;
    for (int id : c.byesTried)
      tried += "\n The round cannot be paired with the BYE to player " + std::to_string(id) + "\n";
    const std::string log = ReadFileText(TempFolder() + "verbose5.txt");
    size_t at = 0;
    std::string told;
    while ((at = log.find("\n The round cannot be paired", at)) != std::string::npos) {
      const size_t end = log.find('\n', at + 1);
      told += log.substr(at, end - at + 1);
      at = end;
    }
    EXPECT_EQ(told, tried) << what;
  }
}

TEST_F(SwissEngineTest, MaxPairsCountsWhatTheDueColoursAllow) {
  struct Case {
    std::vector<std::pair<int, int>> players;  // due colour, flexible
    int pairs;
  };
  const Case cases[] = {
      {{{1, 0}, {0, 0}, {1, 0}, {0, 0}}, 2},
      {{{1, 0}, {1, 0}, {1, 0}, {0, 0}}, 1},                  // excess 2
      {{{1, 0}, {1, 0}, {1, 0}, {1, 1}}, 1},                  // a flexible one helps one
      {{{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0}}, 1},  // excess 4
      {{{1, 0}, {1, 0}, {-1, 1}, {-1, 1}}, 2},
      {{{1, 0}, {1, 0}, {1, 0}}, 0},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    Field(3, std::vector<float>(c.players.size(), 1), 3);
    std::vector<int> ids(1, 0);
    for (size_t k = 0; k < c.players.size(); ++k) {
      const int id = static_cast<int>(k) + 1;
      TestFields()[id].dueColour = static_cast<DueColour>(c.players[k].first);
      TestFields()[id].colourFlexible = c.players[k].second;
      ids.push_back(id);
    }
    WiredEngine<SwissNorvEngine> engine;
    EXPECT_EQ(engine.MaxPairs(static_cast<int>(c.players.size()), ids), c.pairs);
  }
  // The placeholder counts as flexible.
  WiredEngine<SwissNorvEngine> engine;
  EXPECT_EQ(engine.MaxPairs(2, {0, 1, -1}), 1);
}

TEST_F(SwissEngineTest, MoreThanAHundredScoresAreRefusedAndEveryUsedGroupIsCleared) {
  // 101 distinct scores: no group is filled, the pairing fails with its message.
  std::vector<float> scores;
  for (int i = 0; i < 101; ++i) scores.push_back(static_cast<float>(i) / 4);
  Field(4, scores, 2);
  WiredEngine<SwissUSCFEngine> engine;
  int groups = 0;
  EXPECT_EQ(engine.BuildScoreGroups(101, groups), -1);
  EXPECT_EQ(engine.PairAndStore(101, 2), 0);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"The pairing is impossible.&Try a manual pairing"});

  // 60 scores in round 2: groups up to 60 are in use and all of them are emptied.
  ResetTestSession();
  scores.resize(60);
  Field(4, scores, 2);
  WiredEngine<SwissUSCFEngine> again;
  EXPECT_EQ(again.BuildScoreGroups(60, groups), 60);
  EXPECT_EQ(groups, 60);
  again.carriedList[60].Insert(TestContext(), 1, 1);
  again.ClearGroups(2);
  for (int g = 1; g <= 60; ++g) EXPECT_EQ(again.GroupSize(g), 0) << g;
}

}  // namespace

namespace {

// A group step that pairs a group's players in list order but fails in every
// group below the first, and in the first once it holds `failWith` players: what
// the frame's loop and retry ladder do around an engine's group step.
class FailingGroupsEngine : public SwissNorvEngine {
 public:
  using SwissNorvEngine::SwissNorvEngine;
  bool PairGroup(int g, int round, int groups, std::vector<PlayerPair>& pairs) override {
    (void)round, (void)groups;
    ++steps;
    pairs.assign(1, PlayerPair{});
    std::vector<int> ids;
    const int n = GroupArray(g, ids);
    if (limit) {
      // A search of the group that reached its dead-end limit.
      BacktrackPairer search(TestContext());
      search.limitHit = 1;
      NoteSearchLimit(search);
    }
    if (g > 1 || n == failWith) return false;
    for (int k = 1; k + 1 <= n; k += 2) pairs.push_back({ids[k], ids[k + 1]});
    return true;
  }
  int failWith = 0;
  bool upfloaters = true;
  bool limit = false;
  int steps = 0;

 protected:
  bool RetriesWithUpfloaters() const override { return upfloaters; }
};

TEST_F(SwissEngineTest, TheFrameMergesFailingGroupsAndClimbsItsLadderTellingEachStage) {
  // Ten groups of two (scores 9 down to 0). Each failure merges the group into
  // group 1; after 50 attempts (5 per group) the ladder's next stage builds the
  // groups again: first with every player free to float up, then all merged.
  // When the group step fails even then, the search over the whole field pairs
  // the round, unless the last player, of another user group, can meet nobody.
  // A search that reached its limit is told only when the round is refused.
  const std::string upfloaters =
      "I cannot do the pairing!&Trying to set all upfloater ON and restart";
  const std::string merged = "I cannot do the pairing!&Trying to merge all the groups and restart";
  const std::string impossible = "The pairing is impossible.&Try a manual pairing";
  struct Case {
    const char* what;
    bool upfloaters;
    int failWith;
    bool loner;
    bool limit;
    int paired;
    std::vector<std::string> told;
  };
  const std::string limit = " The iteration limit has been reached.&I am going out...";
  const Case cases[] = {
      {"both stages", true, 0, false, false, 1, {upfloaters, merged}},
      {"merging only", false, 0, false, false, 1, {merged}},
      {"all merged and still failing", true, 20, false, false, 1, {upfloaters, merged}},
      {"no pairing at all", true, 20, true, false, 0, {upfloaters, merged, impossible}},
      {"the limit, and paired", true, 20, false, true, 1, {upfloaters, merged}},
      {"the limit, and refused", true, 20, true, true, 0, {upfloaters, merged, limit, impossible}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    dialogs.Clear();
    std::vector<float> scores;
    for (int i = 0; i < 20; ++i) scores.push_back(static_cast<float>(9 - i / 2));
    Field(3, scores, 4);
    if (c.loner) TestFields()[20].group = 2;
    TestTournament().verbose = 1;
    WiredEngine<FailingGroupsEngine> engine;
    engine.upfloaters = c.upfloaters;
    engine.failWith = c.failWith;
    engine.limit = c.limit;
    EXPECT_EQ(engine.PairAndStore(20, 4), c.paired) << c.what;
    EXPECT_EQ(MessageTexts(), c.told) << c.what;
    EXPECT_EQ(TestTournament().Boards(4), c.paired ? 10 : 0) << c.what;
    EXPECT_EQ(TestFields().allGroupsMerged, false) << c.what;
    const std::string log = ReadFileText(TempFolder() + "verbose4.txt");
    EXPECT_EQ(log.find("Trying to set all upfloater ON") != std::string::npos, c.upfloaters)
        << c.what;
    EXPECT_NE(log.find("  Trying to merge all the group and restart\n"), std::string::npos)
        << c.what;
  }
}

TEST_F(SwissEngineTest, WithFederationsKeptApartTheEngineStuckHandsTheRoundOnAtOnce) {
  // The groups of the ladder's test and one player more at the bottom, 21,
  // the rule's BYE; the players of as many federations, kept apart. When the
  // failures would climb the ladder, or group 1 fails whatever BYE is tried,
  // the search over all the players pairs the round at once, without a word.
  // With the BYE to 21, 20 (of 21's user group) could meet nobody: the engine
  // tries another BYE once.
  struct Case {
    const char* what;
    int failWith;
    int steps;  // group steps of the engine
  };
  const Case cases[] = {
      {"the ladder", 0, 20},
      {"group 1 failing", 2, 1},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    std::vector<float> scores;
    for (int i = 0; i < 21; ++i) scores.push_back(static_cast<float>(9 - i / 2));
    Field(3, scores, 4);
    TestTournament().isAvoidSameFederation = 1;
    TestTournament().verbose = 1;
    for (int id = 1; id <= 21; ++id) TestPlayers()[id].country = "F" + std::to_string(id);
    TestFields()[20].group = TestFields()[21].group = 2;
    WiredEngine<FailingGroupsEngine> engine;
    engine.failWith = c.failWith;
    EXPECT_EQ(engine.PairAndStore(21, 4), 1) << c.what;
    EXPECT_EQ(engine.steps, c.steps) << c.what;
    EXPECT_TRUE(MessageTexts().empty()) << c.what;
    const std::string log = ReadFileText(TempFolder() + "verbose4.txt");
    EXPECT_EQ(log.find("Trying to"), std::string::npos) << c.what;
    EXPECT_NE(log.find("The round is paired by a search over all the players"), std::string::npos)
        << c.what;
  }
}

// A group step whose search of players 1..60, of whom 31 must have White,
// cannot pair them all and gives way to a matching.
class GivingWayEngine : public SwissNorvEngine {
 public:
  using SwissNorvEngine::SwissNorvEngine;
  bool PairGroup(int g, int round, int groups, std::vector<PlayerPair>& pairs) override {
    ++steps;
    std::vector<int> ids(1, 0);
    for (int id = 1; id <= 60; ++id) ids.push_back(id);
    BacktrackPairer search(ctx_);
    std::vector<PlayerPair> found;
    std::vector<int> unpaired;
    search.PairGroup(60, 30, ids, found, unpaired, round);
    NoteSearchLimit(search);
    return SwissNorvEngine::PairGroup(g, round, groups, pairs);
  }
  int steps = 0;
};

TEST_F(SwissEngineTest, ASearchThatGivesWayToAMatchingEndsTheEnginesTriesAtOnce) {
  // 80 players of as many federations, kept apart, on two scores; 1..31 must
  // have White. The matching knows nothing of scores: the engine goes no
  // further, and the search over all the players pairs the round, the closest
  // in score, without a word.
  std::vector<float> scores(80, 0);
  std::fill(scores.begin(), scores.begin() + 40, 1.0f);
  Field(3, scores, 2);
  TestTournament().isAvoidSameFederation = 1;
  TestTournament().verbose = 1;
  for (int id = 1; id <= 80; ++id) {
    TestPlayers()[id].country = "F" + std::to_string(id);
    if (id <= 31) {
      TestFields()[id].dueColour = DueColour::White;
      TestFields()[id].colourFlexible = 0;
    }
  }
  WiredEngine<GivingWayEngine> engine;
  EXPECT_EQ(engine.PairAndStore(80, 2), 1);
  EXPECT_EQ(engine.steps, 1);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_NE(ReadFileText(TempFolder() + "verbose2.txt")
                .find("The round is paired by a search over all the players"),
            std::string::npos);
}

TEST_F(SwissEngineTest, ACompletedRoundKeepsTheRulesByeWhenTheOthersCanPairWithoutHim) {
  // 21 players in groups of two by score, 21 alone at the bottom: the rule gives
  // him the BYE. The group step fails whenever group 1 holds 20 players, so no
  // try of the engine pairs the round and the search over all the players does,
  // around 21. When 1 has met everybody but 21, 21 cannot be spared: the BYE
  // goes to the next player of the rule's order who can, 20 (the lowest rated of
  // the group above), and 1 meets 21.
  for (const bool oneMetAll : {false, true}) {
    ResetTestSession();
    dialogs.Clear();
    std::vector<float> scores;
    for (int i = 0; i < 21; ++i) scores.push_back(static_cast<float>(10 - i / 2));
    Field(3, scores, 20);
    for (int r = 1; oneMetAll && r <= 19; ++r) {
      TestTournament().SetOpponent(1, r, 1 + r);
      TestTournament().SetOpponent(1 + r, r, 1);
    }
    WiredEngine<FailingGroupsEngine> engine;
    engine.failWith = 20;
    ASSERT_EQ(engine.PairAndStore(21, 20), 1) << oneMetAll;
    EXPECT_EQ(BoardPlayers(11, 20), std::make_pair(oneMetAll ? 20 : 21, 0)) << oneMetAll;
    bool oneAndTwentyOne = false;
    for (int b = 1; b <= 10; ++b) {
      const auto [w, k] = BoardPlayers(b, 20);
      oneAndTwentyOne = oneAndTwentyOne || (w + k == 22 && (w == 1 || k == 1));
    }
    EXPECT_EQ(oneAndTwentyOne, oneMetAll);
  }
}

}  // namespace
