#include "app/programwiring.h"

#include "core/windowhook.h"

namespace norv {

void InstallProgramWiring() {
  SetUnwiredHookHandler([](const char*) {});
}

}  // namespace norv
