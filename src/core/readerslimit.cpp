/*
 * Takes the limit from the mode stat reports; when there is no regular file there, `otherwise` is
 * used.
 */
#include "core/readerslimit.h"

#include <sys/stat.h>

namespace norv {

ReadersLimit ReadersLimit::OfFile(const std::string& path, ReadersLimit otherwise) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return otherwise;
  return OfMode(st.st_mode);
}

}  // namespace norv
