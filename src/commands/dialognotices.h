#pragma once
// The pairing notices shown as exclamation boxes through the dialogs in force:
// what the pairing command hands its engine.
#include "pairing/engines/pairingnotices.h"

namespace norv {

class DialogNotices : public PairingNotices {
 public:
  void Notice(PairingNotice notice) override;
  void GroupNotice(PairingNotice notice, int group) override;
  void DetailNotice(PairingNotice notice, const std::string& detail) override;
};

}  // namespace norv
