#pragma once
// A server program started by a test (a Python server on loopback): its
// standard output read for the line that tells its port, its standard error
// kept in a log file; stopped, by its process id, with the object.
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

  void Stop();
  // The port the server listens on; 0 while none is running.
  int Port() const { return port_; }

 protected:
  // Starts args[0] with the arguments after it and reads the first line it
  // writes (within 20 seconds); `portOf` finds the port in it. False, and no
  // process, when no port comes.
  bool Launch(std::vector<std::string> args, const std::string& log,
              int (*portOf)(const std::string& line));

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace norv
