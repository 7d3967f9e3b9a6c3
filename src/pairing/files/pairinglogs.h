#pragma once
// The pairing logs of a round in the tournament folder: the reasoning log
// "verbose<round>.txt" and the score-group report of phase 0 "scgr<round>-0.txt".
#include <string>

namespace norv {

struct PairingLogs {
  std::string verbose;
  std::string scoreGroups;
};

// The logs of `round`; a missing file gives an empty text.
PairingLogs ReadPairingLogs(const std::string& folder, int round);

}  // namespace norv
