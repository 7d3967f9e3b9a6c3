#pragma once
// The external pairing engine: the exchange file it reads and the run of the engine
// with its answer.
#include "core/tournament.h"

namespace norv {

// The exchange file for the external engine: fileName + ".kxf" in the tournament
// folder, written before every pairing whatever the system. Only a system paired
// by the external engine tells a failed write, and gives false after the message.
[[nodiscard]] bool WriteKxfFile(const Tournament& t);
// Runs the external engine on the round being paired (currentRound) and stores its answer.
[[nodiscard]] int RunExternalEngine(Tournament& t);

}  // namespace norv
