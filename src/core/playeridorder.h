#pragma once
// The orders in which the closing of the registration hands out the player ids.
// Each gives order[1..N]: the position in the stored list of the player who gets
// id i (order[0] is unused).
#include <vector>

#include "core/playertable.h"

namespace norv {

class PlayerIdOrder {
 public:
  // The id-order question's buttons, in this order.
  enum Choice { kFideRule = 1, kRandom = 2, kNoSort = 3 };

  // Pairing rating descending, then title code descending, then name in byte
  // order, then list position: a total order, so equal players keep their places.
  static std::vector<int> FideRule(const PlayerTable& players, int count);
  // Exchanges from the end, each with a place drawn by a generator seeded with `seed`.
  static std::vector<int> Random(int count, unsigned seed);
  static std::vector<int> Identity(int count);
};

}  // namespace norv
