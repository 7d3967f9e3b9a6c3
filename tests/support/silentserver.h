#pragma once
// A loopback port that takes connections and never answers: a server that
// hangs, for the tests of time-outs and of Cancel.
namespace norv {

class SilentServer {
 public:
  SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  ~SilentServer();
  // 0 when no port could be opened.
  int Port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace norv
