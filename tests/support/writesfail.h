#pragma once
// While an object lives, no write of the test's process, or of a process it
// starts, can put a byte into a file: the file-size limit is 0, so a write
// fails as on a full disk, whatever the rights of root. A file can still be
// created empty, renamed or removed.
#include <sys/resource.h>

#include <csignal>

namespace norv {

class WritesFail {
 public:
  WritesFail();
  ~WritesFail();
  WritesFail(const WritesFail&) = delete;
  WritesFail& operator=(const WritesFail&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

}  // namespace norv
