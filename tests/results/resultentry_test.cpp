// The "Partial" cell of the round manager and "Update results".
#include "results/resultentry.h"

#include <gtest/gtest.h>

#include "core/tournament.h"
#include "results/resultstesthelpers.h"
#include "support/norvtest.h"

namespace {

using Kind = PartialResult::Kind;

const char* const kAllInserted = "[s0;= All results have been inserted";
const char* const kPreviousRound =
    "You cannot modify the result of a previous round.&First insert the results of the current "
    "round";

class ResultEntryTest : public NorvTest {
 protected:
  // Four players, round 1 applied, round 2 paired and waiting: boards 1-2, 3-4.
  void TwoRoundSwiss() {
    RegisterPlayers({2000, 1900, 1800, 1700});
    StoreRound(1, {{1, 3, 1}, {2, 4, 5}});
    theTournament.ApplyRoundResults(1);
    StoreRound(2, {{1, 2, 9}, {4, 3, 9}});
    theTournament.currentRound = 2;
    theTournament.STATUS_ROUND = 1;
  }
};

}  // namespace

TEST(PartialResultGrammar, Table) {
  struct Case {
    const char* cell;
    Kind kind;
    int digit;
  };
  const Case cases[] = {
      {"2 0", Kind::Valid, 1},    {"3 1", Kind::Valid, 1},       {"2x 0", Kind::Valid, 1},
      {"1 0", Kind::Valid, 3},    {"0 1", Kind::Valid, 4},       {"0 0", Kind::Valid, 5},
      {"1 1", Kind::Valid, 5},    {"a b", Kind::Valid, 5},       {"0 2", Kind::Valid, 0},
      {"1 3", Kind::Valid, 0},    {"  2   0  ", Kind::Valid, 1}, {"+1 0", Kind::Valid, 3},
      {"2", Kind::Invalid, 9},    {"1 2 3", Kind::Invalid, 9},   {"-1 0", Kind::Invalid, 9},
      {"0 -2", Kind::Invalid, 9}, {"", Kind::Empty, 9},          {"   ", Kind::Empty, 9},
  };
  for (const auto& c : cases) {
    const PartialResult r = ParsePartialResult(c.cell);
    EXPECT_EQ(r.kind, c.kind) << '"' << c.cell << '"';
    if (c.kind == Kind::Valid) {
      EXPECT_EQ(r.digit, c.digit) << '"' << c.cell << '"';
    }
  }
  const PartialResult r = ParsePartialResult("3x 1y");
  EXPECT_EQ(r.white, 3);
  EXPECT_EQ(r.black, 1);
}

TEST_F(ResultEntryTest, TheLastResultOfTheRoundRunsTheWholeUpdateInOrder) {
  TwoRoundSwiss();
  RecordingHooks hooks;
  EnterOutcome first = EnterBoardResult(2, 2, "0 2");
  EXPECT_TRUE(first.entered);
  EXPECT_EQ(first.nextOpenBoard, 1);
  EXPECT_FALSE(first.updated);
  EXPECT_TRUE(hooks.calls.empty());
  EXPECT_EQ(theTournament.PairCode(2, 2), 40030);
  EXPECT_EQ(theTournament.Floater(4, 2), 0);
  EXPECT_EQ(theTournament.Floater(3, 2), 2);

  EnterOutcome last = EnterBoardResult(2, 1, "2 0");
  EXPECT_TRUE(last.entered);
  EXPECT_TRUE(last.updated);
  EXPECT_EQ(last.nextOpenBoard, 0);
  EXPECT_EQ(theTournament.PairCode(1, 2), 10021);
  EXPECT_EQ(theTournament.STATUS_ROUND, 0);
  EXPECT_EQ(theTournament.Result(1, 2), 1);
  EXPECT_EQ(theTournament.Result(3, 2), 1);
  EXPECT_FLOAT_EQ(thePlayers[1].score, 2.0f);
  EXPECT_FLOAT_EQ(thePlayers[3].score, 1.0f);
  const std::vector<std::string> order = {"save 2",  "save 50",     "results 2", "navbar",
                                          "cards 4", "standings 4", "cross",     "categories 4"};
  EXPECT_EQ(hooks.calls, order);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kAllInserted});
}

TEST_F(ResultEntryTest, RetypingReplacesTheResultAndUpdatesAgain) {
  TwoRoundSwiss();
  EnterBoardResult(2, 1, "2 0");
  EnterBoardResult(2, 2, "1 1");
  RecordingHooks hooks;
  EnterOutcome again = EnterBoardResult(2, 1, "1 3");
  EXPECT_TRUE(again.updated);
  EXPECT_EQ(theTournament.PairCode(1, 2), 10020);
  EXPECT_EQ(theTournament.Floater(1, 2), 1);
  EXPECT_EQ(theTournament.Floater(2, 2), 3);
  EXPECT_EQ(theTournament.Result(2, 2), 1);
  EXPECT_FLOAT_EQ(thePlayers[1].score, 1.0f);
  EXPECT_FLOAT_EQ(thePlayers[2].score, 1.5f);
  EXPECT_EQ(hooks.calls.front(), "save 2");
}

TEST_F(ResultEntryTest, ByeBoardWritesTheBlackPointsIntoTheByeRow) {
  RegisterPlayers({2000, 1900, 1800});
  StoreRound(1, {{1, 2, 9}, {3, 0, 3}});
  theTournament.currentRound = 1;
  theTournament.STATUS_ROUND = 1;
  EnterOutcome out = EnterBoardResult(1, 1, "1 1");
  EXPECT_EQ(out.nextOpenBoard, 0) << "a bye board is never open";
  EXPECT_TRUE(out.updated);
  EnterBoardResult(1, 2, "1 0");
  EXPECT_EQ(theTournament.Floater(3, 1), 1);
  EXPECT_EQ(theTournament.Floater(0, 1), 0);
  EnterBoardResult(1, 2, "2 5");
  EXPECT_EQ(theTournament.Floater(0, 1), 5);
  EXPECT_EQ(theTournament.PairCode(2, 1), 30000);
}

TEST_F(ResultEntryTest, RefusalsChangeNothing) {
  TwoRoundSwiss();
  RecordingHooks hooks;
  struct Case {
    int round, board;
    const char* cell;
    const char* message;  // nullptr: nothing shown
  };
  const Case cases[] = {
      {1, 1, "2 0", kPreviousRound},
      {2, 1, "2", "Invalid result!"},
      {2, 1, "1 2 3", "Invalid result!"},
      {2, 1, "-1 0", "Invalid result!"},
      {2, 1, "", nullptr},
      {2, 3, "2 0", nullptr},  // no such row
      {2, 0, "2 0", nullptr},
  };
  for (const auto& c : cases) {
    dialogs.Clear();
    EnterOutcome out = EnterBoardResult(c.round, c.board, c.cell);
    EXPECT_FALSE(out.entered) << c.cell;
    EXPECT_EQ(MessageTexts(),
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.cell;
  }
  EXPECT_EQ(theTournament.PairCode(1, 2), 10029);
  EXPECT_EQ(theTournament.PairCode(1, 1), 10031);
  EXPECT_EQ(theTournament.Floater(1, 2), 0);

  dialogs.Clear();
  EXPECT_FALSE(UpdateRoundResults(2));
  EXPECT_FALSE(UpdateRoundResults(1));
  theTournament.isClosed = 0;
  EXPECT_FALSE(UpdateRoundResults(2));
  const std::vector<std::string> messages = {
      "[s0;= There are still pairs without result. &] [s0;= Please insert all results or you "
      "will be not able to continue]",
      kPreviousRound, "Option not available.&First close the Registration"};
  EXPECT_EQ(MessageTexts(), messages);
  EXPECT_TRUE(hooks.calls.empty());
  EXPECT_EQ(theTournament.STATUS_ROUND, 1);
  EXPECT_EQ(theTournament.Result(1, 2), 0);
}

TEST_F(ResultEntryTest, AnEarlierRoundIsReappliedOnceTheCurrentOneIsDone) {
  TwoRoundSwiss();
  EnterBoardResult(2, 1, "2 0");
  EnterBoardResult(2, 2, "2 0");
  RecordingHooks hooks;
  dialogs.Clear();
  EnterOutcome out = EnterBoardResult(1, 1, "0 2");
  EXPECT_TRUE(out.updated);
  EXPECT_EQ(theTournament.Result(3, 1), 1);
  EXPECT_EQ(hooks.calls[0], "save 2") << "the backup is named after the current round";
  EXPECT_EQ(hooks.calls[1], "save 50");
  EXPECT_EQ(hooks.calls[2], "results 1");
  EXPECT_FLOAT_EQ(thePlayers[1].score, 1.0f);
  EXPECT_FLOAT_EQ(thePlayers[3].score, 1.0f);
}

TEST_F(ResultEntryTest, TheDummyBoardOfAnOddRoundRobinNeverBlocks) {
  theTournament.SetPairingSystem(2);
  RegisterPlayers({2000, 1900, 1800});
  StoreRound(1, {{1, 2, 9}, {3, 0, 8}});
  theTournament.currentRound = 1;
  theTournament.STATUS_ROUND = 1;
  EXPECT_EQ(ListedBoards(1), 1);
  RecordingHooks hooks;
  EnterOutcome out = EnterBoardResult(1, 1, "2 0");
  EXPECT_TRUE(out.updated);
  EXPECT_EQ(theTournament.Result(3, 1), 5);
  EXPECT_EQ(hooks.calls.at(6), "crossrr 3");
}

TEST_F(ResultEntryTest, AccelerationBonusComesFirstDuringTheAcceleratedRounds) {
  struct Case {
    int current;
    bool bonus;
  };
  for (const Case c : {Case{2, true}, Case{3, true}, Case{4, false}}) {
    ResetGlobals();
    RegisterPlayers({2000, 1900});
    theTournament.isaccelerated = 1;
    theTournament.accrounds = 3;
    theTournament.currentRound = c.current;
    RecordingHooks hooks;
    theTournament.UpdateStandings();
    EXPECT_EQ(hooks.calls.front() == "bonus", c.bonus) << c.current;
    EXPECT_EQ(hooks.calls.front() == "navbar", !c.bonus) << c.current;
  }
}
