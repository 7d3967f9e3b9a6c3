#pragma once
// Another program beside the test: a child process that runs a step and
// answers with a letter, then waits until it is killed, as a program can be
// (what it holds, such as a lock, it holds until then).
#include <sys/types.h>

#include <functional>

namespace norv {

class OtherProgram {
 public:
  // Runs `step` in the child and keeps its answer. With `asUser`, the child
  // first becomes that user (and a member of `group`): only a test run as
  // root can do so, `CanActAsAnotherUser` says whether this one can.
  explicit OtherProgram(const std::function<char()>& step, uid_t asUser = 0, gid_t group = 0);
  ~OtherProgram() { Kill(); }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  char Answer() const { return answer_; }
  pid_t Pid() const { return pid_; }
  void Kill();

  static bool CanActAsAnotherUser();
  // A user and a group the test does not run as ("nobody", "nogroup").
  static constexpr uid_t kOtherUser = 65534;
  static constexpr gid_t kOtherGroup = 65534;

 private:
  pid_t pid_ = -1;
  char answer_ = '?';
};

}  // namespace norv
