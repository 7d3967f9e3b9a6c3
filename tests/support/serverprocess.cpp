/*
 * Spawns a server program with its standard output on a pipe and its standard error in a log file,
 * then waits for the first line it prints to learn its port. A process that gives no port is
 * stopped, so after Launch the object holds either a running server with a positive port or no
 * process. Stop ends the server for the destructor and for any new Launch.
 */
#include "support/serverprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace norv {

namespace {
constexpr int kStartSeconds = 20;

// The first line the child writes, within `seconds`.
std::string ReadLine(int fd, int seconds) {
  std::string line;
  pollfd p{fd, POLLIN, 0};
  char c;
  while (poll(&p, 1, seconds * 1000) > 0 && read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}
}  // namespace

bool ServerProcess::Launch(std::vector<std::string> args, const std::string& log,
                           int (*portOf)(const std::string& line)) {
  Stop();
  int out[2];
  if (args.empty() || pipe(out) != 0) return false;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // The child closes its copy of the read end, so it holds only the write end.
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // posix_spawn does not search PATH, so args[0] must be a full path such as kPython.
  const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write end, so a child that exits without printing a line gives end of
  // file instead of leaving ReadLine waiting.
  close(out[1]);
  if (rc != 0) pid_ = -1;
  const std::string line = pid_ > 0 ? ReadLine(out[0], kStartSeconds) : "";
  close(out[0]);
  port_ = line.empty() ? 0 : portOf(line);
  // Stop also resets port_ to 0.
  if (port_ <= 0) Stop();
  return port_ > 0;
}

void ServerProcess::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  port_ = 0;
}

}  // namespace norv
