/*
 * Forks a child that runs a step, sends one letter back through a pipe and then pauses until it is
 * killed, so whatever it acquired stays held while the test goes on. The constructor blocks until
 * that letter arrives; Kill and the destructor end the child and reap it. The helpers make a
 * folder shared through kSharingGroup and read a file's owner and mode for comparison.
 */
#include "support/otherprogram.h"

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace norv {

namespace {

bool BecomeUser(uid_t user, gid_t group) {
  // The groups are set before the user, because once root is given up the process can no longer
  // change its groups.
  return ::setgroups(1, &group) == 0 && ::setgid(group) == 0 && ::setuid(user) == 0;
}

}  // namespace

OtherProgram::OtherProgram(const std::function<char()>& step, uid_t asUser, gid_t group) {
  int ready[2];
  if (::pipe(ready) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(ready[0]);
    // '!' answers that the child could not become the user; the step then does not run at all.
    const char answer = asUser == 0 || BecomeUser(asUser, group) ? step() : '!';
    (void)!::write(ready[1], &answer, 1);  // the parent reads a missing answer as '?'
    for (;;) ::pause();
  }
  ::close(ready[1]);
  // A failed fork, or a child that wrote nothing, leaves '?'.
  if (pid_ < 0 || ::read(ready[0], &answer_, 1) != 1) answer_ = '?';
  ::close(ready[0]);
}

void OtherProgram::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  // Setting -1 makes a second Kill, such as the destructor's, do nothing.
  pid_ = -1;
}

bool OtherProgram::CanActAsAnotherUser() { return ::geteuid() == 0; }

bool MakeSharedFolder(const std::string& folder, mode_t mode) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Two parent_path calls because `folder` ends with '/': for "/tmp/x/share/" the first gives
  // "/tmp/x/share" and the second "/tmp/x".
  const std::string above = std::filesystem::path(folder).parent_path().parent_path().string();
  return !error && ::chmod(above.c_str(), 0711) == 0 &&
         ::chown(folder.c_str(), 0, OtherProgram::kSharingGroup) == 0 &&
         ::chmod(folder.c_str(), mode) == 0;
}

FileOwner OwnerOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
  // type.
  return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777)};
}

}  // namespace norv
