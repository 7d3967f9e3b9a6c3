#pragma once
// The registration tab's Add, Modify and Remove: the registration list's checks
// and questions shown and asked, then the list changed and the tournament saved.
// The tab and the test driver run them alike.
#include "players/playerregistration.h"

namespace norv {

// Stores the form (PlayerRegistration::StoreMode): a refusal told, the late-comer
// asked, then a warning of the stored player told. True when a row was added or
// changed.
bool StorePlayerAsking(PlayerRegistration& registration, PlayerRegistration::StoreMode mode,
                       RegistrationForm& form);
// Removes the cursor row: a refusal told, then the removal asked. True when removed.
bool DeletePlayerAsking(PlayerRegistration& registration, RegistrationForm& form);

// The commands: the change, then the tournament saved (its failure told by the save).
void AddRegisteredPlayer(PlayerRegistration& registration, RegistrationForm& form);
void ModifyRegisteredPlayer(PlayerRegistration& registration, RegistrationForm& form);
void RemoveRegisteredPlayer(PlayerRegistration& registration, RegistrationForm& form);

}  // namespace norv
