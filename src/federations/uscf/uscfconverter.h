#pragma once
// The federation's converter, run once after the USCF export: it reads the three
// export files beside it and makes the federation's own files.
#include <chrono>
#include <string>

#include "core/outcome.h"

namespace norv {

class Tournament;

class UscfConverter {
 public:
  // How long the export waits for the converter before stopping it.
  static constexpr std::chrono::seconds kTimeLimit{60};

  // The converter the settings name: a relative name lies in the program folder.
  static std::string Path(const Tournament& t);
  // Runs it in the program folder with no arguments, never through a shell, and
  // waits at most `limit`. A converter that is missing, cannot start, fails or
  // overruns (it is then stopped) is refused with the message that tells it.
  static Outcome Run(const Tournament& t, std::chrono::milliseconds limit = kTimeLimit);

 private:
  // The message for a converter that ended with `status` (as waitpid gives it);
  // empty when it ended well.
  static std::string EndMessage(int status);
};

}  // namespace norv
