#include "core/readerslimit.h"

#include <sys/stat.h>

namespace norv {

namespace {
const OpenTournamentReaders* handedIn = nullptr;
}  // namespace

ReadersLimit ReadersLimit::OfFile(const std::string& path, ReadersLimit otherwise) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return otherwise;
  return OfMode(st.st_mode);
}

OpenTournamentReaders::OpenTournamentReaders(const ReadersLimit& limit)
    : limit_(&limit), previous_(handedIn) {
  handedIn = this;
}

OpenTournamentReaders::~OpenTournamentReaders() {
  if (handedIn == this) handedIn = previous_;
}

ReadersLimit OpenTournamentReaders::Current() {
  return handedIn ? *handedIn->limit_ : ReadersLimit::None();
}

}  // namespace norv
