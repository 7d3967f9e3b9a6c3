#pragma once
// A server program started by a test (a Python server on loopback): its
// standard output read for the line that tells where it listens, its standard
// error kept in a log file; stopped, by its process id, with the object.
#include <sys/types.h>

#include <string>
#include <vector>

namespace norv {

class ServerProcess {
 public:
  // The system's Python: Debian's modules belong to it, whatever else is on PATH.
  static constexpr const char* kPython = "/usr/bin/python3";

  ServerProcess() = default;
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() { Stop(); }

  // Starts args[0] with the arguments after it; gives the first line it writes
  // within `seconds`, "" (and no process) when none comes.
  std::string Start(std::vector<std::string> args, const std::string& log, int seconds);
  void Stop();

 private:
  pid_t pid_ = -1;
};

}  // namespace norv
