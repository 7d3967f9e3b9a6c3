/*
 * Runs an engine program as a child through posix_spawn, in a process group of its own and with
 * every descriptor above 2 closed, keeping its pid and last wait status. Start sets pid_;
 * Finished, Wait and Kill reap the child and reset pid_ to 0, so a child is reaped once and the
 * object can start another. A process-wide pointer picks how callers wait; without one, a blocking
 * waiter waits with no limit.
 */
#include "pairing/files/childprocess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

// The environment a child starts with: the program's own.
extern char** environ;

namespace norv {

namespace {
class BlockingWaiter : public ProcessWaiter {
 public:
  // The description is ignored; always true, since child.Wait returns only once the child is
  // reaped.
  bool Wait(ChildProcess& child, const std::string&) override {
    child.Wait();
    return true;
  }
};

BlockingWaiter gBlocking;
ProcessWaiter* gWaiter = nullptr;
}  // namespace

ProcessWaiter& TheProcessWaiter() { return gWaiter ? *gWaiter : gBlocking; }
void SetProcessWaiter(ProcessWaiter* waiter) { gWaiter = waiter; }

ChildProcess::~ChildProcess() { Kill(); }

Outcome ChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& folder) {
  // One child per object: a new Start is refused until the previous child has been reaped.
  if (pid_ > 0) return Outcome::Refused("already running");
  std::vector<std::string> words;
  words.push_back(program);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of `words`, so `words` must stay unchanged until posix_spawn has
  // run.
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Nothing of the program's own files (the tournament file, sockets) reaches the engine.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  // A process group of its own, so that Kill ends whatever the child started too.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Group 0 makes the child's own pid the group id, which Kill's kill(-pid_) relies on.
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error number instead of setting errno.
  if (rc != 0) return Outcome::Refused(std::strerror(rc));
  pid_ = pid;
  status_ = 0;
  return Outcome::Done();
}

bool ChildProcess::Finished() {
  if (pid_ <= 0) return true;
  int status = 0;
  const pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == 0) return false;
  // On a waitpid error status_ keeps its old value, yet pid_ is still cleared so the child is not
  // waited for again.
  if (r == pid_) status_ = status;
  pid_ = 0;
  return true;
}

void ChildProcess::Wait() {
  while (pid_ > 0) {
    int status = 0;
    const pid_t r = waitpid(pid_, &status, 0);
    // Only an interrupting signal retries; any other error ends the wait.
    if (r == -1 && errno == EINTR) continue;
    if (r == pid_) status_ = status;
    pid_ = 0;
  }
}

ChildProcess::Ending ChildProcess::EndingOf(int status) {
  if (WIFSIGNALED(status)) return {Ending::Signal, WTERMSIG(status)};
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : status;
  return {code == 0 ? Ending::Normal : Ending::ExitCode, code};
}

bool ChildProcess::WaitFor(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!Finished()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    // Polls every 10 ms, so the wait may overrun `limit` by up to one sleep.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

void ChildProcess::Kill() {
  if (pid_ <= 0) return;
  // The group bears the child's id; the child alone when it left the group.
  if (kill(-pid_, SIGKILL) != 0) kill(pid_, SIGKILL);
  Wait();
}

}  // namespace norv
