/*
 * Keeps ids in a vector and places each new id through a linear scan for the first member it must
 * precede; removal and lookup are also linear searches.
 */
#include "pairing/engines/sortedplayerlist.h"

#include <algorithm>

#include "pairing/engines/pairingorder.h"

namespace norv {

void SortedPlayerList::Insert(const PairingContext& ctx, int id, int orderFlag) {
  auto goesBefore = [&](int e) {
    return orderFlag != 0 ? ComparePairingOrder(ctx, e, id) == 1
                          : ComparePairingOrderBlack(ctx, e, id) == -1;
  };
  ids_.insert(std::find_if(ids_.begin(), ids_.end(), goesBefore), id);
}

bool SortedPlayerList::Remove(int id) {
  const auto at = std::find(ids_.begin(), ids_.end(), id);
  if (at == ids_.end()) return false;
  ids_.erase(at);
  return true;
}

void SortedPlayerList::CopyTo(std::vector<int>& out) const {
  // Slot 0 is left untouched, so a list of 3 needs out of size 4; a longer out keeps its old tail
  // past the copied ids.
  if (out.size() < ids_.size() + 1) out.resize(ids_.size() + 1);
  std::copy(ids_.begin(), ids_.end(), out.begin() + 1);
}

const int* SortedPlayerList::Find(int id) const {
  const auto at = std::find(ids_.begin(), ids_.end(), id);
  return at != ids_.end() ? &*at : nullptr;
}

}  // namespace norv
