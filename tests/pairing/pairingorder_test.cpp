// Player lists, compatibility tests, list orders, exchange sorts and board order.
#include "pairing/engines/pairingorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/pairingnotices.h"
#include "pairing/engines/playerqueue.h"
#include "pairing/engines/sortedplayerlist.h"
#include "support/norvtest.h"
#include "support/testpairingfields.h"

using namespace norv;

namespace {

// Fixture on the NorvTest session, with helpers that read a list's ids and name players by id.
class PairingOrderTest : public NorvTest {
 protected:
  // CopyTo fills a slot ahead of the ids (the queue test shows it as 0); Listed drops that slot so
  // cases compare only the ids themselves.
  static std::vector<int> Listed(const SortedPlayerList& list) {
    std::vector<int> out;
    list.CopyTo(out);
    return std::vector<int>(out.begin() + 1, out.end());
  }
  // ids 1..n with the given names, all else default.
  static void Name(std::initializer_list<const char*> names) {
    // Names go to ids in order from 1, so the first name belongs to player 1.
    int id = 1;
    for (const char* n : names) TestPlayers()[id++].name = n;
  }
};

TEST_F(PairingOrderTest, CanPairFollowsItsSevenSteps) {
  TestTournament().swiss.OpponentTable.Set(2, 1, 3);  // 2 met 3 in round 1
  auto& p = TestFields();
  // The inner assignment yields p[2].dueColour, which is cast and stored into p[1], so one
  // statement makes both due White.
  p[1].dueColour = static_cast<DueColour>(p[2].dueColour = DueColour::White);  // both due White
  p[1].colourFlexible = 0;
  p[2].colourFlexible = 1;
  p[4].dueColour = static_cast<DueColour>(p[5].dueColour = DueColour::White);
  p[4].colourFlexible = p[5].colourFlexible = 0;
  p[3].dueColour = DueColour::Black;
  p[7].group = 2;
  TestPlayers()[8].country = TestPlayers()[9].country = "ITA";
  p[10].byeState = ByeState::HadFullPoint;  // a forfeit win, and real opponents in rounds 1 and 2
  TestTournament().swiss.OpponentTable.Set(10, 1, 4);
  TestTournament().swiss.OpponentTable.Set(10, 2, 5);
  p[6].byeState = ByeState::HadHalfPoint;  // round 2 without opponent (the table's 0)
  TestTournament().swiss.OpponentTable.Set(6, 1, 4);
  p[11].byeState = ByeState::Eligible;
  // Player 11 is eligible for the BYE yet had no opponent in round 1; the case expecting 1 shows
  // the eligible state is checked before the opponent record.
  TestTournament().swiss.OpponentTable.Set(11, 1, 0);
  // 12..17 have no federation: 12 and 15 keep the registration's "---".
  TestPlayers()[13].country = TestPlayers()[16].country = "";
  TestPlayers()[14].country = TestPlayers()[17].country = "   ";
  p[12].byeState = ByeState::Eligible;
  // x and y are ids, with -1 for anybody and 0 for the BYE in the case texts; avoid sets the
  // same-federation option and want is CanPair's result.
  struct Case {
    int x, y, round, avoid, want;
    const char* why;
  };
  const std::vector<Case> cases = {
      {4, 4, 3, 0, 0, "himself"},
      {4, -1, 3, 0, 1, "anybody"},
      {-1, 4, 3, 0, 1, "anybody first"},
      {7, 3, 3, 0, 0, "other group"},
      {8, 9, 3, 1, 0, "same federation, option on"},
      {8, 9, 3, 0, 1, "same federation, option off"},
      {3, 2, 3, 0, 0, "met in round 1"},
      {3, 2, 1, 0, 1, "round 1: no earlier rounds"},
      {1, 2, 3, 0, 1, "both due White, second flexible"},
      {2, 1, 3, 0, 1, "both due White, first flexible"},
      {4, 5, 3, 0, 0, "both due White, neither flexible"},
      {4, 3, 3, 0, 1, "White against Black"},
      {0, 10, 3, 0, 1, "BYE, forfeit win, flexible BYE record"},
      {10, 0, 3, 0, 1, "same the other way round"},
      {0, 6, 3, 0, 0, "BYE for one who already sat out"},
      {0, 11, 3, 0, 1, "an eligible BYE decides before the opponents"},
      {12, 15, 3, 1, 1, "both \"---\", option on"},
      {13, 16, 3, 1, 1, "both an empty code, option on"},
      {14, 17, 3, 1, 1, "both blanks, option on"},
      {0, 12, 3, 1, 1, "the BYE for a player without a federation, option on"},
  };
  for (const auto& c : cases) {
    // The option is set on every pass because the tournament keeps its state from one case to the
    // next.
    TestTournament().isAvoidSameFederation = c.avoid;
    EXPECT_EQ(CanPair(TestContext(), c.x, c.y, c.round), c.want) << c.why;
  }
}

// Candidates follow a 0 slot, and the search ends at the first one that decides yes or no, so a
// later fitting player is never reached.
TEST_F(PairingOrderTest, CanPairWithAllStopsAtTheFirstPlayerThatSettlesIt) {
  auto& p = TestFields();
  TestPlayers()[1].country = TestPlayers()[3].country = "FRA";
  // The same chained assignment as above, making players 1 to 4 all due White.
  p[1].dueColour =
      static_cast<DueColour>(p[2].dueColour = p[3].dueColour = p[4].dueColour = DueColour::White);
  p[1].colourFlexible = p[2].colourFlexible = p[3].colourFlexible = 0;
  p[5].dueColour = DueColour::Black;
  TestTournament().swiss.OpponentTable.Set(1, 1, 2);  // 1 met 2
  TestTournament().isAvoidSameFederation = 1;
  // 2 is skipped (met), 3 is French: no, though 5 would fit.
  EXPECT_EQ(CanPairWithAll(TestContext(), 1, {0, 2, 3, 5}, 3, 2), 0);
  // 4: same due colour, flexible: yes.
  EXPECT_EQ(CanPairWithAll(TestContext(), 1, {0, 2, 4, 3}, 3, 2), 1);
  // With the option off, 3 is no longer refused for its federation; like 1 it is inflexible and
  // due White, so it settles nothing and the search goes on.
  TestTournament().isAvoidSameFederation = 0;
  // 3 inflexible and due White as well: go on; 5 due Black: yes.
  EXPECT_EQ(CanPairWithAll(TestContext(), 1, {0, 3, 5}, 2, 2), 1);
  // 3 settles nothing and 2 met 1, so the list runs out with no fit and the result is 0.
  EXPECT_EQ(CanPairWithAll(TestContext(), 1, {0, 3, 2}, 2, 2), 0);
  // A player of another user group is passed over: 5 fits, 3 alone does not.
  p[6].group = 3;
  EXPECT_EQ(CanPairWithAll(TestContext(), 1, {0, 6, 5}, 2, 2), 1);
  EXPECT_EQ(CanPairWithAll(TestContext(), 1, {0, 6, 3}, 2, 2), 0);
}

TEST_F(PairingOrderTest, ListsKeepTheOrderOfTheirSystem) {
  struct Case {
    // system is the stored system code, flag is handed to Insert, and merged sets allGroupsMerged.
    int system, flag, merged;
    std::vector<float> score;
    std::vector<int> sortKey;
    std::vector<float> sortValue;
    std::vector<int> title;
    std::vector<int> want;  // ids after inserting 1, 2, 3
    const char* why;
  };
  const std::vector<Case> cases = {
      {4, 1, 0, {1, 1, 1}, {2000, 2200, 2100}, {0, 0, 0}, {0, 0, 0}, {2, 3, 1}, "rating down"},
      {1,
       0,
       0,
       {1, 1, 1},
       {2000, 2200, 2100},
       {0, 0, 0},
       {0, 0, 0},
       {2, 3, 1},
       "black: rating down"},
      {1, 1, 0, {1, 1, 1}, {0, 0, 0}, {1900, 1800, 1850}, {0, 0, 0}, {2, 3, 1}, "white: aro up"},
      {1,
       1,
       1,
       {1, 2, 1},
       {0, 0, 0},
       {1900, 1950, 1800},
       {0, 0, 0},
       {2, 3, 1},
       "merged: score first"},
      {1, 0, 1, {1, 2, 1}, {2000, 1000, 2100}, {0, 0, 0}, {0, 0, 0}, {2, 3, 1}, "merged black"},
      {3, 1, 0, {2, 1, 2}, {30, 10, 20}, {0, 0, 0}, {0, 0, 0}, {3, 1, 2}, "score down, key up"},
      {3, 0, 0, {1, 1, 1}, {20, 20, 30}, {0, 0, 0}, {0, 0, 0}, {3, 1, 2}, "alike keep insertion"},
      {7, 1, 0, {1, 1, 1}, {2000, 2000, 2000}, {0, 0, 0}, {5, 12, 9}, {2, 3, 1}, "title down"},
      {10, 1, 0, {1, 1, 1}, {2000, 2000, 2000}, {0, 0, 0}, {0, 0, 0}, {1, 2, 3}, "names up"},
      {4, 1, 0, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {3, 2, 1}, "alike: later first"},
      {1, 0, 0, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {3, 2, 1}, "black alike: later first"},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh session, so no fields from the previous case remain.
    ResetTestSession();
    TestTournament().system = static_cast<PairingSystem>(c.system);
    TestFields().allGroupsMerged = c.merged;
    for (int i = 0; i < 3; ++i) {
      auto& p = TestFields()[i + 1];
      p.score = c.score[i];
      p.sortKey = c.sortKey[i];
      p.sortValue = c.sortValue[i];
      TestPlayers()[i + 1].titleCode = c.title[i];
    }
    // Names only matter where everything else is alike: the "names up" case.
    Name({"Adams", "Baker", "Clark"});
    // Cases expecting 3, 2, 1 give all players one name, so only insertion is left to order them,
    // and these cases show a later alike player ahead of an earlier one.
    if (c.want == std::vector<int>{3, 2, 1}) Name({"Same", "Same", "Same"});
    SortedPlayerList list;
    for (int id = 1; id <= 3; ++id) list.Insert(TestContext(), id, c.flag);
    EXPECT_EQ(Listed(list), c.want) << c.why;
    // Count must match the three inserts, with the leading slot not counted.
    EXPECT_EQ(list.Count(), 3);
  }
}

// A missing id is told by the engine that asked (its notice), never by a box of
// the list's own.
TEST_F(PairingOrderTest, ListRemoveKeepsTheTailAndReportsAMissingId) {
  // Keys 3, 2, 1 fall as ids rise, so in these cases each insert lands at the tail.
  TestTournament().system = PairingSystem::SwissUSCF;
  SortedPlayerList list;
  TestFields()[1].sortKey = 3;
  TestFields()[2].sortKey = 2;
  TestFields()[3].sortKey = 1;
  list.Insert(TestContext(), 1, 1);
  list.Insert(TestContext(), 2, 1);
  // Removing the last entry must leave the list able to append again: 3 then lands after 1.
  EXPECT_TRUE(list.Remove(2));  // the tail
  list.Insert(TestContext(), 3, 1);
  EXPECT_EQ(Listed(list), (std::vector<int>{1, 3}));
  // A missing id gives false and leaves the list as it was.
  EXPECT_FALSE(list.Remove(7));
  EXPECT_EQ(Listed(list), (std::vector<int>{1, 3}));
  EXPECT_EQ(list.Find(9), nullptr);
  // The list opens no dialog itself; the prefix check on the notice text (rfind at 0) gives the
  // message the asking engine shows.
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(PairingNoticeText(PairingNotice::PlayerNotInList, 7)
                .rfind("Player 7 to remove not found!&Report this problem to ", 0),
            0u);
  // After Clear the list is empty and accepts inserts again.
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  list.Insert(TestContext(), 2, 1);
  EXPECT_EQ(Listed(list), (std::vector<int>{2}));
}

TEST_F(PairingOrderTest, QueueIsFirstInFirstOut) {
  PlayerQueue q;
  // PopFront on an empty queue returns 0, before any append and again after Clear.
  EXPECT_EQ(q.PopFront(), 0);
  q.Append(5);
  q.Append(3);
  q.Append(8);
  EXPECT_EQ(q.PopFront(), 5);
  q.Append(1);
  std::vector<int> out;
  q.CopyTo(out);
  // The copy starts with the 0 slot, then the ids left in arrival order.
  EXPECT_EQ(out, (std::vector<int>{0, 3, 8, 1}));
  EXPECT_EQ(q.Count(), 3);
  q.Clear();
  EXPECT_EQ(q.PopFront(), 0);
  q.Append(4);
  EXPECT_EQ(q.PopFront(), 4);
}

// Ids sit at 1..5 after a 0 slot, and the sorts are given the count 5.
TEST_F(PairingOrderTest, ExchangeSortsOrderByTheirComparator) {
  // id: mayFloatUp, dueColour, rating, sortValue, name
  struct P {
    int mayFloat, due, rating;
    float sortValue;
    const char* name;
  };
  const std::vector<P> players = {
      {0, 1, 1800, 10, "Dora"},   // 1
      {1, 0, 2000, 10, "Emil"},   // 2
      {1, -1, 1800, 20, "Finn"},  // 3
      {0, 0, 1800, 10, "Anna"},   // 4
      {1, 1, 2000, 10, "Bert"},   // 5
  };
  for (size_t i = 0; i < players.size(); ++i) {
    auto& r = TestFields()[i + 1];
    r.mayFloatUp = players[i].mayFloat;
    // due -1, 0 and 1 are cast straight to DueColour.
    r.dueColour = static_cast<DueColour>(players[i].due);
    r.sortValue = players[i].sortValue;
    TestPlayers()[i + 1].pairingRating = players[i].rating;
    TestPlayers()[i + 1].name = players[i].name;
  }
  struct Case {
    bool floating;
    int type;
    std::vector<int> want;
  };
  // Type 0 traced: the 1800 players 1, 3 and 4 come first, 3 leading on sortValue 20, then Anna
  // (4) before Dora (1); among the 2000 players Bert (5) comes before Emil (2), giving 3, 4, 1, 5,
  // 2. The floating sort first puts 2, 3 and 5, who may float up. Types 7 and -1 leave the ids as
  // given.
  const std::vector<Case> cases = {
      // rating up, sortValue down, name up
      {false, 0, {3, 4, 1, 5, 2}},
      // due colour down, then rating down, sortValue down, name up
      {false, 1, {5, 1, 2, 4, 3}},
      {false, 2, {3, 2, 4, 5, 1}},
      // the same with the players who may float up first
      {true, 0, {3, 5, 2, 4, 1}},
      {true, 1, {5, 2, 3, 1, 4}},
      {true, 2, {3, 2, 5, 4, 1}},
      {false, 7, {1, 2, 3, 4, 5}},
      {true, -1, {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    std::vector<int> ids = {0, 1, 2, 3, 4, 5};
    if (c.floating)
      ExchangeSortFloat(TestContext(), c.type, 5, ids);
    else
      ExchangeSort(TestContext(), c.type, 5, ids);
    // Slot 0 is left out of the comparison.
    EXPECT_EQ(std::vector<int>(ids.begin() + 1, ids.end()), c.want)
        << (c.floating ? "float " : "") << "type " << c.type;
  }
}

TEST_F(PairingOrderTest, QuickSortOrders) {
  struct P {
    float score;
    int rating, title;
    const char* name;
  };
  const std::vector<P> players = {
      {1.5f, 2100, 0, "Carl"},   // 1
      {1.0f, 2300, 16, "Bob"},   // 2
      {1.5f, 2100, 12, "Zed"},   // 3
      {1.5f, 2100, 0, "Abel"},   // 4
      {1.49f, 2400, 20, "Ivo"},  // 5: 149 hundredths, below 150
      {1.5f, 2100, 0, "Carl"},   // 6: same as 1
  };
  for (size_t i = 0; i < players.size(); ++i) {
    auto& r = TestPlayers()[i + 1];
    TestFields()[i + 1].score = players[i].score;
    r.pairingRating = players[i].rating;
    r.titleCode = players[i].title;
    r.name = players[i].name;
  }
  // The ids start in reverse, so the result shows the sort's own order rather than the input's.
  std::vector<int> ids = {6, 5, 4, 3, 2, 1};
  SortIdsBy(ids.begin(), ids.end(),
            [](int a, int b) { return ComparePlayersByRating(TestPlayers(), a, b); });
  // By rating: 2400 and 2300 lead; among the 2100s, 3, with title code 12, precedes 4, 1 and 6,
  // which share 0, and those follow by name.
  EXPECT_EQ(ids, (std::vector<int>{5, 2, 3, 4, 1, 6}));
  SortIdsBy(ids.begin(), ids.end(),
            [](int a, int b) { return CompareAmalfiOrder(TestContext(), a, b); });
  // Score leads here: the four players on 1.5 come first, then 5 on 1.49 and 2 on 1.0.
  EXPECT_EQ(ids, (std::vector<int>{3, 4, 1, 6, 5, 2}));
  EXPECT_EQ(ComparePlayersByRating(TestPlayers(), 1, 6), 1);  // equal names count as +1
}

TEST_F(PairingOrderTest, SortBoardsOrdersByTheBetterPlayerAndStopsAtTheBye) {
  // Better player of each board (score, rating): board 1: player 2 (1.0, 1500);
  // board 2: player 3 (2.0, 1400); board 3: player 6 (1.0, 1600); board 4: BYE.
  const std::vector<std::pair<float, int>> rec = {
      {0.0f, 1900}, {1.0f, 1500}, {2.0f, 1400}, {1.0f, 1000}, {0.5f, 2000}, {1.0f, 1600}, {0, 0}};
  // Player 7, with 0 and 0, sits on the BYE board.
  for (size_t i = 0; i < rec.size(); ++i) {
    TestFields()[i + 1].score = rec[i].first;
    TestPlayers()[i + 1].pairingRating = rec[i].second;
  }
  const auto sorted = [](const std::vector<int>& codes) {
    return SortBoards(TestContext(), codes);
  };
  // Traced from the board notes: board 2 (score 2.0) leads, board 3 beats board 1 on rating 1600
  // against 1500, and the BYE board stays last.
  EXPECT_EQ(sorted({10029, 30049, 50069, 70003}), (std::vector<int>{30049, 50069, 10029, 70003}));
  // 1 when the first board's better player is ahead, -1 when the second's is, 0 when a BYE board
  // is compared.
  EXPECT_EQ(CompareBoards(TestContext(), 30049, 50069), 1);
  EXPECT_EQ(CompareBoards(TestContext(), 10029, 30049), -1);
  EXPECT_EQ(CompareBoards(TestContext(), 10029, 70003), 0);  // a BYE board
  // The BYE in the middle: nothing crosses it.
  EXPECT_EQ(sorted({10029, 70003, 30049}), (std::vector<int>{10029, 70003, 30049}));
  // Equal better players keep their boards.
  TestPlayers()[6].pairingRating = 1500;
  EXPECT_EQ(sorted({50069, 10029}), (std::vector<int>{50069, 10029}));
}

}  // namespace
