/*
 * Opens a loopback TCP socket on a port the system picks and listens without ever accepting, so
 * clients connect but never get a reply. If any step fails, the constructor returns before setting
 * port_; the destructor closes the socket if one was opened.
 */
#include "support/silentserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace norv {

SilentServer::SilentServer() {
  socket_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // sin_port is left at 0 by the zeroed address, so bind takes a free port, which getsockname then
  // reads back.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The kernel completes connections into the backlog; nobody ever reads them.
  if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(socket_, 4) != 0 ||
      getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return;
  port_ = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
  if (socket_ >= 0) close(socket_);
}

}  // namespace norv
