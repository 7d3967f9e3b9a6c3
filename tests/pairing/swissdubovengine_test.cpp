// The Dubov and Norv engines on small hand-made rounds: the group steps (an odd
// group's upfloater with and without the Danubian variant, two floaters' pair of
// opponents, an island's opponent, leftovers of the Norv pairing), the islands
// test, the evening out of the colour lists, the BYE, whole rounds with their
// floater flags, the score-group reports and the web page, fields that cannot
// be paired, and the iteration limit told once.
#include "pairing/engines/swissdubovengine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "core/tournament.h"
#include "pairing/engines/swissnorvengine.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

constexpr PairingSystem kDubov = PairingSystem::SwissDubov;
constexpr PairingSystem kNorv = PairingSystem::SwissNorv;
const char* const kImpossible = "The pairing is impossible.&Try a manual pairing";

// A player of a hand-made field: score, due colour ('W', 'B' or '-'), whether
// he may take the other colour, rating (the pairing key) and ARO.
struct Player {
  float score;
  char due;
  bool flexible;
  int rating;
  float aro = 2000;
};

using Pairs = std::vector<PlayerPair>;

// An engine whose reasoning log is written from its first step, as it is while
// it pairs a round: for the steps called one by one.
template <class Engine>
class LoggedEngine : public WiredEngine<Engine> {
 public:
  LoggedEngine() { this->log_ = this->logs_.Verbose(); }
};

void Met(int a, int b, int round) {
  TestTournament().SetOpponent(a, round, b);
  TestTournament().SetOpponent(b, round, a);
}

std::vector<int> List(const SortedPlayerList& list) { return list.Ids(); }

class SwissDubovEngineTest : public NorvTest {
 protected:
  void Field(PairingSystem system, int round, const std::vector<Player>& players) {
    std::vector<int> ratings;
    std::vector<float> scores;
    for (const Player& p : players) {
      ratings.push_back(p.rating);
      scores.push_back(p.score);
    }
    MakeSwissField(system, ratings, scores, round, TempFolder());
    for (int id = 1; id <= static_cast<int>(players.size()); ++id) {
      const Player& p = players[id - 1];
      PairingRow& r = TestFields()[id];
      r.dueColour =
          p.due == 'W' ? DueColour::White : (p.due == 'B' ? DueColour::Black : DueColour::None);
      r.colourFlexible = p.flexible ? 1 : 0;
      r.sortValue = r.aro = p.aro;
      r.mayFloatUp = 1;
    }
  }
  std::string Log() const { return ReadFileText(TempFolder() + "verbose4.txt"); }
  // The lines in this order somewhere in the reasoning log of round 4.
  void ExpectLogged(const std::vector<std::string>& lines, const std::string& what) const {
    const std::string log = Log();
    size_t at = 0;
    for (const std::string& line : lines) {
      at = log.find(line, at);
      ASSERT_NE(at, std::string::npos) << what << ": no \"" << line << "\" in\n" << log;
    }
  }
  static Pairs Boards(int round) {
    Pairs out;
    for (int b = 1; b <= TestTournament().Boards(round); ++b) {
      const auto [w, k] = BoardPlayers(b, round);
      out.push_back({w, k});
    }
    return out;
  }
};

// The upper group of three: two due White and one due Black; below them two due
// Black and two due White, one of the Black ones (5) having met both White ones
// and player 2; last a lone player, free to take either colour.
std::vector<Player> OddGroupField() {
  return {{2, 'W', false, 2400}, {2, 'W', false, 2300}, {2, 'B', false, 2200},
          {1, 'B', false, 2100}, {1, 'B', false, 2000}, {1, 'W', false, 1900},
          {1, 'W', false, 1800}, {0, 'W', true, 1700}};
}
void OddGroupHistory() { Met(5, 6, 1), Met(5, 7, 2), Met(2, 5, 3); }

// One group of eight, none free to change colour: 1 due White and 2 due Black
// to float, 3, 4, 7 due Black and 5, 6, 8 due White to meet them.
std::vector<Player> FloatersField() {
  return {{1, 'W', false, 2400}, {1, 'B', false, 2300}, {1, 'B', false, 2200},
          {1, 'B', false, 2100}, {1, 'W', false, 2000}, {1, 'W', false, 1900},
          {1, 'B', false, 1800}, {1, 'W', false, 1700}};
}

// Norv: keys (10 x the opponents' scores) 50, 40, 30, 20 due White, 60 and 10
// due Black, none free to change colour, a group of six in round 4 (too many for
// islands); below them two free players.
std::vector<Player> LeftoverField() {
  return {{1, 'W', false, 50, 50}, {1, 'W', false, 40, 40}, {1, 'W', false, 30, 30},
          {1, 'W', false, 20, 20}, {1, 'B', false, 60, 60}, {1, 'B', false, 10, 10},
          {0, 'W', true, 5, 5},    {0, 'B', true, 4, 4}};
}

struct GroupCase {
  const char* what;
  PairingSystem system;
  bool danubian;
  std::vector<Player> players;
  std::function<void()> history;
  // Run on the built groups before the group step (floaters sent to it).
  std::function<void(SwissDubovEngine&)> before;
  Pairs output;  // of group 1
  std::vector<std::string> logged;
  std::function<void(const SwissDubovEngine&)> after;
};

template <class Engine>
void PairFirstGroup(const GroupCase& c) {
  LoggedEngine<Engine> engine;
  int groups = 0;
  ASSERT_EQ(engine.BuildScoreGroups(TestTournament().numplayers, groups),
            TestTournament().numplayers);
  if (c.before) c.before(engine);
  Pairs pairs;
  EXPECT_TRUE(engine.PairGroup(1, 4, groups, pairs)) << c.what;
  EXPECT_EQ(Pairs(pairs.begin() + 1, pairs.end()), c.output) << c.what;
  if (c.after) c.after(engine);
}

TEST_F(SwissDubovEngineTest, GroupSteps) {
  const GroupCase cases[] = {
      {"odd group: the upfloater whose leaving lets the lower group pair",
       kDubov,
       false,
       OddGroupField(),
       OddGroupHistory,
       nullptr,
       // 4 would leave 6 and 7 with 5, who has met them: 5 comes up instead.
       {{2, 3}, {1, 5}},
       {"[Ch 7.2] Group odd! 2 White e 1 Black\n", "    ... better upfloater:4 (U=-2, D=1)\n",
        "    ... better upfloater:5 (U=-2, D=-2)\n", "    > moving player 5 from [2 B] to [1 B]\n",
        "\n[Standard case] 2 White e 2 Black\n   2 -   3\n   1 -   5\n"},
       [](const SwissDubovEngine& e) {
         EXPECT_EQ(List(e.blackList[1]), (std::vector<int>{3, 5}));
         EXPECT_EQ(TestFields()[5].scoreGroup, 1);
       }},
      {"Danubian: the upfloater meets the lowest who may meet him, that pair first",
       kDubov,
       true,
       OddGroupField(),
       OddGroupHistory,
       nullptr,
       // Ordered 3, 1, 2 (due Black first); 2 has met 5, so 1 is his partner.
       {{1, 5}, {2, 3}},
       {" Testing pair 2 - 5: NOT compatible!\n",
        " Testing pair 1 - 5: remained pairs: 1 (max 1)\n",
        "    > moving player 1 from [1 W] to floater group 1\n",
        "    > moving player 5 from [2 B] to opponent group 1\n"},
       [](const SwissDubovEngine& e) {
         EXPECT_EQ(List(e.whiteList[1]), std::vector<int>{2});
         EXPECT_EQ(List(e.blackList[1]), std::vector<int>{3});
       }},
      {"two floaters: the pair of opponents that leaves the other four complete",
       kDubov,
       false,
       FloatersField(),
       [] { Met(4, 6, 1), Met(4, 8, 2); },
       [](SwissDubovEngine& e) {
         e.MoveToFloaters(1, 1, 1);
         e.MoveToFloaters(2, 1, 1);
       },
       // 3 and 5 would leave 4 with 6 and 8 only, whom he has met.
       {{1, 3}, {2, 6}, {8, 7}, {5, 4}},
       {"[Ch 8] FLOATERS: 2\n", "    ... better opponents 3, 5: (D=1)\n",
        "    ... better opponents 3, 6: (D=-2)\n"},
       nullptr},
      {"an island meets the first of the group below who leaves it complete",
       kDubov,
       false,
       {{2, 'W', true, 2400},
        {2, 'B', true, 2300},
        {2, 'B', true, 2200},
        {1, 'B', true, 2100},
        {1, 'W', true, 2000},
        {1, 'B', true, 1900},
        {1, 'W', true, 1800},
        {0, 'W', true, 1700}},
       [] { Met(1, 2, 1), Met(1, 3, 2); },
       nullptr,
       // 1 has met both others of his group of three, in round 4.
       {{1, 4}, {3, 2}},
       {"[Ch 7.1] found 1 ISLAND(s):  1, \n", "    ... 4 better opponent: (D=-2)\n",
        "    > moving player 1 from [1 W] to floater group 1\n",
        "    > moving player 4 from [2 B] to opponent group 1\n",
        "\n[Ch 7.3 7.4] Colors not equal 0 White e 2 Black\n"},
       nullptr},
      {"Norv: whoever the pairing leaves goes down into the next group's lists",
       kNorv,
       false,
       LeftoverField(),
       [] {},
       nullptr,
       // 4, the lowest key, joins the Black list; two pairs are all the colours allow.
       {{3, 5}, {2, 6}},
       {"[Ch 7.3 7.4] Colors not equal 4 White e 2 Black\n",
        "    > moving player 4 from [1 W] to [1 B]\n",
        "[Ch 6.4] Exist floaters after standard pairing: 2\n  1\n  4\n",
        "    > moving player 1 from [1 W] to [2 W]\n",
        "    > moving player 4 from [1 B] to [2 W]\n"},
       [](const SwissDubovEngine& e) {
         EXPECT_EQ(List(e.whiteList[2]), (std::vector<int>{4, 1, 7}));
         EXPECT_EQ(e.floaterQueue[2].Count(), 0);
       }},
  };
  for (const GroupCase& c : cases) {
    ResetTestSession();
    Field(c.system, 4, c.players);
    TestTournament().verbose = 1;
    TestTournament().isDanubian = c.danubian ? 1 : 0;
    c.history();
    if (c.system == kNorv)
      PairFirstGroup<SwissNorvEngine>(c);
    else
      PairFirstGroup<SwissDubovEngine>(c);
    ExpectLogged(c.logged, c.what);
  }
}

TEST_F(SwissDubovEngineTest, TwoFloatersKeepTheFirstPairThatLeavesAPairWhenNoneLeavesAll) {
  // 1 (due White) may meet 3 and 4, 2 (due Black) only 5. With 3 and 5 gone one
  // pair is left (4 with 6 or 8); with 4 and 5 gone none. The first serves.
  Field(kDubov, 5, FloatersField());
  Met(1, 7, 1), Met(2, 6, 1), Met(2, 8, 2), Met(7, 6, 3), Met(7, 8, 4), Met(3, 6, 2), Met(3, 8, 3);
  WiredEngine<SwissDubovEngine> engine;
  int groups = 0;
  engine.BuildScoreGroups(8, groups);
  engine.MoveToFloaters(1, 1, 1);
  engine.MoveToFloaters(2, 1, 1);
  std::vector<int> opponents;
  ASSERT_TRUE(engine.FindOpponentsForTwo(1, 2, opponents, 1, 5, groups));
  EXPECT_EQ(opponents, (std::vector<int>{2, 3, 5}));
}

TEST_F(SwissDubovEngineTest, TheDanubianUpfloaterNeverMeetsAPlayerHeMayNotMeet) {
  // Round 4: 1 (free to change colour) and 2 due White, 3, 4, 5 due Black, and
  // the upfloater 6, due White, who has met 3, 4 and 5; 2 has met 3 and 4. Ordered
  // 1, 2, 3, 4, 5, the players from 5 back to 2 are tried: 5's leaving would keep
  // a pair and 2's too, but none of them may meet 6. Only 1 may; when he may
  // not either, nobody meets 6 and nothing moves.
  for (const bool oneBarred : {false, true}) {
    ResetTestSession();
    Field(kDubov, 4,
          {{2, 'W', true, 2400},
           {2, 'W', false, 2300},
           {2, 'B', false, 2200},
           {2, 'B', false, 2100},
           {2, 'B', false, 2000},
           {1, 'W', false, 1900}});
    Met(6, 3, 1), Met(2, 4, 1), Met(6, 4, 2), Met(2, 3, 2), Met(6, 5, 3);
    if (oneBarred) TestFields()[1].colourFlexible = 0;  // due White like 6: they may not meet
    WiredEngine<SwissDubovEngine> engine;
    int groups = 0;
    engine.BuildScoreGroups(6, groups);
    EXPECT_EQ(engine.PairUpfloaterDanubian(6, 2, 5, {0, 2, 1, 3, 4, 5}, 1, 1, 4), !oneBarred);
    EXPECT_EQ(engine.floaterQueue[1].Count(), oneBarred ? 0 : 1);
    if (!oneBarred) {
      EXPECT_EQ(engine.floaterQueue[1].PopFront(), 1);
      EXPECT_EQ(engine.opponentQueue[1].PopFront(), 6);
    }
  }
}

TEST_F(SwissDubovEngineTest, IslandsAreSoughtOnlyInGroupsNoLargerThanTheRound) {
  // Player 1 has met both others of his group of three.
  Field(kDubov, 4,
        {{2, 'W', true, 2400}, {2, 'B', true, 2300}, {2, 'B', true, 2200}, {1, 'W', true, 2100}});
  Met(1, 2, 1), Met(1, 3, 2);
  WiredEngine<SwissDubovEngine> engine;
  int groups = 0;
  engine.BuildScoreGroups(4, groups);
  std::vector<int> islands;
  EXPECT_EQ(engine.FindIslands(1, islands, 4), 1);
  EXPECT_EQ(islands[1], 1);
  EXPECT_EQ(engine.FindIslands(1, islands, 3), 1);
  EXPECT_EQ(engine.FindIslands(1, islands, 2), 0);  // three players, round 2: no test
}

TEST_F(SwissDubovEngineTest, TheListsAreEvenedOutByWhoMayChangeColourThenByAroAndRating) {
  struct Case {
    const char* what;
    std::vector<Player> white, black;
    std::vector<int> moved;  // in the order they cross
  };
  const Case cases[] = {
      {"from White: the flexible ones, the lowest ARO first, then the higher rating",
       {{1, 'W', true, 2000, 1900},
        {1, 'W', false, 1900, 1500},
        {1, 'W', true, 1800, 1700},
        {1, 'W', true, 2100, 1700},
        {1, 'W', false, 1700, 1600}},
       {{1, 'B', false, 1600, 1600}},
       {4, 3}},
      {"from White, nobody flexible: the lowest ARO of all",
       {{1, 'W', false, 2000, 1900}, {1, 'W', false, 1900, 1500}, {1, 'W', false, 1800, 1700}},
       {{1, 'B', false, 1600, 1600}},
       {2}},
      {"from Black: the flexible ones, the highest ARO first, then the lower rating",
       {},
       {{1, 'B', true, 2000, 1800},
        {1, 'B', false, 1900, 2100},
        {1, 'B', true, 1700, 1800},
        {1, 'B', true, 1800, 1600}},
       {3, 1}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    std::vector<Player> players = c.white;
    players.insert(players.end(), c.black.begin(), c.black.end());
    Field(kDubov, 4, players);
    TestTournament().verbose = 1;
    const int white = static_cast<int>(c.white.size()), black = static_cast<int>(c.black.size());
    {
      LoggedEngine<SwissDubovEngine> engine;
      int groups = 0;
      engine.BuildScoreGroups(static_cast<int>(players.size()), groups);
      engine.BalanceColours(1, white, black);
      EXPECT_EQ(engine.whiteList[1].Count(), engine.blackList[1].Count()) << c.what;
    }
    std::vector<std::string> lines;
    for (int id : c.moved) {
      lines.push_back("    > moving player " + std::to_string(id) +
                      (white > black ? " from [1 W] to [1 B]\n" : " from [1 B] to [1 W]\n"));
      EXPECT_EQ(TestFields()[id].dueColour, white > black ? DueColour::White : DueColour::Black)
          << c.what << ": the due colour stays";
    }
    ExpectLogged(lines, c.what);
  }
}

TEST_F(SwissDubovEngineTest, TheByeGoesToTheLowestRatedOfTheLowestGroupWhoMayHaveIt) {
  // Round 2: four players won in round 1 (they had White), four lost, and 9 won
  // by forfeit. The lowest of the bottom group, 9, may not have the BYE: 8 gets it.
  Field(kDubov, 2,
        {{1, 'B', true, 2400},
         {1, 'B', true, 2300},
         {1, 'B', true, 2200},
         {1, 'B', true, 2100},
         {0, 'W', true, 2000},
         {0, 'W', true, 1900},
         {0, 'W', true, 1800},
         {0, 'W', true, 1700},
         {1, '-', true, 1600}});
  Tournament& t = TestTournament();
  t.verbose = 1;
  SetDrawnRound(1, {{1, 5}, {2, 6}, {3, 7}, {4, 8}});
  TestFields()[9].score = 0;
  TestFields()[9].byeState = kFull;
  WiredEngine<SwissDubovEngine> engine;
  ASSERT_EQ(engine.PairAndStore(9, 2), 1);
  ASSERT_EQ(t.Boards(2), 5);
  int w = 0, b = 0, digit = 0;
  Tournament::DecodePair(t.PairCode(5, 2), w, b, digit);
  EXPECT_EQ(std::vector<int>({w, b, digit}), std::vector<int>({8, 0, 3}));
  const Outcome complete = IsCompleteRound(t, TestPlayers(), 2);
  EXPECT_TRUE(complete.done) << complete.text;
  EXPECT_NE(ReadFileText(TempFolder() + "verbose2.txt")
                .find(" BYE awarded to player: 8 P8, group 2\n"
                      " duecolor = WHITE, Rating = 1700, ARO = 2000\n"),
            std::string::npos);
}

// The BYE's row is never saved: the floater flag of its board, which its point
// against the BYE's none would set, is not kept there.
TEST_F(SwissDubovEngineTest, TheByeKeepsNoFloaterFlag) {
  Field(kDubov, 2,
        {{1, '-', true, 2400},
         {1, '-', true, 2300},
         {1, '-', true, 2200},
         {1, '-', true, 2100},
         {1, '-', true, 2000}});
  WiredEngine<SwissDubovEngine> engine;
  ASSERT_EQ(engine.PairAndStore(5, 2), 1);
  ASSERT_EQ(BoardPlayers(3, 2).second, 0) << "the bye board";
  EXPECT_EQ(TestTournament().Floater(0, 2), 0);
}

TEST_F(SwissDubovEngineTest, WholeRoundsWithTheirFloaterFlagsAndReports) {
  struct Case {
    const char* what;
    PairingSystem system;
    bool danubian;
    Pairs boards;
    std::vector<int> floated;  // floater flag 1 in round 4; every other player 0
    const char* report;        // its golden file, and the phase
    int phase;
  };
  const Case cases[] = {
      {"Dubov", kDubov, false, {{2, 3}, {1, 5}, {7, 4}, {6, 8}}, {5, 8}, "scgr4-0.txt", 0},
      // Each upfloater meets his partner first: 1 for 5, 7 for 8.
      {"Danubian",
       kDubov,
       true,
       {{1, 5}, {2, 3}, {7, 8}, {6, 4}},
       {5, 8},
       "scgr4-1-danubian.txt",
       1},
      // Norv writes no floater flag but 0.
      {"Norv", kNorv, false, {{3, 5}, {2, 6}, {4, 7}, {1, 8}}, {}, "norv-scgr4-0.txt", 0},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    Field(c.system, 4, c.system == kNorv ? LeftoverField() : OddGroupField());
    Tournament& t = TestTournament();
    t.verbose = 1;
    t.isDanubian = c.danubian ? 1 : 0;
    if (c.system == kNorv) {
      const float buchholz[] = {12.5, 11, 9.5, 8, 13.5, 7, 3.5, 2};
      for (int id = 1; id <= 8; ++id) TestPlayers()[id].buchholzTotal = buchholz[id - 1];
    } else {
      OddGroupHistory();
    }
    for (int id = 1; id <= 8; ++id) t.SetFloater(id, 4, 7);  // left by an earlier try
    int paired = 0;
    if (c.system == kNorv) {
      WiredEngine<SwissNorvEngine> engine;
      paired = engine.PairAndStore(8, 4);
    } else {
      WiredEngine<SwissDubovEngine> engine;
      paired = engine.PairAndStore(8, 4);
    }
    ASSERT_EQ(paired, 1) << c.what;
    EXPECT_EQ(Boards(4), c.boards) << c.what;
    for (int id = 1; id <= 8; ++id) {
      const bool floated = std::find(c.floated.begin(), c.floated.end(), id) != c.floated.end();
      EXPECT_EQ(t.Floater(id, 4), floated ? 1 : 0) << c.what << " " << id;
    }
    EXPECT_EQ(ReadFileText(TempFolder() + "scgr4-" + std::to_string(c.phase) + ".txt"),
              ReadFileText(FixturePath(std::string("dubov/") + c.report)))
        << c.what;
  }
}

TEST_F(SwissDubovEngineTest, TheScoreGroupPageOfTheSite) {
  Field(kDubov, 4, OddGroupField());
  OddGroupHistory();
  Tournament& t = TestTournament();
  t.tournamentName = "Spring <Open> & Cup";
  const std::string page = TempFolder() + "www/scrgrp.html";
  // No site yet: no page, and the round pairs all the same.
  {
    WiredEngine<SwissDubovEngine> engine;
    ASSERT_EQ(engine.PairAndStore(8, 4), 1);
  }
  EXPECT_FALSE(std::filesystem::exists(page));
  t.webFolder = TempFolder() + "www/";
  std::filesystem::create_directories(t.webFolder);
  {
    WiredEngine<SwissDubovEngine> engine;  // the verbose option is off
    ASSERT_EQ(engine.PairAndStore(8, 4), 1);
  }
  const std::string html = ReadFileText(page);
  const std::string expected[] = {
      "<title>Spring &lt;Open&gt; &amp; Cup</title>\n",
      "var contaTooltip = 1; \n",
      "<script language=\"javascript\" src=\"navbar.js\"> </script>\n"
      "<h2>Score groups at round 4</h2>\n"
      "<table cellpadding=4 cellspacing=0 border=0> \n<tbody>\n",
      "<tr> <td> \n <h3 align=center>Group 1, score = 2 </h3>\n"
      "<table cellpadding=5 cellspacing=0 border=1> \n<tbody>\n"
      "<tr> <th width=230 colspan=5> White </th> <th width=230 bgcolor=#e2e2e2 colspan=5>  Black "
      "</th>\n</tr> \n"
      "<tr> <th>ID</th> <th>ARO</th> <th>Rat</th> <th>C</th> <th>U</th> <th>ID</th> <th>ARO</th> "
      "<th>Rat</th> <th>C</th> <th>U</th>\n</tr> \n"
      // 2 and 3 side by side, 2 with his opponent of round 3; then 1 alone.
      "<tr> <td><SCRIPT>addTooltip(\"2\",\"opponents: 0, 0, 5, \")</SCRIPT></td> "
      "<td bgcolor=#d1d100>2000.0</td> <td bgcolor=#d1e1f1>2300</td> <td>F</td> <td>.</td>"
      " <td><SCRIPT>addTooltip(\"3\",\"opponents: 0, 0, 0, \")</SCRIPT></td>"
      "<td bgcolor=#d1d100>2000.0</td><td bgcolor=#d1e1f1>2200</td><td>F</td><td>.</td></tr>\n"
      "<tr> <td><SCRIPT>addTooltip(\"1\",\"opponents: 0, 0, 0, \")</SCRIPT></td> "
      "<td bgcolor=#d1d100>2000.0</td> <td bgcolor=#d1e1f1>2400</td> <td>F</td> <td>.</td>"
      "<td> </td><td colspan=5> </td></tr>\n"
      "</tbody>\n</table>\n\n</td></tr>\n",
      "<h3 align=center>Group 3, score = 0 </h3>\n",
      "<tr> <td><SCRIPT>addTooltip(\"8\",\"opponents: 0, 0, 0, \")</SCRIPT></td> "
      "<td bgcolor=#d1d100>2000.0</td> <td bgcolor=#d1e1f1>1700</td> <td>.</td> <td>.</td>",
      "</tbody>\n</table>\n<br> <a href=\"",
      "\"> Generated by Norv </a> \n</DIV></body>\n</html>\n",
  };
  size_t at = 0;
  for (const std::string& part : expected) {
    at = html.find(part, at);
    ASSERT_NE(at, std::string::npos) << "no \"" << part << "\" in\n" << html;
  }
}

// The pairings of a round robin of n players (n even) by the circle method:
// after its n - 1 rounds everybody has met everybody.
void PlayAllAgainstAll(int n) {
  for (int r = 1; r < n; ++r)
    for (int k = 0; k < n / 2; ++k) {
      const int a = k == 0 ? n : 1 + (r + k - 1) % (n - 1);
      const int b = 1 + (r - k - 1 + n - 1) % (n - 1);
      Met(a, b, r);
    }
}

TEST_F(SwissDubovEngineTest, AFieldWhosePlayersHaveAllMetClimbsTheLadderAndIsRefused) {
  const std::vector<std::string> told = {
      "I cannot do the pairing!&Trying to set all upfloater ON and restart",
      "I cannot do the pairing!&Trying to merge all the groups and restart", kImpossible};
  for (const PairingSystem system : {kDubov, kNorv}) {
    for (const int n : {4, 8}) {
      ResetTestSession();
      dialogs.Clear();
      std::vector<Player> players;
      for (int id = 1; id <= n; ++id)
        players.push_back({static_cast<float>(id % 3), id % 2 ? 'W' : 'B', true, 2500 - 10 * id});
      Field(system, n, players);
      PlayAllAgainstAll(n);
      Tournament& t = TestTournament();
      t.verbose = 1;
      t.currentRound = n;
      int paired = 0;
      if (system == kNorv) {
        WiredEngine<SwissNorvEngine> engine;
        paired = engine.PairAndStore(n, n);
      } else {
        WiredEngine<SwissDubovEngine> engine;
        paired = engine.PairAndStore(n, n);
      }
      const std::string what = std::to_string(static_cast<int>(system)) + ", " + std::to_string(n);
      EXPECT_EQ(paired, 0) << what;
      EXPECT_EQ(MessageTexts(), told) << what;
      EXPECT_FALSE(TestFields().allGroupsMerged) << what;
      // The groups as merged, in the Dubov layout for both systems.
      const std::string merged = ReadFileText(TempFolder() + "scgr" + std::to_string(n) + "-2.txt");
      EXPECT_NE(merged.find(" Group 1, score = 2\n"), std::string::npos) << what;
      EXPECT_NE(merged.find("  ID   ARO   Rat  c  u |   ID   ARO   Rat  c  u\n"), std::string::npos)
          << what;
    }
  }
}

TEST_F(SwissDubovEngineTest, TheIterationLimitIsToldOncePerPairing) {
  // Round 4: a group of 41 free players, the last of whom belongs to another user
  // group and can meet nobody, above a group of 11. Counting the pairs of the
  // upper group with an upfloater, and pairing it, give up at the search's limit,
  // and so do the searches after the groups are merged: the arbiter hears it once.
  std::vector<Player> players;
  for (int k = 0; k < 52; ++k) players.push_back({k < 41 ? 2.0f : 1.0f, '-', true, 2400 - 10 * k});
  Field(kDubov, 4, players);
  TestFields()[41].group = TestFields()[1].group + 1;
  WiredEngine<SwissDubovEngine> engine;
  EXPECT_EQ(engine.PairAndStore(52, 4), 0);
  const std::vector<std::string> told = MessageTexts();
  EXPECT_EQ(std::count(told.begin(), told.end(),
                       " The iteration limit has been reached.&I am going out..."),
            1);
}

}  // namespace
