#include "support/ftptestserver.h"

#include <cstdlib>

#include "support/norvtest.h"

namespace norv {

bool FtpTestServer::Available(bool tls) {
  const std::string check = std::string(ServerProcess::kPython) + " -c 'import pyftpdlib" +
                            (tls ? ", OpenSSL" : "") + "' 2>/dev/null";
  return std::system(check.c_str()) == 0;
}

bool FtpTestServer::Start(const std::string& root, const std::string& user,
                          const std::string& password, const std::vector<std::string>& options,
                          const std::string& log) {
  std::vector<std::string> args = {ServerProcess::kPython, FixturePath("ftpserver.py"), root, user,
                                   password};
  args.insert(args.end(), options.begin(), options.end());
  // The script's first line is its port.
  port_ = std::atoi(process_.Start(args, log, 20).c_str());
  if (port_ <= 0) Stop();
  return port_ > 0;
}

void FtpTestServer::Stop() {
  process_.Stop();
  port_ = 0;
}

}  // namespace norv
