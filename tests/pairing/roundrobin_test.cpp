// The round-robin schedule: the rotation's literal tables, the rules every size
// must keep, and the calendar file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/escape.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/commands/roundrobincalendar.h"
#include "pairing/engines/tournamentpairing.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

// One decoded pair code of a board: white id, black id and a final digit. Played boards carry 9;
// the rest board of an odd field carries 8, with 0 on the empty side.
struct Board {
  int white, black, digit;
  bool operator==(const Board&) const = default;
};

// Lets gtest print a Board when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Board& b) {
  return os << "(" << b.white << "," << b.black << "," << b.digit << ")";
}

class RoundRobinTest : public NorvTest {
 protected:
  // Sets the system both as a field and through SetPairingSystem, sets the player count, then
  // rebuilds the schedule from scratch.
  void Build(int system, int n) {
    TestTournament().system = static_cast<PairingSystem>(system);
    TestTournament().SetPairingSystem(static_cast<PairingSystem>(system));
    TestTournament().numplayers = n;
    BuildRoundRobinSchedule(TestTournament(), n);
  }
  std::vector<Board> Round(int r) const {
    std::vector<Board> out;
    // Row 0 of column r holds the number of boards in round r; rows 1 and up hold the pair codes.
    for (int b = 1; b <= TestTournament().roundRobin.PairCodeTable.Get(0, r); ++b) {
      const int code = TestTournament().roundRobin.PairCodeTable.Get(b, r);
      // Decimal decoding of a code: for example, 10049 gives white 10049 / 10000 = 1, black (10049
      // / 10) % 1000 = 4, and digit 9, which is {1, 4, 9}.
      out.push_back({code / 10000, (code / 10) % 1000, code % 10});
    }
    return out;
  }
};

TEST_F(RoundRobinTest, LiteralRoundsOfSmallTournaments) {
  struct Case {
    int system, n, round;
    std::vector<Board> boards;
  };
  // System 2 plays one cycle and system 5 two. With 4 players, round 4 of system 5 is round 1 with
  // colours swapped: {1, 4} and {2, 3} become {4, 1} and {3, 2}. With 3 players, the rest board
  // {1, 0} becomes {0, 1}.
  const std::vector<Case> cases = {
      {2, 4, 1, {{1, 4, 9}, {2, 3, 9}}}, {2, 4, 2, {{4, 3, 9}, {1, 2, 9}}},
      {2, 4, 3, {{2, 4, 9}, {3, 1, 9}}}, {2, 3, 1, {{2, 3, 9}, {1, 0, 8}}},
      {2, 3, 2, {{1, 2, 9}, {3, 0, 8}}}, {2, 3, 3, {{3, 1, 9}, {2, 0, 8}}},
      {5, 4, 4, {{4, 1, 9}, {3, 2, 9}}}, {5, 4, 6, {{4, 2, 9}, {1, 3, 9}}},
      {5, 3, 4, {{3, 2, 9}, {0, 1, 8}}},
  };
  for (const auto& c : cases) {
    Build(c.system, c.n);
    EXPECT_EQ(Round(c.round), c.boards)
        << "system " << c.system << " n " << c.n << " round " << c.round;
  }
}

TEST_F(RoundRobinTest, EveryPairMeetsOncePerCycleForEverySize) {
  for (int system : {2, 5}) {
    for (int n = 3; n <= 23; ++n) {
      SCOPED_TRACE("system " + std::to_string(system) + " n " + std::to_string(n));
      Build(system, n);
      // An odd size gets an extra slot, so m is even. For example, n = 5 gives m = 6, five rounds
      // a cycle and three boards a round, one of them the rest board.
      const int m = n % 2 == 0 ? n : n + 1;
      const int rounds = m - 1;
      const int cycles = system == 5 ? 2 : 1;
      std::map<int, int> whites, blacks;
      for (int cycle = 0; cycle < cycles; ++cycle) {
        std::set<std::pair<int, int>> met;
        std::map<int, int> restsOut;
        for (int r = cycle * rounds + 1; r <= (cycle + 1) * rounds; ++r) {
          const auto boards = Round(r);
          ASSERT_EQ(static_cast<int>(boards.size()), m / 2) << "round " << r;
          std::set<int> seen;
          for (size_t b = 0; b < boards.size(); ++b) {
            const Board& g = boards[b];
            const bool dummy = g.white == 0 || g.black == 0;
            if (dummy) {
              // Only odd sizes rest, on the last board, with digit 8; (0, p) in the
              // second cycle.
              EXPECT_EQ(n % 2, 1);
              EXPECT_EQ(b + 1, boards.size());
              EXPECT_EQ(g.digit, 8);
              EXPECT_EQ(g.white == 0, cycle == 1);
              const int p = g.white + g.black;
              ++restsOut[p];
              // The resting player also counts as seen, so each round covers all n players exactly
              // once.
              EXPECT_TRUE(seen.insert(p).second);
              continue;
            }
            EXPECT_EQ(g.digit, 9);
            EXPECT_TRUE(g.white >= 1 && g.white <= n && g.black >= 1 && g.black <= n);
            EXPECT_TRUE(seen.insert(g.white).second) << "round " << r;
            EXPECT_TRUE(seen.insert(g.black).second) << "round " << r;
            EXPECT_TRUE(met.insert(std::minmax(g.white, g.black)).second)
                << g.white << "-" << g.black << " twice";
            ++whites[g.white];
            ++blacks[g.black];
          }
          EXPECT_EQ(static_cast<int>(seen.size()), n) << "round " << r;
          // The fixed player of an even size: Black in odd rounds, White in even ones
          // (the other way round in the second cycle, which repeats odd R rounds).
          if (n % 2 == 0) {
            const int local = r - cycle * rounds;
            // In the first cycle the fixed player n wants White only in even local rounds. In the
            // second cycle this flips: local round 1 gives White.
            const bool whiteWanted = (local % 2 == 0) != (cycle == 1);
            bool isWhite = false;
            for (const auto& g : boards) isWhite = isWhite || g.white == n;
            EXPECT_EQ(isWhite, whiteWanted) << "round " << r;
          }
        }
        // Each cycle holds every one of the n(n-1)/2 pairs exactly once; a repeated pair fails the
        // insert above.
        EXPECT_EQ(static_cast<int>(met.size()), n * (n - 1) / 2);
        if (n % 2 == 1) {
          EXPECT_EQ(static_cast<int>(restsOut.size()), n);
          for (const auto& [p, times] : restsOut) EXPECT_EQ(times, 1) << "player " << p;
        }
      }
      // The round after the last one has a board count of 0, so nothing is left past the schedule.
      EXPECT_EQ(TestTournament().roundRobin.PairCodeTable.Get(0, cycles * rounds + 1), 0);
      if (system == 5) {
        // Both cycles together: every player as often White as Black.
        for (int p = 1; p <= n; ++p) EXPECT_EQ(whites[p], blacks[p]) << "player " << p;
        // Round rounds + i is round i with colours swapped, board by board in the same order.
        for (int i = 1; i <= rounds; ++i) {
          auto first = Round(i);
          for (auto& g : first) std::swap(g.white, g.black);
          EXPECT_EQ(Round(rounds + i), first);
        }
      }
    }
  }
}

TEST_F(RoundRobinTest, SwissSystemsGetNoSchedule) {
  // System 7 gets no schedule: round 1 has neither a board count nor a pair code.
  Build(7, 6);
  EXPECT_EQ(TestTournament().roundRobin.PairCodeTable.Get(0, 1), 0);
  EXPECT_EQ(TestTournament().roundRobin.PairCodeTable.Get(1, 1), 0);
}

TEST_F(RoundRobinTest, RebuildingForFewerPlayersLeavesNoOldRounds) {
  // The 8-player double cycle fills rounds up to 14 with four boards each. Rebuilding for 4
  // players in one cycle must clear round 4 and the third board of round 1.
  Build(5, 8);
  Build(2, 4);
  EXPECT_EQ(TestTournament().roundRobin.PairCodeTable.Get(0, 4), 0);
  EXPECT_EQ(TestTournament().roundRobin.PairCodeTable.Get(3, 1), 0);
}

TEST_F(RoundRobinTest, CalendarOfThreePlayersMatchesTheHandWrittenFile) {
  TestTournament().tournamentName = "Spring Open";
  TestTournament().tournamentFolder = TempFolder();
  TestTournament().isClosed = 1;
  TestPlayers()[1].name = "Anna Bianchi";
  TestPlayers()[2].name = "Bruno Conti";
  // The long third name checks the fixture's column layout.
  TestPlayers()[3].name = "Carla Del Monte Stradivari";
  Build(2, 3);
  std::string path;
  EXPECT_EQ(Told(WriteRoundRobinCalendarFile(TestTournament(), TestPlayers(), path)), "done");
  EXPECT_EQ(path, TempFolder() + "pairsRR.txt");
  EXPECT_EQ(ReadFileText(path), ReadFileText(FixturePath("pairsRR-3players.txt")));
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(RoundRobinTest, CalendarOfFivePlayersHoldsFiveRoundsOfThreeBoards) {
  TestTournament().tournamentFolder = TempFolder();
  TestTournament().isClosed = 1;
  // Five players give m = 6: five rounds with three board lines each, the rest board included,
  // which makes 15.
  Build(2, 5);
  std::string path;
  ASSERT_TRUE(WriteRoundRobinCalendarFile(TestTournament(), TestPlayers(), path).done);
  const std::string text = ReadFileText(path);
  size_t rounds = 0, boards = 0;
  for (size_t at = 0; (at = text.find(" : Round ", at)) != std::string::npos; ++at) ++rounds;
  for (size_t at = 0; (at = text.find("  = ...-...\n", at)) != std::string::npos; ++at) ++boards;
  EXPECT_EQ(rounds, 5u);
  EXPECT_EQ(boards, 15u);
}

TEST_F(RoundRobinTest, ACalendarThatCannotBeWrittenNamesItsFileAndWhy) {
  TestTournament().tournamentFolder = TempFolder();
  TestTournament().isClosed = 1;
  Build(2, 4);
  // A directory named pairsRR.txt makes replacing the file fail. The error text is escaped with
  // EscapeQtf, and path is cleared from "before" to empty.
  std::filesystem::create_directory(TempFolder() + "pairsRR.txt");
  std::string path = "before";
  EXPECT_EQ(Told(WriteRoundRobinCalendarFile(TestTournament(), TestPlayers(), path)),
            "refused: Cannot write the file&" +
                EscapeQtf(TempFolder() + "pairsRR.txt: cannot replace: Is a directory"));
  EXPECT_EQ(path, "");
}

TEST_F(RoundRobinTest, CalendarIsRefusedBeforeClosureAndInSwissTournaments) {
  TestTournament().tournamentFolder = TempFolder();
  Build(2, 4);
  std::string path;
  // Closure is checked before the system, so the system message appears only once registration is
  // closed. Neither refusal writes a file or shows a message.
  EXPECT_EQ(Told(WriteRoundRobinCalendarFile(TestTournament(), TestPlayers(), path)),
            "refused: Option available after the closure&of the registration");
  TestTournament().isClosed = 1;
  TestTournament().SetPairingSystem(PairingSystem::SwissLim);
  EXPECT_EQ(Told(WriteRoundRobinCalendarFile(TestTournament(), TestPlayers(), path)),
            "refused: Option available only for Round Robin system!");
  EXPECT_EQ(path, "");
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_FALSE(FileExists(TempFolder() + "pairsRR.txt"));
}

}  // namespace
