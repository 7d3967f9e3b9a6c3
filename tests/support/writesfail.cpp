#include "support/writesfail.h"

namespace norv {

WritesFail::WritesFail() {
  // The write then fails with EFBIG instead of the signal ending the test.
  oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  ::getrlimit(RLIMIT_FSIZE, &old_);
  rlimit none = old_;
  none.rlim_cur = 0;
  ::setrlimit(RLIMIT_FSIZE, &none);
}

WritesFail::~WritesFail() {
  ::setrlimit(RLIMIT_FSIZE, &old_);
  std::signal(SIGXFSZ, oldHandler_);
}

}  // namespace norv
