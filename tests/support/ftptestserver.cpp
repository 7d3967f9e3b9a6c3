/*
 * Runs the fixture ftpserver.py with the root, user and password followed by the caller's options,
 * through ServerProcess::Launch. Available checks beforehand, through the shell, whether Python
 * can import pyftpdlib (plus OpenSSL when TLS is asked for).
 */
#include "support/ftptestserver.h"

#include <cstdlib>

#include "support/norvtest.h"

namespace norv {

bool FtpTestServer::Available(bool tls) {
  const std::string check = std::string(ServerProcess::kPython) + " -c 'import pyftpdlib" +
                            (tls ? ", OpenSSL" : "") + "' 2>/dev/null";
  // The exit status is 0 only when every import succeeds. The import error text is discarded
  // through 2>/dev/null.
  return std::system(check.c_str()) == 0;
}

bool FtpTestServer::Start(const std::string& root, const std::string& user,
                          const std::string& password, const std::vector<std::string>& options,
                          const std::string& log) {
  std::vector<std::string> args = {ServerProcess::kPython, FixturePath("ftpserver.py"), root, user,
                                   password};
  args.insert(args.end(), options.begin(), options.end());
  // The script's first line is its port.
  return Launch(args, log, [](const std::string& line) { return std::atoi(line.c_str()); });
}

}  // namespace norv
