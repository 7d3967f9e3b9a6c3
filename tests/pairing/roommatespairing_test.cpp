// The stable-roommates route on small rounds: a stable pairing with the BYE and
// its files in the tournament folder, a round without a stable pairing that the
// weighted matching pairs, and one that nothing can pair.
#include "pairing/engines/roommatespairing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/tournament.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

namespace fs = std::filesystem;

class RoommatesPairingTest : public NorvTest {
 protected:
  // Players 1..n rated 2400, 2300, ... (ranked in id order), no points, free to
  // take the BYE, flexible; `rounds` planned, `round` paired; the tournament's
  // folder is not the current one.
  void Field(int n, int rounds, int round) {
    std::vector<int> ratings;
    for (int i = 0; i < n; ++i) ratings.push_back(2400 - 100 * i);
    folder_ = TempFolder() + "t/";
    fs::create_directories(folder_);
    MakeSwissField(PairingSystem::AmalfiRating, ratings, std::vector<float>(n, 0.0f), round,
                   folder_);
    TestTournament().rounds = rounds;
  }
  // The round paired and stored as the dispatcher would; 1, or 0 after the
  // notice of why not.
  int PairAndStore() {
    EngineSeams seams;
    const int round = TestTournament().currentRound;
    return StoreRoundPairing(TestTournament(),
                             PairRoundRoommates(TestContext(), round, seams.logs, seams.notices),
                             round, seams.notices);
  }
  static std::vector<std::pair<int, int>> Boards() {
    std::vector<std::pair<int, int>> out;
    for (int b = 1; b <= TestTournament().Boards(TestTournament().currentRound); ++b)
      out.push_back(BoardPlayers(b, TestTournament().currentRound));
    return out;
  }
  std::string folder_;
};

TEST_F(RoommatesPairingTest, AStablePairingWithTheByeAndItsFiles) {
  // 5 of 5 rounds ahead from round 2: every target lies beyond the last place,
  // so place a ranks the places above, then the last place up to a + 1. 5 gets
  // the BYE; 1 and 4 take each other first, then 2 and 3.
  Field(5, 5, 2);
  TestTournament().verbose = 1;
  ASSERT_EQ(PairAndStore(), 1);
  EXPECT_EQ(Boards(), (std::vector<std::pair<int, int>>{{4, 1}, {3, 2}, {5, 0}}));
  EXPECT_TRUE(MessageTexts().empty());
  const std::string lists = "4 3 2 1 \n1 4 3 2 \n1 2 4 3 \n1 2 3 4 \n";
  EXPECT_EQ(ReadFileText(folder_ + "out-rmi1.txt"), lists);
  const std::string trace = ReadFileText(folder_ + "out-rmi2.txt");
  EXPECT_EQ(trace.substr(0, lists.size()), lists);
  EXPECT_TRUE(trace.ends_with("solution: (1-4) (2-3) (3-2) (4-1) \n")) << trace;
  EXPECT_EQ(ReadFileText(folder_ + "out-rmi.txt"), trace);
  for (const char* name : {"out-rmi1.txt", "out-rmi2.txt", "out-rmi.txt"})
    EXPECT_FALSE(fs::exists(name)) << name << " in the current folder";
  EXPECT_EQ(ReadFileText(folder_ + "verbose2.txt"),
            "***** Pairing round 2\nThe colors are not yet assigned\n\n"
            "\n BYE awarded to player: 5 P5, Rating = 2000\n\n"
            "  1:   1 (0)\n  2:   2 (0)\n  3:   3 (0)\n  4:   4 (0)\n");
}

TEST_F(RoommatesPairingTest, WithoutAStablePairingTheWeightedMatchingPairs) {
  // The last round, 3 and 4 have met: 1 and 2 want each other most, which
  // leaves 3 and 4 over, so no pairing is stable. The fallback's wanted pairs
  // 1-2, 1-3, 1-4, 2-3, 2-4 weigh 30, 20, 12, 6, 2: 1-3/2-4 (22) beats 1-4/2-3.
  Field(4, 5, 5);
  TestTournament().SetOpponent(3, 1, 4);
  TestTournament().SetOpponent(4, 1, 3);
  ASSERT_EQ(PairAndStore(), 1);
  EXPECT_EQ(Boards(), (std::vector<std::pair<int, int>>{{1, 3}, {2, 4}}));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The pairing is impossible by a direct "
                                                     "method.&Trying a more complicated way..."});
  // 3 and 4 were refused by both others and are left with themselves.
  EXPECT_TRUE(
      ReadFileText(folder_ + "out-rmi.txt").ends_with("solution: (1-2) (2-1) (3-3) (4-4) \n"));
}

TEST_F(RoommatesPairingTest, ARoundNothingCanPairFails) {
  // 1, 2 and 3 are all due White and may not take another White: only 4 can
  // meet them.
  Field(4, 5, 2);
  for (int id = 1; id <= 3; ++id) {
    TestFields()[id].dueColour = DueColour::White;
    TestFields()[id].colourFlexible = 0;
  }
  EXPECT_EQ(PairAndStore(), 0);
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{
                "The pairing is impossible by a direct method.&Trying a more complicated way...",
                "The pairing is impossible.&Try a manual pairing"}));
}

}  // namespace
