/*
 * Shows each pairing notice's text in an exclamation dialog.
 */
#include "pairing/dialognotices.h"

#include "core/userdialogs.h"

namespace norv {

void DialogNotices::Notice(PairingNotice notice) {
  Dialogs().Exclamation(PairingNoticeText(notice));
}

}  // namespace norv
