#include "support/otherprogram.h"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace norv {

namespace {

bool BecomeUser(uid_t user, gid_t group) {
  return ::setgroups(1, &group) == 0 && ::setgid(group) == 0 && ::setuid(user) == 0;
}

}  // namespace

OtherProgram::OtherProgram(const std::function<char()>& step, uid_t asUser, gid_t group) {
  int ready[2];
  if (::pipe(ready) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(ready[0]);
    const char answer = asUser == 0 || BecomeUser(asUser, group) ? step() : '!';
    (void)!::write(ready[1], &answer, 1);  // the parent reads a missing answer as '?'
    for (;;) ::pause();
  }
  ::close(ready[1]);
  if (pid_ < 0 || ::read(ready[0], &answer_, 1) != 1) answer_ = '?';
  ::close(ready[0]);
}

void OtherProgram::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

bool OtherProgram::CanActAsAnotherUser() { return ::geteuid() == 0; }

}  // namespace norv
