#pragma once
// The wait cursor over the program while a command works: set when made, taken
// back when the command's scope ends. A box or dialog that opens on the way (a
// question, a file selector, a dialog of the command) shows the usual cursor
// while it is open, so that the arbiter sees it waits for him.
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace norv {

class BusyCursor : public QObject {
 public:
  BusyCursor();
  ~BusyCursor() override;
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The modal windows shown while busy, each with the usual cursor pushed.
  QList<QPointer<QWidget>> modal_;
};

}  // namespace norv
