/*
 * Pushes the wait cursor for a scope and, through an application-wide event filter, pushes an
 * arrow cursor over it for each modal window shown meanwhile, popping it when that window hides;
 * the destructor pops whatever is still pushed.
 */
#include "gui/toolkit/busycursor.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace norv {

BusyCursor::BusyCursor() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  qApp->installEventFilter(this);
}

BusyCursor::~BusyCursor() {
  qApp->removeEventFilter(this);
  // A modal window destroyed while shown never said it hid.
  for (qsizetype i = 0; i < modal_.size(); ++i) QApplication::restoreOverrideCursor();
  QApplication::restoreOverrideCursor();
}

bool BusyCursor::eventFilter(QObject* watched, QEvent* event) {
  const bool shown = event->type() == QEvent::Show;
  if (!shown && event->type() != QEvent::Hide) return false;
  auto* window = qobject_cast<QWidget*>(watched);
  if (!window || !window->isWindow() || !window->isModal()) return false;
  // The contains check keeps a second Show of the same window from pushing again, so each list
  // entry matches exactly one push.
  if (shown && !modal_.contains(window)) {
    modal_.append(window);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
  } else if (!shown && modal_.removeOne(window)) {
    QApplication::restoreOverrideCursor();
  }
  // Always false: the show or hide event still reaches the window.
  return false;
}

}  // namespace norv
