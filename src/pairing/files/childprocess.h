#pragma once
// A program run as a child process from an argument list: no shell reads the
// arguments, so blanks, quotes or ">" in them reach the program unchanged. The
// child inherits only the standard input, output and error.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/outcome.h"

namespace norv {

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // A child still running when its owner goes is stopped, never left behind.
  ~ChildProcess();

  // Starts `program` (a path, not searched in PATH) with `arguments` after it,
  // in `folder` when one is given. Refused when it cannot be started, the
  // refusal's text the system's bare reason, as the system words it, for the
  // caller's message.
  Outcome Start(const std::string& program, const std::vector<std::string>& arguments,
                const std::string& folder = {});
  bool Running() const { return pid_ > 0; }
  // True once the child has ended (it is then reaped); does not block.
  bool Finished();
  // Blocks until the child ends.
  void Wait();
  // Blocks until the child ends (true) or `limit` has passed (false; the child
  // is then still running and the caller stops it).
  [[nodiscard]] bool WaitFor(std::chrono::milliseconds limit);
  // Stops the child and every process of its group (the child runs in a group of
  // its own: what it started goes with it), and reaps the child.
  void Kill();
  // The exit status as waitpid gave it (meaningful once finished).
  int Status() const { return status_; }

  // How a child ended: with exit code 0, with another exit code, or stopped by a
  // signal; `number` is the code or the signal. Its callers word it.
  struct Ending {
    enum Kind { Normal, ExitCode, Signal } kind = Normal;
    int number = 0;
  };
  static Ending EndingOf(int status);
  // How this child ended (meaningful once finished).
  Ending End() const { return EndingOf(status_); }

 private:
  pid_t pid_ = 0;
  int status_ = 0;
};

// How the pairing waits for an engine. The program's window shows a dialog
// with Cancel; the default waits without any time limit.
class ProcessWaiter {
 public:
  virtual ~ProcessWaiter() = default;
  // Returns when the child has ended (true) or the person gave up (false; the
  // child is then still running and the caller stops it).
  [[nodiscard]] virtual bool Wait(ChildProcess& child, const std::string& what) = 0;
};

ProcessWaiter& TheProcessWaiter();
// Installs `waiter` (not owned); null restores the default.
void SetProcessWaiter(ProcessWaiter* waiter);

}  // namespace norv
