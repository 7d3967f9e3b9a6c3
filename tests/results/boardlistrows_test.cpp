// The board list's rows for any round of either layout.
#include "results/boardlistrows.h"

#include <gtest/gtest.h>

#include "core/playerrecord.h"
#include "support/norvtest.h"

using namespace norv;

using BoardListRowsTest = NorvTest;

TEST_F(BoardListRowsTest, RowsOfASwissRound) {
  Tournament& t = TestTournament();
  // "Carlsen, Magnus" has 15 characters; the field pads names to 20, then adds two spaces and the
  // score as "( 1.5)".
  TestPlayers()[1].name = "Carlsen, Magnus";
  TestPlayers()[1].score = 1.5;
  // At over 20 characters, this name is cut to "A very long player n".
  TestPlayers()[2].name = "A very long player name beyond twenty";
  TestPlayers()[3].name = "Anna";
  TestPlayers()[3].score = 0.5;
  t.numplayers = 3;
  // Board 0 holds 2, and two rows follow, for boards 1 and 2.
  t.SetPairCode(0, 2, 2);
  // White 1 times 10000, plus black 2 times 10, plus 5, gives 10025, which the row shows as its
  // code.
  t.SetPairCode(1, 2, 1 * 10000 + 2 * 10 + 5);
  // Black id 0 makes board 2 the bye row, shown as "  3 -   0" against "BYE".
  t.SetPairCode(2, 2, 3 * 10000 + 0 * 10 + 3);
  t.SetFloater(1, 2, 3);
  t.SetFloater(2, 2, 3);
  const auto rows = BoardListRows(t, TestPlayers(), 2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].board, 1);
  EXPECT_EQ(rows[0].white, "Carlsen, Magnus       ( 1.5)");
  EXPECT_EQ(rows[0].black, "A very long player n  ( 0.0)");
  EXPECT_EQ(rows[0].ids, "  1 -   2");
  EXPECT_EQ(rows[0].total, "\xC2\xBD - \xC2\xBD");
  EXPECT_EQ(rows[0].code, "10025");
  EXPECT_EQ(rows[0].whitePoints, 3);
  EXPECT_EQ(rows[0].blackPoints, 3);
  EXPECT_EQ(rows[1].black, "BYE                   ( 0.0)");
  EXPECT_EQ(rows[1].ids, "  3 -   0");
  EXPECT_EQ(rows[1].total, "1F- 0");
  // A round not paired yet has no rows.
  EXPECT_TRUE(BoardListRows(t, TestPlayers(), 3).empty());
}

TEST_F(BoardListRowsTest, OddRoundRobinHidesTheDummyBoardAndNonStandardShowsBothSides) {
  Tournament& t = TestTournament();
  t.SetPairingSystem(PairingSystem::SingleRoundRobin);
  t.system = PairingSystem::SingleRoundRobin;
  t.numplayers = 3;
  t.SetPairCode(0, 1, 2);
  t.SetPairCode(1, 1, 1 * 10000 + 2 * 10 + 8);
  t.SetPairCode(2, 1, 3 * 10000 + 0 * 10 + 9);
  // Results 4 and 6 are shown one per side, as 0F and ½F in the one total.
  t.SetResult(1, 1, 4);
  t.SetResult(2, 1, 6);
  const auto rows = BoardListRows(t, TestPlayers(), 1);
  // Board 2, which pairs player 3 with id 0, gives no row.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].total,
            "0F-\xC2\xBD"
            "F");
}
