// The "Partial" cell of the round manager and "Update results".
#include "results/resultentry.h"

#include <gtest/gtest.h>

#include "core/tournament.h"
#include "results/resultstesthelpers.h"
#include "results/tournamentresults.h"
#include "results/tournamentstandings.h"
#include "support/norvtest.h"

using namespace norv;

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
    ApplyRoundResults(theTournament, 1);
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

TEST_F(ResultEntryTest, ResultsAppliedButNotSavedAreToldAndStayApplied) {
  TwoRoundSwiss();
  RecordingHooks hooks;
  hooks.failingSave = SaveTarget::TournamentFile().Mode();
  EXPECT_TRUE(EnterBoardResult(2, 2, "0 2").entered);
  EXPECT_TRUE(EnterBoardResult(2, 1, "2 0").updated);
  // Every step as after a save: the next save of the tournament writes them.
  const std::vector<std::string> order = {"save 2",  "save 50",     "results 2", "navbar",
                                          "cards 4", "standings 4", "cross",     "categories 4"};
  EXPECT_EQ(hooks.calls, order);
  EXPECT_EQ(theTournament.STATUS_ROUND, 0);
  EXPECT_EQ(theTournament.Result(1, 2), 1);
  EXPECT_FLOAT_EQ(thePlayers[1].score, 2.0f);
  EXPECT_EQ(
      MessageTexts(),
      std::vector<std::string>{"The results are applied but the tournament file could not be "
                               "written.&Save the tournament again before pairing the next round"});
  // Without its round backup the round is saved all the same.
  dialogs.Clear();
  hooks.failingSave = 2;
  EXPECT_TRUE(UpdateRoundResults(2));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kAllInserted});
}

TEST_F(ResultEntryTest, RetypingReplacesTheResultAndUpdatesAgain) {
  TwoRoundSwiss();
  EXPECT_TRUE(EnterBoardResult(2, 1, "2 0").entered);
  EXPECT_TRUE(EnterBoardResult(2, 2, "1 1").entered);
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

TEST_F(ResultEntryTest, TheByeBoardKeepsItsResult) {
  RegisterPlayers({2000, 1900, 1800});
  StoreRound(1, {{1, 2, 9}, {3, 0, 3}});
  theTournament.currentRound = 1;
  theTournament.STATUS_ROUND = 1;
  EnterOutcome out = EnterBoardResult(1, 1, "1 1");
  EXPECT_EQ(out.nextOpenBoard, 0) << "a bye board is never open";
  EXPECT_TRUE(out.updated);
  // Typed results would turn the bye into a game against the BYE.
  for (const char* cell : {"1 0", "2 5", "1 1", "0 1"}) {
    EXPECT_FALSE(EnterBoardResult(1, 2, cell).entered) << cell;
    EXPECT_EQ(theTournament.PairCode(2, 1), 30003) << cell;
  }
  EXPECT_EQ(theTournament.Floater(3, 1), 0);
  EXPECT_EQ(theTournament.Floater(0, 1), 0);
  EXPECT_EQ(theTournament.Result(3, 1), 3);
  EXPECT_EQ(theTournament.Opponent(3, 1), 0);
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
  EXPECT_TRUE(EnterBoardResult(2, 1, "2 0").entered);
  EXPECT_TRUE(EnterBoardResult(2, 2, "2 0").entered);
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
  theTournament.SetPairingSystem(PairingSystem::SingleRoundRobin);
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

TEST_F(ResultEntryTest, UpdateRefusesARoundThatWasNeverPaired) {
  TwoRoundSwiss();
  EXPECT_TRUE(EnterBoardResult(2, 1, "2 0").entered);
  EXPECT_TRUE(EnterBoardResult(2, 2, "2 0").entered);
  theTournament.currentRound = 3;  // counted, but no board stored
  RecordingHooks hooks;
  dialogs.Clear();
  for (int round : {0, 3, 4}) EXPECT_FALSE(UpdateRoundResults(round)) << round;
  EXPECT_EQ(MessageTexts(), std::vector<std::string>(3, "Round not valid"));
  EXPECT_TRUE(hooks.calls.empty());
}

TEST(MirrorResult, Table) {
  const int mirrored[10] = {1, 0, 2, 4, 3, 5, 6, 7, 9, 9};
  for (int digit = 0; digit <= 9; ++digit) EXPECT_EQ(MirrorResult(digit), mirrored[digit]) << digit;
}

TEST_F(ResultEntryTest, ExchangingColorsOfThePendingRound) {
  // Rounds 1 and 2 played: 4 had White twice and may not change colour now;
  // 1 (White, Black), 2 (BYE, White) and 3 (Black, BYE) may. Round 3 waits.
  RegisterPlayers({2000, 1900, 1800, 1700, 1600});
  StoreRound(1, {{4, 5, 1}, {1, 3, 1}, {2, 0, 3}});
  ApplyRoundResults(theTournament, 1);
  StoreRound(2, {{4, 1, 1}, {2, 5, 1}, {3, 0, 3}});
  ApplyRoundResults(theTournament, 2);
  StoreRound(3, {{1, 2, 9}, {4, 3, 8}, {3, 0, 3}});
  theTournament.currentRound = 3;
  theTournament.STATUS_ROUND = 1;
  RecordingHooks hooks;
  struct Case {
    int board;
    const char* answer;
    int code;  // the board afterwards
    const char* question;
  };
  const char* const permitted = "Do you want to exchange the colors&of the selected players?";
  const char* const notPermitted =
      "The exchange is not permitted!&Do you want to continue in any case?";
  const Case cases[] = {
      {1, "no", 10029, permitted},
      {1, "yes", 20019, permitted},
      {2, "yes", 30049, notPermitted},  // a non-standard result becomes open again
      {3, "yes", 34, permitted},        // the BYE is white and the player wins by forfeit
  };
  for (const Case& c : cases) {
    dialogs.Clear();
    dialogs.Answer(c.answer);
    EXPECT_EQ(ExchangeBoardColors(3, c.board), std::string(c.answer) == "yes") << c.board;
    EXPECT_EQ(theTournament.PairCode(c.board, 3), c.code) << c.board;
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.question}) << c.board;
  }
  // Saved each time, and the pairing lists follow; the tables wait.
  const std::vector<std::string> each = {"save 50", "pairs 3"};
  std::vector<std::string> calls;
  for (int k = 0; k < 3; ++k) calls.insert(calls.end(), each.begin(), each.end());
  EXPECT_EQ(hooks.calls, calls);
  EXPECT_EQ(theTournament.Color(1, 3), 0);
  EXPECT_EQ(theTournament.Opponent(1, 3), 0);
}

TEST_F(ResultEntryTest, AnExchangeInRoundOneIsAlwaysPermitted) {
  // Rounds 1 to 3 applied: 4 had White in rounds 1 and 2, so the pairing of
  // round 3 gave him no choice of colour.
  RegisterPlayers({2000, 1900, 1800, 1700, 1600});
  StoreRound(1, {{4, 5, 1}, {1, 3, 1}, {2, 0, 3}});
  StoreRound(2, {{4, 1, 1}, {2, 5, 1}, {3, 0, 3}});
  StoreRound(3, {{5, 4, 1}, {3, 2, 1}, {1, 0, 3}});
  for (int round = 1; round <= 3; ++round) ApplyRoundResults(theTournament, round);
  theTournament.currentRound = 3;
  const std::string permitted = "Do you want to exchange the colors&of the selected players?";
  const std::string notPermitted =
      "The exchange is not permitted!&Do you want to continue in any case?";
  for (const auto& [round, question] : {std::pair{1, permitted}, std::pair{2, notPermitted}}) {
    dialogs.Clear();
    dialogs.Answer("no");
    EXPECT_FALSE(ExchangeBoardColors(round, 1)) << round;
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{question}) << round;
  }
}

TEST_F(ResultEntryTest, ExchangingColorsOfAnAppliedRoundAppliesItAgain) {
  TwoRoundSwiss();
  EXPECT_TRUE(EnterBoardResult(2, 1, "2 0").entered);
  EXPECT_TRUE(EnterBoardResult(2, 2, "0 2").entered);
  // Round 1 is always permitted, whatever the colours since.
  RecordingHooks hooks;
  dialogs.Clear();
  dialogs.Answer("yes");
  EXPECT_TRUE(ExchangeBoardColors(1, 1));
  EXPECT_EQ(theTournament.PairCode(1, 1), 30010);  // 3 white, 1 black, black won
  EXPECT_EQ(theTournament.Color(3, 1), 1);
  EXPECT_EQ(theTournament.Color(1, 1), -1);
  EXPECT_EQ(theTournament.Result(1, 1), 1);
  EXPECT_EQ(theTournament.Result(3, 1), 0);
  EXPECT_EQ(theTournament.Opponent(3, 1), 1);
  EXPECT_FLOAT_EQ(thePlayers[1].score, 2.0f);
  // The standings see the new colours: 1 black in round 1 now, 3 white.
  EXPECT_FLOAT_EQ(thePlayers[1].mostBlacks, 1.0f);
  EXPECT_FLOAT_EQ(thePlayers[3].mostBlacks, 1.0f);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "Do you want to exchange the colors&of the selected players?"});
  const std::vector<std::string> order = {"save 50",     "results 1", "navbar",      "cards 4",
                                          "standings 4", "cross",     "categories 4"};
  EXPECT_EQ(hooks.calls, order);
}

TEST_F(ResultEntryTest, ExchangeRefusals) {
  TwoRoundSwiss();
  RecordingHooks hooks;
  EXPECT_FALSE(ExchangeBoardColors(1, 1));  // the current round waits for results
  EXPECT_FALSE(ExchangeBoardColors(2, 3));  // no such board
  EXPECT_FALSE(ExchangeBoardColors(2, 0));
  theTournament.SetPairingSystem(PairingSystem::SingleRoundRobin);
  EXPECT_FALSE(ExchangeBoardColors(2, 1));
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{kPreviousRound, "Option not available for Round Robin"}));
  EXPECT_TRUE(hooks.calls.empty());
}
