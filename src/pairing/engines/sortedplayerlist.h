#pragma once
// Player ids kept in a pairing order as ids are inserted. Its order is the
// order Insert gave; nothing re-sorts it.
#include <vector>

#include "pairing/engines/pairingcontext.h"

namespace norv {

class SortedPlayerList {
 public:
  // orderFlag != 0: ComparePairingOrder, the new id goes before the first e with
  // ComparePairingOrder(e, id) = +1; orderFlag 0: ComparePairingOrderBlack, before
  // the first e with ComparePairingOrderBlack(e, id) = -1. Otherwise at the tail.
  void Insert(const PairingContext& ctx, int id, int orderFlag);
  // Takes out the first place holding id; false when the id is not in the list.
  [[nodiscard]] bool Remove(int id);
  int Count() const { return static_cast<int>(ids_.size()); }
  // The ids in list order into out[1], out[2], ... (out grows when too short).
  void CopyTo(std::vector<int>& out) const;
  void Clear() { ids_.clear(); }
  // The first place holding id; null when the id is not in the list.
  const int* Find(int id) const;
  // The ids in list order.
  const std::vector<int>& Ids() const { return ids_; }

 private:
  std::vector<int> ids_;
};

}  // namespace norv
