// The Modify Colors dialog's working data: the boards of the current round, the
// two picks, the cost of exchanging them, the exchange, Done and the opener.
#include "pairing/commands/boardexchange.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "commands/pairingcommands.h"
#include "core/tournament.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

// Lists each board's two player ids in board order, side 0 first, so a whole round can be compared
// in one expression.
std::vector<std::pair<int, int>> Pairs(const BoardExchange& e) {
  std::vector<std::pair<int, int>> pairs;
  for (const auto& b : e.Boards()) pairs.push_back({b.side[0].id, b.side[1].id});
  return pairs;
}

// Round 2 of eight players, waiting for its results.
class BoardExchangeTest : public NorvTest {
 protected:
  // The base setup runs first; then every test starts from the same round two of eight players,
  // paired and waiting for results.
  void SetUp() override {
    NorvTest::SetUp();
    MakeRoundTwoOfEight(TempFolder());
  }
};

TEST_F(BoardExchangeTest, BoardsShowThePlayersAndTheirColourMarks) {
  BoardExchange e{TestTournament(), TestPlayers()};
  // Board 1 holds 4 on side 0 and 1 on side 1; the other cases below read their pairs from this
  // order.
  EXPECT_EQ(Pairs(e), (std::vector<std::pair<int, int>>{{4, 1}, {6, 3}, {8, 5}, {2, 7}}));
  const ExchangeSide& black = e.Boards()[0].side[1];
  EXPECT_EQ(black.rating, 2400);
  EXPECT_EQ(black.score, 0.5f);
  EXPECT_EQ(black.mark, ColourMark::BlackFlexible);                  // had White once
  EXPECT_EQ(e.Boards()[0].side[0].mark, ColourMark::WhiteFlexible);  // had Black once
  PairingRow row;
  row.dueColour = DueColour::Black;
  row.colourFlexible = 0;
  // The flexibility set to 0 above still holds after only the due colour changes, so this checks
  // WhiteFixed, not a leftover from the Black case.
  EXPECT_EQ(BoardExchange::MarkOf(row), ColourMark::BlackFixed);
  row.dueColour = DueColour::White;
  EXPECT_EQ(BoardExchange::MarkOf(row), ColourMark::WhiteFixed);
  EXPECT_EQ(BoardExchange::MarkOf(PairingRow{}), ColourMark::None);  // the BYE's row
}

TEST_F(BoardExchangeTest, CostOfExchangingTwoPickedPlayers) {
  struct Case {
    int boardP, sideP, boardQ, sideQ;
    std::string cost;
    bool exchanged;
  };
  // Boards count from 1 and sides from 0. For example, picking 4 (board 1, side 0) and 8 (board 3,
  // side 0) would give 8-1 and 4-5, and the cost is the smaller of the two rating gaps, 400.
  const Case cases[] = {
      {1, 0, 1, 1, "0", false},          // one board
      {1, 0, 2, 0, "FORBID!", false},    // 6-1 and 4-3: 4 and 3 have met
      {1, 0, 3, 0, "400 trans.", true},  // 8-1 and 4-5: min(|2150-1700|, |2400-2000|)
      {1, 1, 3, 1, "400 trans.", true},  // the Blacks: the same two pairs
      {1, 1, 2, 0, "450 inter.", true},  // 4-6 and 1-3: |2400-1950|, the first is Black
      {2, 0, 1, 1, "450 inter.", true},  // 1-3 and 4-6 again: |1950-2400|
      {3, 0, 4, 1, "100 inter.", true},  // 7-5 and 2-8: |1700-1800|, the first is White
      {1, 0, 4, 0, "FORBID!", false},    // 2-1 and 4-7: 2 and 1 have met
  };
  for (const Case& c : cases) {
    const std::string where = std::to_string(c.boardP) + "/" + std::to_string(c.sideP) + " " +
                              std::to_string(c.boardQ) + "/" + std::to_string(c.sideQ);
    // A fresh exchange for each case, so an exchange done in one case does not change the boards
    // of the next.
    BoardExchange e{TestTournament(), TestPlayers()};
    e.Pick(c.boardP, c.sideP);
    // With a single pick there is nothing to price, so the text stays empty.
    EXPECT_EQ(e.CostText(), "") << where;
    e.Pick(c.boardQ, c.sideQ);
    EXPECT_EQ(e.CostText(), c.cost) << where;
    // The ids are read before Exchange, because a successful exchange empties both slots.
    const int p = e.Slot(0)->id, q = e.Slot(1)->id;
    EXPECT_EQ(Told(e.Exchange()), c.exchanged ? "done" : "refused: This exchange is ILLEGAL")
        << where;
    // A refused exchange leaves the boards as they were, so there is nothing more to check.
    if (!c.exchanged) continue;
    // Each took the other's board and side; the picks are over.
    EXPECT_EQ(e.Boards()[c.boardP - 1].side[c.sideP].id, q) << where;
    EXPECT_EQ(e.Boards()[c.boardQ - 1].side[c.sideQ].id, p) << where;
    EXPECT_FALSE(e.Slot(0) || e.Slot(1)) << where;
    EXPECT_FALSE(e.IsPicked(c.boardP)) << where;
  }
}

TEST_F(BoardExchangeTest, PicksTakeTheSlotsInTurn) {
  BoardExchange e{TestTournament(), TestPlayers()};
  // With no picks, Exchange and Verify refuse, each with its own wording.
  EXPECT_EQ(Told(e.Exchange()), "refused: Choose two players to exchange");
  EXPECT_EQ(Told(e.Verify()), "refused: Please select two players");
  e.Pick(1, 0);  // 4
  EXPECT_EQ(Told(e.Verify()), "refused: Please select two players");
  e.Pick(2, 1);  // 3
  EXPECT_TRUE(e.IsPicked(1));
  EXPECT_EQ(Told(e.Verify()), "warning: The selected players are NON compatible");
  // A third pick takes the first slot and keeps the second, and the board that lost its pick is no
  // longer marked as picked.
  e.Pick(3, 0);  // 8 replaces 4 in the first slot
  EXPECT_EQ(e.Slot(0)->id, 8);
  EXPECT_EQ(e.Slot(1)->id, 3);
  EXPECT_FALSE(e.IsPicked(1));
  EXPECT_TRUE(e.IsPicked(3));
  EXPECT_EQ(Told(e.Verify()), "warning: The selected players are compatible");
  // Verify hands its answer back to the caller and shows no message.
  EXPECT_TRUE(MessageTexts().empty());
  // A pick on a board that does not exist is ignored, and both slots keep their players.
  e.Pick(9, 0);  // no such board
  EXPECT_EQ(e.Slot(1)->id, 3);
}

TEST_F(BoardExchangeTest, DoneStoresTheRoundWithColoursAndBoardOrder) {
  BoardExchange e{TestTournament(), TestPlayers()};
  e.Pick(1, 0);
  e.Pick(3, 0);
  // ASSERT, because storing boards that were never exchanged would make the checks below
  // meaningless.
  ASSERT_TRUE(e.Exchange().done);  // 8-1 and 4-5
  StoreBoardExchange(TestSession(), e);
  // Colours by due colour (1 and 5 due Black), boards by their better player.
  std::vector<std::pair<int, int>> boards;
  for (int b = 1; b <= TestTournament().Boards(2); ++b) boards.push_back(BoardPlayers(b, 2));
  EXPECT_EQ(boards, (std::vector<std::pair<int, int>>{{8, 1}, {2, 7}, {6, 3}, {4, 5}}));
  EXPECT_EQ(TestTournament().PairCode(1, 2) % 10, 9);
  // The round's pairing list is written again from the stored boards.
  EXPECT_EQ(ReadFileText(TempFolder() + "pairs2.man"), "4\n8    1\n2    7\n6    3\n4    5\n");
  EXPECT_TRUE(std::filesystem::exists(TempFolder() + "pairs2.txt"));
}

TEST_F(BoardExchangeTest, RoundOneKeepsTheColoursAndTheByeItsPoint) {
  Tournament& t = TestTournament();
  // Round 2 is replaced by a round 1 of five players, with 0 on board 3 standing for the BYE.
  t.swiss.ClearRound(1);
  t.currentRound = 1;
  t.numplayers = 5;
  SetRoundBoards(1, {{1, 4}, {5, 2}, {3, 0}});
  BoardExchange e{TestTournament(), TestPlayers()};
  e.Pick(2, 0);  // 5
  e.Pick(3, 0);  // 3, who has the BYE
  ASSERT_TRUE(e.Exchange().done);
  e.Done();
  std::vector<std::pair<int, int>> boards;
  for (int b = 1; b <= t.Boards(1); ++b) boards.push_back(BoardPlayers(b, 1));
  // In round 1 the colours stay with the board: 3 takes the side 5 had, and 5 gets the BYE board.
  EXPECT_EQ(boards, (std::vector<std::pair<int, int>>{{1, 4}, {3, 2}, {5, 0}}));
  EXPECT_EQ(t.PairCode(3, 1) % 10, 3);
}

TEST_F(BoardExchangeTest, EveryBoardOfALargeRoundHasItsRow) {
  // 430 players make 215 boards; the last board and its second player show that no row was
  // dropped.
  std::vector<int> ratings(430, 1500);
  MakeSwiss(PairingSystem::SwissUSCF, 9, ratings);
  TestTournament().currentRound = 2;
  std::vector<std::pair<int, int>> pairs;
  for (int i = 1; i <= 430; i += 2) pairs.push_back({i, i + 1});
  SetRoundBoards(2, pairs);
  BoardExchange e{TestTournament(), TestPlayers()};
  ASSERT_EQ(e.Boards().size(), 215u);
  EXPECT_EQ(e.Boards().back().board, 215);
  EXPECT_EQ(e.Boards().back().side[1].id, 430);
}

TEST_F(BoardExchangeTest, OpenerRefusals) {
  struct Case {
    std::function<void(Tournament&)> set;
    int shown;
    const char* message;
  };
  const Case cases[] = {
      {[](Tournament& t) { t.SetPairingSystem(PairingSystem::SingleRoundRobin); }, 2,
       "Option not available for Round Robin"},
      {[](Tournament& t) { t.isClosed = 0, t.STATUS_ROUND = 0; }, 2,
       "Option not available.&First close the Registration"},
      {[](Tournament& t) { t.STATUS_ROUND = 0; }, 2,
       "Option not available.&First generate the new pairing"},
      {[](Tournament&) {}, 1, "Option available only for the current round"},
  };
  for (const Case& c : cases) {
    // The tournament is copied and put back after each case, so every refusal is tested from the
    // same round two state.
    const Tournament kept = TestTournament();
    c.set(TestTournament());
    EXPECT_EQ(Told(BoardExchange::MayOpen(TestTournament(), c.shown)),
              std::string("refused: ") + c.message);
    TestTournament() = kept;
  }
  // With nothing changed and round 2 shown, the current round, the dialog may open.
  EXPECT_EQ(Told(BoardExchange::MayOpen(TestTournament(), 2)), "done");
  EXPECT_EQ(BoardExchange::CancelQuestion(),
            "The current data will be lost.&Do you want to continue?");
}

}  // namespace
