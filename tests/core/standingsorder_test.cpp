// The standings order: score key, then the chosen tie-breaks.
#include "core/standingsorder.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

class StandingsOrderTest : public NorvTest {
 protected:
  // All slots are cleared first, so a shorter list leaves no codes from a previous call behind.
  // Codes fill the slots from 1 upwards.
  void SetSlots(std::initializer_list<int> codes) {
    TestTournament().tieBreaks.fill(0);
    int slot = 0;
    for (int code : codes) TestTournament().tieBreaks[++slot] = code;
  }
};

}  // namespace

// CompareStandings answers -1 when the first player ranks ahead and 1 otherwise, a tie included.
// The score key is the score times ten, truncated. For example, 2.45f becomes 24 and ties with
// 2.4, so the Buchholz decides between them.
TEST_F(StandingsOrderTest, ScoreKeyIsTheTruncatedTenfoldScore) {
  SetSlots({2});
  struct Case {
    float scoreA, scoreB;
    float bucA, bucB;
    int expected;  // CompareStandings(TestTournament(), TestPlayers(), 1, 2)
  };
  // With draws worth 0.45 two draws are stored as the float just below 0.9.
  const float twoDraws = 0.45f + 0.45f;
  const Case cases[] = {
      {2.5f, 2.45f, 0, 9, -1},  // keys 25 and 24: tie-breaks not looked at
      {2.45f, 2.4f, 0, 9, 1},   // both key 24: the Buchholz decides
      {2.4f, 2.45f, 9, 0, -1},
      {twoDraws, 0.8f, 0, 9, 1},  // both key 8
      {twoDraws, 0.8f, 9, 0, -1},
      {1.0f, 1.0f, 5, 5, 1},  // nothing separates them: "after" both ways
  };
  // Only players 1 and 2 are rewritten, and each case sets every field that slot 2 reads.
  for (const auto& c : cases) {
    TestPlayers()[1].score = c.scoreA;
    TestPlayers()[2].score = c.scoreB;
    TestPlayers()[1].buchholzTotal = c.bucA;
    TestPlayers()[2].buchholzTotal = c.bucB;
    EXPECT_EQ(CompareStandings(TestTournament(), TestPlayers(), 1, 2), c.expected)
        << c.scoreA << " / " << c.scoreB;
  }
  // With the arguments swapped the answer is still 1, so callers cannot use it to tell a tie from
  // "after".
  EXPECT_EQ(CompareStandings(TestTournament(), TestPlayers(), 2, 1), 1)
      << "equal players answer 1 both ways";
}

// Slots are read from 1 until the first 0. An unknown code, such as 11, -3 or 1000, separates
// nobody, and the next slot is tried. Slot 10 is not consulted.
TEST_F(StandingsOrderTest, SlotsAreWalkedInOrderUpToTheFirstEmptyOne) {
  TestPlayers()[1].buchholzTotal = 5;
  TestPlayers()[2].buchholzTotal = 5;
  TestPlayers()[1].buchholzCut1 = 1;
  TestPlayers()[2].buchholzCut1 = 4;
  TestPlayers()[1].sonnebornBerger = 3;
  TestPlayers()[2].sonnebornBerger = 2;
  struct Case {
    std::vector<int> slots;
    int expected;
  };
  const std::vector<Case> cases = {
      {{2, 0, 1}, 1},   // only the Buchholz Total, equal
      {{2, 1}, 1},      // Cut 1 decides for player 2
      {{2, 4, 1}, -1},  // Sonneborn-Berger decides for player 1
      {{}, 1},          // no tie-break at all
      {{11, 4}, -1},    // an unknown code separates nobody, the next slot decides
      {{-3, 1000, 4}, -1},
      {{2, 2, 2, 2, 2, 2, 2, 2, 2, 4}, 1},  // slot 10 is never consulted
  };
  for (const auto& c : cases) {
    TestTournament().tieBreaks.fill(0);
    for (size_t k = 0; k < c.slots.size(); ++k) TestTournament().tieBreaks[k + 1] = c.slots[k];
    EXPECT_EQ(CompareStandings(TestTournament(), TestPlayers(), 1, 2), c.expected)
        << testing::PrintToString(c.slots);
  }
}

// Players equal on every slot in use but the last: that slot orders them,
// also when it is the last slot the standings compare.
TEST_F(StandingsOrderTest, TheLastSlotInUseDecides) {
  // A separate header and player table leave the shared test session untouched.
  auto header = std::make_unique<TournamentHeader>();
  auto players = std::make_unique<PlayerTable>();
  // Index 0 is unused. Higher values rank first, so id 2 (3) comes before id 3 (2), which comes
  // before id 1 (1).
  const float lastValues[] = {0, 1, 3, 2};  // by id: the order is 2, 3, 1
  struct Case {
    std::vector<int> slots;  // the last code's field holds lastValues
    float PlayerRecord::*last;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, &PlayerRecord::sumDiffPartial},
      {{9, 8, 7, 6, 5, 4, 3, 1, 2}, &PlayerRecord::buchholzTotal},
      {{2, 4, 8}, &PlayerRecord::mostWins},
  };
  // Every field before the last code is left at zero and the scores are equal, so only the last
  // slot can order the players, even when it is slot 9.
  for (const Case& c : cases) {
    header->tieBreaks.fill(0);
    for (size_t k = 0; k < c.slots.size(); ++k) header->tieBreaks[k + 1] = c.slots[k];
    for (int id = 1; id <= 3; ++id) {
      (*players)[id] = PlayerRecord{};
      (*players)[id].score = 2.5f;
      (*players)[id].*c.last = lastValues[id];
    }
    EXPECT_EQ(SortByStandings(*header, *players, 3), (std::vector<int>{2, 3, 1}))
        << testing::PrintToString(c.slots);
  }
}

// The array index is the tie-break code, and each comparator reads only that field. A comparator
// answers 1 when the first player has the lower value, -1 when it has the higher one, and 0 when
// they are equal. Entry 0 has no comparator.
TEST_F(StandingsOrderTest, EveryTieBreakCodeReadsItsField) {
  float PlayerRecord::*const fields[] = {
      nullptr,
      &PlayerRecord::buchholzCut1,
      &PlayerRecord::buchholzTotal,
      &PlayerRecord::buchholzMedian,
      &PlayerRecord::sonnebornBerger,
      &PlayerRecord::cumulative,
      &PlayerRecord::averageRatingOpp,
      &PlayerRecord::mostBlacks,
      &PlayerRecord::mostWins,
      &PlayerRecord::sumDiffPartial,
      &PlayerRecord::pmss,
  };
  for (int code = 1; code <= 10; ++code) {
    // A fresh session each time means no field set for an earlier code changes the result.
    ResetTestSession();
    SetSlots({code});
    TestPlayers()[1].*fields[code] = -1;  // lower values rank later for every code
    TestPlayers()[2].*fields[code] = 2;
    EXPECT_EQ(TieBreakComparators[code](TestPlayers(), 1, 2), 1) << code;
    EXPECT_EQ(TieBreakComparators[code](TestPlayers(), 2, 1), -1) << code;
    EXPECT_EQ(TieBreakComparators[code](TestPlayers(), 2, 2), 0) << code;
    EXPECT_EQ(CompareStandings(TestTournament(), TestPlayers(), 2, 1), -1) << code;
  }
  EXPECT_EQ(TieBreakComparators[0], nullptr);
}

// Code 10 compares pmss first and then the raw score without truncation. So 2.45 ranks ahead of
// 2.4 even though both share score key 24.
TEST_F(StandingsOrderTest, MissingPointScoreThenTheUntruncatedScore) {
  SetSlots({10, 4});
  TestPlayers()[1].score = 2.4f;
  TestPlayers()[2].score = 2.45f;
  EXPECT_EQ(CompareStandings(TestTournament(), TestPlayers(), 2, 1), -1)
      << "pmss equal (0): 2.45 before 2.4";
  EXPECT_EQ(TieBreakComparators[10](TestPlayers(), 2, 1), -1) << "the comparator of code 10 alike";
  TestPlayers()[1].pmss = 1;
  EXPECT_EQ(CompareStandings(TestTournament(), TestPlayers(), 1, 2), -1)
      << "the higher Missing Point Score first";
  TestPlayers()[1].pmss = 0;
  TestPlayers()[1].score = 2.45f;
  TestPlayers()[1].sonnebornBerger = 1;
  EXPECT_EQ(CompareStandings(TestTournament(), TestPlayers(), 1, 2), -1)
      << "equal scores: the next slot decides";
}

// With the default order the players rank by score: 2 (3.0), 3 (2.0), 1 (1.0), 4 (0.5).
// CompareGroupStandings puts group 3 (ids 1 and 4) before group 2, then orders by score within
// each group. CompareCategoryStandings puts title code 20 (ids 2 and 4) first, then 16 (id 1),
// then 0 (id 3).
TEST_F(StandingsOrderTest, GroupAndCategoryComeFirst) {
  SetSlots({1});
  TestTournament().numplayers = 4;
  const float scores[] = {0, 1.0f, 3.0f, 2.0f, 0.5f};
  const int groups[] = {0, 3, 2, 2, 3};
  const int titles[] = {0, 16, 20, 0, 20};
  for (int id = 1; id <= 4; ++id) {
    TestPlayers()[id].score = scores[id];
    TestPlayers()[id].group = groups[id];
    TestPlayers()[id].titleCode = titles[id];
  }
  EXPECT_EQ(SortByStandings(TestTournament(), TestPlayers(), 4), (std::vector<int>{2, 3, 1, 4}));
  EXPECT_EQ(SortByStandings(TestTournament(), TestPlayers(), 4, CompareGroupStandings),
            (std::vector<int>{1, 4, 2, 3}));
  EXPECT_EQ(SortByStandings(TestTournament(), TestPlayers(), 4, CompareCategoryStandings),
            (std::vector<int>{2, 4, 1, 3}));
}

// Players with equal scores keep the order of their ids. A count of 0 gives an empty list, and any
// count above 999 is cut to 999.
TEST_F(StandingsOrderTest, PlayersNothingSeparatesKeepTheOrderOfTheirIds) {
  SetSlots({});
  for (int id = 1; id <= 6; ++id) TestPlayers()[id].score = id % 2 ? 1.0f : 2.0f;
  EXPECT_EQ(SortByStandings(TestTournament(), TestPlayers(), 6),
            (std::vector<int>{2, 4, 6, 1, 3, 5}));
  EXPECT_TRUE(SortByStandings(TestTournament(), TestPlayers(), 0).empty());
  EXPECT_EQ(SortByStandings(TestTournament(), TestPlayers(), 5000).size(), 999u);
}
