#pragma once
// What any legal pairing of a Swiss round must keep, read from the tables of the
// earlier rounds alone, and an exhaustive search for one: it tells a round that
// an engine rightly refuses from one it fails to pair. And the closest legal
// pairing in score, found exactly: what a round completed by the search must
// reach, and every round with federations kept apart come near.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/files/playergroups.h"
#include "pairing/matching/blossommatcher.h"
#include "pairing/matching/growingmatching.h"
#include "support/testsession.h"

namespace norv {

// The BYE may go to a player who has had no full point without playing (the BYE
// or a forfeit win); under every system but Lim, Dubov and Norv not a half point
// without playing either.
inline bool MayHaveBye(int id, int round) {
  const Tournament& t = TestTournament();
  const bool halfKeepsBye = t.system == PairingSystem::SwissLim ||
                            t.system == PairingSystem::SwissDubov ||
                            t.system == PairingSystem::SwissNorv;
  for (int r = 1; r < round; ++r) {
    const int res = t.Result(id, r);
    if (res == static_cast<int>(PlayerResult::WinForfeit)) return false;
    if (!halfKeepsBye && (res == static_cast<int>(PlayerResult::HalfNoGame) ||
                          res == static_cast<int>(PlayerResult::HalfNoTieBreak)))
      return false;
  }
  return true;
}

// The colours a player may not get in `round`: one more White (Black) would take
// his colour difference, or his run of Whites (Blacks), past the colour limit.
// Rounds without a colour do not break a run.
struct ColourBounds {
  bool noWhite = false;
  bool noBlack = false;
};

inline ColourBounds ColourBoundsOf(int id, int round) {
  const Tournament& t = TestTournament();
  const int limit = ColourLimit(t, round - 1);
  int difference = 0, run = 0, last = 0;
  for (int r = 1; r < round; ++r) {
    const int c = t.Color(id, r);
    if (c == 0) continue;
    difference += c;
    run = c == last ? run + 1 : 1;
    last = c;
  }
  ColourBounds b;
  b.noWhite = difference + 1 > limit || (last == 1 && run + 1 > limit);
  b.noBlack = difference - 1 < -limit || (last == -1 && run + 1 > limit);
  return b;
}

// Two players may meet when they have not met, are not of one federation while
// the tournament keeps federations apart, and one of them can take White, the
// other Black, within the limits.
inline bool MayMeet(int a, int b, int round) {
  const Tournament& t = TestTournament();
  if (t.isAvoidSameFederation && SameFederation(TestPlayers()[a], TestPlayers()[b])) return false;
  for (int r = 1; r < round; ++r)
    if (t.Opponent(a, r) == b || t.Opponent(b, r) == a) return false;
  const ColourBounds x = ColourBoundsOf(a, round), y = ColourBoundsOf(b, round);
  return (!x.noWhite && !y.noBlack) || (!x.noBlack && !y.noWhite);
}

using MeetTable = std::vector<std::vector<bool>>;

// Whether the graph of `meet` (its upper triangle) has a perfect matching: the
// determinant of its Tutte matrix with random entries over the field of the
// prime 2^31 - 1 is not zero just when one exists (a wrong "none" has a chance
// below n / 2^31). For fields too large to search.
inline bool HasPerfectMatching(const MeetTable& meet) {
  constexpr uint64_t kPrime = 2147483647;
  const int n = static_cast<int>(meet.size());
  if (n % 2 == 1) return false;
  auto power = [&](uint64_t x, uint64_t e) {
    uint64_t r = 1;
    for (; e; e >>= 1, x = x * x % kPrime)
      if (e & 1) r = r * x % kPrime;
    return r;
  };
  std::mt19937_64 rng(n);
  std::vector<std::vector<uint64_t>> a(n, std::vector<uint64_t>(n, 0));
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (meet[i][j]) {
        a[i][j] = 1 + rng() % (kPrime - 1);
        a[j][i] = kPrime - a[i][j];
      }
  for (int c = 0; c < n; ++c) {
    int pivot = c;
    while (pivot < n && a[pivot][c] == 0) ++pivot;
    if (pivot == n) return false;
    std::swap(a[pivot], a[c]);
    const uint64_t inverse = power(a[c][c], kPrime - 2);
    for (int r = c + 1; r < n; ++r) {
      const uint64_t f = a[r][c] * inverse % kPrime;
      for (int k = c; k < n && f; ++k) a[r][k] = (a[r][k] + (kPrime - f) * a[c][k]) % kPrime;
    }
  }
  return true;
}

// Whether the players can all be paired in `round`: every one on one board,
// nobody against an earlier opponent, the colour limits kept, and with an odd
// number of players the BYE to one who may have it. Exhaustive over subsets up
// to 16 players, by the matching's determinant above.
inline bool LegalFieldPairingExists(const std::vector<int>& available, int round) {
  const int n = static_cast<int>(available.size());
  MeetTable meet(n, std::vector<bool>(n, false));
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) meet[i][j] = MayMeet(available[i], available[j], round);
  if (n > 16) {
    // The BYE as one player more, who may meet those who may have it.
    if (n % 2 == 1) {
      for (int i = 0; i < n; ++i) meet[i].push_back(MayHaveBye(available[i], round));
      meet.emplace_back(n + 1, false);
    }
    return HasPerfectMatching(meet);
  }
  const uint32_t all = (uint32_t{1} << n) - 1;
  // pairable[mask]: whether the players outside mask can all be paired (-1 unknown).
  std::vector<signed char> pairable(all + 1, -1);
  std::function<bool(uint32_t)> rest = [&](uint32_t mask) -> bool {
    if (mask == all) return true;
    signed char& known = pairable[mask];
    if (known >= 0) return known != 0;
    int i = 0;
    while (mask >> i & 1) ++i;
    known = 0;
    for (int j = i + 1; j < n && !known; ++j)
      if (!(mask >> j & 1) && meet[i][j] && rest(mask | 1u << i | 1u << j)) known = 1;
    return known != 0;
  };
  if (n % 2 == 0) return rest(0);
  for (int b = 0; b < n; ++b)
    if (MayHaveBye(available[b], round) && rest(1u << b)) return true;
  return false;
}

// Whether `round` can be paired at all. Under the GROUP system the players of
// each user group meet only among themselves and an odd group gives its own BYE;
// a player of no group 1..10 may not have one.
inline bool LegalPairingExists(const std::vector<int>& available, int round) {
  if (TestTournament().system != PairingSystem::SwissGroup)
    return LegalFieldPairingExists(available, round);
  std::map<int, std::vector<int>> groups;
  for (int id : available) groups[TestPlayers()[id].group].push_back(id);
  for (const auto& [group, members] : groups) {
    if (members.size() % 2 == 1 && !PlayerGroups::IsGroup(group)) return false;
    if (!LegalFieldPairingExists(members, round)) return false;
  }
  return true;
}

// How close in score the pairs of a round stand: the largest score difference
// of a pair, then the sum of the differences, in hundredths of a point.
struct Closeness {
  int64_t largest = 0;
  int64_t sum = 0;
  auto operator<=>(const Closeness&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Closeness& c) {
  return out << "largest " << c.largest << ", sum " << c.sum;
}

// A player's points in hundredths, by the id.
using PointsOf = std::function<int64_t(int)>;

inline Closeness ClosenessOf(const std::vector<std::pair<int, int>>& pairs,
                             const PointsOf& points) {
  Closeness c;
  for (const auto& [a, b] : pairs) {
    const int64_t gap = std::llabs(points(a) - points(b));
    c.largest = std::max(c.largest, gap);
    c.sum += gap;
  }
  return c;
}

// The closest pairing of all `players` (an even number, the BYE left out) by
// pairs that may meet in `round`: the smallest largest difference that lets
// them all be paired (a maximum matching for each, halving the differences
// there are), then the heaviest complete pairing of the pairs within it, each
// weighing minus its difference (the dense matcher, exact). None when they
// cannot all be paired.
inline std::optional<Closeness> ClosestLegalPairing(const std::vector<int>& players, int round,
                                                    const PointsOf& points) {
  const int n = static_cast<int>(players.size());
  if (n % 2 == 1) return std::nullopt;
  if (n == 0) return Closeness{};
  std::vector<std::tuple<int, int, int64_t>> pairs;
  std::set<int64_t> gaps;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (MayMeet(players[i], players[j], round)) {
        const int64_t gap = std::llabs(points(players[i]) - points(players[j]));
        pairs.emplace_back(i + 1, j + 1, gap);
        gaps.insert(gap);
      }
  const auto pairableWithin = [&](int64_t limit) {
    std::vector<std::vector<int>> neighbours(n);
    for (const auto& [i, j, gap] : pairs)
      if (gap <= limit) {
        neighbours[i - 1].push_back(j - 1);
        neighbours[j - 1].push_back(i - 1);
      }
    std::vector<int> vertexOf;
    return GreedyFirstMatching(neighbours, vertexOf).IsPerfect();
  };
  const std::vector<int64_t> limits(gaps.begin(), gaps.end());
  if (limits.empty() || !pairableWithin(limits.back())) return std::nullopt;
  size_t lo = 0, hi = limits.size() - 1;
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    if (pairableWithin(limits[mid]))
      hi = mid;
    else
      lo = mid + 1;
  }
  BlossomMatcher matcher(n);
  for (const auto& [i, j, gap] : pairs)
    if (gap <= limits[lo]) matcher.AddEdge(i, j, -gap);
  const std::vector<int> mate = matcher.Solve(MatchingMode::MaxCardinality);
  Closeness c{limits[lo], 0};
  for (int i = 1; i <= n; ++i) {
    if (mate[i] == 0) return std::nullopt;
    if (mate[i] > i) c.sum += std::llabs(points(players[i - 1]) - points(players[mate[i] - 1]));
  }
  return c;
}

}  // namespace norv
