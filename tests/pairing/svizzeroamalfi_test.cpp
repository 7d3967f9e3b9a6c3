// The Amalfi engines on small hand-made rounds: where a seeker looks (from his
// target back to him, beyond it, above him), the colour engine's choice and its
// matching, the BYE, the undo of seeker pairs, the report and log, rounds that
// cannot be paired, and whole events through the dispatcher.
#include "pairing/engines/svizzeroamalfi.h"

#include <gtest/gtest.h>

#include <set>

#include "commands/resultcommands.h"
#include "core/tournament.h"
#include "pairing/engines/svizzeroamalficolor.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/pairingtesthelpers.h"
#include "results/resultentry.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

using Pairs = std::vector<PlayerPair>;
constexpr PairingSystem kRating = PairingSystem::AmalfiRating;
constexpr PairingSystem kColour = PairingSystem::AmalfiColor;
const char* const kImpossible = "L'abbinamento è impossibile!";

class SvizzeroAmalfiTest : public NorvTest {
 protected:
  // Players 1..n rated 2400, 2300, ... (so ranked in id order), no points, free to
  // take the BYE, flexible and without a due colour; `rounds` planned, `round` paired.
  void Field(int n, int rounds, int round, PairingSystem system = kRating) {
    std::vector<int> ratings;
    for (int i = 0; i < n; ++i) ratings.push_back(2400 - 100 * i);
    MakeSwissField(system, ratings, std::vector<float>(n, 0.0f), round, TempFolder());
    TestTournament().rounds = rounds;
  }
  static void Met(int a, int b, int round) {
    TestTournament().SetOpponent(a, round, b);
    TestTournament().SetOpponent(b, round, a);
  }
  // Due White and unable to take another White: meets nobody of his kind.
  static void StrongWhite(int id) {
    TestFields()[id].dueColour = DueColour::White;
    TestFields()[id].colourFlexible = 0;
  }
  static void Due(const std::vector<DueColour>& colours) {
    for (size_t i = 0; i < colours.size(); ++i) TestFields()[i + 1].dueColour = colours[i];
  }
  // An engine in the state the seekers start from.
  template <class Engine>
  struct Ready : EngineSeams, Engine {
    Ready() : Engine(TestContext(), logs, notices) {
      Engine::round = TestTournament().currentRound;
      Engine::numplayers = TestTournament().numplayers;
      Engine::BuildRanking();
      Engine::paired.assign(Engine::PlaceCount() + 1, 0);
    }
  };
  // The round paired and stored as the dispatcher stores it; 1, or 0 after the
  // notice of why not.
  template <class Engine = SvizzeroAmalfi>
  int PairAndStore() {
    EngineSeams seams;
    Engine engine(TestContext(), seams.logs, seams.notices);
    const int round = TestTournament().currentRound;
    return StoreRoundPairing(TestTournament(), engine.PairRound(TestTournament().numplayers, round),
                             round, seams.notices);
  }
  static Pairs Boards() {
    Pairs out;
    const int round = TestTournament().currentRound;
    for (int b = 1; b <= TestTournament().Boards(round); ++b) {
      const auto [w, k] = BoardPlayers(b, round);
      out.push_back({w, k});
    }
    return out;
  }
};

TEST_F(SvizzeroAmalfiTest, TheSeekerLooksFromHisTargetBackThenBeyondThenAbove) {
  struct Case {
    const char* name;
    int players, rounds, round, seeker;
    std::vector<int> barred;  // players the seeker may not meet
    int expected;
  };
  const Case cases[] = {
      // 5 rounds, round 2: place 1 aims at place 1 + 5 - 2 + 1 = 5.
      {"the target", 10, 5, 2, 1, {}, 5},
      {"back towards the seeker", 10, 5, 2, 1, {5, 4}, 3},
      {"the place next to him", 10, 5, 2, 1, {5, 4, 3}, 2},
      {"then beyond the target", 10, 5, 2, 1, {5, 4, 3, 2}, 6},
      {"on down the list", 10, 5, 2, 1, {5, 4, 3, 2, 6, 7}, 8},
      // The last round aims at the next place.
      {"last round", 10, 5, 5, 3, {}, 4},
      {"last round, further down", 10, 5, 5, 3, {4}, 5},
      {"then above, nearest first", 10, 5, 5, 3, {4, 5, 6, 7, 8, 9, 10}, 2},
      {"up to the top", 10, 5, 5, 3, {2, 4, 5, 6, 7, 8, 9, 10}, 1},
      {"nobody", 10, 5, 5, 3, {1, 2, 4, 5, 6, 7, 8, 9, 10}, 0},
      // 9 rounds, round 2: the target 9 lies beyond 6 places; from the last up.
      {"target beyond the last place", 6, 9, 2, 1, {}, 6},
      {"beyond the last place, upwards", 6, 9, 2, 1, {6, 5}, 4},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    Field(c.players, c.rounds, c.round);
    StrongWhite(c.seeker);
    for (int id : c.barred) StrongWhite(id);
    Ready<SvizzeroAmalfi> engine;
    EXPECT_EQ(engine.FindOpponent(c.seeker), c.expected) << c.name;
  }
}

TEST_F(SvizzeroAmalfiTest, TheColourEngineTakesTheFirstPlaceOfAnotherColourBeforeTheTarget) {
  using D = DueColour;
  constexpr D W = D::White, B = D::Black, N = D::None;
  struct Case {
    const char* name;
    std::vector<DueColour> colours;  // players 1..7; player 1 seeks, aiming at place 5
    int byRating, byColour;
  };
  const Case cases[] = {
      {"the target is due White, the next one up Black", {W, W, W, B, W, W, W}, 5, 4},
      {"searching back from the target", {W, B, B, W, W, W, W}, 5, 3},
      {"no colour counts as another", {W, W, N, W, W, W, W}, 5, 3},
      {"nobody of another colour before the target", {W, W, W, W, W, B, B}, 5, 5},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    Field(7, 5, 2, kColour);
    Due(c.colours);
    Ready<SvizzeroAmalfi> byRating;
    Ready<SvizzeroAmalfiColor> byColour;
    EXPECT_EQ(byRating.FindOpponent(1), c.byRating) << c.name;
    EXPECT_EQ(byColour.FindOpponent(1), c.byColour) << c.name;
  }
}

TEST_F(SvizzeroAmalfiTest, TheMatchingOfTheRestFollowsEachEnginesPreferences) {
  // 4 rounds, round 2: place 1 aims at place 4. 1-2 and 3-4 have met, so
  // 1-4/2-3 and 1-3/2-4 remain. By rating the wanted pairs are 1-4, 1-3, 2-4,
  // 2-3 (weights by c = 4..1: 22, 12, 5, 1): 1-4/2-3 weighs 23 against 17. By
  // colour player 1 (due White) first wants 3 (due Black): 1-3, 1-4, 2-4, 2-3,
  // and 1-3/2-4 weighs 27 against 13.
  Field(4, 4, 2, kColour);
  Met(1, 2, 1);
  Met(3, 4, 1);
  Due({DueColour::White, DueColour::White, DueColour::Black, DueColour::White});
  Ready<SvizzeroAmalfi> byRating;
  Ready<SvizzeroAmalfiColor> byColour;
  ASSERT_TRUE(byRating.PairRemaining());
  ASSERT_TRUE(byColour.PairRemaining());
  EXPECT_EQ(byRating.remainingPairs, (Pairs{{1, 4}, {2, 3}}));
  EXPECT_EQ(byColour.remainingPairs, (Pairs{{1, 3}, {2, 4}}));
}

TEST_F(SvizzeroAmalfiTest, SeekerPairsAreUndoneUntilTheRestCanBePaired) {
  // 5 rounds, round 4: each place aims two places down. Place 1 takes 3; 2 and 4
  // have met, so seeker 2 finds nobody. Undoing 1-3 frees all four: the wanted
  // pairs 1-3, 1-2, 1-4, 2-3, 3-4 make 1-2/3-4 (22 + 1) beat 1-4/2-3 (12 + 5).
  Field(4, 5, 4);
  TestTournament().verbose = 1;
  Met(2, 4, 1);
  ASSERT_EQ(PairAndStore(), 1);
  EXPECT_EQ(Boards(), (Pairs{{1, 2}, {3, 4}}));
  EXPECT_EQ(ReadFileText(TempFolder() + "verbose4.txt"),
            "***** Pairing round 4\nThe colors are not yet assigned\n"
            "The first player in the list has opponent in P = 3\n\n"
            "Pair 1: seeker 1 ... with opponent 3\n"
            "Pair 2: seeker 2 ... with opponent 0\n"
            " Pairing: 1, 2, 3, 4, \n  1 -   2 \n  3 -   4 \n");
}

TEST_F(SvizzeroAmalfiTest, SeekerPairsComeOpponentFirstAfterTheBye) {
  // Player 5 had a half point without a game and 4 a full point: the BYE goes to
  // 3, the lowest place that may have it. Player 6 asked for a half-point bye.
  Field(6, 5, 2);
  TestFields()[5].byeState = kHalf;
  TestFields()[4].byeState = kFull;
  TestPlayers()[6].status = Availability::HalfPointBye;
  ASSERT_EQ(PairAndStore(), 1);
  // Places 1, 2, 4, 5 hold 1, 2, 4, 5; place 1 aims beyond the last place.
  EXPECT_EQ(Boards(), (Pairs{{5, 1}, {4, 2}, {3, 0}}));
  EXPECT_EQ(TestTournament().Result(6, 2), static_cast<int>(PlayerResult::HalfNoGame));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(SvizzeroAmalfiTest, TheByeGoesUpTheRankingUntilTheOthersCanAllBePaired) {
  // 5 players, round 2 of 5. The strong Whites need partners among the others:
  // with 1, 2 and 3 strong a BYE to 5 or to 4 leaves one partner too few.
  struct Case {
    const char* name;
    std::vector<int> strongWhites, hadAHalfPoint;
    Pairs boards;  // empty: impossible
  };
  const Case cases[] = {
      // BYE to 3; 1 aims beyond the last place (5), 2 then at the next free (4).
      {"two places up", {1, 2, 3}, {}, {{5, 1}, {4, 2}, {3, 0}}},
      {"past one who may not have it", {1, 2, 3}, {3}, {{5, 1}, {4, 3}, {2, 0}}},
      {"nobody's absence helps", {1, 2, 3, 4}, {}, {}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    dialogs.Clear();
    Field(5, 5, 2);
    TestTournament().verbose = 1;
    for (int id : c.strongWhites) StrongWhite(id);
    for (int id : c.hadAHalfPoint) TestFields()[id].byeState = kHalf;
    ASSERT_EQ(PairAndStore(), c.boards.empty() ? 0 : 1) << c.name;
    if (c.boards.empty()) {
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{kImpossible}) << c.name;
      continue;
    }
    EXPECT_EQ(Boards(), c.boards) << c.name;
    EXPECT_TRUE(MessageTexts().empty()) << c.name;
    EXPECT_NE(ReadFileText(TempFolder() + "verbose2.txt")
                  .find("\n The round cannot be paired with the BYE to player 5\n"),
              std::string::npos)
        << c.name;
  }
}

TEST_F(SvizzeroAmalfiTest, TheReportListsThePlacesWithTheirColoursAndOpponents) {
  // Round 1: 1 (White) beat 2, 3 had the BYE. Round 2: 2 gets the BYE (3 has had
  // his point), 1 meets 3.
  Field(3, 3, 2);
  Tournament& t = TestTournament();
  SetColours(1, "W");
  SetColours(2, "B");
  Met(1, 2, 1);
  t.SetResult(1, 1, static_cast<int>(PlayerResult::Win));
  t.SetResult(3, 1, static_cast<int>(PlayerResult::WinForfeit));
  PreparePairingData(TestContext(), 1);
  const std::string header = " Pos   ID   Pnt  dueC \n---------------------\n";
  t.verbose = 0;
  ASSERT_EQ(PairAndStore(), 1);
  EXPECT_EQ(Boards(), (Pairs{{3, 1}, {2, 0}}));
  // Without the verbose option the report keeps its heading only.
  EXPECT_EQ(ReadFileText(TempFolder() + "scgr2-0.txt"), header);
  t.verbose = 1;
  ASSERT_EQ(PairAndStore(), 1);
  EXPECT_EQ(ReadFileText(TempFolder() + "scgr2-0.txt"),
            header + "   1    1   1.0   (B) W   2\n   2    3   1.0   (-) -   0\n");
  EXPECT_NE(ReadFileText(TempFolder() + "verbose2.txt")
                .find("\n BYE awarded to player: 2 P2, Rating = 2300\n\n"),
            std::string::npos);
}

TEST_F(SvizzeroAmalfiTest, ARoundThatCannotBePairedSaysSoInItalian) {
  struct Case {
    const char* name;
    int players;
    std::vector<int> strongWhites;
    int available;  // of the players, the first this many are available
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      // Three strong Whites and one other: no complete pairing, whatever is undone.
      {"no complete pairing", 4, {1, 2, 3}, 4, {kImpossible}},
      {"one player", 3, {}, 1, {kImpossible}},
      {"nobody", 3, {}, 0, {kImpossible}},
      // Nobody may take the BYE: no round leaves a player out.
      {"no BYE", 3, {}, 3, {"I cannot assign the BYE.&Do it manually", kImpossible}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    dialogs.Clear();
    Field(c.players, 5, 2);
    TestTournament().verbose = 1;
    for (int id : c.strongWhites) StrongWhite(id);
    for (int id = c.available + 1; id <= c.players; ++id)
      TestPlayers()[id].status = Availability::Absent;
    if (std::string(c.name) == "no BYE")
      for (int id = 1; id <= c.players; ++id) TestFields()[id].byeState = kFull;
    EXPECT_EQ(PairAndStore(), 0) << c.name;
    EXPECT_EQ(MessageTexts(), c.messages) << c.name;
    const std::string log = ReadFileText(TempFolder() + "verbose2.txt");
    EXPECT_TRUE(log.ends_with(" *** L'abbinamento è impossibile! *** \n")) << c.name << log;
  }
}

// Whole events through the pairing command: results typed board by board, every
// round paired, nobody meeting anybody twice.
TEST_F(SvizzeroAmalfiTest, TenPlayersOverFiveRoundsNeverMeetTwice) {
  const char* const results[] = {"2 0", "0 2", "1 1", "2 0", "1 1"};
  for (const PairingSystem system : {kRating, kColour}) {
    ResetTestSession();
    MakeSwiss(system, 5, {2400, 2350, 2300, 2250, 2200, 2150, 2100, 2050, 2000, 1950});
    Tournament& t = TestTournament();
    t.tournamentFolder = TempFolder();
    t.fileName = "amalfi";  // each round's results are saved
    std::set<std::set<int>> games;
    for (int round = 1; round <= 5; ++round) {
      if (round == 1) dialogs.Answer("yes");
      ASSERT_EQ(PairNextRoundWithDialogs(t), 1)
          << "system " << static_cast<int>(system) << " round " << round;
      ASSERT_EQ(t.Boards(round), 5);
      t.STATUS_ROUND = 1;
      for (int b = 1; b <= 5; ++b) {
        const auto [w, k] = BoardPlayers(b, round);
        EXPECT_TRUE(games.insert({w, k}).second) << "rematch " << w << "-" << k;
        EXPECT_TRUE(EnterBoardResult(TestSession(), round, b, results[(b + round) % 5]).entered);
      }
    }
    EXPECT_EQ(games.size(), 25u);
  }
}

}  // namespace
