#pragma once
// A call the logic makes into the window: show a round, run a dialog, set a
// title. The window, or the driver in its place, sets each one it has. A call
// that finds none set goes to the handler of unwired hooks, named: the program
// passes it over, the tests fail on it, and by default it stops the program.
#include <functional>
#include <type_traits>
#include <utility>

namespace norv {

using UnwiredHookHandler = std::function<void(const char* hook)>;

// Installs the handler of calls to unwired hooks; an empty one restores the default.
void SetUnwiredHookHandler(UnwiredHookHandler handler);
// What a call to the unwired hook `hook` does.
void CallUnwiredHook(const char* hook);

template <class Signature>
class WindowHook;

template <class... Args>
class WindowHook<void(Args...)> {
 public:
  explicit WindowHook(const char* name) : name_(name) {}

  // Wires the hook (nullptr unwires it); the name stays.
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, WindowHook>) WindowHook& operator=(F&& call) {
    call_ = std::forward<F>(call);
    return *this;
  }

  void operator()(Args... args) const {
    if (call_)
      call_(args...);
    else
      CallUnwiredHook(name_);
  }
  const char* Name() const { return name_; }

 private:
  const char* name_;
  std::function<void(Args...)> call_;
};

}  // namespace norv
