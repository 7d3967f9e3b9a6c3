#pragma once
// Acting on a modal dialog from a widget test: the action runs once the
// dialog is shown and its event loop runs.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace norv {

inline void WhenModalShows(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer(qApp);  // the application deletes one that never fired
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
    }
  });
  timer->start();
}

}  // namespace norv
