// Irving's algorithm on small instances: a known one with its stable matching,
// one without any, and random ones of up to eight persons checked against every
// perfect matching: a stable one is found exactly when one exists.
#include "pairing/matching/stableroommates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <set>
#include <utility>
#include <vector>

using namespace norv;

namespace {

using Pairs = std::vector<std::pair<int, int>>;

RoommatesProblem Problem(const std::vector<std::vector<int>>& lists) {
  RoommatesProblem problem;
  for (const auto& l : lists) {
    RoommatePerson person;
    person.preferences = l;
    problem.persons.push_back(person);
  }
  return problem;
}

// Whether nobody of the pairs would rather be with someone who would rather be
// with him too; lists as given (best first).
bool Stable(const std::vector<std::vector<int>>& lists, const Pairs& pairs) {
  const int n = static_cast<int>(lists.size());
  std::vector<int> partner(n + 1, 0);
  for (auto [a, b] : pairs) partner[a] = b, partner[b] = a;
  auto rank = [&](int x, int y) {
    const auto& l = lists[x - 1];
    return std::find(l.begin(), l.end(), y) - l.begin();
  };
  for (int x = 1; x <= n; ++x)
    for (int y : lists[x - 1])
      if (rank(x, y) < rank(x, partner[x]) && rank(y, x) < rank(y, partner[y])) return false;
  return true;
}

// Every perfect matching along the lists.
std::vector<Pairs> PerfectMatchings(const std::vector<std::vector<int>>& lists) {
  const int n = static_cast<int>(lists.size());
  std::vector<Pairs> all;
  Pairs current;
  std::vector<bool> used(n + 1, false);
  std::function<void()> extend = [&] {
    int x = 1;
    while (x <= n && used[x]) ++x;
    if (x > n) return all.push_back(current);
    used[x] = true;
    for (int y : lists[x - 1]) {
      if (used[y] || y < x) continue;
      used[y] = true;
      current.emplace_back(x, y);
      extend();
      current.pop_back();
      used[y] = false;
    }
    used[x] = false;
  };
  extend();
  return all;
}

TEST(StableRoommatesTest, AKnownInstanceAndItsStableMatching) {
  // Six persons; 1-6, 2-4, 3-5 is the one stable matching.
  const std::vector<std::vector<int>> lists = {{3, 4, 2, 6, 5}, {6, 5, 4, 1, 3}, {2, 4, 5, 1, 6},
                                               {5, 2, 3, 6, 1}, {3, 1, 2, 4, 6}, {5, 1, 3, 4, 2}};
  RoommatesProblem problem = Problem(lists);
  const std::string trace = SolveStableRoommates(problem);
  EXPECT_TRUE(IsRoommatesSolution(problem)) << trace;
  EXPECT_EQ(RoommatePairs(problem), (Pairs{{1, 6}, {2, 4}, {3, 5}}));
  EXPECT_EQ(trace.substr(0, 8), "phase 1\n");
  EXPECT_NE(trace.find("List reduction\n"), std::string::npos);
  EXPECT_NE(trace.find("phase 2\n"), std::string::npos);
  EXPECT_TRUE(trace.ends_with("solution: (1-6) (2-4) (3-5) (4-2) (5-3) (6-1) \n")) << trace;
}

TEST(StableRoommatesTest, NoStableMatchingWhenThreeChaseEachOther) {
  // 1 wants 2, 2 wants 3, 3 wants 1, and all put 4 last: whoever gets 4 breaks
  // any pairing.
  RoommatesProblem problem = Problem({{2, 3, 4}, {3, 1, 4}, {1, 2, 4}, {1, 2, 3}});
  const std::string trace = SolveStableRoommates(problem);
  EXPECT_FALSE(IsRoommatesSolution(problem)) << trace;
}

TEST(StableRoommatesTest, AStableMatchingIsFoundExactlyWhenOneExists) {
  std::mt19937 rng(3);
  int withSolution = 0, without = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const int n = 2 * (1 + static_cast<int>(rng() % 4));
    // Who accepts whom (both ways), each list in a random order.
    std::vector<std::vector<int>> lists(n);
    for (int x = 1; x <= n; ++x)
      for (int y = x + 1; y <= n; ++y)
        if (rng() % 100 < 80) lists[x - 1].push_back(y), lists[y - 1].push_back(x);
    for (auto& l : lists) std::shuffle(l.begin(), l.end(), rng);
    bool exists = false;
    for (const Pairs& m : PerfectMatchings(lists)) exists = exists || Stable(lists, m);
    RoommatesProblem problem = Problem(lists);
    const std::string trace = SolveStableRoommates(problem);
    ASSERT_EQ(IsRoommatesSolution(problem), exists) << "trial " << trial << "\n" << trace;
    if (!exists) {
      ++without;
      continue;
    }
    ++withSolution;
    const Pairs pairs = RoommatePairs(problem);
    EXPECT_EQ(pairs.size(), static_cast<size_t>(n / 2));
    EXPECT_TRUE(Stable(lists, pairs)) << "trial " << trial;
  }
  // Both kinds came up.
  EXPECT_GT(withSolution, 50);
  EXPECT_GT(without, 10);
}

}  // namespace
