#pragma once
// The pairing-log viewer: the current round's reasoning log beside its
// score-group report, shown without blocking the main window.
#include <QWidget>

class QPlainTextEdit;
class QSplitter;

namespace norv {

class ShowVerboseDlg : public QWidget {
  Q_OBJECT
 public:
  explicit ShowVerboseDlg(QWidget* parent = nullptr);
  // Loads the logs of the current round into the two panes.
  void LoadLogs();

  QSplitter* outer = nullptr;
  QSplitter* inner = nullptr;
  QPlainTextEdit* verboseText = nullptr;
  QPlainTextEdit* scoreGroupText = nullptr;
};

}  // namespace norv
