// The players' pairing fields before an engine runs, and the bonus of accelerated rounds.
#include <gtest/gtest.h>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "outputs/tournamentroundoutputs.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/pairingtesthelpers.h"
#include "results/tournamentresults.h"
#include "results/tournamentstandings.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

class PairingDataTest : public NorvTest {};

TEST_F(PairingDataTest, DueColourDifferenceAndFlexibility) {
  struct Case {
    const char* colours;
    bool acceptThree;  // e = 3 instead of 2
    int difference, due, flexible;
  };
  const Case cases[] = {
      {"--", false, 0, -1, 1},   // byes and absences only
      {"WW", false, 2, 0, 0},    // the difference reaches e
      {"BB", false, -2, 1, 0},   // the same on the other side
      {"WB", false, 0, 1, 1},    // well under e
      {"WBW", false, 1, 0, 1},   // a Black would bring it back
      {"WWB", true, 1, 0, 1},    // under e = 3
      {"WWW", false, 3, 0, 0},   // past e = 2 (a round allowed 3): still a must
      {"BBB", false, -3, 1, 0},  // the same on the other side
      {"WWW", true, 3, 0, 0},    // e = 3
      {"WBB", false, -1, 1, 0},  // two Blacks since the last White
      {"WBB", true, -1, 1, 1},    {"BBWWW", false, 1, 0, 0},  // three Whites in a row, past e = 2
      {"WB-", false, 0, 1, 1},     // equal: the opposite of the latest colour
      {"W-B-BB", true, -2, 1, 0},  // rounds without a colour do not break the run
  };
  for (const Case& c : cases) {
    ResetTestSession();
    MakeSwiss(PairingSystem::SwissDubov, 9, {2000});
    TestTournament().isAcceptThree = c.acceptThree;
    SetColours(1, c.colours);
    PreparePairingData(TestContext(), static_cast<int>(std::string(c.colours).size()));
    const PairingRow& p = TestFields()[1];
    EXPECT_EQ(p.colourDifference, c.difference) << c.colours;
    EXPECT_EQ(static_cast<int>(p.dueColour), c.due) << c.colours;
    EXPECT_EQ(p.listColour, c.due) << c.colours;
    EXPECT_EQ(p.colourFlexible, c.flexible) << c.colours << " e=" << (c.acceptThree ? 3 : 2);
  }
}

// W, W, W (a round allowed three) with e = 2: he must have Black, so he may not
// meet another who must, and so get a fourth White; one due White suits him.
TEST_F(PairingDataTest, APlayerPastTheColourLimitMeetsNobodyWhoMustHaveHisColour) {
  MakeSwiss(PairingSystem::SwissDubov, 9, {2000, 1900, 1800});
  SetColours(1, "WWW");
  SetColours(2, "BWW");
  SetColours(3, "WBB");
  PreparePairingData(TestContext(), 3);
  EXPECT_EQ(CanPair(TestContext(), 1, 2, 4), 0);
  EXPECT_EQ(CanPair(TestContext(), 1, 3, 4), 1);
}

TEST_F(PairingDataTest, LastPlannedRoundAllowsThreeInSomeSystems) {
  for (int system : {6, 7, 8, 10, 1, 3}) {
    ResetTestSession();
    MakeSwiss(static_cast<PairingSystem>(system), 4, {2000});
    const bool three = system == 6 || system == 7 || system == 8 || system == 10;
    EXPECT_EQ(ColourLimit(TestTournament(), 3), three ? 3 : 2) << system;
    EXPECT_EQ(ColourLimit(TestTournament(), 2), 2) << system;
  }
}

TEST_F(PairingDataTest, ScoreAroByeStateAndNorvKey) {
  MakeSwiss(PairingSystem::SwissNorv, 9, {2000, 1800, 1600, 1400});
  Tournament& t = TestTournament();
  // Player 1: round 1 full-point bye, round 2 beat player 3, round 3 half-point bye.
  t.SetResult(1, 1, 3);
  t.SetOpponent(1, 2, 3);
  t.SetResult(1, 2, 1);
  t.SetResult(1, 3, 6);
  // Player 3 lost to 1, drew with 4, lost by forfeit to 2.
  t.SetOpponent(3, 2, 1);
  t.SetResult(3, 2, 0);
  t.SetOpponent(3, 3, 4);
  t.SetResult(3, 3, 2);
  t.SetOpponent(3, 1, 2);
  t.SetResult(3, 1, 4);
  // The standings' old scores, which a lower id reads before this pass refreshes them.
  TestPlayers()[3].score = 9;
  TestPlayers()[4].score = 7;
  PreparePairingData(TestContext(), 3);
  const PairingRow& p1 = TestFields()[1];
  EXPECT_FLOAT_EQ(p1.score, 2.5f);
  EXPECT_EQ(p1.byeState, kFull);
  EXPECT_FLOAT_EQ(p1.aro, 1600);
  // Own 2.5 for each bye round (1, 3), opponent 3's old 9 for round 2.
  EXPECT_EQ(p1.sortKey, 140);
  const PairingRow& p3 = TestFields()[3];
  EXPECT_FLOAT_EQ(p3.aro, (2000 + 1400) / 2.0f);
  EXPECT_EQ(p3.byeState, kMay);
  // Player 1's new 2.5, player 4's old 7, own 0.5 for the forfeit.
  EXPECT_EQ(p3.sortKey, 100);
  EXPECT_EQ(TestFields()[0].dueColour, DueColour::None);
  EXPECT_EQ(TestFields()[0].colourFlexible, 1);
  // The pairing writes its own table only: the standings keep their values.
  EXPECT_FLOAT_EQ(TestPlayers()[3].score, 9);
  EXPECT_FLOAT_EQ(TestPlayers()[1].aroPlayed, 0);
}

TEST_F(PairingDataTest, UscfPlayerWithoutAColourHasNoDueColour) {
  MakeSwiss(PairingSystem::SwissUSCF, 9, {2000, 1800});
  SetColours(1, "WBB");
  PreparePairingData(TestContext(), 3);
  EXPECT_EQ(TestFields()[1].dueColour, DueColour::White);
  EXPECT_EQ(TestFields()[2].dueColour, DueColour::None);
}

TEST_F(PairingDataTest, ARowStartsAsNobodysRow) {
  const PairingRow p;
  EXPECT_EQ(p.dueColour, DueColour::None);
  EXPECT_EQ(p.colourFlexible, 1);
  EXPECT_EQ(p.group, 1);
  EXPECT_EQ(p.byeState, ByeState::HadFullPoint);
}

TEST_F(PairingDataTest, AccelerationBonus) {
  struct Case {
    int rating;
    float score;
    bool decreasing;
    double bonus;
  };
  // Groups: high from 2000 (1 point), middle from 1600 (0.5), low below (0.25); 7 rounds.
  const Case cases[] = {
      {2100, 4.0f, true, 1.0},  {1700, 1.0f, true, 0.5},  {1700, 3.0f, true, 1.5},
      {1700, 3.0f, false, 0.5}, {1500, 3.5f, true, 1.75}, {1500, 4.5f, true, 1.75},
      {1500, 1.5f, true, 0.75}, {1500, 0.0f, true, 0.25},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    MakeSwiss(PairingSystem::SwissDubov, 7, {c.rating});
    Tournament& t = TestTournament();
    t.acclimithigh = 2000;
    t.acclimitlow = 1600;
    t.accpointshigh = 1;
    t.accpointsmidlle = 0.5;
    t.accpointslow = 0.25;
    t.isDecreasingAcceleration = c.decreasing;
    TestPlayers()[1].score = c.score;
    ApplyAccelerationBonus(TestContext());
    EXPECT_DOUBLE_EQ(TestFields()[1].accelerationBonus, c.bonus) << c.rating << " " << c.score;
  }
}

TEST_F(PairingDataTest, BonusJoinsTheScoreDuringAcceleratedRounds) {
  MakeSwiss(PairingSystem::SwissDubov, 7, {2100});
  Tournament& t = TestTournament();
  t.isaccelerated = 1;
  t.accrounds = 2;
  t.acclimithigh = 2000;
  t.accpointshigh = 1;
  t.SetResult(1, 1, 1);
  PreparePairingData(TestContext(), 1);
  EXPECT_FLOAT_EQ(TestFields()[1].score, 2.0f);
  PreparePairingData(TestContext(), 2);  // the accelerated rounds are over
  EXPECT_FLOAT_EQ(TestFields()[1].score, 1.0f);
}

// The bonus ranks the players only while the engine pairs: the pairing lists
// (and the round manager) show the points.
TEST_F(PairingDataTest, AcceleratedPairingsListThePointsWithoutTheBonus) {
  MakeSwiss(PairingSystem::SwissLim, 5, {2100, 2000, 1900, 1800});
  Tournament& t = TestTournament();
  t.tournamentFolder = TempFolder();
  t.isaccelerated = 1;
  t.accrounds = 2;
  t.acclimithigh = 2000;
  t.accpointshigh = 1;
  dialogs.Answer("yes");
  ASSERT_EQ(PairNextRoundWithDialogs(t), 1);
  for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(TestPlayers()[i].score, 0.0f) << i;
  // White wins every board of round 1; the standings follow, as "Update results" counts them.
  for (int b = 1; b <= t.Boards(1); ++b) t.SetPairCode(b, 1, t.PairCode(b, 1) / 10 * 10 + 1);
  ApplyRoundResults(t, TestPlayers(), 1);
  (void)ComputeStandings(t, TestPlayers(), 1);
  t.STATUS_ROUND = 0;
  ASSERT_EQ(PairNextRoundWithDialogs(t), 1) << testing::PrintToString(MessageTexts());
  for (int i = 1; i <= 4; ++i)
    EXPECT_FLOAT_EQ(TestPlayers()[i].score, t.Result(i, 1) == 1 ? 1.0f : 0.0f) << i;
  ASSERT_TRUE(WritePairingList(t, TestPlayers(), 2).done);
  const std::string list = ReadFileText(TempFolder() + "pairs2.txt");
  size_t winners = 0;
  for (size_t at = list.find("( 1.0)"); at != std::string::npos; at = list.find("( 1.0)", at + 1))
    ++winners;
  EXPECT_EQ(winners, 2u) << list;
  EXPECT_EQ(list.find("( 2.0)"), std::string::npos) << list;
}

}  // namespace
