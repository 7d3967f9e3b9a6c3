/*
 * Reads the stored reasoning log and the phase-0 score-group report of one round from a folder,
 * giving each text as empty when its file cannot be read.
 */
#include "pairing/files/pairinglogs.h"

#include "core/paths.h"

namespace norv {

PairingLogs ReadPairingLogs(const std::string& folder, int round) {
  PairingLogs logs;
  const std::string r = std::to_string(round);
  // A failed read clears the text so that it shows as empty, just as a missing file does.
  if (!ReadWholeFile(folder + "verbose" + r + ".txt", logs.verbose, FileKind::Document).done)
    logs.verbose.clear();
  if (!ReadWholeFile(folder + "scgr" + r + "-0.txt", logs.scoreGroups, FileKind::Document).done)
    logs.scoreGroups.clear();
  return logs;
}

}  // namespace norv
