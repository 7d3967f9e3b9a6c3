#pragma once
// The memo dialog: a free text the arbiter leaves for himself and the round
// before whose pairing it is shown again.
#include <QDialog>

class QCalendarWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace norv {

class Tournament;

class Memo : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCancelled = 999;

  // The memo of `tournament`, which outlives the dialog; Done writes its round.
  explicit Memo(Tournament& tournament, QWidget* parent = nullptr);
  // Writes the two files and closes; a round that is not valid, a text too long
  // to be kept or a failed write (both told) keeps it open with what was typed.
  void Done();

  QPlainTextEdit* editline;
  QLineEdit* edt;
  QPushButton* btnClose;
  QPushButton* btnDone;
  QCalendarWidget* calendar;

 private:
  Tournament& tournament_;
};

}  // namespace norv
