#pragma once
// A singly linked list of player ids kept in a pairing order as ids are inserted.
// Its order is the order Insert gave; nothing re-sorts it.
#include <memory>
#include <vector>

namespace norv {

class SortedPlayerList {
 public:
  struct Node {
    int id = 0;
    std::unique_ptr<Node> next;
  };

  SortedPlayerList() = default;
  SortedPlayerList(const SortedPlayerList&) = delete;
  SortedPlayerList& operator=(const SortedPlayerList&) = delete;
  ~SortedPlayerList() { Clear(); }

  // orderFlag != 0: ComparePairingOrder, the new id goes before the first e with
  // ComparePairingOrder(e, id) = +1; orderFlag 0: ComparePairingOrderBlack, before
  // the first e with ComparePairingOrderBlack(e, id) = -1. Otherwise at the tail.
  void Insert(int id, int orderFlag);
  // Unlinks the first node holding id; an id not in the list shows a message.
  void Remove(int id);
  int Count() const { return count_; }
  // The ids in list order into out[1], out[2], ... (out grows when too short).
  void CopyTo(std::vector<int>& out) const;
  void Clear();
  // The first node holding id; null with the message "(2) Name not found!".
  const Node* Find(int id) const;
  const Node* Head() const { return head_.get(); }

 private:
  std::unique_ptr<Node> head_;
  Node* tail_ = nullptr;
  int count_ = 0;
};

}  // namespace norv
