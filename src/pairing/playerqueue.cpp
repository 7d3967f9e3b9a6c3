/*
 * Singly linked FIFO of ints with an owning head and a raw tail pointer, so that Append and
 * PopFront each take constant time.
 */
#include "pairing/playerqueue.h"

#include <new>

#include "core/userdialogs.h"

namespace norv {

void PlayerQueue::Append(int value) {
  std::unique_ptr<Node> node;
  try {
    node = std::make_unique<Node>();
  } catch (const std::bad_alloc&) {
    Dialogs().Exclamation("Out of memory");
    return;
  }
  node->value = value;
  Node* raw = node.get();
  if (tail_)
    tail_->next = std::move(node);
  else
    head_ = std::move(node);
  // tail_ is taken from the raw pointer because node has already been moved into the list.
  tail_ = raw;
  ++count_;
}

int PlayerQueue::PopFront() {
  if (!head_) return 0;
  const int value = head_->value;
  head_ = std::move(head_->next);
  // Emptying the queue also clears tail_, so the next Append starts again at head_.
  if (!head_) tail_ = nullptr;
  --count_;
  return value;
}

void PlayerQueue::CopyTo(std::vector<int>& out) const {
  // Slot 0 is never written; slots past count_ keep whatever they held before.
  if (static_cast<int>(out.size()) < count_ + 1) out.resize(count_ + 1);
  int i = 1;
  for (const Node* n = head_.get(); n; n = n->next.get()) out[i++] = n->value;
}

void PlayerQueue::Clear() {
  while (head_) head_ = std::move(head_->next);
  tail_ = nullptr;
  count_ = 0;
}

}  // namespace norv
