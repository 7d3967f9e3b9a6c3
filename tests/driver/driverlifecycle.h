#pragma once
// The life-cycle commands' object shared by the driver's commands, wired to the
// logic of every area as the program wires it.
#include "core/tournamentlifecycle.h"
#include "driver/driver.h"

namespace norv {

TournamentLifecycle& DriverLifecycle(DriverContext& ctx);

// The accelerated rounds dialog as the closing of the registration opens it:
// its groups printed, then Cancel (the `accelerate` command sets them).
void RunAcceleratedRoundsDialog(DriverContext& ctx);

}  // namespace norv
