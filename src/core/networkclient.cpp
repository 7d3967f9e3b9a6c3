/*
 * Sets libcurl up once for the run and checks host texts before they go into a URL.
 */
#include "core/networkclient.h"

#include <curl/curl.h>

#include <mutex>

#include "core/textutil.h"

namespace norv {

void InitNetworkClients() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsPlainHost(const std::string& host) {
  if (host.empty()) return false;
  // A bracketed address such as "[::1]" may also hold ':'; "[]" does not count as bracketed, so
  // its own '[' makes the check fail.
  const bool bracketed = host.front() == '[' && host.back() == ']' && host.size() > 2;
  const std::string inner = bracketed ? host.substr(1, host.size() - 2) : host;
  for (unsigned char c : inner) {
    const bool plain =
        IsAsciiAlnum(c) || c == '.' || c == '-' || c == '_' || (bracketed && c == ':');
    if (!plain) return false;
  }
  return true;
}

}  // namespace norv
