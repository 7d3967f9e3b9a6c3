/*
 * Runs Irving's two phases on lists that SolveStableRoommates first cuts to mutual, distinct
 * acceptances, each ending with its owner as a marker, and records every step in a text trace. In
 * phase 1, free persons propose down their lists from a queue. Each holder keeps the proposer it
 * ranks higher, and a person who runs out of choices is struck from every other list. List
 * reduction then cuts each holder's list after its proposer. Phase 2 finds and eliminates
 * rotations until no list offers two choices or one runs empty. The cut lists stay in the problem,
 * where RoommatePairs and IsRoommatesSolution read their first entries.
 */
#include "pairing/matching/stableroommates.h"

#include <algorithm>
#include <deque>

#include "core/format.h"

namespace norv {

namespace {

constexpr int kNone = RoommatePerson::kNone;

class Irving {
 public:
  // Holds the problem's persons by reference, so every cut to a list lands in the caller's
  // problem.
  explicit Irving(RoommatesProblem& problem) : p_(problem.persons), n_(problem.Count()) {}

  // The order matters: reduction needs the proposals held after phase 1, and Conclude reads the
  // lists phase 2 leaves.
  std::string Run() {
    Proposals();
    ReduceLists();
    Rotations();
    Conclude();
    return trace_;
  }

 private:
  std::vector<int>& List(int x) { return p_[x].preferences; }
  // The trailing self marker is no choice, so a list holding only its owner has 0 choices.
  int Choices(int x) { return static_cast<int>(List(x).size()) - 1; }
  // Gives the list's size when y is absent, which ranks y after everybody, marker included.
  int IndexIn(int x, int y) {
    const auto& l = List(x);
    return static_cast<int>(std::find(l.begin(), l.end(), y) - l.begin());
  }
  bool Prefers(int y, int a, int b) { return b == kNone || IndexIn(y, a) < IndexIn(y, b); }
  void Log(const std::string& text) { trace_ += text; }

  // Takes y out of x's list, keeping x's next proposal where it was.
  void Remove(int x, int y) {
    if (x == y) return;
    const int i = IndexIn(x, y);
    // An index at or past Choices means y is absent or is the marker, so the marker is never
    // erased.
    if (i >= Choices(x)) return;
    List(x).erase(List(x).begin() + i);
    // Example: list [4,2,5,3,x] with position 2 on 5; removing 4 moves position to 1, still on 5.
    // Removing the entry at the position leaves it on the next one.
    if (i < p_[x].position) --p_[x].position;
  }
  // x drops everybody after y in its list, and leaves their lists.
  void DropAfter(int x, int y) {
    std::vector<int>& l = List(x);
    // The range stops before the marker: list 1 = [4,2,5,3,1] with DropAfter(1,2) drops 5 and 3.
    // The copy lets Remove edit the list inside the loop.
    const std::vector<int> dropped(l.begin() + IndexIn(x, y) + 1, l.end() - 1);
    if (dropped.empty()) return;
    std::string names;
    for (int z : dropped) {
      Remove(x, z);
      Remove(z, x);
      names += StrFormat(" %d", z);
    }
    Log(StrFormat(" in list %d removing persons:%s\n", x, names.c_str()));
  }

  void Proposals() {
    Log("phase 1\n");
    std::deque<int> free;
    for (int x = 1; x <= n_; ++x) {
      p_[x].proposalFrom = kNone;
      p_[x].position = 0;
      free.push_back(x);
    }
    while (!free.empty()) {
      const int x = free.front();
      free.pop_front();
      Propose(x, free);
    }
  }

  void Propose(int x, std::deque<int>& free) {
    for (;;) {
      // The index is clamped to the marker, so a person past every choice proposes to itself and
      // gives up. Example: 3=[1,2,3], with 1 holding 2 and 2 holding 1: 3 is refused by both,
      // reaches index 2 and gives up.
      const int y = List(x)[std::min(p_[x].position, Choices(x))];
      if (y == x) return GiveUp(x, free);
      Log(StrFormat("person %d proposes to %d", x, y));
      const int z = p_[y].proposalFrom;
      // An empty holder (kNone) loses to any proposer; a rejected holder z moves one place down
      // and rejoins the queue.
      if (Prefers(y, x, z)) {
        p_[y].proposalFrom = x;
        if (z == kNone) return Log(" that accept\n");
        Log(StrFormat(" that accept and rejects person %d\n", z));
        ++p_[z].position;
        free.push_back(z);
        return;
      }
      Log(StrFormat(" that refuse being better engaged with %d\n", z));
      ++p_[x].position;
    }
  }

  // Everybody refused x: nobody may keep it in a list, and whoever was waiting on
  // x's answer proposes again.
  void GiveUp(int x, std::deque<int>& free) {
    Log(StrFormat("person %d", x));
    Log(" has an empty list and should be removed from the lists of all other person\n");
    // Whatever proposal x held is released.
    p_[x].proposalFrom = kNone;
    for (int y = 1; y <= n_; ++y) {
      if (y == x || IndexIn(y, x) >= Choices(y)) continue;
      // Read before Remove(y, x), which leaves y's position on the entry after x, where the
      // requeued y proposes next.
      const bool waiting = List(y)[std::min(p_[y].position, Choices(y))] == x;
      Log(StrFormat(" in list %d removing persons: %d\n", y, x));
      Remove(y, x);
      Remove(x, y);
      if (waiting) free.push_back(y);
    }
  }

  void ReduceLists() {
    Log("List reduction\n");
    for (int y = 1; y <= n_; ++y) {
      const int x = p_[y].proposalFrom;
      if (x == kNone) continue;
      Log(StrFormat("person %d did proposal to %d\n", x, y));
      DropAfter(y, x);
    }
  }

  // Ends phase 2 as soon as some list holds only its owner.
  bool AnyEmpty() {
    for (int x = 1; x <= n_; ++x)
      if (Choices(x) == 0) return true;
    return false;
  }
  int FirstUndecided() {
    for (int x = 1; x <= n_; ++x)
      if (Choices(x) > 1) return x;
    // 0 means none, since persons start at 1.
    return 0;
  }
  int Last(int x) { return List(x)[Choices(x) - 1]; }

  void Rotations() {
    Log("phase 2\n");
    for (int start = FirstUndecided(); start && !AnyEmpty(); start = FirstUndecided())
      if (!Eliminate(LocateRotation(start))) return;
  }

  // The rotation reached from `start`: pairs (x, second of x), x running through
  // the last of each second until one comes back.
  std::vector<std::pair<int, int>> LocateRotation(int start) {
    Log("locate cycle:\n");
    std::vector<std::pair<int, int>> walk;
    std::vector<int> seenAt(n_ + 1, -1);
    // When the next x was seen before, the entries before its first visit lead into the cycle and
    // are erased, which also ends the loop. Example: 1, 4, 6 and then 4 again keeps the pairs of 4
    // and 6.
    for (int x = start; seenAt[x] < 0;) {
      // A person with fewer than two choices yields no rotation; the empty result stops phase 2.
      if (Choices(x) < 2) return {};
      seenAt[x] = static_cast<int>(walk.size());
      const int second = List(x)[1];
      walk.emplace_back(x, second);
      x = Last(second);
      if (seenAt[x] >= 0) walk.erase(walk.begin(), walk.begin() + seenAt[x]);
    }
    for (const auto& [x, y] : walk) Log(StrFormat(" %d %d\n", x, y));
    return walk;
  }

  // Each second choice keeps its new proposer and drops whoever it liked less.
  bool Eliminate(const std::vector<std::pair<int, int>>& rotation) {
    if (rotation.empty()) return false;
    Log("NewList reduction\n");
    // A pair whose x has already left y's list is skipped.
    for (const auto& [x, y] : rotation)
      if (IndexIn(y, x) < Choices(y)) DropAfter(y, x);
    return true;
  }

  void Conclude() {
    // A list still offering two or more choices means no stable matching.
    for (int x = 1; x <= n_; ++x)
      if (Choices(x) > 1) return Log("NO SOLUTION\n");
    Log("solution: ");
    for (int x = 1; x <= n_; ++x) Log(StrFormat("(%d-%d) ", x, List(x).front()));
    Log("\n");
  }

  std::vector<RoommatePerson>& p_;
  int n_;
  std::string trace_;
};

}  // namespace

std::string SolveStableRoommates(RoommatesProblem& problem) {
  // Only pairs that both accept count, each once, and every list ends with its
  // owner: the algorithm leans on both.
  const int n = problem.Count();
  std::vector<std::vector<char>> accepts(n + 1, std::vector<char>(n + 1, 0));
  for (int x = 1; x <= n; ++x)
    for (int y : problem.persons[x].preferences)
      if (y >= 1 && y <= n && y != x) accepts[x][y] = 1;
  for (int x = 1; x <= n; ++x) {
    std::vector<int> kept;
    std::vector<char> listed(n + 1, 0);
    for (int y : problem.persons[x].preferences) {
      // A kept entry must be in range, not the owner, accepted back and new: if 1 lists 2 while 2
      // omits 1, 1 loses 2.
      if (y < 1 || y > n || y == x || !accepts[y][x] || listed[y]) continue;
      kept.push_back(y);
      listed[y] = 1;
    }
    kept.push_back(x);
    problem.persons[x].preferences = std::move(kept);
  }
  return Irving(problem).Run();
}

std::vector<std::pair<int, int>> RoommatePairs(const RoommatesProblem& problem) {
  std::vector<std::pair<int, int>> pairs;
  std::vector<bool> taken(problem.Count() + 1, false);
  for (int x = 1; x <= problem.Count(); ++x) {
    const auto& l = problem.persons[x].preferences;
    // An empty list counts as pointing at its owner; a person whose first entry is itself yields
    // the pair (x, x).
    const int y = l.empty() ? x : l.front();
    // The taken marks keep each pair once: after x takes y, y's own turn is skipped.
    if (taken[x] || y < 1 || y > problem.Count() || taken[y]) continue;
    taken[x] = taken[y] = true;
    pairs.emplace_back(std::min(x, y), std::max(x, y));
  }
  return pairs;
}

bool IsRoommatesSolution(const RoommatesProblem& problem) {
  auto first = [&](int x) {
    const auto& l = problem.persons[x].preferences;
    return l.empty() ? x : l.front();
  };
  for (int x = 1; x <= problem.Count(); ++x) {
    const int y = first(x);
    if (y == x || y < 1 || y > problem.Count() || first(y) != x) return false;
  }
  return true;
}

}  // namespace norv
