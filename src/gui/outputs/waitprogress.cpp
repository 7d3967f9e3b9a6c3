/*
 * A progress dialog with Cancel that appears only after a delay. It counts given steps, or, for a
 * read, thousandths of the bytes read.
 */
#include "gui/outputs/waitprogress.h"

#include <algorithm>

namespace norv {

namespace {
constexpr int kReadSteps = 1000;
}  // namespace

WaitProgress::WaitProgress(const QString& title, int steps, QWidget* parent)
    : QProgressDialog(parent) {
  setObjectName(QStringLiteral("WaitProgress"));
  setWindowTitle(title);
  setLabelText(title);
  // At least one step, so the range is never empty.
  setRange(0, std::max(steps, 1));
  setMinimumDuration(kShownAfterMs);
  setWindowModality(Qt::WindowModal);
  setAutoReset(false);
  setValue(0);
}

bool WaitProgress::Reached(int step) {
  setValue(std::min(step, maximum()));
  return !wasCanceled();
}

bool WaitProgress::ReadBytes(size_t read, size_t total) {
  if (maximum() != kReadSteps) setRange(0, kReadSteps);
  // With zero total bytes the read counts as done. For example, 250 of 1000 bytes gives step 250
  // of 1000.
  const double done = total > 0 ? static_cast<double>(read) / static_cast<double>(total) : 1;
  return Reached(static_cast<int>(done * kReadSteps));
}

}  // namespace norv
