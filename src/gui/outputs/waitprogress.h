#pragma once
// The progress of a wait the arbiter may cut short (a print, a long document
// read into its window), with Cancel: shown once the wait looks to last over a
// second, modal to the window it comes from. A shorter wait shows the busy
// cursor only.
#include <QProgressDialog>
#include <QString>
#include <cstddef>

namespace norv {

class WaitProgress : public QProgressDialog {
 public:
  static constexpr int kShownAfterMs = 1000;

  // `steps` from 0; the wait starts with this.
  WaitProgress(const QString& title, int steps, QWidget* parent);
  // Tells the step reached; false once the arbiter cancelled.
  bool Reached(int step);
  // For a read of `total` bytes of which `read` are done: the whole wait, the
  // document being laid out once shown.
  bool ReadBytes(size_t read, size_t total);
};

}  // namespace norv
