#pragma once
// A first-in first-out queue of ints (player ids or score-group numbers).
#include <memory>
#include <vector>

namespace norv {

class PlayerQueue {
 public:
  PlayerQueue() = default;
  PlayerQueue(const PlayerQueue&) = delete;
  PlayerQueue& operator=(const PlayerQueue&) = delete;
  ~PlayerQueue() { Clear(); }

  void Append(int value);
  // The value at the head, removed; 0 when the queue is empty.
  int PopFront();
  int Count() const { return count_; }
  // The values in queue order into out[1], out[2], ... (out grows when too short).
  void CopyTo(std::vector<int>& out) const;
  void Clear();

 private:
  struct Node {
    int value = 0;
    std::unique_ptr<Node> next;
  };
  std::unique_ptr<Node> head_;
  Node* tail_ = nullptr;
  int count_ = 0;
};

}  // namespace norv
