#include "support/httptestserver.h"

#include <cstdlib>

namespace norv {

bool HttpTestServer::Start(const std::string& root, const std::string& log) {
  // Port 0: the system picks a free one, which the server's first line tells
  // ("Serving HTTP on 127.0.0.1 port N ..."), unbuffered (-u) so that it comes.
  const std::string line = process_.Start({ServerProcess::kPython, "-u", "-m", "http.server", "0",
                                           "--bind", "127.0.0.1", "--directory", root},
                                          log, 20);
  const size_t at = line.find(" port ");
  port_ = at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 6);
  if (port_ <= 0) Stop();
  return port_ > 0;
}

void HttpTestServer::Stop() {
  process_.Stop();
  port_ = 0;
}

}  // namespace norv
