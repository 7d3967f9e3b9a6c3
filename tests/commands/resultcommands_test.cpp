// The round manager's result commands: a result typed on a board, "Update
// results", the exchange of a board's colours, and the files each one writes.
#include "commands/resultcommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "commands/standingsupdate.h"
#include "core/tournament.h"
#include "results/resultentry.h"
#include "results/resultstesthelpers.h"
#include "results/tournamentresults.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

using Files = std::set<std::string>;

// What a standings update writes in the tournament folder (no site folder):
// the player cards and rating changes, the standings, the cross table, the
// category standings.
const Files kStandingsFiles = {"crosstbl.txt", "elovar.txt",   "playercd.txt",
                               "rankcat.txt",  "tblscore.qtf", "tblscore.txt"};

Files With(Files files, const Files& more) {
  files.insert(more.begin(), more.end());
  return files;
}

const char* const kAllInserted = "[s0;= All results have been inserted";
const char* const kPreviousRound =
    "You cannot modify the result of a previous round.&First insert the results of the current "
    "round";

class ResultEntryTest : public NorvTest {
 protected:
  // Four players, round 1 applied, round 2 paired and waiting: boards 1-2, 3-4.
  // The tournament "club" has its folder; nothing is written yet.
  void TwoRoundSwiss() {
    RegisterPlayers({2000, 1900, 1800, 1700});
    InFolder();
    StoreRound(1, {{1, 3, 1}, {2, 4, 5}});
    ApplyRoundResults(TestTournament(), TestPlayers(), 1);
    StoreRound(2, {{1, 2, 9}, {4, 3, 9}});
    TestTournament().currentRound = 2;
    TestTournament().STATUS_ROUND = 1;
  }
  void InFolder() {
    TestTournament().fileName = "club";
    TestTournament().tournamentFolder = TempFolder();
  }
  // The files written into the tournament folder since the last call; each is
  // taken away, so that the next call sees only what comes after.
  Files TakeWritten() const {
    Files written;
    for (const auto& entry : fs::directory_iterator(TempFolder())) {
      // The lock of the tournament this program has open is held, not written.
      if (!entry.is_regular_file() || entry.path().extension() == ".lock") continue;
      written.insert(entry.path().filename().string());
      fs::remove(entry.path());
    }
    return written;
  }
};

}  // namespace

TEST_F(ResultEntryTest, TheLastResultOfTheRoundRunsTheWholeUpdateInOrder) {
  TwoRoundSwiss();
  EnterOutcome first = EnterBoardResult(TestSession(), 2, 2, "0 2");
  EXPECT_TRUE(first.entered);
  EXPECT_EQ(first.nextOpenBoard, 1);
  EXPECT_FALSE(first.updated);
  EXPECT_TRUE(TakeWritten().empty());
  EXPECT_EQ(TestTournament().PairCode(2, 2), 40030);
  EXPECT_EQ(TestTournament().Floater(4, 2), 0);
  EXPECT_EQ(TestTournament().Floater(3, 2), 2);

  EnterOutcome last = EnterBoardResult(TestSession(), 2, 1, "2 0");
  EXPECT_TRUE(last.entered);
  EXPECT_TRUE(last.updated);
  EXPECT_EQ(last.nextOpenBoard, 0);
  EXPECT_EQ(TestTournament().PairCode(1, 2), 10021);
  EXPECT_EQ(TestTournament().STATUS_ROUND, 0);
  EXPECT_EQ(TestTournament().Result(1, 2), 1);
  EXPECT_EQ(TestTournament().Result(3, 2), 1);
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 2.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[3].score, 1.0f);
  // The round backup named after the round, the tournament file, the round's
  // results, then the standings, written once the round's state was cleared.
  const std::string standings = ReadFileText(TempFolder() + "tblscore.txt");
  EXPECT_NE(standings.find("Standing at round 2\n"), std::string::npos) << standings;
  EXPECT_EQ(TakeWritten(), With(kStandingsFiles, {"club-NRV-2.bak", "club.nrv", "result2.txt"}));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kAllInserted});
}

TEST_F(ResultEntryTest, ResultsAppliedButNotSavedAreToldAndStayApplied) {
  TwoRoundSwiss();
  fs::create_directory(TempFolder() + "club.nrv");  // the tournament file cannot be written
  EXPECT_TRUE(EnterBoardResult(TestSession(), 2, 2, "0 2").entered);
  EXPECT_TRUE(EnterBoardResult(TestSession(), 2, 1, "2 0").updated);
  // Every other step as after a save: the next save of the tournament writes them.
  EXPECT_EQ(TakeWritten(), With(kStandingsFiles, {"club-NRV-2.bak", "result2.txt"}));
  EXPECT_EQ(TestTournament().STATUS_ROUND, 0);
  EXPECT_EQ(TestTournament().Result(1, 2), 1);
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 2.0f);
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{
                SaveError(TempFolder() + "club.nrv"),
                "The results are applied but the tournament file could not be "
                "written.&Save the tournament again before pairing the next round"}));
  // Without its round backup the round is saved all the same.
  dialogs.Clear();
  fs::remove(TempFolder() + "club.nrv");
  fs::create_directory(TempFolder() + "club-NRV-2.bak");
  EXPECT_TRUE(UpdateRoundResults(TestSession(), 2));
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{SaveError(TempFolder() + "club-NRV-2.bak"), kAllInserted}));
  EXPECT_EQ(TakeWritten(), With(kStandingsFiles, {"club.nrv", "result2.txt"}));
}

TEST_F(ResultEntryTest, RetypingReplacesTheResultAndUpdatesAgain) {
  TwoRoundSwiss();
  EXPECT_TRUE(EnterBoardResult(TestSession(), 2, 1, "2 0").entered);
  EXPECT_TRUE(EnterBoardResult(TestSession(), 2, 2, "1 1").entered);
  (void)TakeWritten();
  EnterOutcome again = EnterBoardResult(TestSession(), 2, 1, "1 3");
  EXPECT_TRUE(again.updated);
  EXPECT_EQ(TestTournament().PairCode(1, 2), 10020);
  EXPECT_EQ(TestTournament().Floater(1, 2), 1);
  EXPECT_EQ(TestTournament().Floater(2, 2), 3);
  EXPECT_EQ(TestTournament().Result(2, 2), 1);
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 1.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[2].score, 1.5f);
  EXPECT_EQ(TakeWritten(), With(kStandingsFiles, {"club-NRV-2.bak", "club.nrv", "result2.txt"}));
}

// A bye board becomes only the bye or its player's forfeit loss, never a game:
// "0 1" turns the bye into a forfeit loss, "1 0" gives it back. The BYE's side
// keeps no points (its row is never saved).
TEST_F(ResultEntryTest, AByeBoardTakesOnlyTheByeOrAForfeitLoss) {
  RegisterPlayers({2000, 1900, 1800});
  InFolder();
  StoreRound(1, {{1, 2, 9}, {3, 0, 3}});
  TestTournament().currentRound = 1;
  TestTournament().STATUS_ROUND = 1;
  EnterOutcome out = EnterBoardResult(TestSession(), 1, 1, "1 1");
  EXPECT_EQ(out.nextOpenBoard, 0) << "a bye board is never open";
  EXPECT_TRUE(out.updated);
  EXPECT_FLOAT_EQ(TestPlayers()[3].score, 1.0f);

  out = EnterBoardResult(TestSession(), 1, 2, "0 1");
  EXPECT_TRUE(out.entered);
  EXPECT_TRUE(out.updated) << "no board open: the round is applied again";
  EXPECT_EQ(TestTournament().PairCode(2, 1), 30004);
  EXPECT_EQ(TestTournament().Floater(3, 1), 0);
  EXPECT_EQ(TestTournament().Floater(0, 1), 0) << "the BYE keeps no points";
  EXPECT_EQ(TestTournament().Result(3, 1), 4);
  EXPECT_EQ(TestTournament().Opponent(3, 1), 0);
  EXPECT_EQ(TestTournament().Color(3, 1), 0);
  EXPECT_FLOAT_EQ(TestPlayers()[3].score, 0.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[3].sumDiffPartial, 0.0f);

  EXPECT_TRUE(EnterBoardResult(TestSession(), 1, 2, "1 0").entered);
  EXPECT_EQ(TestTournament().PairCode(2, 1), 30003);
  EXPECT_EQ(TestTournament().Floater(3, 1), 1);
  EXPECT_EQ(TestTournament().Floater(0, 1), 0);
  EXPECT_EQ(TestTournament().Result(3, 1), 3);
  EXPECT_FLOAT_EQ(TestPlayers()[3].score, 1.0f);

  // Anything else is refused with what may be typed, in the board's orientation;
  // after an exchange the BYE is white and the two cells change places.
  const std::string asBlack =
      "A bye board takes only the bye or a forfeit loss.&Type 1 0 for the bye or 0 1 for the "
      "forfeit loss";
  const std::string asWhite =
      "A bye board takes only the bye or a forfeit loss.&Type 0 1 for the bye or 1 0 for the "
      "forfeit loss";
  for (const int code : {30003, 34}) {
    TestTournament().SetPairCode(2, 1, code);
    for (const char* cell : {"2 0", "0 0", "0 3", "3 0", "1 1", "5 2"}) {
      dialogs.Clear();
      EXPECT_FALSE(EnterBoardResult(TestSession(), 1, 2, cell).entered) << cell;
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{code == 34 ? asWhite : asBlack}) << cell;
      EXPECT_EQ(TestTournament().PairCode(2, 1), code) << cell;
      EXPECT_EQ(TestTournament().Floater(3, 1), 1) << cell;
      EXPECT_EQ(TestTournament().Floater(0, 1), 0) << cell;
      EXPECT_EQ(TestTournament().Color(3, 1), 0) << cell;
      EXPECT_FLOAT_EQ(TestPlayers()[3].score, 1.0f) << cell;
    }
  }
  // With the BYE as white, "1 0" is the forfeit loss.
  dialogs.Clear();
  EXPECT_TRUE(EnterBoardResult(TestSession(), 1, 2, "1 0").entered);
  EXPECT_EQ(TestTournament().PairCode(2, 1), 33);
  EXPECT_EQ(TestTournament().Result(3, 1), 4);
  EXPECT_EQ(TestTournament().Floater(3, 1), 0);
  EXPECT_EQ(TestTournament().Floater(0, 1), 0);
  EXPECT_EQ(TestTournament().Opponent(3, 1), 0);
  EXPECT_EQ(TestTournament().Color(3, 1), 0);
  EXPECT_FLOAT_EQ(TestPlayers()[3].score, 0.0f);
}

TEST_F(ResultEntryTest, RefusalsChangeNothing) {
  TwoRoundSwiss();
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
    EnterOutcome out = EnterBoardResult(TestSession(), c.round, c.board, c.cell);
    EXPECT_FALSE(out.entered) << c.cell;
    EXPECT_EQ(MessageTexts(),
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.cell;
  }
  EXPECT_EQ(TestTournament().PairCode(1, 2), 10029);
  EXPECT_EQ(TestTournament().PairCode(1, 1), 10031);
  EXPECT_EQ(TestTournament().Floater(1, 2), 0);

  dialogs.Clear();
  EXPECT_FALSE(UpdateRoundResults(TestSession(), 2));
  EXPECT_FALSE(UpdateRoundResults(TestSession(), 1));
  TestTournament().isClosed = 0;
  EXPECT_FALSE(UpdateRoundResults(TestSession(), 2));
  const std::vector<std::string> messages = {
      "[s0;= There are still pairs without result. &] [s0;= Please insert all results or you "
      "will be not able to continue]",
      kPreviousRound, "Option not available.&First close the Registration"};
  EXPECT_EQ(MessageTexts(), messages);
  EXPECT_TRUE(TakeWritten().empty());
  EXPECT_EQ(TestTournament().STATUS_ROUND, 1);
  EXPECT_EQ(TestTournament().Result(1, 2), 0);
}

TEST_F(ResultEntryTest, AnEarlierRoundIsReappliedOnceTheCurrentOneIsDone) {
  TwoRoundSwiss();
  EXPECT_TRUE(EnterBoardResult(TestSession(), 2, 1, "2 0").entered);
  EXPECT_TRUE(EnterBoardResult(TestSession(), 2, 2, "2 0").entered);
  (void)TakeWritten();
  dialogs.Clear();
  EnterOutcome out = EnterBoardResult(TestSession(), 1, 1, "0 2");
  EXPECT_TRUE(out.updated);
  EXPECT_EQ(TestTournament().Result(3, 1), 1);
  // The backup is named after the current round; the results are round 1's.
  EXPECT_EQ(TakeWritten(), With(kStandingsFiles, {"club-NRV-2.bak", "club.nrv", "result1.txt"}));
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 1.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[3].score, 1.0f);
}

TEST_F(ResultEntryTest, TheDummyBoardOfAnOddRoundRobinNeverBlocks) {
  TestTournament().system = PairingSystem::SingleRoundRobin;
  TestTournament().SetPairingSystem(PairingSystem::SingleRoundRobin);
  RegisterPlayers({2000, 1900, 1800});
  InFolder();
  // The whole schedule, as the closure stores it.
  StoreRound(1, {{1, 2, 9}, {3, 0, 8}});
  StoreRound(2, {{3, 1, 9}, {2, 0, 8}});
  StoreRound(3, {{2, 3, 9}, {1, 0, 8}});
  TestTournament().currentRound = 1;
  TestTournament().STATUS_ROUND = 1;
  EXPECT_EQ(ListedBoards(TestTournament(), 1), 1);
  EnterOutcome out = EnterBoardResult(TestSession(), 1, 1, "2 0");
  EXPECT_TRUE(out.updated);
  EXPECT_EQ(TestTournament().Result(3, 1), 5);
  // The cross table is the round robin's: a column for each of the three players.
  const std::string cross = ReadFileText(TempFolder() + "crosstbl.txt");
  EXPECT_NE(cross.find("Pts  |  1   2   3 \n"), std::string::npos) << cross;
  EXPECT_EQ(TakeWritten(), With(kStandingsFiles, {"club-NRV-1.bak", "club.nrv", "result1.txt"}));
}

TEST_F(ResultEntryTest, UpdateRefusesARoundThatWasNeverPaired) {
  TwoRoundSwiss();
  EXPECT_TRUE(EnterBoardResult(TestSession(), 2, 1, "2 0").entered);
  EXPECT_TRUE(EnterBoardResult(TestSession(), 2, 2, "2 0").entered);
  TestTournament().currentRound = 3;  // counted, but no board stored
  (void)TakeWritten();
  dialogs.Clear();
  for (int round : {0, 3, 4}) EXPECT_FALSE(UpdateRoundResults(TestSession(), round)) << round;
  EXPECT_EQ(MessageTexts(), std::vector<std::string>(3, "Round not valid"));
  EXPECT_TRUE(TakeWritten().empty());
}

TEST_F(ResultEntryTest, ExchangingColorsOfThePendingRound) {
  // Rounds 1 and 2 played: 4 had White twice and may not change colour now;
  // 1 (White, Black), 2 (BYE, White) and 3 (Black, BYE) may. Round 3 waits.
  RegisterPlayers({2000, 1900, 1800, 1700, 1600});
  StoreRound(1, {{4, 5, 1}, {1, 3, 1}, {2, 0, 3}});
  ApplyRoundResults(TestTournament(), TestPlayers(), 1);
  StoreRound(2, {{4, 1, 1}, {2, 5, 1}, {3, 0, 3}});
  ApplyRoundResults(TestTournament(), TestPlayers(), 2);
  StoreRound(3, {{1, 2, 9}, {4, 5, 8}, {3, 0, 3}});
  TestTournament().currentRound = 3;
  TestTournament().STATUS_ROUND = 1;
  InFolder();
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
      {2, "yes", 50049, notPermitted},  // a non-standard result becomes open again
      {3, "yes", 34, permitted},        // the BYE is white and the player wins by forfeit
  };
  for (const Case& c : cases) {
    dialogs.Clear();
    dialogs.Answer(c.answer);
    EXPECT_EQ(ExchangeBoardColors(TestSession(), 3, c.board), std::string(c.answer) == "yes")
        << c.board;
    EXPECT_EQ(TestTournament().PairCode(c.board, 3), c.code) << c.board;
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.question}) << c.board;
    // Saved each time, and the pairing lists follow; the tables wait.
    const Files written = {"SortedPairs3.txt", "club.nrv", "pairs3.man", "pairs3.qtf",
                           "pairs3.txt"};
    EXPECT_EQ(TakeWritten(), std::string(c.answer) == "yes" ? written : Files{}) << c.board;
  }
  EXPECT_EQ(TestTournament().Color(1, 3), 0);
  EXPECT_EQ(TestTournament().Opponent(1, 3), 0);
}

TEST_F(ResultEntryTest, AnExchangeInRoundOneIsAlwaysPermitted) {
  // Rounds 1 to 3 applied: 4 had White in rounds 1 and 2, so the pairing of
  // round 3 gave him no choice of colour.
  RegisterPlayers({2000, 1900, 1800, 1700, 1600});
  StoreRound(1, {{4, 5, 1}, {1, 3, 1}, {2, 0, 3}});
  StoreRound(2, {{4, 1, 1}, {2, 5, 1}, {3, 0, 3}});
  StoreRound(3, {{5, 4, 1}, {3, 2, 1}, {1, 0, 3}});
  for (int round = 1; round <= 3; ++round)
    ApplyRoundResults(TestTournament(), TestPlayers(), round);
  TestTournament().currentRound = 3;
  const std::string permitted = "Do you want to exchange the colors&of the selected players?";
  const std::string notPermitted =
      "The exchange is not permitted!&Do you want to continue in any case?";
  for (const auto& [round, question] : {std::pair{1, permitted}, std::pair{2, notPermitted}}) {
    dialogs.Clear();
    dialogs.Answer("no");
    EXPECT_FALSE(ExchangeBoardColors(TestSession(), round, 1)) << round;
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{question}) << round;
  }
}

TEST_F(ResultEntryTest, ExchangingColorsOfAnAppliedRoundAppliesItAgain) {
  TwoRoundSwiss();
  EXPECT_TRUE(EnterBoardResult(TestSession(), 2, 1, "2 0").entered);
  EXPECT_TRUE(EnterBoardResult(TestSession(), 2, 2, "0 2").entered);
  // Round 1 is always permitted, whatever the colours since.
  (void)TakeWritten();
  dialogs.Clear();
  dialogs.Answer("yes");
  EXPECT_TRUE(ExchangeBoardColors(TestSession(), 1, 1));
  EXPECT_EQ(TestTournament().PairCode(1, 1), 30010);  // 3 white, 1 black, black won
  EXPECT_EQ(TestTournament().Color(3, 1), 1);
  EXPECT_EQ(TestTournament().Color(1, 1), -1);
  EXPECT_EQ(TestTournament().Result(1, 1), 1);
  EXPECT_EQ(TestTournament().Result(3, 1), 0);
  EXPECT_EQ(TestTournament().Opponent(3, 1), 1);
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 2.0f);
  // The standings see the new colours: 1 black in round 1 now, 3 white.
  EXPECT_FLOAT_EQ(TestPlayers()[1].mostBlacks, 1.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[3].mostBlacks, 1.0f);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "Do you want to exchange the colors&of the selected players?"});
  // No round backup: the tournament file, round 1's results and the standings.
  EXPECT_EQ(TakeWritten(), With(kStandingsFiles, {"club.nrv", "result1.txt"}));
}

TEST_F(ResultEntryTest, ExchangeRefusals) {
  TwoRoundSwiss();
  EXPECT_FALSE(ExchangeBoardColors(TestSession(), 1, 1));  // the current round waits for results
  EXPECT_FALSE(ExchangeBoardColors(TestSession(), 2, 3));  // no such board
  EXPECT_FALSE(ExchangeBoardColors(TestSession(), 2, 0));
  TestTournament().SetPairingSystem(PairingSystem::SingleRoundRobin);
  EXPECT_FALSE(ExchangeBoardColors(TestSession(), 2, 1));
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{kPreviousRound, "Option not available for Round Robin"}));
  EXPECT_TRUE(TakeWritten().empty());
}
