#pragma once
// The Italian federation's list of its members, fetched by a plain HTTP GET
// (libcurl) from its web server: redirects followed (to HTTP or HTTPS only),
// connect and total time-outs, a cap on the list's size, the HTTP status
// checked, and a cancel from any thread.
#include <atomic>
#include <cstddef>
#include <string>

#include "core/constants.h"

namespace norv {

// The server of the member list; a setting, the federation's own by default.
struct FsiMemberServer {
  std::string host = kFsiMemberServerHost;
  int port = kFsiMemberServerPort;
};

struct FsiMemberReply {
  bool ok = false;  // a whole reply with a status of 200..299
  bool cancelled = false;
  std::string error;  // why it failed; "" when it did not
  long status = 0;
  std::string statusLine;  // the last response's first line, "HTTP/1.1 200 OK"
  std::string body;
  bool tooLarge = false;  // broken off past the largest list taken; no body then
};

class FsiMemberDownload {
 public:
  static constexpr const char* kPath = "/str_tess_txt.php";
  static constexpr long kMaxRedirects = 5;
  // A real member list is a few megabytes: an answer beyond this is no list,
  // and one without end would fill the memory.
  static constexpr size_t kMaxListBytes = size_t{64} << 20;

  FsiMemberDownload();
  // Runs the request to its end on the calling thread.
  FsiMemberReply Get(const FsiMemberServer& server);
  // From any thread: the request under way is broken off.
  void Cancel() { cancelled_ = true; }

  long connectTimeoutSeconds = 20;
  long totalTimeoutSeconds = 120;
  size_t maxListBytes = kMaxListBytes;

 private:
  std::atomic<bool> cancelled_{false};
};

}  // namespace norv
