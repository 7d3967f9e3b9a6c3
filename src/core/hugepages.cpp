#include "core/hugepages.h"

#include <sys/mman.h>

#include <cstdint>

namespace norv {

namespace {
constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
}  // namespace

void AdviseHugePages(const void* data, size_t size) {
#ifdef MADV_HUGEPAGE
  const auto at = reinterpret_cast<uintptr_t>(data);
  const uintptr_t from = (at + kHugePage - 1) / kHugePage * kHugePage;
  const uintptr_t to = (at + size) / kHugePage * kHugePage;
  if (to > from) (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  (void)data;
  (void)size;
#endif
}

void ReserveInHugePages(std::string& text, size_t size) {
  if (size <= text.capacity()) return;
  text.reserve(size);
  // What the text already holds was copied into the first pages: they stay small.
  AdviseHugePages(text.data() + text.size(), text.capacity() - text.size());
}

}  // namespace norv
