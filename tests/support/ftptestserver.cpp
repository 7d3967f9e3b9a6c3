#include "support/ftptestserver.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/norvtest.h"

namespace norv {

namespace {
// Debian's pyftpdlib belongs to the system's Python, whatever else is on PATH.
constexpr const char* kPython = "/usr/bin/python3";

// The first line the child writes, within `seconds`.
std::string ReadLine(int fd, int seconds) {
  std::string line;
  pollfd p{fd, POLLIN, 0};
  char c;
  while (poll(&p, 1, seconds * 1000) > 0 && read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}
}  // namespace

bool FtpTestServer::Available(bool tls) {
  const std::string check =
      std::string(kPython) + " -c 'import pyftpdlib" + (tls ? ", OpenSSL" : "") + "' 2>/dev/null";
  return std::system(check.c_str()) == 0;
}

bool FtpTestServer::Start(const std::string& root, const std::string& user,
                          const std::string& password, const std::vector<std::string>& options,
                          const std::string& log) {
  Stop();
  int out[2];
  if (pipe(out) != 0) return false;
  const std::string script = FixturePath("ftpserver.py");
  std::vector<std::string> args = {kPython, script, root, user, password};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int rc = posix_spawn(&pid_, kPython, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (rc != 0) pid_ = -1;
  const std::string line = pid_ > 0 ? ReadLine(out[0], 20) : "";
  close(out[0]);
  port_ = std::atoi(line.c_str());
  if (port_ <= 0) Stop();
  return port_ > 0;
}

void FtpTestServer::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  port_ = 0;
}

}  // namespace norv
