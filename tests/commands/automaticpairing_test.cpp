// The round manager's "Automatic": refusals, the memo, the round robin, and what
// follows a pairing only when it succeeded.
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/pairingcommands.h"
#include "pairing/engines/tournamentpairing.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

// Records what the command asked of the window.
struct Recorder {
  int memos = 0, cleared = 0, listsShown = 0;
  std::vector<int> shown;
  PairingWindow Window() {
    PairingWindow w;
    w.runMemoDialog = [this] { ++memos; };
    w.showRound = [this](int r) { shown.push_back(r); };
    w.showPlayerList = [this] { ++listsShown; };
    w.clearOutput = [this] { ++cleared; };
    return w;
  }
};

class AutomaticPairingTest : public NorvTest {
 protected:
  // The tournament in the test's folder as "cup", its registration list as the
  // program holds it.
  void InFolder() {
    TestTournament().tournamentFolder = TempFolder();
    TestTournament().fileName = "cup";
    TestRegistration().FillPlayerList();
  }
  // A single round robin of four players, closed, its schedule stored.
  static Tournament& RoundRobinOfFour() {
    Tournament& t = TestTournament();
    t.SetPairingSystem(PairingSystem::SingleRoundRobin);
    t.system = PairingSystem::SingleRoundRobin;
    t.isClosed = 1;
    t.numplayers = 4;
    BuildRoundRobinSchedule(t, 4);
    return t;
  }
  // Which of the files that follow the pairing of `round` were written: its
  // pairing list, the tournament file, the rating preview.
  std::vector<std::string> Written(int round) const {
    std::vector<std::string> written;
    for (const std::string& name : {"pairs" + std::to_string(round) + ".txt",
                                    std::string("cup.nrv"), std::string("eloprev.txt")})
      if (std::filesystem::exists(TempFolder() + name)) written.push_back(name);
    return written;
  }

  Recorder rec;
};

TEST_F(AutomaticPairingTest, Refusals) {
  struct Case {
    int closed, status, current, rounds, memoRound;
    const char* message;
  };
  const Case cases[] = {
      {1, 1, 2, 5, 0, "Please insert the result of the current round"},
      {0, 1, 0, 5, 0, "Please insert the result of the current round"},
      {0, 0, 0, 5, 0, "You cannot generate a new pairing. First close the Registration"},
      // Finished: the memo of the round after the last is not shown.
      {1, 0, 5, 5, 6, "The Tournament is finished"},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    dialogs.Clear();
    MakeSwiss(PairingSystem::SwissDubov, c.rounds, {2000, 1900, 1800, 1700, 1600, 1500});
    Tournament& t = TestTournament();
    t.isClosed = c.closed;
    t.STATUS_ROUND = c.status;
    t.currentRound = c.current;
    t.memoRound = c.memoRound;
    InFolder();
    Recorder r;
    EXPECT_FALSE(RunAutomaticPairing(TestSession(), r.Window())) << c.message;
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(t.currentRound, c.current);
    EXPECT_EQ(r.memos + r.listsShown + r.cleared + static_cast<int>(r.shown.size()), 0);
    EXPECT_TRUE(Written(c.current + 1).empty()) << c.message;
    EXPECT_TRUE(LoggedActions().empty()) << c.message;
  }
}

TEST_F(AutomaticPairingTest, RoundRobinFinishes) {
  struct Case {
    int system, players, lastRound;
  };
  const Case cases[] = {{2, 7, 7}, {2, 8, 7}, {5, 8, 14}, {5, 7, 14}};
  for (const Case& c : cases) {
    ResetTestSession();
    Tournament& t = TestTournament();
    t.SetPairingSystem(static_cast<PairingSystem>(c.system));
    t.system = static_cast<PairingSystem>(c.system);
    t.rounds = 3;  // not looked at
    t.isClosed = 1;
    t.numplayers = c.players;
    t.currentRound = c.lastRound - 1;
    EXPECT_FALSE(IsTournamentFinished(TestTournament())) << c.system << "/" << c.players;
    t.currentRound = c.lastRound;
    EXPECT_TRUE(IsTournamentFinished(TestTournament())) << c.system << "/" << c.players;
  }
}

TEST_F(AutomaticPairingTest, RoundRobinAdvancesWithMemoAndNoSave) {
  Tournament& t = RoundRobinOfFour();
  t.currentRound = 2;
  t.memoRound = 3;
  InFolder();
  ASSERT_TRUE(RunAutomaticPairing(TestSession(), rec.Window()));
  EXPECT_EQ(t.currentRound, 3);
  EXPECT_EQ(t.STATUS_ROUND, 1);
  EXPECT_EQ(rec.memos, 1);
  EXPECT_EQ(LoggedActions(), std::vector<std::string>{"Done Pairing"});
  EXPECT_EQ(rec.shown, std::vector<int>{3});
  // No save: the round-robin schedule was saved at the closure.
  EXPECT_EQ(Written(3), (std::vector<std::string>{"pairs3.txt", "eloprev.txt"}));
  EXPECT_EQ(rec.listsShown, 0);
  EXPECT_EQ(rec.cleared, 1);
  // Round 3 of four players: 2-4 and 3-1.
  EXPECT_EQ(BoardPlayers(1, 3), std::make_pair(2, 4));
}

// A round of the schedule that lost its boards is refused: the round stays
// where it was and nothing is written.
TEST_F(AutomaticPairingTest, ARoundRobinRoundWithoutBoardsIsRefused) {
  Tournament& t = RoundRobinOfFour();
  t.SetPairCode(0, 3, 0);
  t.currentRound = 2;
  InFolder();
  EXPECT_FALSE(RunAutomaticPairing(TestSession(), rec.Window()));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The round has no boards in the schedule"});
  EXPECT_EQ(t.currentRound, 2);
  EXPECT_EQ(t.STATUS_ROUND, 0);
  EXPECT_TRUE(LoggedActions().empty());
  EXPECT_TRUE(Written(3).empty());
}

TEST_F(AutomaticPairingTest, FirstRoundSuccessFollowsWithOutputs) {
  MakeSwiss(PairingSystem::SwissDubov, 5, {2400, 2300, 2200, 2100, 2000, 1900});
  InFolder();
  TestTournament().isNationalGrades = 1;
  dialogs.Answer("yes");
  ASSERT_TRUE(RunAutomaticPairing(TestSession(), rec.Window()));
  EXPECT_EQ(TestTournament().STATUS_ROUND, 1);
  EXPECT_EQ(rec.shown, std::vector<int>{1});
  // National grades: no rating preview. The save stored the list and logged it.
  EXPECT_EQ(Written(1), (std::vector<std::string>{"pairs1.txt", "cup.nrv"}));
  EXPECT_EQ(LoggedActions(), (std::vector<std::string>{"Done Pairing", "Saved tournament data"}));
  EXPECT_EQ(rec.listsShown, 1);
  EXPECT_EQ(rec.cleared, 1);
}

TEST_F(AutomaticPairingTest, SwissSystemWithoutEngineFailsAndChangesNothing) {
  // A code that no engine answers to (as a damaged file may carry): the
  // impossibility, and no log of another system's engine in the folder.
  for (const int code : {12}) {
    ResetTestSession();
    dialogs.Clear();
    rec = Recorder();
    MakeSwiss(static_cast<PairingSystem>(code), 5, {2400, 2300, 2200, 2100, 2000, 1900});
    InFolder();
    Tournament& t = TestTournament();
    t.verbose = 1;
    t.currentRound = 1;
    t.SetPairCode(0, 1, 3);
    t.SetPairCode(1, 1, 10049);
    t.SetPairCode(2, 1, 50029);
    t.SetPairCode(3, 1, 30069);
    t.SetPairCode(0, 2, 1);
    t.SetPairCode(1, 2, 10029);  // a stale board of a failed attempt
    const SwissLayout before = t.swiss;
    EXPECT_FALSE(RunAutomaticPairing(TestSession(), rec.Window())) << code;
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"The pairing is impossible.&Try a manual pairing"})
        << code;
    EXPECT_EQ(t.currentRound, 1) << code;
    EXPECT_EQ(t.swiss.PairCodeTable.cells, before.PairCodeTable.cells) << code;
    EXPECT_TRUE(Written(2).empty()) << code;
    EXPECT_TRUE(rec.shown.empty()) << code;
    for (const char* log : {"verbose2.txt", "scgr2-0.txt", "colorlog2.txt", "natpair2.man"})
      EXPECT_FALSE(std::filesystem::exists(TempFolder() + log)) << code << " " << log;
  }
}

}  // namespace
