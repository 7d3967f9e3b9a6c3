#pragma once
// While the external engine runs, a small window with Cancel: the wait has no
// time limit, but the arbiter can stop an engine that hangs.
#include "pairing/files/childprocess.h"

class QWidget;

namespace norv {

class EngineWaitDialog : public ProcessWaiter {
 public:
  explicit EngineWaitDialog(QWidget* parent) : parent_(parent) {}
  bool Wait(ChildProcess& child, const std::string& what) override;

 private:
  QWidget* parent_;
};

}  // namespace norv
