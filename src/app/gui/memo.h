#pragma once
// The memo dialog: a free text the arbiter leaves for himself and the round
// before whose pairing it is shown again.
#include <QDialog>

class QCalendarWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace norv {

class Memo : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCancelled = 999;

  explicit Memo(QWidget* parent = nullptr);
  // Writes the two files and closes; a round that is not valid keeps it open.
  void Done();

  QPlainTextEdit* editline;
  QLineEdit* edt;
  QPushButton* btnClose;
  QPushButton* btnDone;
  QCalendarWidget* calendar;
};

}  // namespace norv
