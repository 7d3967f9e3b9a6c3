#include "gui/toolkit/backgroundwork.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <memory>

namespace norv {

void RunInBackground(QProgressDialog& window, const std::function<void()>& work,
                     const std::function<void()>& cancel) {
  std::unique_ptr<QThread> worker(QThread::create(work));
  QEventLoop loop;
  // Queued to this thread: a task that ends at once still ends the loop.
  QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
  QObject::connect(&window, &QProgressDialog::canceled, &loop, cancel);
  worker->start();
  loop.exec();
  worker->wait();
}

}  // namespace norv
