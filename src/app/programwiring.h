#pragma once
// The one place where the areas of the logic are connected to each other: the
// hooks through which one area calls another are filled here, for the program
// and for the headless driver alike. The main window then fills the hooks that
// reach its widgets.
#include <string>

namespace norv {

struct LifecycleHooks;
class PlayerDatabase;

// Fills the life-cycle hooks that reach other areas' logic (tournament file,
// registration list, standings, round cancellation, web settings).
void WireLifecycleToLogic(LifecycleHooks& hooks);
// Imports from a rating list join the registration list.
void WireDatabaseToRegistration(PlayerDatabase& database);
// The hooks of the results code: the tournament file and the report writers;
// and the registration list's status updates go to the activity log.
void InstallLogicHooks();
// NorvMain::UpdateStatus without the widgets: numplayers and the counts from the
// registration list, one row appended to the activity log.
void UpdateStatusFromRegistration(const std::string& action);

}  // namespace norv
