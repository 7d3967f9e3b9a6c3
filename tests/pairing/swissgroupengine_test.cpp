// The GROUP engine on small hand-made rounds: one BYE per odd user group before
// the score groups, in the order of the groups and after the pairs; no pair
// across user groups; a round of BYE boards alone; "groups.txt" missing; the
// failures (no BYE candidate, a group not set, too many boards); and round 1,
// which the same engine pairs (an accelerated one by the accelerated method
// within each group).
#include "pairing/engines/swissgroupengine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/tournament.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/files/playergroups.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

constexpr PairingSystem kGroup = PairingSystem::SwissGroup;
const char* const kNotDefined = "The groups are not yet defined";
const char* const kImpossible = "The pairing is impossible.&Try a manual pairing";

class SwissGroupEngineTest : public NorvTest {
 protected:
  // Players 1..n with these ratings, all on `score`, at `round`; player i in
  // user group groups[i - 1], as "groups.txt" says.
  void Field(const std::vector<int>& ratings, const std::vector<int>& groups, int round,
             float score = 0.5f) {
    MakeSwissField(kGroup, ratings, std::vector<float>(ratings.size(), score), round, TempFolder());
    std::vector<PlayerGroups::Member> members;
    for (size_t i = 0; i < groups.size(); ++i)
      members.push_back({static_cast<int>(i) + 1, groups[i]});
    ASSERT_TRUE(PlayerGroups().WriteGroups(TempFolder(), static_cast<int>(groups.size()), members,
                                           ReadersLimit::None()));
  }
  // The boards of a round as (white, black).
  static std::vector<std::pair<int, int>> RoundBoards(int round) {
    std::vector<std::pair<int, int>> boards;
    for (int b = 1; b <= TestTournament().Boards(round); ++b)
      boards.push_back(BoardPlayers(b, round));
    return boards;
  }
  // Round 1 of an accelerated tournament, its rating groups from `high` and
  // `low`, White to the higher rated.
  int PairAcceleratedRoundOne(int high, int low) {
    Tournament& t = TestTournament();
    t.currentRound = 0;
    t.isaccelerated = 1;
    t.accrounds = 2;
    t.acclimithigh = high;
    t.acclimitlow = low;
    dialogs.Answer("yes");
    return PairNextRoundWithDialogs(t);
  }
  static void ExpectNoPairAcrossGroups(int round) {
    for (auto [w, b] : RoundBoards(round)) {
      if (b == 0) continue;
      EXPECT_EQ(TestFields()[w].group, TestFields()[b].group) << w << " - " << b;
    }
  }
};

using BoardList = std::vector<std::pair<int, int>>;

// Group 1 of five, group 2 of four, mixed in one score group: group 1's lowest
// rated player has the BYE on the board after the four pairs.
TEST_F(SwissGroupEngineTest, AnOddGroupGivesOneByeAfterThePairs) {
  Field({2400, 2300, 2200, 2100, 2000, 1900, 1800, 1700, 1600}, {1, 2, 1, 2, 1, 2, 1, 2, 1}, 2);
  WiredEngine<SwissGroupEngine> engine;
  ASSERT_EQ(engine.PairAndStore(9, 2), 1);
  EXPECT_EQ(RoundBoards(2), BoardList({{1, 5}, {2, 6}, {3, 7}, {4, 8}, {9, 0}}));
  EXPECT_TRUE(MessageTexts().empty());
}

// Two odd groups: two BYEs, group 1's first, each the lowest rated of its own
// group though group 1's is rated above group 2's.
TEST_F(SwissGroupEngineTest, TwoOddGroupsGiveTwoByesInTheOrderOfTheGroups) {
  Field({2400, 2300, 2200, 2100, 2000, 1900, 1800, 1700}, {1, 1, 1, 1, 1, 2, 2, 2}, 2);
  TestPlayers()[8].pairingRating = TestFields()[8].sortKey = 2350;
  WiredEngine<SwissGroupEngine> engine;
  ASSERT_EQ(engine.PairAndStore(8, 2), 1);
  const BoardList boards = RoundBoards(2);
  ASSERT_EQ(boards.size(), 5u);
  EXPECT_EQ(boards[3], std::make_pair(5, 0));  // 2000, the lowest of group 1
  EXPECT_EQ(boards[4], std::make_pair(7, 0));  // 1800, below 1900 and 2350 in group 2
  ExpectNoPairAcrossGroups(2);
}

TEST_F(SwissGroupEngineTest, TheByeOfAGroupGoesToItsLowestRatedEligiblePlayer) {
  struct Case {
    const char* what;
    std::vector<int> ratings;  // in standings order
    std::vector<ByeState> byeStates;
    int bye;  // position 1.., 0 for nobody
  };
  const Case cases[] = {
      {"the lowest rating", {2400, 2000, 2200}, {kMay, kMay, kMay}, 2},
      {"an unrated player first", {2400, 0, 2200}, {kMay, kMay, kMay}, 2},
      {"of equal ratings the lowest placed", {1800, 2000, 1800}, {kMay, kMay, kMay}, 3},
      {"a half point unplayed bars him", {2400, 2000, 2200}, {kMay, kHalf, kMay}, 3},
      {"a full point already had bars him", {2400, 2000, 2200}, {kMay, kMay, kFull}, 2},
      {"nobody", {2400, 2000, 2200}, {kFull, kHalf, kFull}, 0},
  };
  for (const Case& c : cases) {
    std::vector<int> members;
    for (size_t i = 0; i < c.ratings.size(); ++i) {
      const int id = static_cast<int>(i) + 1;
      TestPlayers()[id].pairingRating = c.ratings[i];
      TestFields()[id].byeState = c.byeStates[i];
      members.push_back(id);
    }
    WiredEngine<SwissGroupEngine> engine;
    EXPECT_EQ(engine.ChooseGroupBye(members), c.bye) << c.what;
  }
}

// Two user groups in the top score group, two players of each, who have met:
// nobody there has a partner of his own group, so all four go down and meet
// players of their own groups in the next score group.
TEST_F(SwissGroupEngineTest, PlayersWithoutPartnerInTheirGroupAreCarriedDown) {
  Field({2400, 2300, 2200, 2100, 2000, 1900, 1800, 1700}, {1, 1, 2, 2, 1, 1, 2, 2}, 2);
  for (int i = 1; i <= 4; ++i) TestFields()[i].score = 1;
  SetDrawnRound(1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
  WiredEngine<SwissGroupEngine> engine;
  ASSERT_EQ(engine.PairAndStore(8, 2), 1);
  const BoardList boards = RoundBoards(2);
  ASSERT_EQ(boards.size(), 4u);
  ExpectNoPairAcrossGroups(2);
  for (auto [w, b] : boards)
    EXPECT_NE(TestFields()[w].score, TestFields()[b].score) << w << "-" << b;
}

// Round 2, user group 1 of 1, 4, 5, 6 (4 and 5 both must have White) and user
// group 2 of 2, 3, 7, where 2 and 3 have met: the rule's BYE, 7, leaves them to
// meet again. The next candidate of group 2 in the rule's order takes it instead,
// and the arbiter hears nothing of the try that failed.
TEST_F(SwissGroupEngineTest, WhenTheRulesByeLeavesHisGroupUnpairableTheNextCandidateTakesIt) {
  struct Case {
    const char* what;
    int rating2;
    ByeState byeState2;
    int bye;
    std::pair<int, int> pair;  // group 2's pair
  };
  const Case cases[] = {
      {"2 rated below 3 comes next", 1700, kMay, 2, {3, 7}},
      {"2 may not have the BYE: 3 comes next", 1700, kFull, 3, {2, 7}},
  };
  for (const Case& c : cases) {
    dialogs.Clear();
    Field({2400, c.rating2, 2200, 2100, 2000, 1900, 1600}, {1, 2, 2, 1, 1, 1, 2}, 2);
    SetDrawnRound(1, {{2, 3}, {1, 5}, {4, 6}});
    TestFields()[2].byeState = c.byeState2;
    for (int id : {4, 5}) {
      TestFields()[id].dueColour = DueColour::White;
      TestFields()[id].colourFlexible = 0;
    }
    WiredEngine<SwissGroupEngine> engine;
    ASSERT_EQ(engine.PairAndStore(7, 2), 1) << c.what;
    BoardList boards = RoundBoards(2);
    ASSERT_EQ(boards.size(), 4u) << c.what;
    EXPECT_EQ(boards.back(), std::make_pair(c.bye, 0)) << c.what;
    boards.pop_back();
    for (auto& [w, b] : boards) std::tie(w, b) = std::minmax(w, b);
    std::sort(boards.begin(), boards.end());
    BoardList want = {{1, 4}, {5, 6}, c.pair};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(boards, want) << c.what;
    EXPECT_TRUE(MessageTexts().empty()) << c.what;
  }
}

// Round 4, one score group of 3, 5, 4, 6 (by rating) after the BYEs of 1 and 2:
// 3 and 4 of user group 1, 5 and 6 of group 2. The players of the other group
// standing first in the list make nobody an island: 3-4 and 5-6.
TEST_F(SwissGroupEngineTest, AScoreGroupOfTwoUserGroupsPairsEachWithinItself) {
  Field({1000, 1000, 2400, 2200, 2300, 2100}, {1, 2, 1, 1, 2, 2}, 4, 1.5f);
  for (int id = 3; id <= 6; ++id) TestFields()[id].byeState = kFull;
  WiredEngine<SwissGroupEngine> engine;
  ASSERT_EQ(engine.PairAndStore(6, 4), 1) << testing::PrintToString(MessageTexts());
  EXPECT_EQ(RoundBoards(4), BoardList({{3, 4}, {5, 6}, {1, 0}, {2, 0}}));
}

TEST_F(SwissGroupEngineTest, GroupsOfOnePlayerGiveOnlyByeBoards) {
  Field({2400, 2300, 2200}, {3, 1, 2}, 2);
  WiredEngine<SwissGroupEngine> engine;
  ASSERT_EQ(engine.PairAndStore(3, 2), 1);
  EXPECT_EQ(RoundBoards(2), BoardList({{2, 0}, {3, 0}, {1, 0}}));
  EXPECT_EQ(TestTournament().PairCode(1, 2), TestTournament().EncodePair(2, 0, 3));
}

// No "groups.txt": told, then the groups the players hold (all 1): one group, one BYE.
TEST_F(SwissGroupEngineTest, WithoutTheFileThePlayersKeepTheirGroups) {
  MakeSwissField(kGroup, {2400, 2300, 2200, 2100, 0}, {1, 1, 1, 1, 1}, 2, TempFolder());
  WiredEngine<SwissGroupEngine> engine;
  ASSERT_EQ(engine.PairAndStore(5, 2), 1);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>({kNotDefined}));
  EXPECT_EQ(RoundBoards(2), BoardList({{1, 3}, {2, 4}, {5, 0}}));  // the unrated player has the BYE
}

TEST_F(SwissGroupEngineTest, AnOddGroupWithoutByeCandidateStoresNothing) {
  Field({2400, 2300, 2200, 2100, 2000}, {1, 1, 2, 2, 2}, 2);
  for (int i = 3; i <= 5; ++i) TestFields()[i].byeState = i == 4 ? kHalf : kFull;
  WiredEngine<SwissGroupEngine> engine;
  EXPECT_EQ(engine.PairAndStore(5, 2), 0);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>({"I cannot assign the BYE in group 2&Do it manually"}));
  EXPECT_EQ(TestTournament().Boards(2), 0);
  EXPECT_EQ(TestTournament().PairCode(1, 2), 0);
}

// Players whose group is none of 1..10 are told once a pairing; an odd number
// of them cannot be paired.
TEST_F(SwissGroupEngineTest, PlayersWithoutAGroupAreToldOnce) {
  MakeSwissField(kGroup, {2400, 2300, 2200, 2100, 2000, 1900}, {1, 1, 0, 0, 0, 0}, 2, TempFolder());
  for (int id : {1, 2, 3}) TestFields()[id].group = 0;
  WiredEngine<SwissGroupEngine> engine;
  EXPECT_EQ(engine.PairAndStore(6, 2), 0);
  const std::vector<std::string> texts = MessageTexts();
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0], kNotDefined);
  EXPECT_EQ(texts[1], "group not set");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "group not set"), 1);
  EXPECT_EQ(texts.back(), kImpossible);

  dialogs.Clear();
  TestFields()[6].group = 0;  // an even number: they meet among themselves
  ASSERT_EQ(engine.PairAndStore(6, 2), 1);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>({kNotDefined, "group not set"}));
  ExpectNoPairAcrossGroups(2);
}

// Nine odd groups of 999 players: 495 pairs and 9 BYEs, 504 boards, more than
// half the players; every one of them is stored.
TEST_F(SwissGroupEngineTest, PairsAndByesOfNineOddGroupsAllHaveTheirBoards) {
  std::vector<int> groups;
  for (int id = 1; id <= kMaxPlayerId; ++id)
    groups.push_back(id <= 792 ? 1 + (id - 1) / 99 : (id <= 893 ? 9 : 10));
  Field(std::vector<int>(kMaxPlayerId, 1500), groups, 2);
  WiredEngine<SwissGroupEngine> engine;
  ASSERT_EQ(engine.PairAndStore(kMaxPlayerId, 2), 1) << testing::PrintToString(MessageTexts());
  EXPECT_EQ(TestTournament().Boards(2), 504);
  ExpectNoPairAcrossGroups(2);
}

// Round 1 goes through the same engine, without the WHITE question: one score
// group, each user group paired within itself, the first of each pair White.
TEST_F(SwissGroupEngineTest, RoundOneIsPairedByTheSameEngine) {
  Field({2400, 2300, 2200, 2100, 2000, 1900, 1800, 1700, 1600}, {1, 2, 1, 2, 1, 2, 1, 2, 1}, 0);
  TestTournament().currentRound = 0;
  ASSERT_EQ(PairNextRoundWithDialogs(TestTournament()), 1)
      << testing::PrintToString(MessageTexts());
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(RoundBoards(1), BoardList({{1, 5}, {2, 6}, {3, 7}, {4, 8}, {9, 0}}));
  EXPECT_EQ(TestTournament().Color(1, 1), 0);  // colours come with the results
}

// An accelerated round 1 by the accelerated method within each user group
// (high from 2150, middle from 1850), the WHITE choice over all boards, then the
// BYE of each odd group. Group 1 (1, 3, 5, 7, 9): high 1, 3; the middle 5 takes
// 7 from the low group; 9 has the BYE. Group 2 (2, 4, 6, 8): the high 2 takes 4
// from the middle, the middle 6 takes 8 from the low group.
TEST_F(SwissGroupEngineTest, AnAcceleratedRoundOnePairsEachGroupByItsRatingGroups) {
  Field({2400, 2300, 2200, 2100, 2000, 1900, 1800, 1700, 1600}, {1, 2, 1, 2, 1, 2, 1, 2, 1}, 0);
  ASSERT_EQ(PairAcceleratedRoundOne(2150, 1850), 1) << testing::PrintToString(MessageTexts());
  EXPECT_EQ(RoundBoards(1), BoardList({{1, 3}, {7, 5}, {2, 4}, {8, 6}, {9, 0}}));
}

// With federations kept apart each group is paired on its own, an odd one with
// its own BYE, though the accelerated method's own pairs would meet players of
// one federation: 12 players in groups of 3, 5 and 4, and 24 in two groups.
TEST_F(SwissGroupEngineTest, AnAcceleratedRoundOneKeepsFederationsApartWithinEachGroup) {
  struct Case {
    std::vector<int> groups;
    int byes;
  };
  const Case cases[] = {
      {{1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3}, 2},
      {{1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, 0},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    dialogs.Clear();
    const int n = static_cast<int>(c.groups.size());
    std::vector<int> ratings;
    for (int k = 0; k < n; ++k) ratings.push_back(2400 - 25 * k);
    Field(ratings, c.groups, 0);
    TestTournament().isAvoidSameFederation = 1;
    // Two of one federation, then two of the other.
    for (int id = 1; id <= n; ++id) TestPlayers()[id].country = (id - 1) % 4 < 2 ? "ITA" : "GER";
    ASSERT_EQ(PairAcceleratedRoundOne(2250, 2100), 1)
        << n << testing::PrintToString(MessageTexts());
    const BoardList boards = RoundBoards(1);
    ASSERT_EQ(static_cast<int>(boards.size()), (n - c.byes) / 2 + c.byes) << n;
    for (size_t b = 0; b < boards.size(); ++b) {
      const auto [w, k] = boards[b];
      if (k == 0) {
        EXPECT_GE(static_cast<int>(b), static_cast<int>(boards.size()) - c.byes) << n;
        continue;
      }
      EXPECT_EQ(c.groups[w - 1], c.groups[k - 1]) << n << ": " << w << " - " << k;
      EXPECT_NE(TestPlayers()[w].country, TestPlayers()[k].country) << n << ": " << w << " - " << k;
    }
  }
}

}  // namespace
