#pragma once
// A first-in first-out queue of ints (player ids or score-group numbers).
#include <deque>
#include <vector>

namespace norv {

class PlayerQueue {
 public:
  void Append(int value) { values_.push_back(value); }
  // The value at the head, removed; 0 when the queue is empty.
  int PopFront();
  int Count() const { return static_cast<int>(values_.size()); }
  // The values in queue order into out[1], out[2], ... (out grows when too short).
  void CopyTo(std::vector<int>& out) const;
  void Clear() { values_.clear(); }

 private:
  std::deque<int> values_;
};

}  // namespace norv
