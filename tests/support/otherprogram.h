#pragma once
// Another program beside the test: a child process that runs a step and
// answers with a letter, then waits until it is killed, as a program can be
// (what it holds, such as a lock, it holds until then).
#include <sys/types.h>

#include <functional>
#include <string>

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
  // The group through which users share a folder in the tests.
  static constexpr gid_t kSharingGroup = 4242;

 private:
  pid_t pid_ = -1;
  char answer_ = '?';
};

// Makes `folder` (ending with '/') a folder of the sharing group with `mode`
// (02775, say), and lets every user through the folder above it.
[[nodiscard]] bool MakeSharedFolder(const std::string& folder, mode_t mode);

// Who a file belongs to and its mode, to compare as one.
struct FileOwner {
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0;
  bool operator==(const FileOwner&) const = default;
};
FileOwner OwnerOf(const std::string& path);

}  // namespace norv
