#pragma once
// A real HTTP server on loopback for the membership check (Python's own
// http.server) serving a folder: started on a free port, stopped with the object.
#include <string>

#include "support/serverprocess.h"

namespace norv {

class HttpTestServer : public ServerProcess {
 public:
  // Serves the files of `root`; the server's log goes to `log`. False when it
  // did not come up.
  bool Start(const std::string& root, const std::string& log);
};

}  // namespace norv
