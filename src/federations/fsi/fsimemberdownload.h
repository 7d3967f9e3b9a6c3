#pragma once
// The Italian federation's list of its members, fetched by a plain HTTP GET
// (libcurl) from its web server: redirects followed (to HTTP or HTTPS only), a
// time-out to connect, one for a server that stops sending and one for the
// whole, a cap on the list's size, the HTTP status checked, and a cancel from
// any thread.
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

// Why a download failed, for the arbiter to know what to look at.
enum class FsiDownloadFailure {
  None,
  BadAddress,    // the server setting is no plain host and port
  HostNotFound,  // the name did not resolve
  NoConnection,  // refused, or the host cannot be reached
  TimedOut,      // no connection in time, or no data for too long
  BadStatus,     // the server answered with a status other than 2xx
  TooLarge,      // broken off past the largest list taken; no body then
  Other,
};

struct FsiMemberReply {
  bool ok = false;  // a whole reply with a status of 200..299
  bool cancelled = false;
  FsiDownloadFailure failure = FsiDownloadFailure::None;  // None when ok or cancelled
  std::string error;                                      // why it failed; "" when it did not
  long status = 0;
  std::string statusLine;  // the last response's first line, "HTTP/1.1 200 OK"
  std::string body;
  size_t maxListBytes = 0;  // the cap in force for this reply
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
  [[nodiscard]] FsiMemberReply Get(const FsiMemberServer& server);
  // From any thread: the request under way is broken off.
  void Cancel() { cancelled_ = true; }

  // A server that takes the connection and then sends nothing is given up
  // after `stallSeconds` without a byte.
  long connectTimeoutSeconds = 10;
  long stallSeconds = 30;
  long totalTimeoutSeconds = 120;
  size_t maxListBytes = kMaxListBytes;

 private:
  std::atomic<bool> cancelled_{false};
};

}  // namespace norv
