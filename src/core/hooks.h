#pragma once
// Calling a hook that another part of the program may leave unset: an absent hook
// does nothing and counts as done.
#include <type_traits>

namespace norv {

template <class F, class... Args>
using HookResult = std::invoke_result_t<const F&, Args...>;

// Calls a writer hook when one is installed; false when it failed (told already).
template <class F, class... Args>
[[nodiscard]] auto CallHook(const F& hook, Args... args)
    -> std::enable_if_t<std::is_same_v<HookResult<F, Args...>, bool>, bool> {
  return !hook || hook(args...);
}

// Calls a hook that cannot fail when one is installed; always true.
template <class F, class... Args>
auto CallHook(const F& hook, Args... args)
    -> std::enable_if_t<std::is_void_v<HookResult<F, Args...>>, bool> {
  if (hook) hook(args...);
  return true;
}

}  // namespace norv
