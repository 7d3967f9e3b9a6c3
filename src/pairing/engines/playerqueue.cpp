/*
 * Removes values from the head and copies them out one-based, leaving out[0] untouched.
 */
#include "pairing/engines/playerqueue.h"

#include <algorithm>

namespace norv {

int PlayerQueue::PopFront() {
  if (values_.empty()) return 0;
  const int value = values_.front();
  values_.pop_front();
  return value;
}

void PlayerQueue::CopyTo(std::vector<int>& out) const {
  // Only grows: a longer out keeps its old tail.
  if (out.size() < values_.size() + 1) out.resize(values_.size() + 1);
  std::copy(values_.begin(), values_.end(), out.begin() + 1);
}

}  // namespace norv
