// The USCF engine on small hand-made rounds: its BYE, the downfloater of an odd
// group, a group with too many players due one colour, the colour equalisation,
// a field whose players have all met, and the layouts of its logs.
#include "pairing/engines/swissuscfengine.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <set>

#include "core/tournament.h"
#include "pairing/engines/swissdutchengine.h"
#include "pairing/engines/swissgroupengine.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/files/playergroups.h"
#include "pairing/pairingtesthelpers.h"
#include "results/tournamentresults.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

constexpr PairingSystem kUscf = PairingSystem::SwissUSCF;

class SwissUscfEngineTest : public NorvTest {
 protected:
  // Available players 1..n with these ratings and scores, flexible, no due colour.
  void Field(const std::vector<int>& ratings, const std::vector<float>& scores, int round) {
    MakeSwissField(kUscf, ratings, scores, round, TempFolder());
  }
  static std::vector<int> List(const SortedPlayerList& list) { return list.Ids(); }
};

TEST_F(SwissUscfEngineTest, TheByeGoesToTheLowestRatedEligiblePlayerOfTheLowestGroup) {
  struct Case {
    const char* what;
    std::vector<int> ratings;
    std::vector<ByeState> byeStates;
    int bye;  // 0: nobody may have it
  };
  const std::vector<int> base = {2000, 1900, 1800, 1700, 1600, 1500, 1400};
  const std::vector<ByeState> all = {kMay, kMay, kMay, kMay, kMay, kMay, kMay};
  const Case cases[] = {
      {"lowest rating of the bottom group", base, all, 7},
      {"an unrated player counts as 10000", {2000, 1900, 1800, 1700, 1600, 1500, 0}, all, 6},
      {"equal ratings: the lowest in the list", {2000, 1900, 1800, 1700, 1600, 1500, 1500}, all, 7},
      {"all unrated: the lowest in the list", {2000, 1900, 1800, 0, 0, 0, 0}, all, 7},
      {"a half point unplayed bars him too", base, {kMay, kMay, kMay, kMay, kMay, kMay, kHalf}, 6},
      {"nobody below: the group above", base, {kMay, kMay, kMay, kFull, kFull, kHalf, kFull}, 3},
      {"nobody at all", base, {kFull, kFull, kFull, kFull, kHalf, kFull, kFull}, 0},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    dialogs.Clear();
    Field(c.ratings, {1, 1, 1, 0, 0, 0, 0}, 2);
    for (int i = 1; i <= 7; ++i) TestFields()[i].byeState = c.byeStates[i - 1];
    WiredEngine<SwissUSCFEngine> engine;
    int groups = 0;
    EXPECT_EQ(engine.BuildScoreGroups(7, groups), 7) << c.what;
    EXPECT_EQ(groups, 2) << c.what;
    EXPECT_EQ(engine.ByePlayer(), c.bye) << c.what;
    if (c.bye) {
      EXPECT_EQ(engine.GroupSize(1) + engine.GroupSize(2), 6) << c.what;
      EXPECT_TRUE(MessageTexts().empty()) << c.what;
      // Stored with the round on the board after the pairs.
      ASSERT_EQ(engine.PairAndStore(7, 2), 1) << c.what;
      EXPECT_EQ(BoardPlayers(4, 2), std::make_pair(c.bye, 0)) << c.what;
      EXPECT_EQ(TestTournament().PairCode(4, 2) % 10, 3) << c.what;
      EXPECT_TRUE(MessageTexts().empty()) << c.what;
    } else {
      EXPECT_EQ(MessageTexts(),
                std::vector<std::string>{"I cannot assign the BYE.&Do it manually"});
    }
  }
}

TEST_F(SwissUscfEngineTest, TheDownfloaterOfAnOddGroupIsTriedAroundTheUnratedPlayer) {
  // Group 1 after a merge: scores 2, 2, 2, 1.5, 1.5, so the unrated player stands
  // third; the order of trial is 2, 1, 5, 4, 3. Each of the others can still pair
  // the rest, so the first who can also meet the group below (player 6) goes.
  struct Case {
    std::set<int> metSix;
    int chosen;
  };
  const Case cases[] = {{{}, 2},
                        {{2}, 1},
                        {{1, 2}, 5},
                        {{1, 2, 5}, 4},
                        {{1, 2, 4, 5}, 3},
                        // Nobody can meet him: the first tried stays the choice.
                        {{1, 2, 3, 4, 5}, 2}};
  for (const Case& c : cases) {
    ResetTestSession();
    Field({2000, 1900, 0, 1800, 1700, 1600}, {2, 2, 2, 1.5f, 1.5f, 1}, 7);
    Tournament& t = TestTournament();
    for (int x : c.metSix) {
      t.SetOpponent(x, 1, 6);
      t.SetOpponent(6, x + 1, x);
    }
    WiredEngine<SwissUSCFEngine> engine;
    for (int i = 1; i <= 5; ++i) {
      engine.whiteList[1].Insert(TestContext(), i, 1);
      TestFields()[i].scoreGroup = 1;
    }
    engine.whiteList[2].Insert(TestContext(), 6, 1);
    TestFields()[6].scoreGroup = 2;
    ASSERT_EQ(List(engine.whiteList[1]), (std::vector<int>{1, 2, 3, 4, 5}));
    engine.ChooseDownfloater(1, 7);
    EXPECT_EQ(List(engine.carriedList[2]), std::vector<int>{c.chosen});
    EXPECT_EQ(engine.whiteList[1].Count(), 4);
    EXPECT_EQ(TestFields()[c.chosen].scoreGroup, 2);
  }
}

TEST_F(SwissUscfEngineTest, AGroupWithTooManyPlayersDueOneColourPairsWhatItCanAndCarriesTheRest) {
  // Five due White and one due Black, nobody flexible: excess 4, so the group
  // asks for 3 - 2 = 1 pair and carries four players down.
  Field({2000, 1950, 1900, 1850, 1800, 1750, 1500, 1490, 1480, 1470, 1460, 1450},
        {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, 3);
  for (int i = 1; i <= 6; ++i) {
    TestFields()[i].dueColour = static_cast<DueColour>(i == 6 ? 0 : 1);
    TestFields()[i].colourFlexible = 0;
  }
  WiredEngine<SwissUSCFEngine> engine;
  int groups = 0;
  ASSERT_EQ(engine.BuildScoreGroups(12, groups), 12);
  std::vector<PlayerPair> pairs;
  ASSERT_TRUE(engine.PairGroup(1, 3, groups, pairs));
  EXPECT_EQ(pairs, (std::vector<PlayerPair>{{}, {1, 6}}));
  EXPECT_EQ(List(engine.carriedList[2]), (std::vector<int>{2, 3, 4, 5}));
  // Group 2 pairs the four carried players against its own.
  ASSERT_TRUE(engine.PairGroup(2, 3, groups, pairs));
  ASSERT_EQ(pairs.size(), 6u);
  std::set<int> seen;
  for (size_t k = 1; k < pairs.size(); ++k) seen.insert({pairs[k].first, pairs[k].second});
  EXPECT_EQ(seen.size(), 10u);
}

TEST_F(SwissUscfEngineTest, ColourEqualisationSwapsWithinTheRatingLimits) {
  // Board 1: A (2000) and B (1950), both due White; board 2: C (1980) and D (1900),
  // both due Black. Transposition A-D, C-B costs min(20, 50) = 20; interchange
  // A-C, B-D costs |2000 - 1900| = 100 (kind 1) or |1950 - 1980| = 30 (kind 0).
  struct Case {
    const char* what;
    int differenceW, differenceB;  // colourDifference of the White-due and Black-due players
    bool aMetD;
    float scoreD;
    std::pair<int, int> board1, board2;
    std::string log;
  };
  const Case cases[] = {
      {"R80, transposition",
       0,
       0,
       false,
       1,
       {1, 4},
       {3, 2},
       "Done Transposition between pairs 1, 2\n"
       "[1] R80 = 1, R200 = 0: D_trans = 20, D_inter_1 = 100, D_inter_0 = 30\n\n"},
      {"R200, transposition",
       -1,
       1,
       false,
       1,
       {1, 4},
       {3, 2},
       "Done Transposition between pairs 1, 2\n"
       "[1] R80 = 0, R200 = 1: D_trans = 20, D_inter_1 = 100, D_inter_0 = 30\n\n"},
      {"refused: D's score is neither A's nor B's", 0, 0, false, 0.5f, {1, 2}, {3, 4}, ""},
      // A has met D: only the interchange of kind 0 fits, and it is done as an interchange.
      {"interchange at the cost of kind 0",
       0,
       0,
       true,
       1,
       {1, 3},
       {2, 4},
       "Done Interchange between pairs 1, 2\n"
       "[6] R80 = 1, R200 = 0: D_trans = 100000, D_inter_1 = 100, D_inter_0 = 30\n\n"},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    Field({2000, 1950, 1980, 1900}, {1, 1, 1, c.scoreD}, 3);
    Tournament& t = TestTournament();
    for (int i = 1; i <= 4; ++i) {
      TestFields()[i].dueColour = static_cast<DueColour>(i <= 2 ? 1 : 0);
      TestFields()[i].colourDifference = i <= 2 ? c.differenceW : c.differenceB;
    }
    if (c.aMetD) {
      t.SetOpponent(1, 1, 4);
      t.SetOpponent(4, 1, 1);
    }
    t.SetPairCode(0, 3, 2);
    t.SetPairCode(1, 3, t.EncodePair(1, 2, 9));
    t.SetPairCode(2, 3, t.EncodePair(3, 4, 9));
    EngineSeams seams;
    StoreRoundCodes(TestTournament(), 3,
                    EqualizeUscfColors(TestContext(), 3, seams.logs, seams.notices));
    EXPECT_EQ(BoardPlayers(1, 3), c.board1) << c.what;
    EXPECT_EQ(BoardPlayers(2, 3), c.board2) << c.what;
    EXPECT_EQ(ReadFileText(TempFolder() + "colorlog3.txt"), c.log) << c.what;
  }
}

TEST_F(SwissUscfEngineTest, RatingGapsOfExtremeRatingsAreComputedWithoutOverflow) {
  // Boards (a, b) and (p, q): the transposition costs min(|a - p|, |b - q|), the
  // interchanges |a - q| (kind 1) and |b - p| (kind 0). Two ints can be 2^32 - 1
  // apart; the cost saturates at the largest int.
  constexpr int kMax = INT_MAX, kMin = INT_MIN;
  struct Case {
    int a, b, p, q;
    int dt, di1, di0;
  };
  const Case cases[] = {
      {kMax, kMin, kMin, kMax, kMax, 0, 0},
      {kMax, 1500, -1, 1600, 100, kMax - 1600, 1501},
      {kMin, kMin, kMax, kMax, kMax, kMax, kMax},
      {kMin, 1, kMin + 1, -1, 1, kMax, kMax},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    Field({c.a, c.b, c.p, c.q}, {1, 1, 1, 1}, 3);
    for (int i = 1; i <= 4; ++i) TestFields()[i].dueColour = static_cast<DueColour>(i <= 2 ? 1 : 0);
    EXPECT_EQ(SwissUSCFEngine::TranspositionCost(TestContext(), TestTournament().currentRound, 1, 2,
                                                 3, 4),
              c.dt)
        << c.a << " " << c.p;
    EXPECT_EQ(SwissUSCFEngine::InterchangeCost(TestContext(), TestTournament().currentRound, 1, 2,
                                               3, 4, 1),
              c.di1)
        << c.a << " " << c.q;
    EXPECT_EQ(SwissUSCFEngine::InterchangeCost(TestContext(), TestTournament().currentRound, 1, 2,
                                               3, 4, 0),
              c.di0)
        << c.b << " " << c.p;
  }
  // The equalisation of the first case: only the interchange fits, at no cost.
  ResetTestSession();
  Field({kMax, kMin, kMin, kMax}, {1, 1, 1, 1}, 3);
  for (int i = 1; i <= 4; ++i) TestFields()[i].dueColour = static_cast<DueColour>(i <= 2 ? 1 : 0);
  SetRoundBoards(3, {{1, 2}, {3, 4}});
  EngineSeams seams;
  StoreRoundCodes(TestTournament(), 3,
                  EqualizeUscfColors(TestContext(), 3, seams.logs, seams.notices));
  EXPECT_EQ(BoardPlayers(1, 3), std::make_pair(1, 3));
  EXPECT_EQ(BoardPlayers(2, 3), std::make_pair(2, 4));
  EXPECT_EQ(ReadFileText(TempFolder() + "colorlog3.txt"),
            "Done Interchange between pairs 1, 2\n"
            "[6] R80 = 1, R200 = 0: D_trans = 2147483647, D_inter_1 = 0, D_inter_0 = 0\n\n");
}

TEST_F(SwissUscfEngineTest, BoardsOfOneColourClassAndTheByeBoardAreLeftAlone) {
  // Boards 1 and 2 hold four players due White; board 3 the BYE.
  Field({2000, 1950, 1980, 1900, 1700}, {1, 1, 1, 1, 1}, 3);
  Tournament& t = TestTournament();
  for (int i = 1; i <= 4; ++i) TestFields()[i].dueColour = DueColour::White;
  TestFields()[5].dueColour = DueColour::Black;
  t.SetPairCode(0, 3, 3);
  t.SetPairCode(1, 3, t.EncodePair(1, 2, 9));
  t.SetPairCode(2, 3, t.EncodePair(3, 4, 9));
  t.SetPairCode(3, 3, t.EncodePair(5, 0, 3));
  EngineSeams seams;
  StoreRoundCodes(TestTournament(), 3,
                  EqualizeUscfColors(TestContext(), 3, seams.logs, seams.notices));
  EXPECT_EQ(BoardPlayers(1, 3), std::make_pair(1, 2));
  EXPECT_EQ(BoardPlayers(2, 3), std::make_pair(3, 4));
  EXPECT_EQ(BoardPlayers(3, 3), std::make_pair(5, 0));
  EXPECT_EQ(ReadFileText(TempFolder() + "colorlog3.txt"), "");
}

TEST_F(SwissUscfEngineTest, AFieldWhosePlayersHaveAllMetCannotBePairedAndNothingChanges) {
  // Six players, five rounds of a round robin (circle method), then round 6.
  struct Case {
    const char* what;
    bool allDraws;
    std::vector<std::string> messages;  // the last ones shown
  };
  const std::string impossible = "The pairing is impossible.&Try a manual pairing";
  const Case cases[] = {
      // One score group: all six are islands with nobody below, group 1 fails at once.
      {"all drawn", true, {impossible}},
      {"decided games", false, {impossible}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    dialogs.Clear();
    MakeSwiss(kUscf, 9, {2000, 1900, 1800, 1700, 1600, 1500});
    Tournament& t = TestTournament();
    t.tournamentFolder = TempFolder();
    for (int r = 1; r <= 5; ++r) {
      // Player 6 fixed, the others turn around him.
      std::vector<int> ring;
      for (int k = 0; k < 5; ++k) ring.push_back((k + r - 1) % 5 + 1);
      const int pairs[3][2] = {{6, ring[0]}, {ring[1], ring[4]}, {ring[2], ring[3]}};
      t.SetPairCode(0, r, 3);
      for (int b = 0; b < 3; ++b)
        t.SetPairCode(b + 1, r, t.EncodePair(pairs[b][0], pairs[b][1], c.allDraws ? 5 : 1));
      ApplyRoundResults(t, TestPlayers(), r);
    }
    t.currentRound = 5;
    std::string before;
    for (int r = 1; r <= 6; ++r)
      for (int b = 0; b <= 3; ++b) before += std::to_string(t.PairCode(b, r)) + " ";
    EXPECT_EQ(PairNextRoundWithDialogs(t), 0) << c.what;
    EXPECT_EQ(t.currentRound, 5) << c.what;
    std::string after;
    for (int r = 1; r <= 6; ++r)
      for (int b = 0; b <= 3; ++b) after += std::to_string(t.PairCode(b, r)) + " ";
    EXPECT_EQ(after, before) << c.what;
    const auto shown = MessageTexts();
    ASSERT_FALSE(shown.empty()) << c.what;
    if (c.allDraws)
      EXPECT_EQ(shown, c.messages) << c.what;
    else
      EXPECT_EQ(shown.back(), impossible) << c.what;
  }
}

TEST_F(SwissUscfEngineTest, AFailingGroupWithNobodyAboveGoesToTheMergeOfAllGroups) {
  // Round 4. Group 1 holds 1 alone, who floats into group 2 (2..6); there he
  // meets 2, and 3, who has met 4, 5 and 6, is left with nobody to meet and
  // nowhere to go. Group 1 is empty now: nothing to merge into. Paired again
  // as it stood, group 2 would queue a second and a third opponent for 1 and
  // lose them from the round; merged, the six pair: 1-4, 2-3, 5-6.
  Field({2000, 1900, 1800, 1700, 1600, 1500}, {1, 0, 0, 0, 0, 0}, 4);
  Tournament& t = TestTournament();
  t.verbose = 1;
  for (int r = 1; r <= 3; ++r) {
    t.SetOpponent(3, r, 3 + r);
    t.SetOpponent(3 + r, r, 3);
  }
  WiredEngine<SwissUSCFEngine> engine;
  ASSERT_EQ(engine.PairAndStore(6, 4), 1);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{
                "I cannot do the pairing!&Trying to merge all the groups and restart"});
  EXPECT_EQ(t.Boards(4), 3);
  EXPECT_EQ(BoardPlayers(1, 4), std::make_pair(1, 4));
  EXPECT_EQ(BoardPlayers(2, 4), std::make_pair(2, 3));
  EXPECT_EQ(BoardPlayers(3, 4), std::make_pair(5, 6));
  const std::string log = ReadFileText(TempFolder() + "verbose4.txt");
  EXPECT_NE(log.find("    > with opponent 2 in Group 2\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("    > with opponent 3 in Group 2\n"), std::string::npos) << log;
}

TEST_F(SwissUscfEngineTest, VerboseLogAndScoreGroupReportOfASmallRound) {
  // Round 1: 1 beat 3, 2 (Black) beat 4, 5 had the BYE. Round 2: group 1 holds 1,
  // 2 and 5 (odd, 5 floats down), group 2 holds 3 and 4; 4 gets the BYE.
  MakeSwiss(kUscf, 5, {2000, 1900, 1800, 1700, 1600});
  Tournament& t = TestTournament();
  t.tournamentFolder = TempFolder();
  t.verbose = 1;
  t.SetPairCode(0, 1, 3);
  t.SetPairCode(1, 1, t.EncodePair(1, 3, 1));
  t.SetPairCode(2, 1, t.EncodePair(4, 2, 0));
  t.SetPairCode(3, 1, t.EncodePair(5, 0, 3));
  ApplyRoundResults(t, TestPlayers(), 1);
  t.currentRound = 1;
  ASSERT_EQ(PairNextRoundWithDialogs(t), 1) << ::testing::PrintToString(MessageTexts());
  EXPECT_EQ(ReadFileText(TempFolder() + "verbose2.txt"),
            ReadFileText(FixturePath("uscf/verbose2.txt")));
  EXPECT_EQ(ReadFileText(TempFolder() + "scgr2-0.txt"),
            ReadFileText(FixturePath("uscf/scgr2-0.txt")));
  EXPECT_EQ(ReadFileText(TempFolder() + "colorlog2.txt"), "");
  // Colours by due colour, boards by their better player, the BYE last.
  EXPECT_EQ(t.Boards(2), 3);
  EXPECT_EQ(BoardPlayers(1, 2), std::make_pair(2, 1));
  EXPECT_EQ(BoardPlayers(2, 2), std::make_pair(3, 5));
  EXPECT_EQ(BoardPlayers(3, 2), std::make_pair(4, 0));
}

}  // namespace

namespace {

// The national pair file is a record only: the round is paired without it, and
// the arbiter learns which file is missing and why.
TEST_F(SwissUscfEngineTest, ANationalPairFileThatCannotBeWrittenIsToldAndTheRoundStands) {
  MakeSwiss(kUscf, 5, {2000, 1900, 1800, 1700, 1600});
  Tournament& t = TestTournament();
  t.tournamentFolder = TempFolder();
  t.SetPairCode(0, 1, 3);
  t.SetPairCode(1, 1, t.EncodePair(1, 3, 1));
  t.SetPairCode(2, 1, t.EncodePair(4, 2, 0));
  t.SetPairCode(3, 1, t.EncodePair(5, 0, 3));
  ApplyRoundResults(t, TestPlayers(), 1);
  t.currentRound = 1;
  std::filesystem::create_directory(TempFolder() + "natpair2.man");
  ASSERT_EQ(PairNextRoundWithDialogs(t), 1);
  EXPECT_EQ(t.Boards(2), 3);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{NotWrittenError(TempFolder() + "natpair2.man")});
}

TEST_F(SwissUscfEngineTest, AnOddFieldWithoutAByeCandidateFailsInsteadOfLeavingAPlayerOut) {
  // Five players, none of whom may have the BYE: group 2's odd player has nowhere
  // to go, group 2 merges into group 1, which is odd with nobody below.
  Field({2000, 1900, 1800, 1700, 1600}, {1, 1, 0, 0, 0}, 2);
  for (int i = 1; i <= 5; ++i) TestFields()[i].byeState = kFull;
  WiredEngine<SwissUSCFEngine> engine;
  EXPECT_EQ(engine.PairAndStore(5, 2), 0);
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"I cannot assign the BYE.&Do it manually",
                                      "The pairing is impossible.&Try a manual pairing"}));
  EXPECT_EQ(TestTournament().Boards(2), 0);
}

}  // namespace

namespace {

TEST_F(SwissUscfEngineTest, TheIterationLimitIsToldOncePerPairing) {
  // Round 3, one group of 60: 31 due White who may not change colour, 28 flexible
  // and one flexible player of another user group who can meet nobody. The colours
  // ask for 29 pairs, but only 28 exist: the transpositions, the interchanges and
  // the search on the colour order all give up at their dead-end limit, and the
  // players left over have no group below to go to.
  std::vector<int> ratings;
  for (int i = 1; i <= 60; ++i) ratings.push_back(2000 - i);
  Field(ratings, std::vector<float>(60, 1), 3);
  for (int i = 1; i <= 31; ++i) {
    TestFields()[i].dueColour = DueColour::White;
    TestFields()[i].colourFlexible = 0;
  }
  TestFields()[60].group = TestFields()[1].group + 1;
  const std::vector<std::string> told = {" The iteration limit has been reached.&I am going out...",
                                         "The pairing is impossible.&Try a manual pairing"};
  WiredEngine<SwissUSCFEngine> engine;
  EXPECT_EQ(engine.PairAndStore(60, 3), 0);
  EXPECT_EQ(MessageTexts(), told);
  // The next pairing tells it again.
  dialogs.Clear();
  WiredEngine<SwissUSCFEngine> next;
  EXPECT_EQ(next.PairAndStore(60, 3), 0);
  EXPECT_EQ(MessageTexts(), told);
}

}  // namespace

namespace {

template <class Engine>
int PairRoundTwoOf(int players) {
  WiredEngine<Engine> engine;
  return engine.PairAndStore(players, 2);
}

// Round 2 of 502 players: 1 alone on a point floats into the 501 on none. His
// candidates and he stand in one list of the search, which holds at most 999
// entries: he meets the first of them, never the BYE, and nobody is told of a
// player missing from a list. The same frame pairs the Dutch and GROUP rounds.
TEST_F(SwissUscfEngineTest, APlayerCarriedIntoAHugeGroupMeetsOneOfItsPlayersNeverTheBye) {
  struct Case {
    PairingSystem system;
    int (*pair)(int);
  };
  const Case cases[] = {{kUscf, PairRoundTwoOf<SwissUSCFEngine>},
                        {PairingSystem::SwissDutch, PairRoundTwoOf<SwissDutchEngine>},
                        {PairingSystem::SwissGroup, PairRoundTwoOf<SwissGroupEngine>}};
  constexpr int kPlayers = 502;
  for (const Case& c : cases) {
    const int system = static_cast<int>(c.system);
    ResetTestSession();
    dialogs.Clear();
    std::vector<float> scores(kPlayers, 0);
    scores[0] = 1;
    MakeSwissField(c.system, FallingRatings(kPlayers), scores, 2, TempFolder());
    std::vector<PlayerGroups::Member> members;
    for (int id = 1; id <= kPlayers; ++id) members.push_back({id, 1});
    ASSERT_TRUE(PlayerGroups().WriteGroups(TempFolder(), kPlayers, members, ReadersLimit::None()));
    ASSERT_EQ(c.pair(kPlayers), 1) << system;
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{}) << system;
    ASSERT_EQ(TestTournament().Boards(2), kPlayers / 2) << system;
    std::set<int> seen;
    for (int b = 1; b <= kPlayers / 2; ++b) {
      const auto [white, black] = BoardPlayers(b, 2);
      seen.insert({white, black});
      if (white == 1 || black == 1) {
        EXPECT_EQ(white + black, 3) << system << " board " << b;
      }
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kPlayers)) << system;
    EXPECT_EQ(seen.count(0), 0u) << system;
  }
}

}  // namespace
