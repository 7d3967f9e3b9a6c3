#pragma once
// An HTTP server on loopback (Python) whose answer is a 200 that never ends:
// for the cap on what a download takes.
#include <string>

#include "support/serverprocess.h"

namespace norv {

class EndlessHttpServer : public ServerProcess {
 public:
  // The server's errors go to `log`. False when it did not come up.
  bool Start(const std::string& log);
};

}  // namespace norv
