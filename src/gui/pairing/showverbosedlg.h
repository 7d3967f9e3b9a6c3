#pragma once
// The pairing-log viewer: the current round's reasoning log beside its
// score-group report, shown without blocking the main window.
#include <QWidget>

class QPlainTextEdit;
class QSplitter;

namespace norv {

class Tournament;

class ShowVerboseDlg : public QWidget {
  Q_OBJECT
 public:
  // The logs of `t`, read from its folder.
  explicit ShowVerboseDlg(const Tournament& t, QWidget* parent = nullptr);
  // Loads the logs of the current round into the two panes.
  void LoadLogs();

  QSplitter* outer = nullptr;
  QSplitter* inner = nullptr;
  QPlainTextEdit* verboseText = nullptr;
  QPlainTextEdit* scoreGroupText = nullptr;

 private:
  const Tournament& tournament_;
};

}  // namespace norv
