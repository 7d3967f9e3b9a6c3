#pragma once
// Irving's algorithm for the stable-roommates problem: persons 1..n, each with a
// preference list of the others it accepts, best first, ending with itself (the
// end marker). A stable matching pairs everyone so that no two prefer each other
// to their partners. Knows places and nothing else.
#include <string>
#include <utility>
#include <vector>

namespace norv {

struct RoommatePerson {
  // The person whose proposal it holds; kNone for none.
  int proposalFrom = kNone;
  // Where its next proposal goes in its own list.
  int position = 0;
  // The persons it accepts, best first, itself last.
  std::vector<int> preferences;

  static constexpr int kNone = -1;
};

struct RoommatesProblem {
  // persons[1..Count()]; persons[0] is unused.
  std::vector<RoommatePerson> persons{RoommatePerson{}};
  int Count() const { return static_cast<int>(persons.size()) - 1; }
};

// Runs the algorithm on the problem in place, cutting the lists down; gives its
// trace. After a solution each list holds the partner, then the person itself;
// a person whose list holds only itself was left without one.
std::string SolveStableRoommates(RoommatesProblem& problem);
// Each person with the first of its list, every pair once, the lower person first.
std::vector<std::pair<int, int>> RoommatePairs(const RoommatesProblem& problem);
// Whether those pairs are a stable matching: everybody's first choice is mutual
// and nobody is left with himself.
bool IsRoommatesSolution(const RoommatesProblem& problem);

}  // namespace norv
