#include "support/httptestserver.h"

#include <cstdlib>

namespace norv {

bool HttpTestServer::Start(const std::string& root, const std::string& log) {
  // Port 0: the system picks a free one, which the server's first line tells
  // ("Serving HTTP on 127.0.0.1 port N ..."), unbuffered (-u) so that it comes.
  return Launch({ServerProcess::kPython, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                 "--directory", root},
                log, [](const std::string& line) {
                  const size_t at = line.find(" port ");
                  return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 6);
                });
}

}  // namespace norv
