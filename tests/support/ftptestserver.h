#pragma once
// A real FTP server on loopback for the upload tests (pyftpdlib, through
// tests/fixtures/ftpserver.py): started on a free port, stopped with the object.
#include <string>
#include <vector>

#include "support/serverprocess.h"

namespace norv {

class FtpTestServer : public ServerProcess {
 public:
  // Whether the system's Python has pyftpdlib (and, for `tls`, what it needs to
  // offer TLS).
  static bool Available(bool tls = false);
  // Serves `root` to the user; `options` as ftpserver.py takes them. The
  // server's log goes to `log`. False when it did not come up.
  bool Start(const std::string& root, const std::string& user, const std::string& password,
             const std::vector<std::string>& options, const std::string& log);
};

}  // namespace norv
