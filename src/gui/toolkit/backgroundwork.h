#pragma once
// A long task (a network transfer) run on a thread of its own while its
// progress window, with Cancel, keeps the program's windows answering. The
// task reports to the window only through queued calls.
#include <functional>

class QProgressDialog;

namespace norv {

// Runs `work` on a new thread and waits for its end in an event loop; Cancel
// in `window` calls `cancel` (from this thread), which must make `work` end.
void RunInBackground(QProgressDialog& window, const std::function<void()>& work,
                     const std::function<void()>& cancel);

}  // namespace norv
