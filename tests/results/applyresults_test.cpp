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

constexpr int kUntouched = 7;  // a value the application never writes as a colour or opponent

struct Entry {
  int result, color, opponent;
  bool operator==(const Entry&) const = default;
};

Entry EntryOf(int id, int round) {
  const Tournament& t = theTournament;
  return {t.Result(id, round), t.Color(id, round), t.Opponent(id, round)};
}

void Prefill(int round, std::initializer_list<int> ids) {
  for (int id : ids) {
    theTournament.SetResult(id, round, kUntouched);
    theTournament.SetColor(id, round, kUntouched);
    theTournament.SetOpponent(id, round, kUntouched);
  }
}

class ApplyResultsTest : public NorvTest {
 protected:
  void SetLayout(bool swiss) {
    theTournament.SetPairingSystem(swiss ? PairingSystem::SwissLim
                                         : PairingSystem::SingleRoundRobin);
    RegisterPlayers({2000, 1990, 1980, 1970, 1960, 1950, 1940, 1930});
  }
};

}  // namespace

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
      ResetGlobals();
      SetLayout(swiss);
      StoreRound(2, {{3, 5, c.digit}});
      Prefill(2, {0, 3, 5});
      for (int pass = 1; pass <= 2; ++pass) {
        ApplyRoundResults(theTournament, thePlayers, 2);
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

TEST_F(ApplyResultsTest, SwissByeAndPlayersWithoutBoard) {
  SetLayout(true);
  StoreRound(1, {{1, 2, 1}, {4, 0, 3}});
  Prefill(1, {0, 4, 6, 7, 8});
  thePlayers[1].status =
      Availability::Absent;  // on a board all the same: the board's colour comes back
  thePlayers[6].status = Availability::Absent;        // withdrawn
  thePlayers[7].status = Availability::HalfPointBye;  // half-point bye wanted
  ApplyRoundResults(theTournament, thePlayers, 1);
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
  const auto players = std::make_unique<PlayerTable>(thePlayers);
  (*players)[6].status = Availability::Absent;
  thePlayers[7].status = Availability::Absent;  // the program's table: not the one handed in
  ApplyRoundResults(theTournament, *players, 1);
  EXPECT_EQ(EntryOf(6, 1), (Entry{kUntouched, 0, kUntouched}));
  EXPECT_EQ(EntryOf(7, 1), (Entry{kUntouched, kUntouched, kUntouched}));
}

TEST_F(ApplyResultsTest, RoundRobinPlayerWhoSitsOutGetsNoGameInBothHalves) {
  SetLayout(false);
  theTournament.numplayers = 5;
  // First half: BYE as black; second half of a double round robin: BYE as white.
  StoreRound(1, {{1, 2, 1}, {3, 4, 5}, {5, 0, 8}});
  StoreRound(6, {{2, 1, 0}, {4, 3, 5}, {0, 5, 8}});
  Prefill(1, {0, 5});
  Prefill(6, {0, 5});
  ApplyRoundResults(theTournament, thePlayers, 1);
  ApplyRoundResults(theTournament, thePlayers, 6);
  for (int round : {1, 6}) {
    EXPECT_EQ(EntryOf(5, round), (Entry{5, kUntouched, kUntouched})) << round;
    EXPECT_EQ(EntryOf(0, round), (Entry{5, kUntouched, kUntouched})) << round;
    const int code = theTournament.PairCode(3, round);
    EXPECT_EQ(BoardResultText(theTournament, code % 10, code, round), " null ") << round;
  }
  // A withdrawn player keeps his colour in a round robin.
  thePlayers[2].status = Availability::Absent;
  Prefill(1, {2});
  StoreRound(1, {{3, 4, 5}});
  ApplyRoundResults(theTournament, thePlayers, 1);
  EXPECT_EQ(EntryOf(2, 1).color, kUntouched);
}

TEST_F(ApplyResultsTest, RoundsAndIdsOutsideTheLayoutAreSkipped) {
  SetLayout(false);
  theTournament.SetPairCode(0, 3, 2);
  theTournament.SetPairCode(1, 3, 30 * 10000 + 1 * 10 + 1);  // id 30 has no row in a round robin
  theTournament.SetPairCode(2, 3, 1 * 10000 + 2 * 10 + 1);
  ApplyRoundResults(theTournament, thePlayers, 3);
  EXPECT_EQ(EntryOf(1, 3), (Entry{1, 1, 2}));
  EXPECT_EQ(EntryOf(2, 3), (Entry{0, -1, 1}));
  ApplyRoundResults(theTournament, thePlayers, 0);
  ApplyRoundResults(theTournament, thePlayers, 47);
  ApplyRoundResults(theTournament, thePlayers, -5);
}

TEST_F(ApplyResultsTest, BoardResultTexts) {
  SetLayout(true);
  const char* const texts[] = {"0 - 1", "1 - 0", "0F-0F", "1F- 0", "0 -1F", "\xC2\xBD - \xC2\xBD",
                               " ... ", " adj ", nullptr, " ... "};
  for (int digit = 0; digit <= 9; ++digit) {
    if (texts[digit]) {
      EXPECT_EQ(BoardResultText(theTournament, digit, 0, 0), texts[digit]) << digit;
    }
  }
  EXPECT_EQ(BoardResultText(theTournament, -1, 0, 0), " ... ");
  EXPECT_EQ(BoardResultText(theTournament, 12, 0, 0), " ... ");
}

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
      ResetGlobals();
      SetLayout(swiss);
      theTournament.SetResult(2, 4, c.white);
      theTournament.SetResult(3, 4, c.black);
      const int code = 2 * 10000 + 3 * 10 + 8;
      EXPECT_EQ(BoardResultText(theTournament, 8, code, 4), swiss ? c.swiss : c.roundRobin)
          << c.white << "/" << c.black;
      EXPECT_EQ(theTournament.Result(2, 4), c.white) << "reading the text writes nothing";
    }
  }
}

TEST_F(ApplyResultsTest, CancelSwissRounds) {
  SetLayout(true);
  theTournament.numplayers = 4;
  StoreRound(1, {{1, 2, 1}, {3, 4, 5}});
  StoreRound(2, {{4, 1, 1}, {2, 0, 3}});
  StoreRound(3, {{1, 3, 0}, {4, 2, 9}});
  for (int r = 1; r <= 3; ++r) {
    ApplyRoundResults(theTournament, thePlayers, r);
    for (int id = 0; id <= 4; ++id) theTournament.SetFloater(id, r, 1);
  }
  theTournament.currentRound = 3;
  theTournament.STATUS_ROUND = 1;
  CancelRoundsAndUpdateStandings(theTournament, thePlayers, 2, 3);

  EXPECT_EQ(theTournament.currentRound, 1);
  EXPECT_EQ(theTournament.STATUS_ROUND, 0);
  for (int r = 2; r <= 3; ++r) {
    EXPECT_EQ(theTournament.Boards(r), 2) << "the board count stays";
    for (int b = 1; b <= 2; ++b) EXPECT_EQ(theTournament.PairCode(b, r), 0);
    for (int id = 1; id <= 4; ++id) {
      EXPECT_EQ(EntryOf(id, r), (Entry{0, 0, 0}));
      EXPECT_EQ(theTournament.Floater(id, r), 0);
    }
    EXPECT_EQ(theTournament.Floater(0, r), 1) << "the BYE's row stays";
  }
  EXPECT_EQ(EntryOf(0, 2), (Entry{4, 0, 0}));
  EXPECT_EQ(EntryOf(1, 1), (Entry{1, 1, 2}));
  EXPECT_EQ(theTournament.PairCode(1, 1), 10021);
  // Standings over round 1 only.
  EXPECT_FLOAT_EQ(thePlayers[1].score, 1.0f);
  EXPECT_FLOAT_EQ(thePlayers[2].score, 0.0f);
  EXPECT_FLOAT_EQ(thePlayers[4].score, 0.5f);
  EXPECT_FLOAT_EQ(thePlayers[1].buchholzTotal, 0.0f) << "player 2 scored nothing in round 1";
}

TEST_F(ApplyResultsTest, CancelRoundRobinRounds) {
  SetLayout(false);
  theTournament.numplayers = 3;
  StoreRound(1, {{1, 2, 1}, {3, 0, 8}});
  StoreRound(2, {{2, 3, 3}, {1, 0, 8}});
  StoreRound(3, {{3, 1, 5}, {2, 0, 8}});
  for (int r = 1; r <= 3; ++r) {
    ApplyRoundResults(theTournament, thePlayers, r);
    for (int id = 0; id <= 3; ++id) theTournament.SetFloater(id, r, 2);
  }
  theTournament.currentRound = 3;
  CancelRoundsAndUpdateStandings(theTournament, thePlayers, 2, 3);

  EXPECT_EQ(theTournament.currentRound, 1);
  EXPECT_EQ(theTournament.PairCode(1, 2), 20039);
  EXPECT_EQ(theTournament.PairCode(2, 2), 10008);
  EXPECT_EQ(theTournament.PairCode(1, 3), 30019);
  EXPECT_EQ(theTournament.PairCode(2, 3), 20008);
  EXPECT_EQ(EntryOf(2, 2), (Entry{0, 0, 3})) << "the opponent of the schedule stays";
  EXPECT_EQ(EntryOf(3, 3), (Entry{0, 0, 1}));
  EXPECT_EQ(EntryOf(1, 2), (Entry{0, 0, 0}));
  EXPECT_EQ(theTournament.Floater(2, 2), 2) << "partial points stay";
  EXPECT_EQ(EntryOf(0, 2).result, 5) << "the BYE's row stays";
  EXPECT_EQ(EntryOf(3, 1).result, 5);
  EXPECT_FLOAT_EQ(thePlayers[1].score, 1.0f);
  EXPECT_FLOAT_EQ(thePlayers[2].score, 0.0f);
  EXPECT_FLOAT_EQ(thePlayers[3].score, 0.0f);
}

TEST_F(ApplyResultsTest, ResetCancelsEveryRound) {
  SetLayout(true);
  StoreRound(1, {{1, 2, 1}});
  ApplyRoundResults(theTournament, thePlayers, 1);
  theTournament.currentRound = 1;
  UpdateStandings(theTournament, thePlayers);
  ASSERT_FLOAT_EQ(thePlayers[1].score, 1.0f);
  CancelRoundsAndUpdateStandings(theTournament, thePlayers, 1, 1);
  EXPECT_EQ(theTournament.currentRound, 0);
  EXPECT_FLOAT_EQ(thePlayers[1].score, 0.0f);
  EXPECT_FLOAT_EQ(thePlayers[1].buchholzTotal, 0.0f);
  EXPECT_FLOAT_EQ(thePlayers[1].averageRatingOpp, 0.0f);

  // No round in from..to: nothing is taken away, and the standings are not
  // recomputed (the score set here stays).
  StoreRound(1, {{1, 2, 1}});
  ApplyRoundResults(theTournament, thePlayers, 1);
  theTournament.currentRound = 1;
  thePlayers[1].score = 7.0f;
  EXPECT_FALSE(CancelRounds(theTournament, 2, 1));
  EXPECT_FALSE(CancelRounds(theTournament, theTournament.MaxRound() + 1, 99));
  CancelRoundsAndUpdateStandings(theTournament, thePlayers, 2, 1);
  EXPECT_EQ(theTournament.currentRound, 1);
  EXPECT_EQ(theTournament.PairCode(1, 1), 10021);
  EXPECT_FLOAT_EQ(thePlayers[1].score, 7.0f);
}
