#pragma once
// The external pairing engine: the exchange file it reads and the run of the engine
// with its answer.
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournament.h"
#include "pairing/files/manfile.h"

namespace norv {

// The exchange file for the external engine: fileName + ".kxf" in the tournament
// folder, written before every pairing whatever the system. Refused, with the
// message naming it, when it could not be written.
Outcome WriteKxfFile(const Tournament& t, const PlayerTable& players);

// What a run of the external engine on the round being paired gave.
struct ExternalAnswer {
  enum class Outcome {
    Pairs,       // its answer holds pairs of available players: `pairs`
    NotStarted,  // it could not be started: `detail` says why
    Stopped,     // the arbiter stopped it
    Refused,     // its answer cannot be used: `detail` says why
  };
  Outcome outcome = Outcome::Refused;
  std::vector<ManPair> pairs;
  // The answer file ("engine<round>.man" in the tournament folder), or for an
  // engine not started the engine's path.
  std::string path;
  std::string detail;
};

// Runs the external engine on the round being paired (currentRound) and reads
// its answer.
[[nodiscard]] ExternalAnswer RunExternalEngine(const Tournament& t, const PlayerTable& players);

}  // namespace norv
