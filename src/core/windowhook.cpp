#include "core/windowhook.h"

#include <cstdio>
#include <cstdlib>

namespace norv {

namespace {

// A window hook nobody set is a wiring fault: it must not pass unnoticed.
void StopOnUnwiredHook(const char* hook) {
  std::fprintf(stderr, "norv: the window hook %s is not wired\n", hook);
  std::abort();
}

UnwiredHookHandler& Handler() {
  static UnwiredHookHandler handler = StopOnUnwiredHook;
  return handler;
}

}  // namespace

void SetUnwiredHookHandler(UnwiredHookHandler handler) {
  Handler() = handler ? std::move(handler) : UnwiredHookHandler(StopOnUnwiredHook);
}

void CallUnwiredHook(const char* hook) { Handler()(hook); }

}  // namespace norv
