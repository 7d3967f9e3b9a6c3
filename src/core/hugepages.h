#pragma once
// Large buffers in huge pages. Memory the system gives anew is handed over a
// page of 4 KB at a time, and on a virtual machine each page can cost more than
// the work done on it: a buffer of tens of megabytes asks for huge pages (2 MB)
// where the system gives them on request. A hint only: small pages serve all
// the same.
#include <cstddef>
#include <string>

namespace norv {

// Asks for huge pages for the whole huge pages within [data, data + size).
void AdviseHugePages(const void* data, size_t size);

// Room for `size` bytes in `text`, its new memory in huge pages. Room is only
// reserved: the pages are taken as the text grows into them.
void ReserveInHugePages(std::string& text, size_t size);

}  // namespace norv
