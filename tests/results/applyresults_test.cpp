// Turning a round's boards into the players' entries, the result texts, and
// taking rounds away again.
#include <gtest/gtest.h>

#include <memory>

#include "commands/standingsupdate.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "results/resultstesthelpers.h"
#include "results/tournamentresults.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

// Prefilled into a player's result, colour and opponent so any field the application does not
// write still reads 7 afterwards.
constexpr int kUntouched = 7;  // a value the application never writes as a colour or opponent

// One player's result, colour and opponent in one round; the defaulted equality lets EXPECT_EQ
// compare all three fields at once.
struct Entry {
  int result, color, opponent;
  bool operator==(const Entry&) const = default;
};

// Reads the three fields back from the shared test tournament.
Entry EntryOf(int id, int round) {
  const Tournament& t = TestTournament();
  return {t.Result(id, round), t.Color(id, round), t.Opponent(id, round)};
}

// Marks each given id's result, colour and opponent in the round with kUntouched, so a later check
// can tell written fields from skipped ones.
void Prefill(int round, std::initializer_list<int> ids) {
  for (int id : ids) {
    TestTournament().SetResult(id, round, kUntouched);
    TestTournament().SetColor(id, round, kUntouched);
    TestTournament().SetOpponent(id, round, kUntouched);
  }
}

class ApplyResultsTest : public NorvTest {
 protected:
  // Picks the Swiss (SwissLim) or single round robin pairing system, then registers eight players
  // with ratings falling from 2000 to 1930.
  void SetLayout(bool swiss) {
    TestTournament().SetPairingSystem(swiss ? PairingSystem::SwissLim
                                            : PairingSystem::SingleRoundRobin);
    RegisterPlayers({2000, 1990, 1980, 1970, 1960, 1950, 1940, 1930});
  }
};

}  // namespace

// Board 3 (white) against 5 (black) in round 2 with each result digit. A written colour is 1 for
// white and -1 for black. With digit 2 the Swiss layout gives both players result 4, colour 0 and
// opponent 0, while the round robin keeps colour and opponent. Digits 6, 8 and 9 write nothing at
// all.
TEST_F(ApplyResultsTest, EveryDigitInBothLayouts) {
  const Entry same{kUntouched, kUntouched, kUntouched};
  struct Case {
    int digit;
    Entry white, black;      // Swiss layout
    Entry whiteRr, blackRr;  // round robin
  };
  const Case cases[] = {
      {0, {0, 1, 5}, {1, -1, 3}, {0, 1, 5}, {1, -1, 3}},
      {1, {1, 1, 5}, {0, -1, 3}, {1, 1, 5}, {0, -1, 3}},
      {2, {4, 0, 0}, {4, 0, 0}, {4, 1, 5}, {4, -1, 3}},
      {3, {3, 0, 0}, {4, 0, 0}, {3, 1, 5}, {4, -1, 3}},
      {4, {4, 0, 0}, {3, 0, 0}, {4, 1, 5}, {3, -1, 3}},
      {5, {2, 1, 5}, {2, -1, 3}, {2, 1, 5}, {2, -1, 3}},
      {6, same, same, same, same},
      {7, {6, 1, 5}, {6, -1, 3}, {6, 1, 5}, {6, -1, 3}},
      {8, same, same, same, same},
      {9, same, same, same, same},
  };
  for (bool swiss : {true, false}) {
    for (const auto& c : cases) {
      // Each case starts from a fresh session so that entries from the previous digit cannot leak
      // in.
      ResetTestSession();
      SetLayout(swiss);
      StoreRound(2, {{3, 5, c.digit}});
      Prefill(2, {0, 3, 5});
      // Applying the same round twice must give the same entries as applying it once.
      for (int pass = 1; pass <= 2; ++pass) {
        ApplyRoundResults(TestTournament(), TestPlayers(), 2);
        SCOPED_TRACE(testing::Message() << (swiss ? "swiss" : "round robin") << " digit " << c.digit
                                        << " pass " << pass);
        EXPECT_EQ(EntryOf(3, 2), swiss ? c.white : c.whiteRr);
        EXPECT_EQ(EntryOf(5, 2), swiss ? c.black : c.blackRr);
        EXPECT_EQ(EntryOf(0, 2), same) << "no board names the BYE";
        EXPECT_EQ(EntryOf(3, 1), (Entry{0, 0, 0})) << "other rounds untouched";
      }
    }
  }
}

// Board 4 against the BYE (id 0) with digit 3 gives player 4 result 3 and the BYE result 4, both
// with colour 0 and opponent 0. Players 6 and 7 have no board, so they get colour 0 but keep their
// result and opponent. Player 8 is available and has no board, so nothing is written for him.
TEST_F(ApplyResultsTest, SwissByeAndPlayersWithoutBoard) {
  SetLayout(true);
  StoreRound(1, {{1, 2, 1}, {4, 0, 3}});
  Prefill(1, {0, 4, 6, 7, 8});
  TestPlayers()[1].status =
      Availability::Absent;  // on a board all the same: the board's colour comes back
  TestPlayers()[6].status = Availability::Absent;        // withdrawn
  TestPlayers()[7].status = Availability::HalfPointBye;  // half-point bye wanted
  ApplyRoundResults(TestTournament(), TestPlayers(), 1);
  EXPECT_EQ(EntryOf(1, 1), (Entry{1, 1, 2}));
  EXPECT_EQ(EntryOf(4, 1), (Entry{3, 0, 0}));
  EXPECT_EQ(EntryOf(0, 1), (Entry{4, 0, 0}));
  EXPECT_EQ(EntryOf(6, 1), (Entry{kUntouched, 0, kUntouched}));
  EXPECT_EQ(EntryOf(7, 1), (Entry{kUntouched, 0, kUntouched}));
  EXPECT_EQ(EntryOf(8, 1), (Entry{kUntouched, kUntouched, kUntouched}));
}

TEST_F(ApplyResultsTest, WhoIsAvailableComesFromThePlayersHandedIn) {
  SetLayout(true);
  StoreRound(1, {{1, 2, 1}});
  Prefill(1, {6, 7});
  // A separate copy of the player table: only this copy marks 6 absent, so player 7's absence in
  // the program's own table must have no effect.
  const auto players = std::make_unique<PlayerTable>(TestPlayers());
  (*players)[6].status = Availability::Absent;
  TestPlayers()[7].status = Availability::Absent;  // the program's table: not the one handed in
  ApplyRoundResults(TestTournament(), *players, 1);
  EXPECT_EQ(EntryOf(6, 1), (Entry{kUntouched, 0, kUntouched}));
  EXPECT_EQ(EntryOf(7, 1), (Entry{kUntouched, kUntouched, kUntouched}));
}

// With five players, player 5 sits out against the BYE under digit 8. Both get result 5 and keep
// their colour and opponent. The 3-against-4 board's text is built from its code's last digit, for
// example 30045 % 10 = 5.
TEST_F(ApplyResultsTest, RoundRobinPlayerWhoSitsOutGetsNoGameInBothHalves) {
  SetLayout(false);
  TestTournament().numplayers = 5;
  // First half: BYE as black; second half of a double round robin: BYE as white.
  StoreRound(1, {{1, 2, 1}, {3, 4, 5}, {5, 0, 8}});
  StoreRound(6, {{2, 1, 0}, {4, 3, 5}, {0, 5, 8}});
  Prefill(1, {0, 5});
  Prefill(6, {0, 5});
  ApplyRoundResults(TestTournament(), TestPlayers(), 1);
  ApplyRoundResults(TestTournament(), TestPlayers(), 6);
  for (int round : {1, 6}) {
    EXPECT_EQ(EntryOf(5, round), (Entry{5, kUntouched, kUntouched})) << round;
    EXPECT_EQ(EntryOf(0, round), (Entry{5, kUntouched, kUntouched})) << round;
    const int code = TestTournament().PairCode(3, round);
    EXPECT_EQ(BoardResultText(TestTournament(), code % 10, code, round), " null ") << round;
  }
  // A withdrawn player keeps his colour in a round robin.
  TestPlayers()[2].status = Availability::Absent;
  // Round 1 is stored again with only board 3 against 4, leaving player 2 without a board.
  Prefill(1, {2});
  StoreRound(1, {{3, 4, 5}});
  ApplyRoundResults(TestTournament(), TestPlayers(), 1);
  EXPECT_EQ(EntryOf(2, 1).color, kUntouched);
}

TEST_F(ApplyResultsTest, RoundsAndIdsOutsideTheLayoutAreSkipped) {
  SetLayout(false);
  // Codes are built by hand as white * 10000 + black * 10 + digit. Board 2's code, 10021, means 1
  // against 2 with digit 1, giving {1, 1, 2} and {0, -1, 1}.
  TestTournament().SetPairCode(0, 3, 2);
  TestTournament().SetPairCode(1, 3, 30 * 10000 + 1 * 10 + 1);  // id 30 has no row in a round robin
  TestTournament().SetPairCode(2, 3, 1 * 10000 + 2 * 10 + 1);
  ApplyRoundResults(TestTournament(), TestPlayers(), 3);
  EXPECT_EQ(EntryOf(1, 3), (Entry{1, 1, 2}));
  EXPECT_EQ(EntryOf(2, 3), (Entry{0, -1, 1}));
  // Round numbers 0, 47 and -5 lie outside the layout and must return without writing.
  ApplyRoundResults(TestTournament(), TestPlayers(), 0);
  ApplyRoundResults(TestTournament(), TestPlayers(), 47);
  ApplyRoundResults(TestTournament(), TestPlayers(), -5);
}

TEST_F(ApplyResultsTest, BoardResultTexts) {
  SetLayout(true);
  // Digit 8 has no fixed text because it is built from both players' results; see the next test.
  // Digits outside 0..9 fall back to " ... ".
  const char* const texts[] = {"0 - 1", "1 - 0", "0F-0F", "1F- 0", "0 -1F", "\xC2\xBD - \xC2\xBD",
                               " ... ", " adj ", nullptr, " ... "};
  for (int digit = 0; digit <= 9; ++digit) {
    if (texts[digit]) {
      EXPECT_EQ(BoardResultText(TestTournament(), digit, 0, 0), texts[digit]) << digit;
    }
  }
  EXPECT_EQ(BoardResultText(TestTournament(), -1, 0, 0), " ... ");
  EXPECT_EQ(BoardResultText(TestTournament(), 12, 0, 0), " ... ");
}

// The text for digit 8 is assembled from the results stored for white (2) and black (3) in round
// 4. The layouts differ only for 5 against 5, which gives an empty text in Swiss and " null " in
// round robin.
TEST_F(ApplyResultsTest, NonStandardTextsFromBothPlayersResults) {
  struct Case {
    int white, black;
    const char* swiss;
    const char* roundRobin;
  };
  const Case cases[] = {
      {6, 4,
       "\xC2\xBD"
       "F-0F",
       "\xC2\xBD"
       "F-0F"},
      {8, 8, "\xC2\xBDT-\xC2\xBDT", "\xC2\xBDT-\xC2\xBDT"},
      {1, 0, "1 - 0", "1 - 0"},
      {2, 2, "\xC2\xBD - \xC2\xBD", "\xC2\xBD - \xC2\xBD"},
      {3, 4, "1F-0F", "1F-0F"},
      {5, 5, "", " null "},
      {7, 1, " 1", " 1"},
      {-1, 9, "", ""},
  };
  for (bool swiss : {true, false}) {
    for (const auto& c : cases) {
      ResetTestSession();
      SetLayout(swiss);
      TestTournament().SetResult(2, 4, c.white);
      TestTournament().SetResult(3, 4, c.black);
      const int code = 2 * 10000 + 3 * 10 + 8;
      EXPECT_EQ(BoardResultText(TestTournament(), 8, code, 4), swiss ? c.swiss : c.roundRobin)
          << c.white << "/" << c.black;
      // BoardResultText only reads: the stored result must survive the call.
      EXPECT_EQ(TestTournament().Result(2, 4), c.white) << "reading the text writes nothing";
    }
  }
}

// Cancelling rounds 2..3 lowers currentRound to 1 and resets STATUS_ROUND to 0. It keeps the board
// count, zeroes each pair code, and clears entries and floaters for ids 1..4. The BYE's row and
// all of round 1 stay.
TEST_F(ApplyResultsTest, CancelSwissRounds) {
  SetLayout(true);
  TestTournament().numplayers = 4;
  StoreRound(1, {{1, 2, 1}, {3, 4, 5}});
  StoreRound(2, {{4, 1, 1}, {2, 0, 3}});
  StoreRound(3, {{1, 3, 0}, {4, 2, 9}});
  for (int r = 1; r <= 3; ++r) {
    ApplyRoundResults(TestTournament(), TestPlayers(), r);
    // Floaters are set to a nonzero value so their clearing can be observed.
    for (int id = 0; id <= 4; ++id) TestTournament().SetFloater(id, r, 1);
  }
  TestTournament().currentRound = 3;
  TestTournament().STATUS_ROUND = 1;
  CancelRoundsAndUpdateStandings(TestTournament(), TestPlayers(), 2, 3);

  EXPECT_EQ(TestTournament().currentRound, 1);
  EXPECT_EQ(TestTournament().STATUS_ROUND, 0);
  for (int r = 2; r <= 3; ++r) {
    EXPECT_EQ(TestTournament().Boards(r), 2) << "the board count stays";
    for (int b = 1; b <= 2; ++b) EXPECT_EQ(TestTournament().PairCode(b, r), 0);
    for (int id = 1; id <= 4; ++id) {
      EXPECT_EQ(EntryOf(id, r), (Entry{0, 0, 0}));
      EXPECT_EQ(TestTournament().Floater(id, r), 0);
    }
    EXPECT_EQ(TestTournament().Floater(0, r), 1) << "the BYE's row stays";
  }
  EXPECT_EQ(EntryOf(0, 2), (Entry{4, 0, 0}));
  EXPECT_EQ(EntryOf(1, 1), (Entry{1, 1, 2}));
  EXPECT_EQ(TestTournament().PairCode(1, 1), 10021);
  // Standings over round 1 only.
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 1.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[2].score, 0.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[4].score, 0.5f);
  EXPECT_FLOAT_EQ(TestPlayers()[1].buchholzTotal, 0.0f) << "player 2 scored nothing in round 1";
}

// In a round robin, cancelling keeps the schedule. 20039 is still 2 against 3, but its digit
// becomes 9, while a BYE board keeps digit 8, as in 10008. Results and colours are cleared while
// opponents, floaters and the BYE's result 5 stay. Player 3's round-1 result of 5 against the BYE
// adds nothing to his score.
TEST_F(ApplyResultsTest, CancelRoundRobinRounds) {
  SetLayout(false);
  TestTournament().numplayers = 3;
  StoreRound(1, {{1, 2, 1}, {3, 0, 8}});
  StoreRound(2, {{2, 3, 3}, {1, 0, 8}});
  StoreRound(3, {{3, 1, 5}, {2, 0, 8}});
  for (int r = 1; r <= 3; ++r) {
    ApplyRoundResults(TestTournament(), TestPlayers(), r);
    for (int id = 0; id <= 3; ++id) TestTournament().SetFloater(id, r, 2);
  }
  TestTournament().currentRound = 3;
  CancelRoundsAndUpdateStandings(TestTournament(), TestPlayers(), 2, 3);

  EXPECT_EQ(TestTournament().currentRound, 1);
  EXPECT_EQ(TestTournament().PairCode(1, 2), 20039);
  EXPECT_EQ(TestTournament().PairCode(2, 2), 10008);
  EXPECT_EQ(TestTournament().PairCode(1, 3), 30019);
  EXPECT_EQ(TestTournament().PairCode(2, 3), 20008);
  EXPECT_EQ(EntryOf(2, 2), (Entry{0, 0, 3})) << "the opponent of the schedule stays";
  EXPECT_EQ(EntryOf(3, 3), (Entry{0, 0, 1}));
  EXPECT_EQ(EntryOf(1, 2), (Entry{0, 0, 0}));
  EXPECT_EQ(TestTournament().Floater(2, 2), 2) << "partial points stay";
  EXPECT_EQ(EntryOf(0, 2).result, 5) << "the BYE's row stays";
  EXPECT_EQ(EntryOf(3, 1).result, 5);
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 1.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[2].score, 0.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[3].score, 0.0f);
}

// Cancelling the only played round returns currentRound to 0 and recomputes score, Buchholz total
// and average opponent rating back to zero.
TEST_F(ApplyResultsTest, ResetCancelsEveryRound) {
  SetLayout(true);
  StoreRound(1, {{1, 2, 1}});
  ApplyRoundResults(TestTournament(), TestPlayers(), 1);
  TestTournament().currentRound = 1;
  UpdateStandings(TestTournament(), TestPlayers());
  ASSERT_FLOAT_EQ(TestPlayers()[1].score, 1.0f);
  CancelRoundsAndUpdateStandings(TestTournament(), TestPlayers(), 1, 1);
  EXPECT_EQ(TestTournament().currentRound, 0);
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 0.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[1].buchholzTotal, 0.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[1].averageRatingOpp, 0.0f);

  // No round in from..to: nothing is taken away, and the standings are not
  // recomputed (the score set here stays).
  StoreRound(1, {{1, 2, 1}});
  ApplyRoundResults(TestTournament(), TestPlayers(), 1);
  TestTournament().currentRound = 1;
  TestPlayers()[1].score = 7.0f;
  // CancelRounds reports false when from exceeds to, or when from lies beyond MaxRound.
  EXPECT_FALSE(CancelRounds(TestTournament(), 2, 1));
  EXPECT_FALSE(CancelRounds(TestTournament(), TestTournament().MaxRound() + 1, 99));
  // With nothing cancelled the standings are left alone, so the hand-set score of 7 must remain.
  CancelRoundsAndUpdateStandings(TestTournament(), TestPlayers(), 2, 1);
  EXPECT_EQ(TestTournament().currentRound, 1);
  EXPECT_EQ(TestTournament().PairCode(1, 1), 10021);
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 7.0f);
}
