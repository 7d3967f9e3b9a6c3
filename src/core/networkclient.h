#pragma once
// What the program's network clients (libcurl: the FTP upload, the HTTP query)
// share.
#include <string>

namespace norv {

constexpr int kHighestPort = 65535;

// libcurl's global set-up, once for the whole run, before a client's first use.
void InitNetworkClients();
// A host name or an address: nothing that could change the URL it goes into.
bool IsPlainHost(const std::string& host);

}  // namespace norv
