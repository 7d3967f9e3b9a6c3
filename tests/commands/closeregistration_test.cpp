// Closing the registration: the checks over layout, players and rounds, the
// order of its steps, and the three orders of the player ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <set>

#include "commands/tournamentlifecycle.h"
#include "core/playeridorder.h"
#include "core/playerrecord.h"
#include "core/qtfplain.h"
#include "core/tournament.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

using Calls = std::vector<std::string>;

class CloseTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    auto& h = life.hooks;
    auto rec = [this](std::string name) { return [this, name] { calls.push_back(name); }; };
    h.showPlayerList = rec("list shown");
    h.clearMask = rec("clear mask");
    h.setAcceleratedGroups = rec("accelerated groups");
    h.selectRoundManagerTab = rec("round manager tab");
  }
  // The tournament "club" in the test's folder with players P1..Pn, FIDE rated
  // 2000 + 100 x id, in the registration list as the program holds them.
  void MakeTournament(int system, int players, int rounds) {
    TestTournament().system = static_cast<PairingSystem>(system);
    TestTournament().SetPairingSystem(static_cast<PairingSystem>(system));
    TestTournament().fileName = "club";
    TestTournament().tournamentFolder = TempFolder();
    TestTournament().numplayers = players;
    TestTournament().rounds = rounds;
    for (int i = 1; i <= players; ++i) {
      TestPlayers()[i].name = "P" + std::to_string(i);
      TestPlayers()[i].rtgfide = 2000 + 100 * i;
    }
    TestRegistration().FillPlayerList();
  }
  TournamentLifecycle life{TestSession()};
  Calls calls;
};

TEST_F(CloseTest, ChecksOverLayoutPlayersAndRounds) {
  const char* kWarning = "you could not get a clear winner... increase Rounds";
  struct Case {
    int system, players, rounds;
    Calls messages;  // before the closing question
    bool closes;
  };
  const Case cases[] = {
      {7, 5, 4, {"Add at least 6 players for a swiss system"}, false},
      {7, 6, 5, {}, true},
      {7, 6, 6, {"Too many rounds"}, false},
      {1, 64, 5, {kWarning}, true},
      {1, 63, 5, {}, true},
      {7, 8, 2, {kWarning}, true},  // 8 >= 2^3
      {2, 2, 6, {"wrong number of players"}, false},
      {2, 3, 6, {}, true},  // the planned rounds do not count for a round robin
      {5, 23, 6, {}, true},
      {2, 24, 6, {"wrong number of players"}, false},
  };
  for (const auto& c : cases) {
    ResetTestSession();
    dialogs.Clear();
    MakeTournament(c.system, c.players, c.rounds);
    dialogs.Answer("yes");
    dialogs.Answer("no sort");
    life.CloseRegistration();
    Calls shown = MessageTexts();
    if (c.closes) {
      ASSERT_GE(shown.size(), 3u) << c.players;
      EXPECT_EQ(shown[shown.size() - 3], "Do you want to close the registration?");
      EXPECT_EQ(shown.back(), "Please generate pairing for round 1");
      shown.resize(shown.size() - 3);
    }
    EXPECT_EQ(shown, c.messages) << c.system << " " << c.players << " " << c.rounds;
    EXPECT_EQ(TestTournament().isClosed, c.closes ? 1 : 0) << c.players;
  }
}

TEST_F(CloseTest, StepsInOrderAndTheRoundRobinSchedule) {
  MakeTournament(2, 4, 6);
  TestTournament().isDefined = 1;
  dialogs.Answer("yes");
  dialogs.Answer("no sort");
  life.CloseRegistration();
  // The list shown once stored, once rebuilt with the ids, once saved.
  EXPECT_EQ(calls,
            (Calls{"list shown", "list shown", "clear mask", "list shown", "round manager tab"}));
  EXPECT_EQ(LoggedActions(), (Calls{"Saved tournament data", "Registration closed!"}));
  EXPECT_FALSE(TestRegistration().RowMoving());
  ASSERT_EQ(TestRegistration().RowCount(), 4);
  EXPECT_EQ(TestRegistration().Rows()[3].id, 4);  // the ID column shows the ids given
  // The schedule of four players is in the file written: round 1 is 1-4 and 2-3.
  EXPECT_EQ(TestTournament().Boards(1), 2);
  EXPECT_EQ(TestTournament().PairCode(1, 1) / 10, 1004);
  EXPECT_EQ(TestTournament().PairCode(2, 1) / 10, 2003);
  EXPECT_TRUE(std::filesystem::exists(TempFolder() + "club.nrv"));
  const auto& prompt = dialogs.Messages()[1];
  EXPECT_EQ(prompt.title, "Sort of the players");
  EXPECT_EQ(prompt.text, "Assign the ID by:");
  EXPECT_EQ(prompt.buttons, (Calls{"FIDE rule", "Random", "no sort"}));
  // "no sort": the first row becomes id 1.
  EXPECT_EQ(TestPlayers()[1].name, "P1");
  EXPECT_EQ(TestPlayers()[4].name, "P4");
}

TEST_F(CloseTest, NoPlayerKeepsTheStandingsOfATournamentBefore) {
  // The records of a tournament played earlier in the session.
  MakeTournament(7, 6, 5);
  for (int i = 1; i <= 6; ++i) {
    TestPlayers()[i].score = 4.5f;
    TestPlayers()[i].aroPlayed = 2100;
    TestPlayers()[i].buchholzTotal = 20;
  }
  dialogs.Answer("yes");
  dialogs.Answer("no sort");
  life.CloseRegistration();
  ASSERT_EQ(TestTournament().isClosed, 1);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(TestPlayers()[i].score, 0.0f) << i;
    EXPECT_EQ(TestPlayers()[i].aroPlayed, 0.0f) << i;
    EXPECT_EQ(TestPlayers()[i].buchholzTotal, 0.0f) << i;
  }
}

TEST_F(CloseTest, RefusalsThatChangeNothing) {
  // No tournament.
  life.CloseRegistration();
  EXPECT_EQ(MessageTexts(), Calls{"Open or Create a tournament!"});
  // No at the question, which follows the report of names held twice.
  MakeTournament(7, 10, 5);
  TestPlayers()[2].name = "P1";
  TestRegistration().FillPlayerList();
  dialogs.Clear();
  dialogs.Answer("no");
  life.CloseRegistration();
  EXPECT_EQ(TestTournament().isClosed, 0);
  EXPECT_EQ(MessageTexts(), (Calls{"Found the following duplicates: &[s0;*2 P1] &",
                                   "Do you want to close the registration?"}));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(TestRegistration().RowMoving());
  EXPECT_FALSE(std::filesystem::exists(TempFolder() + "club.nrv"));
  // Accelerated rounds without their groups: the dialog instead of the closure.
  calls.clear();
  TestTournament().isaccelerated = 1;
  dialogs.Clear();
  life.CloseRegistration();
  EXPECT_EQ(MessageTexts(),
            Calls{"You have to define the groups&of the accelerated rounds to continue"});
  EXPECT_EQ(calls, (Calls{"list shown", "accelerated groups"}));
  EXPECT_EQ(TestTournament().isClosed, 0);
  // Already closed: the round status in the box.
  for (int status : {0, 1}) {
    TestTournament().isClosed = 1;
    TestTournament().STATUS_ROUND = status;
    dialogs.Clear();
    life.CloseRegistration();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text,
              std::string("[s0;=~~~3424;@(0.0.255) The registration were ALREADY closed!&][s0;=@6+"
                          "117 [@0 current tournament status: ]") +
                  (status ? "waiting result of current round" : "waiting new pairing") + "]");
    // The box shows the whole sentence: the paragraph's codes end before "The".
    EXPECT_EQ(QtfPlainText(dialogs.Messages()[0].text),
              std::string("The registration were ALREADY closed!\ncurrent tournament status: ") +
                  (status ? "waiting result of current round" : "waiting new pairing"));
  }
}

TEST(PlayerIdOrders, FideRuleRatingThenTitleThenNameThenPlace) {
  PlayerTable players;
  struct P {
    int rating, title;
    const char* name;
  };
  // Positions 1..6 in the registration list.
  const P list[] = {{2300, 0, "Able"},   {2400, 10, "Zed"}, {2400, 20, "Young"},
                    {2400, 10, "Baker"}, {2300, 0, "Able"}, {0, 0, "Aaron"}};
  for (int i = 0; i < 6; ++i) {
    players[i + 1].pairingRating = list[i].rating;
    players[i + 1].titleCode = list[i].title;
    players[i + 1].name = list[i].name;
  }
  EXPECT_EQ(PlayerIdOrder::FideRule(players, 6), (std::vector<int>{0, 3, 4, 2, 1, 5, 6}));
  EXPECT_EQ(PlayerIdOrder::Identity(3), (std::vector<int>{0, 1, 2, 3}));
}

TEST(PlayerIdOrders, RandomIsAPermutation) {
  bool moved = false;
  for (int n : {1, 2, 7, 60}) {
    for (unsigned seed = 0; seed < 60; ++seed) {
      auto order = PlayerIdOrder::Random(n, seed);
      ASSERT_EQ(order.size(), static_cast<size_t>(n) + 1);
      std::vector<int> ids(order.begin() + 1, order.end());
      std::sort(ids.begin(), ids.end());
      std::vector<int> expected(n);
      std::iota(expected.begin(), expected.end(), 1);
      EXPECT_EQ(ids, expected) << n << " " << seed;
      if (n == 60 && order != PlayerIdOrder::Identity(60)) moved = true;
    }
  }
  EXPECT_TRUE(moved);
}

TEST_F(CloseTest, FideRuleRenumbersThePlayers) {
  MakeTournament(7, 6, 3);  // P6 rated highest
  dialogs.Answer("yes");
  dialogs.Answer("FIDE rule");
  life.CloseRegistration();
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(TestPlayers()[i].name, "P" + std::to_string(7 - i));
}
