// The cross-table editor's logic: what a round's entries show, what "Ok" writes,
// what it refuses, and the standings and cross table that follow.
#include "results/crosstableedit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/resultcommands.h"
#include "commands/standingsupdate.h"
#include "core/format.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "results/ownstate.h"
#include "results/resultstesthelpers.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

struct Entry {
  int opponent, colour, result;
  bool operator==(const Entry&) const = default;
};

Entry EntryOf(int id, int round) {
  const Tournament& t = TestTournament();
  return {t.Opponent(id, round), t.Color(id, round), t.Result(id, round)};
}

void SetEntry(int id, int round, const Entry& e) {
  TestTournament().SetOpponent(id, round, e.opponent);
  TestTournament().SetColor(id, round, e.colour);
  TestTournament().SetResult(id, round, e.result);
}

// Four players, two rounds applied and round 3 waiting for results. Round 1:
// 1 beat 2, 3 drew with 4; round 2: 1 drew with 3, 4 beat 2.
class CrossTableEditTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    RegisterPlayers({2200, 2100, 2000, 1900});
    SetGame(1, 1, 2, 1);
    SetGame(1, 3, 4, 2);
    SetGame(2, 1, 3, 2);
    SetGame(2, 4, 2, 1);
    StoreRound(3, {{1, 4, 9}, {2, 3, 9}});
    TestTournament().currentRound = 3;
    TestTournament().STATUS_ROUND = 1;
    TestTournament().SetFloater(2, 2, 1);
    TestTournament().tournamentFolder = TempFolder();
    UpdateStandings(TestTournament(),
                    TestPlayers());  // the cross table follows the standings update
  }
  // The editor for `player` showing `round`, its fields changed by `change`, then "Ok".
  bool Edit(int player, int round, const std::function<void(CrossTableFields&)>& change) {
    CrossTableEdit edit(player);
    CrossTableFields f;
    f.round = std::to_string(round);
    if (!edit.ShowRound(TestTournament(), f).done) return false;
    change(f);
    return ApplyCrossTableEdit(TestSession(), edit, f);
  }
  std::string CrossTableLine(int id) const {
    const std::string text = ReadFileText(TempFolder() + "crosstbl.txt");
    const size_t at = text.find(StrFormat("\n%3d ", id));
    return at == std::string::npos ? "" : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
  }
};

}  // namespace

TEST_F(CrossTableEditTest, EachRoundShowsItsRealEntriesAndOkWithoutAChangeKeepsThem) {
  struct Case {
    Entry stored;
    const char* colour;
    const char* result;
  };
  const Case cases[] = {
      {{0, 0, 0}, "NOCOL", "Null"},     {{3, 1, 1}, "White", "1"},
      {{3, -1, 0}, "Black", "0"},       {{3, 0, 2}, "NOCOL", "\xC2\xBD"},
      {{0, 0, 3}, "NOCOL", "1"},        {{0, 0, 4}, "NOCOL", "0"},
      {{0, 0, 6}, "NOCOL", "\xC2\xBD"}, {{3, 1, 6}, "White", "\xC2\xBD"},  // an adjourned game
      {{3, 0, 8}, "NO TB", "\xC2\xBD"}, {{0, 0, 5}, "NOCOL", "5"},
      {{3, 1, 7}, "White", "7"},        {{0, 0, 9}, "NOCOL", "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.stored.opponent << " " << c.stored.colour << " " << c.stored.result);
    SetEntry(1, 2, c.stored);
    CrossTableEdit edit(1);
    CrossTableFields f;
    f.round = "2";
    ASSERT_TRUE(edit.ShowRound(TestTournament(), f).done);
    EXPECT_EQ(f.opponent, std::to_string(c.stored.opponent));
    EXPECT_EQ(f.colour, c.colour);
    EXPECT_EQ(f.result, c.result);
    ASSERT_TRUE(ApplyCrossTableEdit(TestSession(), edit, f));
    EXPECT_EQ(EntryOf(1, 2), c.stored);
  }
  EXPECT_TRUE(MessageTexts().empty());
}

// A result picked on purpose is written as chosen even where it is the one shown:
// a "0" over a forfeit loss makes it a lost game, a "1" over a won forfeit a won one.
TEST_F(CrossTableEditTest, AResultPickedOnPurposeWritesItsCodeEvenWhereShown) {
  struct Case {
    Entry stored;
    const char* result;  // as shown, then picked
    Entry written;
  };
  const Case cases[] = {
      {{3, -1, 4}, "0", {3, -1, 0}},
      {{3, 1, 3}, "1", {3, 1, 1}},
      {{3, 1, 6}, "\xC2\xBD", {3, 1, 2}},
      {{0, 0, 4}, "0", {0, 0, 4}},  // against the BYE a loss is forfeited
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    SetEntry(1, 2, c.stored);
    ASSERT_TRUE(Edit(1, 2, [&c](CrossTableFields& f) {
      EXPECT_EQ(f.result, c.result);
      f.resultChosen = true;
    }));
    EXPECT_EQ(EntryOf(1, 2), c.written);
  }
}

TEST_F(CrossTableEditTest, TheChoicesWriteTheirCodes) {
  struct Case {
    const char* opponent;
    const char* result;
    const char* colour;
    Entry written;
  };
  const Case cases[] = {
      {"0", "1", "NOCOL", {0, 0, 3}},         // a won forfeit or a full-point bye
      {"0", "\xC2\xBD", "NOCOL", {0, 0, 6}},  // a half-point bye
      {"", "0", "NOCOL", {0, 0, 4}},          // an empty opponent is the BYE
      {"4", "1", "Black", {4, -1, 1}},
      {"4", "\xC2\xBD", "White", {4, 1, 2}},
      {"4", "1", "NO TB", {4, 0, 8}},  // NO TB keeps the opponent, whatever the result
      {"4", "0", "", {4, 0, 8}},       // no colour chosen counts as NO TB
      {"4", "Null", "White", {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.opponent << " " << c.result << " " << c.colour);
    ASSERT_TRUE(Edit(2, 2, [&c](CrossTableFields& f) {
      f.opponent = c.opponent;
      f.result = c.result;
      f.colour = c.colour;
    }));
    EXPECT_EQ(EntryOf(2, 2), c.written);
  }
  // Reopened, a Null round shows "Null" and "NOCOL", a NO TB round "NO TB".
  CrossTableEdit edit(2);
  CrossTableFields f;
  f.round = "2";
  EXPECT_TRUE(edit.ShowRound(TestTournament(), f).done);
  EXPECT_EQ(f.result, "Null");
  EXPECT_EQ(f.colour, "NOCOL");
  SetEntry(2, 2, {4, 0, 8});
  EXPECT_TRUE(edit.ShowRound(TestTournament(), f).done);
  EXPECT_EQ(f.colour, "NO TB");
}

TEST_F(CrossTableEditTest, OnlyThePlayersOwnEntriesChange) {
  const Entry other = EntryOf(4, 2);
  const int pair = TestTournament().PairCode(1, 3);
  ASSERT_TRUE(Edit(2, 2, [](CrossTableFields& f) { f.opponent = "3"; }));
  EXPECT_EQ(EntryOf(2, 2), (Entry{3, -1, 0}));
  EXPECT_EQ(EntryOf(4, 2), other);
  EXPECT_EQ(EntryOf(3, 2), (Entry{1, -1, 2}));
  EXPECT_EQ(TestTournament().PairCode(1, 3), pair);
  EXPECT_EQ(TestTournament().Floater(2, 2), 1);
}

TEST_F(CrossTableEditTest, BadRoundsAndOpponentsAreRefusedAndChangeNothing) {
  const Entry before = EntryOf(2, 1);
  for (const char* round : {"0", "4", "", "x"}) {
    CrossTableEdit edit(2);
    CrossTableFields f{round, "3", "1", "White"};
    const Outcome shown = edit.ShowRound(TestTournament(), f);
    EXPECT_FALSE(shown.done) << round;
    EXPECT_EQ(shown.box, OutcomeBox::Exclamation);
    EXPECT_EQ(shown.text, "Round out of range");
    EXPECT_EQ(f.opponent, "3");
    EXPECT_FALSE(ApplyCrossTableEdit(TestSession(), edit, f)) << round;
  }
  for (const char* opponent : {"2", "5", "-1", "x"}) {
    CrossTableEdit edit(2);
    CrossTableFields f{"1", opponent, "1", "White"};
    EXPECT_FALSE(ApplyCrossTableEdit(TestSession(), edit, f)) << opponent;
  }
  EXPECT_EQ(EntryOf(2, 1), before);
  const std::vector<std::string> expected = {"Round out of range",
                                             "Round out of range",
                                             "Round out of range",
                                             "Round out of range",
                                             "Set a valid opponent for the selected player",
                                             "Set a valid opponent for the selected player",
                                             "Set a valid opponent for the selected player",
                                             "Set a valid opponent for the selected player"};
  EXPECT_EQ(MessageTexts(), expected);
}

// The editor shows and writes the tournament it is handed; the test's session, here a
// tournament without rounds, are neither read nor written.
TEST_F(CrossTableEditTest, ATournamentOfItsOwnIsShownAndWritten) {
  const OwnState own = TakeSessionAside();
  CrossTableEdit edit(1);
  EXPECT_EQ(edit.PlayerLabel(*own.players), "1 Player 1");
  CrossTableFields f{"1", "", "", ""};
  ASSERT_TRUE(edit.ShowRound(*own.t, f).done);
  EXPECT_EQ(f.opponent, "2");
  EXPECT_EQ(f.result, "1");
  EXPECT_EQ(f.colour, "White");
  f.result = "\xC2\xBD";
  ASSERT_TRUE(edit.Apply(*own.t, f).done);
  EXPECT_EQ(own.t->Result(1, 1), 2);
  EXPECT_EQ(EntryOf(1, 1), (Entry{0, 0, 0}));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(CrossTableEditTest, NoRoundPairedYet) {
  TestTournament().currentRound = 0;
  CrossTableEdit edit(1);
  CrossTableFields f{"0", "", "", ""};
  const Outcome shown = edit.ShowRound(TestTournament(), f);
  EXPECT_FALSE(shown.done);
  EXPECT_EQ(shown.text, "Round out of range");
}

TEST_F(CrossTableEditTest, NoTieBreakNullAndByeEditsReachTheStandingsAndTheCrossTable) {
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 1.5f);
  EXPECT_FLOAT_EQ(TestPlayers()[2].score, 0.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[3].score, 1.0f);
  EXPECT_EQ(CrossTableLine(3), "  3 Player 3             2000  -- ---  1.0 | =W4   =B1   ");
  // Player 3's draw with player 1 counts for no tie-break: the score stays, the
  // round no longer adds player 1's score to the Buchholz (only to the cut).
  const float buchholz = TestPlayers()[3].buchholzTotal;
  ASSERT_TRUE(Edit(3, 2, [](CrossTableFields& f) { f.colour = "NO TB"; }));
  EXPECT_FLOAT_EQ(TestPlayers()[3].score, 1.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[3].buchholzTotal, buchholz - 1.5f);
  EXPECT_EQ(CrossTableLine(3), "  3 Player 3             2000  -- ---  1.0 | =W4   =N1   ");
  // Player 2's loss in round 2 becomes a full-point bye.
  ASSERT_TRUE(Edit(2, 2, [](CrossTableFields& f) {
    f.opponent = "0";
    f.result = "1";
    f.colour = "NOCOL";
  }));
  EXPECT_FLOAT_EQ(TestPlayers()[2].score, 1.0f);
  EXPECT_EQ(CrossTableLine(2), "  2 Player 2             2100  -- ---  1.0 | -B1   +BYE  ");
  // Player 1's win in round 1 is taken away.
  ASSERT_TRUE(Edit(1, 1, [](CrossTableFields& f) { f.result = "Null"; }));
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 0.5f);
  EXPECT_EQ(CrossTableLine(1), "  1 Player 1             2200  -- ---  0.5 |  --   =W3   ");
  // The pending round 3 counts nowhere, even once an entry of it is set.
  ASSERT_TRUE(Edit(4, 3, [](CrossTableFields& f) {
    f.opponent = "1";
    f.result = "1";
    f.colour = "Black";
  }));
  EXPECT_FLOAT_EQ(TestPlayers()[4].score, 1.5f);
  EXPECT_EQ(CrossTableLine(4), "  4 Player 4             1900  -- ---  1.5 | =B3   +W2   ");
}
