// The Missing Point Score: the decision table of the estimate, small cross tables
// with chains of wins and draws, forfeits that count as never met and byes, the
// guards, and the two files written by hand for a three-player field.
#include "results/missingpointscore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/playerrecord.h"
#include "core/standingsorder.h"
#include "core/tournament.h"
#include "outputs/lakeside.h"
#include "results/resultstesthelpers.h"
#include "results/tournamentmissingpointscore.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

// The four inputs of EstimateOf, with the text it should log and the half points for i and for j.
struct DecisionRow {
  int x, y, li, lj;
  const char* logged;
  int forI, forJ;
};

// A game of the small cross tables: white's result 1, 0 or 2.
struct Game {
  int round, white, black, whiteResult;
};

// A round that is no game: a bye (opponent 0), or a forfeit with its opponent kept.
struct Entry {
  int round, id, opponent, result;
};

// One small cross table and the estimate expected for the unplayed pair (i, j).
struct ChainCase {
  const char* what;
  int players;
  std::vector<Game> games;
  std::vector<Entry> entries;
  int i, j;        // the pair checked
  int forI, forJ;  // its half points after the estimate
  float pmssOfI;   // the Missing Point Score of i
};

using MissingPointScoreTest = NorvTest;

// Names the players and writes each game through SetGame and each non-game through SetOpponent and
// SetResult. It sets currentRound to the highest round seen so the run covers all of them; with
// neither games nor entries it stays 0.
void SetUpField(int players, const std::vector<Game>& games, const std::vector<Entry>& entries) {
  for (int id = 1; id <= players; ++id) TestPlayers()[id].name = "Player " + std::to_string(id);
  TestTournament().numplayers = players;
  TestTournament().isClosed = 1;
  int rounds = 0;
  for (const Game& g : games) {
    SetGame(g.round, g.white, g.black, g.whiteResult);
    rounds = std::max(rounds, g.round);
  }
  for (const Entry& e : entries) {
    TestTournament().SetOpponent(e.id, e.round, e.opponent);
    TestTournament().SetResult(e.id, e.round, e.result);
    rounds = std::max(rounds, e.round);
  }
  TestTournament().currentRound = rounds;
}

}  // namespace

TEST(MpsDecisionTest, EveryRowOfTheTable) {
  const char* win = " 1-0\n\n";
  const char* loss = " 0-1\n\n";
  const char* draw = " 1/2-1/2\n\n";
  const char* open = " not assigned\n\n 1/2-1/2\n\n";
  // In every row the half points for i and j add up to 2, one game. Each "open" row logs "not
  // assigned" before its draw.
  const DecisionRow rows[] = {
      {2, 2, 1, 1, draw, 1, 1}, {2, 2, 1, 2, win, 2, 0},  {2, 2, 2, 1, loss, 0, 2},
      {2, 1, 1, 1, win, 2, 0},  {2, 1, 1, 2, win, 2, 0},  {2, 1, 2, 1, draw, 1, 1},
      {2, 0, 3, 0, win, 2, 0},  {1, 2, 1, 1, loss, 0, 2}, {1, 2, 2, 1, loss, 0, 2},
      {1, 2, 1, 2, draw, 1, 1}, {1, 1, 2, 2, draw, 1, 1}, {1, 1, 1, 2, open, 1, 1},
      {1, 0, 1, 0, open, 1, 1}, {0, 2, 0, 1, loss, 0, 2}, {0, 1, 0, 1, open, 1, 1},
      {0, 0, 0, 0, open, 1, 1},
  };
  for (const DecisionRow& r : rows) {
    // EstimateOf works on the four numbers alone, with no tournament needed.
    const MissingPointScore::Estimate e = MissingPointScore::EstimateOf(r.x, r.y, r.li, r.lj);
    const std::string row = "X " + std::to_string(r.x) + " Y " + std::to_string(r.y) + " Li " +
                            std::to_string(r.li) + " Lj " + std::to_string(r.lj);
    EXPECT_EQ(std::string(e.logged), r.logged) << row;
    EXPECT_EQ(e.forI, r.forI) << row;
    EXPECT_EQ(e.forJ, r.forJ) << row;
  }
}

TEST_F(MissingPointScoreTest, SmallCrossTables) {
  // Chain of wins: 1 beat 2 and 2 beat 3, so 1 takes both half points against 3. In the
  // four-player case, 1 to 3 via 2 and 3 to 1 via 4 are both two wins long, so the result is a
  // draw. In the five-player case, 1 to 3 takes two wins against three the other way. In the
  // forfeit case, 1 and 2's round 3 is ignored, and 1 beat 3 who beat 2.
  const ChainCase cases[] = {
      {"a chain of wins, none back",
       3,
       {{1, 1, 2, 1}, {2, 2, 3, 1}},
       {{1, 3, 0, 3}, {2, 1, 0, 3}},
       1,
       3,
       2,
       0,
       2.0f},
      {"a chain of draws",
       3,
       {{1, 1, 2, 2}, {2, 2, 3, 2}},
       {{1, 3, 0, 3}, {2, 1, 0, 3}},
       1,
       3,
       1,
       1,
       1.0f},
      {"equal winning chains both ways",
       4,
       {{1, 1, 2, 1}, {1, 3, 4, 1}, {2, 2, 3, 1}, {2, 4, 1, 1}},
       {},
       1,
       3,
       1,
       1,
       1.5f},
      {"the shorter winning chain decides",
       5,
       {{1, 1, 2, 1}, {1, 3, 4, 1}, {2, 2, 3, 1}, {2, 4, 5, 1}, {3, 5, 1, 1}},
       {{1, 5, 0, 3}, {2, 1, 0, 3}, {3, 2, 0, 3}, {3, 3, 0, 3}, {3, 4, 0, 3}},
       1,
       3,
       2,
       0,
       2.0f},
      {"a forfeit counts as never met and adds nothing",
       3,
       {{1, 1, 3, 1}, {2, 3, 2, 1}},
       {{1, 2, 0, 3}, {2, 1, 0, 3}, {3, 1, 2, 3}, {3, 2, 1, 4}},
       1,
       2,
       2,
       0,
       2.0f},
      {"no chain at all: a draw", 2, {}, {{1, 1, 0, 3}, {1, 2, 0, 4}}, 1, 2, 1, 1, 0.5f},
      {"a half-point bye costs half a point",
       2,
       {},
       {{1, 1, 0, 6}, {1, 2, 0, 0}},
       1,
       2,
       1,
       1,
       0.0f},
  };
  for (const ChainCase& c : cases) {
    // Each case starts from an empty session so that no game of the previous table remains.
    ResetTestSession();
    SetUpField(c.players, c.games, c.entries);
    MissingPointScore mps(TestTournament(), TestPlayers(), c.players,
                          TestTournament().currentRound);
    mps.Run();
    // Points(a, b) is a's half points against b, read once in each direction.
    EXPECT_EQ(mps.Points(c.i, c.j), c.forI) << c.what;
    EXPECT_EQ(mps.Points(c.j, c.i), c.forJ) << c.what;
    EXPECT_FLOAT_EQ(mps.Scores()[c.i].Pmss(), c.pmssOfI) << c.what;
    // The log's line real + bye + MP - nogame = total adds up for every player,
    // also for one with rounds without an opponent.
    for (int p = 1; p <= c.players; ++p) {
      const MpsScore& s = mps.Scores()[p];
      EXPECT_FLOAT_EQ(s.real + s.bye + s.mp - s.nogame, s.total) << c.what << ", player " << p;
    }
  }
}

namespace {

// Anna beat Bert in round 1 and had the bye in round 2, when Bert beat Cleo; Anna
// and Cleo never met.
void SetUpThreePlayers(const std::string& folder) {
  // Same table as the first chain case, so Anna is estimated a win over Cleo. The pairing ratings
  // come out as 2100, 2000 and 1900.
  SetUpField(3, {{1, 1, 2, 1}, {2, 2, 3, 1}}, {{1, 3, 0, 3}, {2, 1, 0, 3}});
  const char* names[] = {"Anna", "Bert", "Cleo"};
  const char* titles[] = {"GM", "--", "--"};
  const char* federations[] = {"ENG", "GER", "---"};
  const float scores[] = {2.0f, 1.0f, 1.0f};
  for (int id = 1; id <= 3; ++id) {
    PlayerRecord& p = TestPlayers()[id];
    p.name = names[id - 1];
    p.title = titles[id - 1];
    p.country = federations[id - 1];
    p.pairingRating = 2200 - 100 * id;
    p.score = scores[id - 1];
  }
  TestPlayers()[1].PerformanceRating = 2300.7f;
  SetLakesideHeader(folder);
}

}  // namespace

TEST_F(MissingPointScoreTest, TheLogAndTheRankingAsWrittenByHand) {
  SetUpThreePlayers(TempFolder());
  const Outcome done = WriteMissingPointScore(TestTournament(), TestPlayers());
  EXPECT_EQ(ReadFileText(TempFolder() + "mpscorelog.txt"),
            ReadFileText(FixturePath("mps/mpscorelog.txt")));
  EXPECT_EQ(ReadFileText(TempFolder() + "mpscore.txt"),
            ReadFileText(FixturePath("mps/mpscore.txt")));
  // Anna 1 + 1 estimated = 2, Bert's loss and win give 1, and Cleo's loss plus an estimated loss
  // gives 0.
  EXPECT_FLOAT_EQ(TestPlayers()[1].pmss, 2.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[2].pmss, 1.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[3].pmss, 0.0f);
  // Tie-break 10 now separates Bert and Cleo, equal on points.
  TestTournament().tieBreaks = {0, 10};
  // Bert and Cleo are both on 1 point; their Missing Point Scores of 1 and 0 put Bert first, so
  // comparing 2 with 3 gives -1.
  EXPECT_EQ(CompareStandings(TestTournament(), TestPlayers(), 2, 3), -1);
  EXPECT_EQ(CompareStandings(TestTournament(), TestPlayers(), 3, 2), 1);
  EXPECT_TRUE(done.done);
  // Even a finished run reports in the exclamation box, with the text shown.
  EXPECT_EQ(done.box, OutcomeBox::Exclamation);
  EXPECT_EQ(done.text, "Done Missing Point Score System");
}

TEST_F(MissingPointScoreTest, AWithdrawnPlayerKeepsAPositionButHasNoLine) {
  SetUpThreePlayers(TempFolder());
  // Dora withdrew without playing: a draw against everybody, as nobody is linked to her.
  TestPlayers()[4].name = "Dora";
  TestPlayers()[4].status = Availability::Absent;
  TestTournament().numplayers = 4;
  EXPECT_TRUE(WriteMissingPointScore(TestTournament(), TestPlayers()).done);
  // Three estimated draws, 0.5 each, make 1.5.
  EXPECT_FLOAT_EQ(TestPlayers()[4].pmss, 1.5f);
  const std::string ranking = ReadFileText(TempFolder() + "mpscore.txt");
  // Bert is now 1 + 0.5 = 1.5 in position 2 and Cleo 0 + 0.5 = 0.5 in position 4. Position 3 goes
  // to Dora, who has no line of her own.
  EXPECT_NE(ranking.find("  2   2  -- Bert | 2000    0 GER |  1.5  |"), std::string::npos)
      << ranking;
  EXPECT_NE(ranking.find("  4   3  -- Cleo | 1900    0 --- |  0.5  |"), std::string::npos)
      << ranking;
  EXPECT_EQ(ranking.find("Dora"), std::string::npos);
  EXPECT_NE(ReadFileText(TempFolder() + "mpscorelog.txt")
                .find(" match [  1,  4] = no game\n match [  4,  1] = no game\n result [  1,  4] = "
                      "not assigned\n\n 1/2-1/2\n\n"),
            std::string::npos);
}

TEST_F(MissingPointScoreTest, RefusalsWriteNothingAndChangeNoScore) {
  SetUpThreePlayers(TempFolder());
  // A preset score of 7 shows whether a refused run still wrote scores.
  TestPlayers()[1].pmss = 7.0f;
  TestTournament().isClosed = 0;
  const Outcome open = WriteMissingPointScore(TestTournament(), TestPlayers());
  TestTournament().isClosed = 1;
  // One player over the limit of 200.
  TestTournament().numplayers = 201;
  const Outcome many = WriteMissingPointScore(TestTournament(), TestPlayers());
  EXPECT_FALSE(open.done);
  EXPECT_EQ(open.box, OutcomeBox::Exclamation);
  EXPECT_EQ(open.text, "The tournament is not yet started!");
  EXPECT_FALSE(many.done);
  EXPECT_EQ(many.box, OutcomeBox::Exclamation);
  EXPECT_EQ(many.text, "I'm sorry, but I can't process more than 200 players");
  EXPECT_FALSE(std::filesystem::exists(TempFolder() + "mpscore.txt"));
  EXPECT_FALSE(std::filesystem::exists(TempFolder() + "mpscorelog.txt"));
  EXPECT_FLOAT_EQ(TestPlayers()[1].pmss, 7.0f);
}

TEST_F(MissingPointScoreTest, AFailedWriteIsRefusedInsteadOfDone) {
  SetUpThreePlayers(TempFolder());
  // A directory with the ranking's name makes the write fail; the text names the file and the
  // error.
  std::filesystem::create_directory(TempFolder() + "mpscore.txt");
  const Outcome failed = WriteMissingPointScore(TestTournament(), TestPlayers());
  EXPECT_FALSE(failed.done);
  EXPECT_EQ(failed.box, OutcomeBox::Exclamation);
  EXPECT_NE(failed.text.find("mpscore.txt"), std::string::npos);
  EXPECT_NE(failed.text.find("Error while writing"), std::string::npos);
  EXPECT_TRUE(MessageTexts().empty()) << "the caller shows it";
}
