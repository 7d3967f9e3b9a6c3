// The round manager's "Automatic": refusals, the memo, the round robin, and what
// follows a pairing only when it succeeded.
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/pairingcommands.h"
#include "pairing/commands/pairinghooks.h"
#include "pairing/engines/tournamentpairing.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

// Records what the command did after the pairing.
struct Recorder {
  int memos = 0, saves = 0, cleared = 0;
  std::vector<int> shown, lists, previews;
  std::vector<std::string> actions;
  PairingWindow Window() {
    PairingWindow w;
    w.runMemoDialog = [this] { ++memos; };
    w.showRound = [this](int r) { shown.push_back(r); };
    w.updateStatus = [this](const std::string& a) { actions.push_back(a); };
    w.saveTournament = [this] {
      ++saves;
      return true;
    };
    w.clearOutput = [this] { ++cleared; };
    PairingHooks& h = ThePairingHooks();
    h.writePairingList = [this](int r) {
      lists.push_back(r);
      return true;
    };
    h.writeEloPreview = [this](int, int r) {
      previews.push_back(r);
      return true;
    };
    return w;
  }
};

class AutomaticPairingTest : public NorvTest {
 protected:
  void TearDown() override {
    ThePairingHooks() = PairingHooks();
    NorvTest::TearDown();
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
    ResetGlobals();
    dialogs.Clear();
    MakeSwiss(PairingSystem::SwissDubov, c.rounds, {2000, 1900, 1800, 1700, 1600, 1500});
    Tournament& t = theTournament;
    t.isClosed = c.closed;
    t.STATUS_ROUND = c.status;
    t.currentRound = c.current;
    t.memoRound = c.memoRound;
    Recorder r;
    EXPECT_FALSE(RunAutomaticPairing(r.Window())) << c.message;
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(t.currentRound, c.current);
    EXPECT_EQ(r.memos + r.saves + static_cast<int>(r.lists.size() + r.shown.size()), 0);
  }
}

TEST_F(AutomaticPairingTest, RoundRobinFinishes) {
  struct Case {
    int system, players, lastRound;
  };
  const Case cases[] = {{2, 7, 7}, {2, 8, 7}, {5, 8, 14}, {5, 7, 14}};
  for (const Case& c : cases) {
    ResetGlobals();
    Tournament& t = theTournament;
    t.SetPairingSystem(static_cast<PairingSystem>(c.system));
    t.system = static_cast<PairingSystem>(c.system);
    t.rounds = 3;  // not looked at
    t.isClosed = 1;
    t.numplayers = c.players;
    t.currentRound = c.lastRound - 1;
    EXPECT_FALSE(IsTournamentFinished()) << c.system << "/" << c.players;
    t.currentRound = c.lastRound;
    EXPECT_TRUE(IsTournamentFinished()) << c.system << "/" << c.players;
  }
}

TEST_F(AutomaticPairingTest, RoundRobinAdvancesWithMemoAndNoSave) {
  Tournament& t = theTournament;
  t.SetPairingSystem(PairingSystem::SingleRoundRobin);
  t.system = PairingSystem::SingleRoundRobin;
  t.isClosed = 1;
  t.numplayers = 4;
  BuildRoundRobinSchedule(t, 4);
  t.currentRound = 2;
  t.memoRound = 3;
  ASSERT_TRUE(RunAutomaticPairing(rec.Window()));
  EXPECT_EQ(t.currentRound, 3);
  EXPECT_EQ(t.STATUS_ROUND, 1);
  EXPECT_EQ(rec.memos, 1);
  EXPECT_EQ(rec.actions, std::vector<std::string>{"Done Pairing"});
  EXPECT_EQ(rec.shown, std::vector<int>{3});
  EXPECT_EQ(rec.lists, std::vector<int>{3});
  EXPECT_EQ(rec.saves, 0);  // the round-robin schedule was saved at the closure
  EXPECT_EQ(rec.previews, std::vector<int>{3});
  // Round 3 of four players: 2-4 and 3-1.
  EXPECT_EQ(BoardPlayers(1, 3), std::make_pair(2, 4));
}

TEST_F(AutomaticPairingTest, FirstRoundSuccessFollowsWithOutputs) {
  MakeSwiss(PairingSystem::SwissDubov, 5, {2400, 2300, 2200, 2100, 2000, 1900});
  theTournament.tournamentFolder = TempFolder();
  theTournament.isNationalGrades = 1;
  dialogs.Answer("yes");
  ASSERT_TRUE(RunAutomaticPairing(rec.Window()));
  EXPECT_EQ(theTournament.STATUS_ROUND, 1);
  EXPECT_EQ(rec.shown, std::vector<int>{1});
  EXPECT_EQ(rec.lists, std::vector<int>{1});
  EXPECT_EQ(rec.saves, 1);
  EXPECT_TRUE(rec.previews.empty());  // national grades: no rating preview
  EXPECT_EQ(rec.cleared, 1);
}

TEST_F(AutomaticPairingTest, SwissSystemWithoutEngineFailsAndChangesNothing) {
  // A code that no engine answers to (as a damaged file may carry): the
  // impossibility, and no log of another system's engine in the folder.
  for (const int code : {12}) {
    ResetGlobals();
    dialogs.Clear();
    rec = Recorder();
    MakeSwiss(static_cast<PairingSystem>(code), 5, {2400, 2300, 2200, 2100, 2000, 1900});
    Tournament& t = theTournament;
    t.tournamentFolder = TempFolder();
    t.verbose = 1;
    t.currentRound = 1;
    t.SetPairCode(0, 1, 3);
    t.SetPairCode(1, 1, 10049);
    t.SetPairCode(2, 1, 50029);
    t.SetPairCode(3, 1, 30069);
    t.SetPairCode(0, 2, 1);
    t.SetPairCode(1, 2, 10029);  // a stale board of a failed attempt
    const SwissLayout before = t.swiss;
    EXPECT_FALSE(RunAutomaticPairing(rec.Window())) << code;
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"The pairing is impossible.&Try a manual pairing"})
        << code;
    EXPECT_EQ(t.currentRound, 1) << code;
    EXPECT_EQ(t.swiss.PairCodeTable.cells, before.PairCodeTable.cells) << code;
    EXPECT_TRUE(rec.lists.empty()) << code;
    EXPECT_EQ(rec.saves, 0) << code;
    for (const char* log : {"verbose2.txt", "scgr2-0.txt", "colorlog2.txt", "natpair2.man"})
      EXPECT_FALSE(std::filesystem::exists(TempFolder() + log)) << code << " " << log;
  }
}

}  // namespace
