#include "federations/fsi/fsimemberdownload.h"

#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/hugepages.h"
#include "core/networkclient.h"

namespace norv {

namespace {

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// Where the body goes, and how much of it is taken.
struct BodySink {
  CURL* curl;
  std::string* body;
  size_t limit;
  bool overflowed = false;
  bool sized = false;  // room made at the first bytes
};

// Room for the whole body at its first bytes, in huge pages: the length the
// server announced, or else the cap, of which only what arrives is taken. A
// list of tens of megabytes grown piece by piece would be copied over and over
// into memory the system has to give anew each time.
void MakeRoom(BodySink& s) {
  s.sized = true;
  curl_off_t length = -1;
  const bool told =
      curl_easy_getinfo(s.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
      length >= 0 && static_cast<uintmax_t>(length) <= s.limit;
  ReserveInHugePages(*s.body, told ? static_cast<size_t>(length) : s.limit);
}

size_t KeepBody(char* data, size_t size, size_t count, void* sink) {
  BodySink& s = *static_cast<BodySink*>(sink);
  const size_t n = size * count;
  if (n > s.limit - s.body->size()) {
    s.overflowed = true;
    return 0;  // less than given: libcurl breaks the transfer off
  }
  if (!s.sized) MakeRoom(s);
  s.body->append(data, n);
  return n;
}

// Each response's status line replaces the one before, so the last one stays.
size_t KeepStatusLine(char* data, size_t size, size_t count, void* reply) {
  std::string line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    static_cast<FsiMemberReply*>(reply)->statusLine = line;
  }
  return size * count;
}

int BreakOff(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *static_cast<const std::atomic<bool>*>(cancelled) ? 1 : 0;
}

void SetOptions(CURL* c, const FsiMemberDownload& download, const std::string& url,
                FsiMemberReply& reply, BodySink& body, const std::atomic<bool>& cancelled) {
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, download.connectTimeoutSeconds);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, download.totalTimeoutSeconds);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, download.stallSeconds);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, FsiMemberDownload::kMaxRedirects);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &KeepBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &KeepStatusLine);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &reply);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &BreakOff);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancelled));
}

FsiDownloadFailure FailureOf(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return FsiDownloadFailure::HostNotFound;
    case CURLE_COULDNT_CONNECT:
      return FsiDownloadFailure::NoConnection;
    case CURLE_OPERATION_TIMEDOUT:
      return FsiDownloadFailure::TimedOut;
    default:
      return FsiDownloadFailure::Other;
  }
}

// A reply ends well when the transfer did and its status is a success.
void Conclude(CURLcode code, const char* error, bool overflowed, FsiMemberReply& reply) {
  if (overflowed) {
    reply.failure = FsiDownloadFailure::TooLarge;
    reply.error = "the member list is larger than " + std::to_string(reply.maxListBytes) + " bytes";
    std::string().swap(reply.body);
  } else if (code != CURLE_OK) {
    reply.error = error[0] ? std::string(error) : std::string(curl_easy_strerror(code));
    reply.failure = FailureOf(code);
  } else if (reply.status < 200 || reply.status > 299) {
    reply.error =
        reply.statusLine.empty() ? "HTTP status " + std::to_string(reply.status) : reply.statusLine;
    reply.failure = FsiDownloadFailure::BadStatus;
  }
  reply.ok = reply.error.empty() && !reply.cancelled;
  if (reply.cancelled) reply.failure = FsiDownloadFailure::None;
}

}  // namespace

FsiMemberDownload::FsiMemberDownload() { InitNetworkClients(); }

FsiMemberReply FsiMemberDownload::Get(const FsiMemberServer& server) {
  FsiMemberReply reply;
  reply.maxListBytes = maxListBytes;
  if (!IsPlainHost(server.host) || server.port < 1 || server.port > kHighestPort) {
    reply.error = "bad server address";
    reply.failure = FsiDownloadFailure::BadAddress;
    return reply;
  }
  CurlHandle curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    reply.error = curl_easy_strerror(CURLE_FAILED_INIT);
    reply.failure = FsiDownloadFailure::Other;
    return reply;
  }
  CURL* c = curl.get();
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
  BodySink body{c, &reply.body, reply.maxListBytes};
  SetOptions(c, *this, "http://" + server.host + ":" + std::to_string(server.port) + kPath, reply,
             body, cancelled_);
  const CURLcode code = cancelled_ ? CURLE_ABORTED_BY_CALLBACK : curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
  reply.cancelled = cancelled_;
  Conclude(code, error, body.overflowed, reply);
  return reply;
}

}  // namespace norv
