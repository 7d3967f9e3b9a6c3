// Round 1: the four methods, the WHITE question, the BYE and the half-point byes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/pairingcommands.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

using Boards = std::vector<std::pair<int, int>>;

Boards RoundBoards(int round) {
  Boards boards;
  for (int b = 1; b <= TestTournament().Boards(round); ++b)
    boards.push_back(BoardPlayers(b, round));
  return boards;
}

class FirstRoundTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    TestTournament().tournamentFolder = TempFolder();
  }
  // The dispatcher's round 1 with the answer to the WHITE question.
  int Pair(const char* white) {
    dialogs.Answer(white);
    return PairNextRoundWithDialogs(TestTournament());
  }
};

TEST_F(FirstRoundTest, MethodsAndWhiteChoice) {
  struct Case {
    const char* what;
    int system, rounds;
    std::vector<int> ratings;
    const char* white;
    Boards boards;
  };
  const std::vector<int> seven = {2400, 2300, 2200, 2100, 2000, 1900, 1800};
  const std::vector<int> ten(10, 2000), eight(8, 2000);
  const Case cases[] = {
      {"top half against bottom half", 1, 5, seven, "yes", {{1, 4}, {5, 2}, {3, 6}, {7, 0}}},
      {"WHITE no: odd boards to the lower", 1, 5, seven, "no", {{4, 1}, {2, 5}, {6, 3}, {7, 0}}},
      // USCF: the lowest rating has the BYE, the unrated counting as 10000, the higher id of
      // equals.
      {"USCF BYE",
       4,
       5,
       {2000, 1900, 0, 1800, 1700, 1600, 1600},
       "yes",
       {{1, 4}, {5, 2}, {3, 6}, {7, 0}}},
      {"Amalfi 10 players 5 rounds", 6, 5, ten, "yes", {{1, 6}, {7, 2}, {3, 8}, {9, 4}, {5, 10}}},
      {"Amalfi 8 players 5 rounds", 8, 5, eight, "yes", {{1, 6}, {7, 2}, {3, 8}, {5, 4}}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    MakeSwiss(static_cast<PairingSystem>(c.system), c.rounds, c.ratings);
    TestTournament().tournamentFolder = TempFolder();
    ASSERT_EQ(Pair(c.white), 1) << c.what;
    EXPECT_EQ(TestTournament().currentRound, 1) << c.what;
    EXPECT_EQ(RoundBoards(1), c.boards) << c.what;
    const int lastDigit = TestTournament().PairCode(TestTournament().Boards(1), 1) % 10;
    EXPECT_EQ(lastDigit, c.boards.back().second == 0 ? 3 : 9) << c.what;
  }
}

// The notices of a pairing, kept for the test.
class KeptNotices : public PairingNotices {
 public:
  void Notice(PairingNotice notice) override { kept.push_back(notice); }
  void GroupNotice(PairingNotice notice, int) override { kept.push_back(notice); }
  void DetailNotice(PairingNotice notice, const std::string&) override { kept.push_back(notice); }
  std::vector<PairingNotice> kept;
};

// The dispatcher takes the answer to the WHITE question as it is handed and
// shows nothing: each method gives the boards the answered question gave.
TEST_F(FirstRoundTest, TheHandedWhiteAnswerGivesTheColours) {
  struct Case {
    const char* what;
    int system;
    bool accelerated;
    std::vector<int> ratings;
    bool whiteToHigher;
    Boards boards;
  };
  const std::vector<int> seven = {2400, 2300, 2200, 2100, 2000, 1900, 1800};
  const std::vector<int> five = {2400, 2300, 2200, 2100, 2000};
  const Case cases[] = {
      {"top against bottom, yes", 1, false, seven, true, {{1, 4}, {5, 2}, {3, 6}, {7, 0}}},
      {"top against bottom, no", 1, false, seven, false, {{4, 1}, {2, 5}, {6, 3}, {7, 0}}},
      {"Amalfi, no", 8, false, std::vector<int>(8, 2000), false, {{6, 1}, {2, 7}, {8, 3}, {4, 5}}},
      // Everybody high (from 2000): the last has the BYE.
      {"accelerated, no", 1, true, five, false, {{3, 1}, {2, 4}, {5, 0}}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    dialogs.Clear();
    MakeSwiss(static_cast<PairingSystem>(c.system), 5, c.ratings);
    Tournament& t = TestTournament();
    t.tournamentFolder = TempFolder();
    t.isaccelerated = c.accelerated;
    t.acclimithigh = 2000;
    t.acclimitlow = 1600;
    t.accrounds = 2;
    KeptNotices notices;
    ASSERT_EQ(PairNextRound(t, TestPlayers(), notices, c.whiteToHigher), 1) << c.what;
    EXPECT_EQ(RoundBoards(1), c.boards) << c.what;
    EXPECT_TRUE(dialogs.Messages().empty()) << c.what;
    EXPECT_TRUE(notices.kept.empty()) << c.what;
  }
}

// A round 1 that cannot be paired comes back with its reason and no box; the
// command asks the WHITE question once, before the pairing tells why it failed.
TEST_F(FirstRoundTest, AFailedRoundOneShowsNothingButTheCommandsMessages) {
  MakeSwiss(PairingSystem::SwissDubov, 5, {2400, 2300, 2200, 2100});
  TestTournament().isAvoidSameFederation = 1;
  for (int i = 1; i <= 4; ++i) TestPlayers()[i].country = "ITA";
  KeptNotices notices;
  EXPECT_EQ(PairNextRound(TestTournament(), TestPlayers(), notices, true), 0);
  EXPECT_EQ(notices.kept, std::vector<PairingNotice>{PairingNotice::Impossible});
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(TestTournament().currentRound, 0);

  dialogs.Answer("yes");
  EXPECT_FALSE(RunAutomaticPairing(TestSession(), PairingWindow()));
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                "Do you want to assign the WHITE&to the higher rated players?",
                                "The pairing is impossible.&Try a manual pairing"}));
}

TEST_F(FirstRoundTest, AbsentAndHalfPointByePlayers) {
  MakeSwiss(PairingSystem::SwissLim, 5, {2400, 2300, 2200, 2100, 2000, 1900, 1800});
  TestPlayers()[2].status = Availability::Absent;
  TestPlayers()[6].status = Availability::HalfPointBye;
  ASSERT_EQ(Pair("yes"), 1);
  // Available 1, 3, 4, 5, 7: player 7 has the BYE, then 1-4 and 5-3.
  EXPECT_EQ(RoundBoards(1), (Boards{{1, 4}, {5, 3}, {7, 0}}));
  const Tournament& t = TestTournament();
  EXPECT_EQ(t.Result(6, 1), 6);
  EXPECT_EQ(t.Opponent(6, 1), 0);
  EXPECT_EQ(t.Color(6, 1), 0);
  EXPECT_EQ(t.Result(2, 1), 0);
}

TEST_F(FirstRoundTest, AcceleratedGroups) {
  struct Case {
    const char* what;
    std::vector<int> ratings;
    Boards boards;
  };
  // High from 2000, middle from 1600.
  const Case cases[] = {
      // High 1..5, middle 6..9, low 10..12: high takes 6, middle 7..9 takes 10; no BYE.
      {"groups 5, 4, 3",
       {2400, 2300, 2200, 2100, 2000, 1900, 1800, 1700, 1600, 1500, 1400, 1300},
       {{1, 4}, {5, 2}, {3, 6}, {9, 7}, {8, 10}, {12, 11}}},
      // Everybody high and an odd count: the last has the BYE.
      {"all high, odd", {2400, 2300, 2200, 2100, 2000}, {{1, 3}, {4, 2}, {5, 0}}},
      // Middle odd without a low group: its last moves down and has the BYE.
      {"middle odd, no low", {2400, 2300, 1800, 1700, 1650}, {{1, 2}, {4, 3}, {5, 0}}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    MakeSwiss(PairingSystem::SwissDubov, 5, c.ratings);
    Tournament& t = TestTournament();
    t.tournamentFolder = TempFolder();
    t.isaccelerated = 1;
    t.acclimithigh = 2000;
    t.acclimitlow = 1600;
    t.accrounds = 2;
    ASSERT_EQ(Pair("yes"), 1) << c.what;
    EXPECT_EQ(RoundBoards(1), c.boards) << c.what;
  }
}

TEST_F(FirstRoundTest, LargestFieldFitsItsByeBoard) {
  MakeSwiss(PairingSystem::SwissDubov, 9, std::vector<int>(999, 1500));
  TestTournament().isaccelerated = 1;
  TestTournament().acclimithigh = 1000;  // everybody high
  ASSERT_EQ(Pair("yes"), 1);
  EXPECT_EQ(TestTournament().Boards(1), 500);
  EXPECT_EQ(BoardPlayers(500, 1), std::make_pair(999, 0));
}

TEST_F(FirstRoundTest, AvoidSameFederationAndStaleFields) {
  MakeSwiss(PairingSystem::SwissDubov, 5, {2400, 2300, 2200, 2100});
  TestTournament().isAvoidSameFederation = 1;
  const char* feds[] = {"ITA", "ITA", "GER", "GER"};
  for (int i = 1; i <= 4; ++i) {
    TestPlayers()[i].country = feds[i - 1];
    // Left from another tournament: would keep everybody apart.
    TestPlayers()[i].group = i;
    TestFields()[i].dueColour = DueColour::White;
    TestFields()[i].colourFlexible = 0;
  }
  ASSERT_EQ(Pair("yes"), 1);
  // 1-3 and 2-4 are the pairs a place apart that keep each federation apart.
  EXPECT_EQ(RoundBoards(1), (Boards{{1, 3}, {4, 2}}));

  ResetTestSession();
  MakeSwiss(PairingSystem::SwissDubov, 5, {2400, 2300, 2200, 2100});
  TestTournament().tournamentFolder = TempFolder();
  TestTournament().isAvoidSameFederation = 1;
  for (int i = 1; i <= 4; ++i) TestPlayers()[i].country = "ITA";
  dialogs.Answer("yes");
  EXPECT_FALSE(RunAutomaticPairing(TestSession(), PairingWindow()));
  EXPECT_EQ(MessageTexts().back(), "The pairing is impossible.&Try a manual pairing");
  EXPECT_EQ(TestTournament().currentRound, 0);
  EXPECT_EQ(TestTournament().STATUS_ROUND, 0);
  EXPECT_EQ(TestTournament().Boards(1), 0);
}

// Players without a federation ("---") are of none: the option keeps only the
// two Italians apart, whatever the method.
TEST_F(FirstRoundTest, PlayersWithoutAFederationAreNotKeptApart) {
  for (int system : {1, 6, 10}) {
    ResetTestSession();
    MakeSwiss(static_cast<PairingSystem>(system), 5, {2400, 2300, 2200, 2100, 2000, 1900});
    TestTournament().tournamentFolder = TempFolder();
    TestTournament().isAvoidSameFederation = 1;
    const char* const countries[] = {"ITA", "---", "---", "ITA", "---", "---"};
    for (int i = 1; i <= 6; ++i) TestPlayers()[i].country = countries[i - 1];
    ASSERT_EQ(Pair("yes"), 1) << system << ": " << testing::PrintToString(MessageTexts());
    const Boards boards = RoundBoards(1);
    ASSERT_EQ(boards.size(), 3u) << system;
    for (const auto& [white, black] : boards)
      EXPECT_FALSE(white * black == 4 && white + black == 5) << system << ": 1 - 4";
  }
}

// With the federations kept apart, every method keeps its pairs and its BYE
// where the federations allow them; otherwise a complete pairing keeps as many
// of its pairs as it can (then the pairs nearest its own distance), and its BYE
// when the others can then be paired, else the next player up.
TEST_F(FirstRoundTest, EveryMethodKeepsFederationsApart) {
  struct Case {
    const char* what;
    int system, rounds;
    bool accelerated;
    std::vector<int> ratings;
    std::vector<const char*> countries;
    Boards boards;
  };
  const std::vector<int> eight = {2400, 2350, 2300, 2250, 2200, 2150, 1400, 1300};
  // 13 ITA above 12 GER: with the BYE to 25 (GER) 13 ITA would face 11 GER; with
  // the BYE to 13, the last ITA, each ITA k meets GER k + 13, 12 places below.
  std::vector<int> ratings25;
  std::vector<const char*> countries25;
  Boards boards25;
  for (int k = 1; k <= 25; ++k) {
    ratings25.push_back(2500 - 10 * k);
    countries25.push_back(k <= 13 ? "ITA" : "GER");
    if (k <= 12)
      boards25.push_back(k % 2 == 1 ? std::make_pair(k, k + 13) : std::make_pair(k + 13, k));
  }
  boards25.emplace_back(13, 0);
  const Case cases[] = {
      {"matching, the BYE moves up", 1, 5, false, ratings25, countries25, boards25},
      // Amalfi 1-6, 2-7, 3-8, 4-5 with 1 and 6 of ITA: of the pairs keeping two of
      // the three others, 1-5 and 4-6 lie nearest five places apart (1 + 3 away).
      {"Amalfi",
       6,
       5,
       false,
       std::vector<int>(8, 2000),
       {"ITA", "GER", "FRA", "ESP", "ENG", "ITA", "SUI", "AUT"},
       {{1, 5}, {7, 2}, {3, 8}, {6, 4}}},
      // High group 1..6 (1-4, 2-5, 3-6), low group 7-8; 1, 3 and 4 of ITA: only 2-5
      // can give way, to 1-5 and 2-4 (a place off the group's half each).
      {"accelerated",
       1,
       5,
       true,
       eight,
       {"ITA", "GER", "ITA", "ITA", "FRA", "ESP", "ENG", "SUI"},
       {{1, 5}, {4, 2}, {3, 6}, {8, 7}}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    MakeSwiss(static_cast<PairingSystem>(c.system), c.rounds, c.ratings);
    Tournament& t = TestTournament();
    t.tournamentFolder = TempFolder();
    t.isAvoidSameFederation = 1;
    t.isaccelerated = c.accelerated;
    t.acclimithigh = 2000;
    t.acclimitlow = 1600;
    t.accrounds = 2;
    for (size_t k = 0; k < c.countries.size(); ++k) TestPlayers()[k + 1].country = c.countries[k];
    ASSERT_EQ(Pair("yes"), 1) << c.what;
    EXPECT_EQ(RoundBoards(1), c.boards) << c.what;
  }
}

// swiss GROUP with the federations kept apart: its own engine, one BYE for each
// odd user group.
TEST_F(FirstRoundTest, GroupKeepsFederationsApartWithAByeForEachOddGroup) {
  const char* feds[] = {"ITA", "GER", "FRA", "ESP", "ENG", "SUI",
                        "AUT", "NED", "BEL", "POL", "CZE", "HUN"};
  std::vector<int> ratings;
  for (int k = 1; k <= 12; ++k) ratings.push_back(2500 - 10 * k);
  MakeSwiss(PairingSystem::SwissGroup, 5, ratings);
  TestTournament().tournamentFolder = TempFolder();
  TestTournament().isAvoidSameFederation = 1;
  for (int k = 1; k <= 12; ++k) {
    TestPlayers()[k].country = feds[k - 1];
    TestPlayers()[k].group = k <= 5 ? 1 : 2;
  }
  ASSERT_EQ(Pair("yes"), 1);
  // Five pairs, then the BYEs of the lowest rated of groups 1 and 2.
  const Boards boards = RoundBoards(1);
  ASSERT_EQ(boards.size(), 7u);
  for (int b = 0; b < 5; ++b)
    EXPECT_EQ(TestPlayers()[boards[b].first].group, TestPlayers()[boards[b].second].group) << b + 1;
  EXPECT_EQ(boards[5], std::make_pair(5, 0));
  EXPECT_EQ(boards[6], std::make_pair(12, 0));
}

}  // namespace
