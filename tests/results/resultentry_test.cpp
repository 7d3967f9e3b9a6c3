// The "Partial" cell of the round manager, the open boards of a round, and the
// colours of a result seen from the other side.
#include "results/resultentry.h"

#include <gtest/gtest.h>

#include "core/tournament.h"
#include "results/ownstate.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

using Kind = PartialResult::Kind;

class OpenBoardsTest : public NorvTest {};

}  // namespace

// Boards 1-0, open, open; read from the tournament handed in, while the session
// hold none.
TEST_F(OpenBoardsTest, AreThoseOfTheTournamentHandedIn) {
  for (const bool roundRobin : {false, true}) {
    TestTournament().SetPairingSystem(roundRobin ? PairingSystem::SingleRoundRobin
                                                 : PairingSystem::SwissLim);
    // An odd round robin lists all but its last board, the dummy game.
    TestTournament().numplayers = roundRobin ? 5 : 6;
    TestTournament().SetPairCode(0, 2, 3);
    TestTournament().SetPairCode(1, 2, 10021);
    TestTournament().SetPairCode(2, 2, 30049);
    TestTournament().SetPairCode(3, 2, 50069);
    const OwnState own = TakeSessionAside();
    const Tournament& t = *own.t;
    SCOPED_TRACE(roundRobin ? "round robin" : "swiss");
    EXPECT_EQ(ListedBoards(t, 2), roundRobin ? 2 : 3);
    EXPECT_FALSE(IsOpenBoard(t, 2, 1));
    EXPECT_TRUE(IsOpenBoard(t, 2, 2));
    EXPECT_EQ(IsOpenBoard(t, 2, 3), !roundRobin);
    EXPECT_EQ(NextOpenBoard(t, 2, 3), roundRobin ? 2 : 3);
    EXPECT_EQ(NextOpenBoard(t, 2, 1), 2);
  }
}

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

TEST(MirrorResult, Table) {
  const int mirrored[10] = {1, 0, 2, 4, 3, 5, 6, 7, 9, 9};
  for (int digit = 0; digit <= 9; ++digit) EXPECT_EQ(MirrorResult(digit), mirrored[digit]) << digit;
}
