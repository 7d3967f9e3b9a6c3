#include "app/programwiring.h"

#include <csignal>

#include "core/windowhook.h"

namespace norv {

void InstallProgramWiring() {
  SetUnwiredHookHandler([](const char*) {});
  // A write past the file-size limit fails as on a full disk and is told,
  // instead of killing the program with the arbiter's work unsaved.
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace norv
