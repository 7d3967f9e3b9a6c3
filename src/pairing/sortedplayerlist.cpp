/*
 * Keeps a singly linked list of player ids in pairing order by inserting each id at its place. The
 * order comes from ComparePairingOrder or ComparePairingOrderBlack, whichever Insert's flag picks.
 * Remove and Find scan the list from its head and show a message when the id is not there.
 */
#include "pairing/sortedplayerlist.h"

#include <cstdlib>
#include <new>

#include "core/constants.h"
#include "core/format.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "pairing/pairingorder.h"

namespace norv {

void SortedPlayerList::Insert(int id, int orderFlag) {
  std::unique_ptr<Node> node;
  try {
    node = std::make_unique<Node>();
  } catch (const std::bad_alloc&) {
    Dialogs().Exclamation(Tr("Out of memory! & I have to close the program :-("));
    // Running out of memory ends the program instead of returning.
    std::exit(1);
  }
  node->id = id;
  auto goesBefore = [&](int e) {
    return orderFlag != 0 ? ComparePairingOrder(e, id) == 1 : ComparePairingOrderBlack(e, id) == -1;
  };
  std::unique_ptr<Node>* link = &head_;
  while (*link && !goesBefore((*link)->id)) link = &(*link)->next;
  node->next = std::move(*link);
  // The new node becomes the tail only when it lands at the end.
  if (!node->next) tail_ = node.get();
  *link = std::move(node);
  ++count_;
}

void SortedPlayerList::Remove(int id) {
  std::unique_ptr<Node>* link = &head_;
  Node* previous = nullptr;
  while (*link && (*link)->id != id) {
    // The node before the match is kept so that tail_ can step back when the last node is removed.
    previous = link->get();
    link = &(*link)->next;
  }
  // An absent id leaves the list unchanged after the message.
  if (!*link) {
    Dialogs().Exclamation(StrFormat("Player %d to remove not found!&Report this problem to ", id) +
                          kSupportMailAddress + "& Thancks!");
    return;
  }
  if (tail_ == link->get()) tail_ = previous;
  *link = std::move((*link)->next);
  --count_;
}

void SortedPlayerList::CopyTo(std::vector<int>& out) const {
  if (static_cast<int>(out.size()) < count_ + 1) out.resize(count_ + 1);
  int i = 1;
  // The ids fill out[1..count_]; slot 0 and the slots past count_ are left as they were.
  for (const Node* n = head_.get(); n; n = n->next.get()) out[i++] = n->id;
}

void SortedPlayerList::Clear() {
  // Iteratively, so a long list never recurses through its destructors.
  while (head_) head_ = std::move(head_->next);
  tail_ = nullptr;
  count_ = 0;
}

const SortedPlayerList::Node* SortedPlayerList::Find(int id) const {
  for (const Node* n = head_.get(); n; n = n->next.get())
    if (n->id == id) return n;
  // A failed search also shows a message, so callers only need to check for null.
  Dialogs().Exclamation("(2) Name not found!");
  return nullptr;
}

}  // namespace norv
