/*
 * Builds the id orders as 1-based vectors whose slot 0 stays 0. Identity is the base that FideRule
 * sorts and Random shuffles.
 */
#include "core/playeridorder.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "core/playerrecord.h"

namespace norv {

std::vector<int> PlayerIdOrder::Identity(int count) {
  // A negative count gives only the unused slot; a count of 3 gives {0,1,2,3}.
  std::vector<int> order(static_cast<size_t>(std::max(count, 0)) + 1, 0);
  std::iota(order.begin() + 1, order.end(), 1);
  return order;
}

std::vector<int> PlayerIdOrder::FideRule(const PlayerTable& players, int count) {
  std::vector<int> order = Identity(count);
  std::sort(order.begin() + 1, order.end(), [&players](int a, int b) {
    const PlayerRecord& pa = players[a];
    const PlayerRecord& pb = players[b];
    if (pa.pairingRating != pb.pairingRating) return pa.pairingRating > pb.pairingRating;
    if (pa.titleCode != pb.titleCode) return pa.titleCode > pb.titleCode;
    if (pa.name != pb.name) return pa.name < pb.name;
    return a < b;
  });
  return order;
}

std::vector<int> PlayerIdOrder::Random(int count, unsigned seed) {
  std::vector<int> order = Identity(count);
  std::srand(seed);
  for (int n = count; n >= 2; --n) {
    // j + 1 falls in 1..n, so slot n is exchanged with a slot at or before it; with a count of 0
    // or 1 nothing moves.
    const int j = std::rand() % n;
    std::swap(order[j + 1], order[n]);
  }
  return order;
}

}  // namespace norv
