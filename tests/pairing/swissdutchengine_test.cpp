// The Dutch engine on small hand-made rounds: one list per score group whatever
// the due colours, the matching of a group, its BYE, its reasoning log, and its
// rounds through the pairing command (colours allocated, no colour equalisation).
#include "pairing/engines/swissdutchengine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/tournament.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

constexpr PairingSystem kDutch = PairingSystem::SwissDutch;

class SwissDutchEngineTest : public NorvTest {
 protected:
  void Field(const std::vector<int>& ratings, const std::vector<float>& scores, int round) {
    MakeSwissField(kDutch, ratings, scores, round, TempFolder());
  }
  // Eight players of the Dutch system before the pairing of round 2, their
  // tournament folder the one given.
  static void RoundTwoToPair(const std::string& folder) {
    MakeRoundTwoOfEight(folder);
    TestTournament().SetPairingSystem(kDutch);
    TestTournament().system = kDutch;
    TestTournament().currentRound = 1;
    TestTournament().STATUS_ROUND = 0;
    TestTournament().swiss.ClearRound(2);
  }
  static void Due(int id, DueColour due, bool flexible) {
    TestFields()[id].dueColour = due;
    TestFields()[id].colourFlexible = flexible ? 1 : 0;
  }
};

// Equal scores, no colour preference: each player meets the one n/2 places below.
TEST_F(SwissDutchEngineTest, FourEqualPlayersPairFirstWithThirdAndSecondWithFourth) {
  Field({2400, 2300, 2200, 2100}, {1, 1, 1, 1}, 2);
  WiredEngine<SwissDutchEngine> engine;
  ASSERT_EQ(engine.PairAndStore(4, 2), 1);
  EXPECT_EQ(TestTournament().Boards(2), 2);
  EXPECT_EQ(BoardPlayers(1, 2), std::make_pair(1, 3));
  EXPECT_EQ(BoardPlayers(2, 2), std::make_pair(2, 4));
}

// Every player of a score group stands in its one list, due White, Black or
// neither: the phase-0 report shows them together, by rating.
TEST_F(SwissDutchEngineTest, AScoreGroupKeepsOneListWhateverTheDueColours) {
  Field({2100, 2400, 2200, 2300, 1500}, {1, 1, 1, 1, 0}, 2);
  Due(1, DueColour::White, true);
  Due(2, DueColour::Black, false);
  Due(3, DueColour::None, true);
  Due(4, DueColour::White, false);
  Due(5, DueColour::Black, true);
  TestFields()[5].byeState = kFull;  // the BYE goes up to the group of four
  WiredEngine<SwissDutchEngine> engine;
  int groups = 0;
  ASSERT_EQ(engine.BuildScoreGroups(5, groups), 5);
  engine.WriteGroupReport(groups, 0);
  const std::string dashes(42, '-');
  EXPECT_EQ(ReadFileText(TempFolder() + "scgr2-0.txt"),
            "Score groups of the round 2\n"
            "\n" +
                dashes + "\n Group 1, score = 1\n" + dashes + "\n" + "   ID  dueC   Rat  cd  \n  " +
                std::string(41, '-') + "\n" +
                "    2     B  2400  F \n"
                "    4   W    2300  F \n"
                "    3    N   2200    \n"
                "\n" +
                dashes + "\n Group 2, score = 0\n" + dashes + "\n" + "   ID  dueC   Rat  cd  \n  " +
                std::string(41, '-') + "\n" + "    5     B  1500    \n");
  EXPECT_EQ(engine.ByePlayer(), 1);  // lowest rated eligible of the lowest group with one
}

TEST_F(SwissDutchEngineTest, TheByeGoesToTheLowestRatedEligibleOfTheLowestGroupWithOne) {
  struct Case {
    const char* what;
    std::vector<int> ratings;
    std::vector<ByeState> byeStates;
    int bye;
  };
  const Case cases[] = {
      {"the rated player before the unrated one",
       {2400, 2300, 2000, 0, 1800},
       {kMay, kMay, kMay, kMay, kMay},
       5},
      {"the next rated player", {2400, 2300, 2000, 0, 1800}, {kMay, kMay, kMay, kMay, kFull}, 3},
      {"the unrated player when no rated one may",
       {2400, 2300, 2000, 0, 1800},
       {kMay, kMay, kFull, kMay, kFull},
       4},
      {"the group above when nobody below may",
       {2400, 2300, 2000, 0, 1800},
       {kMay, kMay, kFull, kHalf, kFull},
       2},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    Field(c.ratings, {1, 1, 0, 0, 0}, 2);
    for (int i = 1; i <= 5; ++i) TestFields()[i].byeState = c.byeStates[i - 1];
    WiredEngine<SwissDutchEngine> engine;
    ASSERT_EQ(engine.PairAndStore(5, 2), 1) << c.what;
    EXPECT_EQ(TestTournament().Boards(2), 3) << c.what;
    EXPECT_EQ(BoardPlayers(3, 2), std::make_pair(c.bye, 0)) << c.what;
  }
}

// The log tells the colour counts of every standard pairing and lists its pairs,
// balanced or not.
TEST_F(SwissDutchEngineTest, TheLogListsTheColourCountsAndEveryPair) {
  Field({2400, 2300, 2200, 2100}, {1, 1, 1, 1}, 2);
  TestTournament().verbose = 1;
  Due(1, DueColour::White, false);
  Due(2, DueColour::White, false);
  Due(3, DueColour::Black, true);
  Due(4, DueColour::Black, true);
  WiredEngine<SwissDutchEngine> engine;
  ASSERT_EQ(engine.PairAndStore(4, 2), 1);
  const std::string log = ReadFileText(TempFolder() + "verbose2.txt");
  EXPECT_NE(log.find(" Pairing group 1\n================================\n"
                     "nwf=2, nbf=0, ncc=2\n\n Standard pairing with 4 players\n"
                     "   1 -   3\n   2 -   4\n"),
            std::string::npos)
      << log;
}

// Through the pairing command: the round's colours come from the colour
// allocation alone (no colour log, no natpair file).
TEST_F(SwissDutchEngineTest, TheCommandAllocatesColoursWithoutEqualisingThem) {
  RoundTwoToPair(TempFolder());
  ASSERT_EQ(PairNextRoundWithDialogs(TestTournament()), 1)
      << testing::PrintToString(MessageTexts());
  EXPECT_EQ(TestTournament().Boards(2), 4);
  const Outcome complete = IsCompleteRound(TestTournament(), TestPlayers(), 2);
  EXPECT_TRUE(complete.done) << complete.text;
  EXPECT_FALSE(std::filesystem::exists(TempFolder() + "colorlog2.txt"));
  EXPECT_FALSE(std::filesystem::exists(TempFolder() + "natpair2.man"));
  EXPECT_TRUE(std::filesystem::exists(TempFolder() + "scgr2-0.txt"));
}

// Nobody available: a round of no board would wait for its results for ever.
TEST_F(SwissDutchEngineTest, ARoundOfNoBoardIsNoPairing) {
  RoundTwoToPair(TempFolder());
  for (PlayerRecord& p : TestPlayers()) p.status = Availability::Absent;
  EXPECT_EQ(PairNextRoundWithDialogs(TestTournament()), 0);
  EXPECT_EQ(TestTournament().currentRound, 1);
  EXPECT_EQ(TestTournament().Boards(2), 0);
  ASSERT_FALSE(MessageTexts().empty());
  EXPECT_EQ(MessageTexts().back(), "The pairing is impossible.&Try a manual pairing");
}

// A folder that takes no file (read-only, or here a path through a file, which
// stops root too): the logs not written are told once, as a full disk is, and
// the round stands.
TEST_F(SwissDutchEngineTest, LogsThatCannotBeWrittenAreToldOnceAndTheRoundStands) {
  std::ofstream(TempFolder() + "blocked") << "a file, no folder";
  for (const unsigned char verbose : {0, 1}) {
    SCOPED_TRACE(verbose);
    RoundTwoToPair(TempFolder() + "blocked/");
    TestTournament().verbose = verbose;
    dialogs.Clear();
    ASSERT_EQ(PairNextRoundWithDialogs(TestTournament()), 1);
    EXPECT_EQ(TestTournament().Boards(2), 4);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error while writing verbose file"});
  }
}

}  // namespace
