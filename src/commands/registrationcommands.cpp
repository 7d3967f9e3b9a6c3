#include "commands/registrationcommands.h"

#include "core/userdialogs.h"

namespace norv {

bool StorePlayerAsking(PlayerRegistration& registration, PlayerRegistration::StoreMode mode,
                       RegistrationForm& form) {
  if (!Show(registration.CheckStore(mode, form))) return false;
  const std::string question = registration.LateComerQuestion(mode);
  if (!question.empty() && !Dialogs().YesNo(question)) return false;
  return Show(registration.StoreCheckedPlayer(mode, form));
}

bool DeletePlayerAsking(PlayerRegistration& registration, RegistrationForm& form) {
  if (!Show(registration.CheckDelete())) return false;
  if (!Dialogs().YesNo(registration.RemovalQuestion())) return false;
  registration.DeleteCheckedPlayer(form);
  return true;
}

void AddRegisteredPlayer(PlayerRegistration& registration, RegistrationForm& form) {
  // A refused add logs nothing. The new row is the last (a late-comer's too); the
  // form is cleared for the next player, with no row current.
  if (StorePlayerAsking(registration, PlayerRegistration::StoreMode::Add, form))
    registration.UpdateStatus(registration.RowText(registration.RowCount() - 1));
  (void)Show(registration.SaveTournament());  // the list stays as typed
}

void ModifyRegisteredPlayer(PlayerRegistration& registration, RegistrationForm& form) {
  // A refusal is told; the list is saved as it stands.
  (void)StorePlayerAsking(registration, PlayerRegistration::StoreMode::Modify, form);
  (void)Show(registration.SaveTournament());
}

void RemoveRegisteredPlayer(PlayerRegistration& registration, RegistrationForm& form) {
  (void)DeletePlayerAsking(registration,
                           form);  // a refusal is told; the list is saved as it stands
  (void)Show(registration.SaveTournament());
}

}  // namespace norv
