/*
 * Implements ProcessWaiter with a modal progress dialog that has no range and only a busy
 * indicator. The dialog polls the child process every 50 ms and closes itself once the child
 * finishes.
 */
#include "gui/pairing/enginewaitdialog.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include "gui/toolkit/qtr.h"

namespace norv {

bool EngineWaitDialog::Wait(ChildProcess& child, const std::string& what) {
  if (child.Finished()) return true;
  QProgressDialog dialog(
      Qtr("Waiting for the pairing engine") + QStringLiteral(" ") + QString::fromStdString(what),
      Qtr("Cancel"), 0, 0, parent_);
  dialog.setObjectName(QStringLiteral("EngineWaitDialog"));
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setMinimumDuration(0);
  bool finished = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
    if (child.Finished()) {
      finished = true;
      dialog.reset();
    }
  });
  poll.start(50);
  dialog.exec();
  poll.stop();
  // After Cancel the child may have finished between two polls, so it is asked once more.
  return finished || child.Finished();
}

}  // namespace norv
