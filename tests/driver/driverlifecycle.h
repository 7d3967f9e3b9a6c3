#pragma once
// The life-cycle commands' object shared by the driver's commands, wired to the
// logic of every area as the program wires it.
#include <map>
#include <string>

#include "commands/tournamentlifecycle.h"
#include "core/tournamentdefinition.h"
#include "driver/driver.h"

namespace norv {

TournamentLifecycle& DriverLifecycle(DriverContext& ctx);

// The tournament dialog's values changed by the keys of `new` (see the README);
// false for an unknown key or a malformed value.
bool FillDefinitionInput(Session& session, const std::map<std::string, std::string>& given,
                         TournamentDefinitionInput& in);

// The accelerated rounds dialog as the closing of the registration opens it:
// its groups printed, then Cancel (the `accelerate` command sets them).
void RunAcceleratedRoundsDialog(DriverContext& ctx);

}  // namespace norv
