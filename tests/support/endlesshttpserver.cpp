/*
 * Starts a Python server on a loopback port chosen by the system. For each connection it reads
 * once, sends a 200 header, then sends the same block again and again until sending fails, and
 * then waits for the next client. Launch learns the port from the "port N" line the script prints.
 */
#include "support/endlesshttpserver.h"

#include <cstdlib>

namespace norv {

bool EndlessHttpServer::Start(const std::string& log) {
  static const char* const kScript =
      "import socket\n"
      "s = socket.socket()\n"
      "s.bind(('127.0.0.1', 0))\n"
      "s.listen(5)\n"
      "print('port', s.getsockname()[1], flush=True)\n"
      "block = b'ROSSI;MARIO;123;<' * 4096\n"
      "while True:\n"
      "    c, _ = s.accept()\n"
      "    try:\n"
      "        c.recv(65536)\n"
      "        c.sendall(b'HTTP/1.0 200 OK\\r\\nContent-Type: text/plain\\r\\n\\r\\n')\n"
      "        while True:\n"
      "            c.sendall(block)\n"
      "    except OSError:\n"
      "        pass\n"
      "    c.close()\n";
  // "-u" keeps Python's output unbuffered. The parser reads only a line that begins with "port "
  // ("port 41234" gives 41234) and returns 0 for any other line.
  return Launch({kPython, "-u", "-c", kScript}, log, [](const std::string& line) {
    return line.rfind("port ", 0) == 0 ? std::atoi(line.c_str() + 5) : 0;
  });
}

}  // namespace norv
