// The tournament and player records and their defaults.
#include <gtest/gtest.h>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "support/norvtest.h"

using namespace norv;

using RecordsTest = NorvTest;

// A default Tournament uses the Swiss layout with room for 999 players and six rounds. A win
// counts 1.0 and a draw 0.0. Tie-break slots 1 and 2 hold codes 1 and 2. Slot 3 holds 0, which
// ends the list of slots the standings read.
TEST_F(RecordsTest, FreshTournamentHasTheDocumentedDefaults) {
  const Tournament t;
  EXPECT_EQ(t.system, PairingSystem::SwissLim);
  EXPECT_EQ(t.isSwissLayout, 1);
  EXPECT_EQ(t.capacity, 999);
  EXPECT_EQ(t.rounds, 6);
  EXPECT_DOUBLE_EQ(t.win, 1.0);
  EXPECT_DOUBLE_EQ(t.draw, 0.0);
  // tieBreaks is read from index 1 upwards in these tests, so index 0 is not a slot.
  EXPECT_EQ(t.tieBreaks[1], 1);
  EXPECT_EQ(t.tieBreaks[2], 2);
  EXPECT_EQ(t.tieBreaks[3], 0);
  EXPECT_EQ(t.verbose, 1);
  EXPECT_EQ(t.optflag, 1);
  EXPECT_EQ(t.begin, "00.00.0000");
  EXPECT_EQ(t.end, "00.00.0000");
  // tieBreakLabels is indexed by tie-break code, and the padding is part of the stored label. Code
  // 10 has a label, while index 11 holds an empty one.
  EXPECT_EQ(t.tieBreakLabels[4], "  S-B ");
  EXPECT_EQ(t.tieBreakLabels[10], "PMss");
  EXPECT_EQ(t.tieBreakLabels[11], "");
}

// Only codes 2 and 5 pick the round-robin layout, with a capacity of 23. Each other code from 1 to
// 11 keeps the Swiss layout and 999. SetPairingSystem sets isDefined but leaves system alone, so a
// caller must assign system itself.
TEST_F(RecordsTest, SetPairingSystemChoosesTheLayout) {
  for (int system = 1; system <= 11; ++system) {
    Tournament t;
    t.SetPairingSystem(static_cast<PairingSystem>(system));
    const bool roundRobin = system == 2 || system == 5;
    EXPECT_EQ(t.isSwissLayout, roundRobin ? 0 : 1) << system;
    EXPECT_EQ(t.capacity, roundRobin ? 23 : 999) << system;
    EXPECT_EQ(t.isDefined, 1) << system;
    EXPECT_EQ(t.system, PairingSystem::SwissLim) << "the caller stores the code itself";
  }
}

TEST_F(RecordsTest, ResetClearsBothLayoutsAndKeepsTheSettings) {
  Tournament& t = TestTournament();
  t.tournamentName = "Open";
  t.rounds = 9;
  t.win = 3;
  t.isfide = 1;
  t.isaccelerated = 1;
  t.isClosed = 1;
  t.isDefined = 1;
  t.numplayers = 12;
  t.currentRound = 4;
  t.STATUS_ROUND = 1;
  // system is assigned by hand before SetPairingSystem, because that call does not store the code.
  t.system = PairingSystem::DoubleRoundRobin;
  t.SetPairingSystem(PairingSystem::DoubleRoundRobin);
  // verbose is put back to its default of 1 by Reset, unlike the settings checked at the end.
  t.verbose = 0;
  // These cells sit at the largest indexes the tests use in each table: row 23 and round 46 in the
  // round-robin layout, board 999 and round 25 in the Swiss one. Reset must clear cells in the
  // layout not in use as well as in the one in use.
  t.roundRobin.PairCodeTable.cells[12][46] = 77;
  t.roundRobin.FloaterTable.cells[23][46] = 5;
  t.swiss.PairCodeTable.cells[999][25] = 3;
  t.swiss.ResultTable.cells[999][25] = 1;
  t.Reset();
  EXPECT_EQ(t.numplayers, 0);
  EXPECT_EQ(t.currentRound, 0);
  EXPECT_EQ(t.STATUS_ROUND, 0);
  EXPECT_EQ(t.isClosed, 0);
  EXPECT_EQ(t.isDefined, 0);
  EXPECT_EQ(t.isSwissLayout, 1);
  EXPECT_EQ(t.system, PairingSystem::SwissLim);
  EXPECT_EQ(t.capacity, 999);
  EXPECT_EQ(t.verbose, 1);
  EXPECT_EQ(t.roundRobin.PairCodeTable.cells[12][46], 0);
  EXPECT_EQ(t.roundRobin.FloaterTable.cells[23][46], 0);
  EXPECT_EQ(t.swiss.PairCodeTable.cells[999][25], 0);
  EXPECT_EQ(t.swiss.ResultTable.cells[999][25], 0);
  EXPECT_EQ(t.tournamentName, "Open");
  EXPECT_EQ(t.rounds, 9);
  EXPECT_DOUBLE_EQ(t.win, 3);
  EXPECT_EQ(t.isfide, 1);
  EXPECT_EQ(t.isaccelerated, 1);
}

// Setters return false when given indexes outside the layout in use. An out-of-range Result reads
// 0. In the Swiss layout boards go up to 999 and rounds up to 25. The round-robin layout takes
// colors up to row 23 and round 46, but pair codes only up to row 12.
TEST_F(RecordsTest, LayoutCellsAreBoundsChecked) {
  Tournament& t = TestTournament();
  // A board holds one player at least: 999 BYEs of a manual round need board 999.
  EXPECT_TRUE(t.SetPairCode(999, 25, 10003));
  EXPECT_FALSE(t.SetPairCode(1000, 25, 1));
  EXPECT_FALSE(t.SetResult(1000, 1, 1));
  EXPECT_FALSE(t.SetColor(1, 26, 1));
  EXPECT_FALSE(t.SetOpponent(-1, 1, 1));
  EXPECT_EQ(t.Result(1000, 1), 0);
  t.SetPairingSystem(PairingSystem::SingleRoundRobin);
  EXPECT_TRUE(t.SetColor(23, 46, -1));
  EXPECT_FALSE(t.SetColor(24, 1, -1));
  EXPECT_FALSE(t.SetPairCode(13, 1, 1));
  EXPECT_EQ(t.roundRobin.ColorTable.cells[23][46], -1);
  // The Swiss table has no round 46: a cell both layouts hold shows where writes go.
  EXPECT_TRUE(t.SetColor(23, 25, 1));
  EXPECT_EQ(t.roundRobin.ColorTable.cells[23][25], 1);
  EXPECT_EQ(t.swiss.ColorTable.cells[23][25], 0) << "writes go to the layout in use";
}

TEST_F(RecordsTest, PlayerRecordDefaults) {
  const PlayerRecord p;
  EXPECT_EQ(p.name, "BYE");
  EXPECT_EQ(p.country, "---");
  EXPECT_EQ(p.birthday, "00.00.00");
  EXPECT_EQ(p.gender, "m");
  EXPECT_EQ(p.idnat, "0");
  EXPECT_EQ(p.title, "--");
  EXPECT_EQ(p.status, Availability::Available);
  EXPECT_EQ(p.group, 1);
  // The table holds ids 0 to 999, and record 0 keeps the default "BYE" name.
  EXPECT_EQ(TestPlayers().size(), 1000u);
  EXPECT_EQ(TestPlayers()[0].name, "BYE");
}

// TitleCode needs an exact, case-sensitive match against a fixed list of spellings. " IM" and "
// M" are on the list, but " GM" is not, so it gives 0. A trailing space, lower case or any text
// not listed also gives 0.
TEST_F(RecordsTest, TitleCodeIsAnExactCaseSensitiveMatch) {
  const std::pair<const char*, int> cases[] = {
      {"GM", 20},  {"IGM", 20}, {" GM", 0}, {"gm", 0},   {"WGM", 18}, {" IM", 16}, {"IM", 16},
      {"WIM", 14}, {" FM", 12}, {"FM", 12}, {"WFM", 11}, {"  M", 10}, {"M", 10},   {"-M", 10},
      {" CM", 9},  {"CM", 9},   {"CM ", 0}, {"WCM", 0},  {"  A", 8},  {"AX", 8},   {" 1N", 8},
      {"2N", 7},   {"3N", 6},   {"DX", 5},  {"E", 4},    {"FX", 3},   {"  G", 2},  {"HX", 1},
      {"H", 1},    {"--", 0},   {" --", 0}, {"  ", 0},   {"not", 0},  {"NC", 0},   {"", 0},
  };
  for (const auto& [title, code] : cases)
    EXPECT_EQ(PlayerRecord::TitleCode(title), code) << '"' << title << '"';
}

// PairingRatingOf takes the FIDE rating when isfide is set and the national rating otherwise. It
// falls back to the other rating when the chosen one is 0, so two zeros give 0.
TEST_F(RecordsTest, PairingRatingFallsBackToTheOtherRating) {
  struct Case {
    bool isfide;
    int fide, nat, expected;
  };
  const Case cases[] = {
      {true, 2100, 1900, 2100},  {true, 0, 1900, 1900},  {true, 0, 0, 0},
      {false, 2100, 1900, 1900}, {false, 2100, 0, 2100}, {false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    PlayerRecord p;
    p.rtgfide = c.fide;
    p.rtgnat = c.nat;
    EXPECT_EQ(PairingRatingOf(p, c.isfide), c.expected)
        << c.isfide << " " << c.fide << " " << c.nat;
  }
}
