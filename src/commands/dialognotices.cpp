/*
 * Implements PairingNotices by turning each notice, with its group or detail when given, into text
 * through PairingNoticeText and showing it as an exclamation box.
 */
#include "commands/dialognotices.h"

#include "core/userdialogs.h"

namespace norv {

void DialogNotices::Notice(PairingNotice notice) {
  Dialogs().Exclamation(PairingNoticeText(notice));
}

void DialogNotices::GroupNotice(PairingNotice notice, int group) {
  Dialogs().Exclamation(PairingNoticeText(notice, group));
}

void DialogNotices::DetailNotice(PairingNotice notice, const std::string& detail) {
  Dialogs().Exclamation(PairingNoticeText(notice, detail));
}

}  // namespace norv
