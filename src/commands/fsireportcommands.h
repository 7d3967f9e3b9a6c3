#pragma once
// Rating Report > FSI without its widgets: the commands' guards and the bodies
// of those that open no dialog. The federation's texts are Italian, shown as
// written; only the closure's refusal and "DONE" are translated.
#include <string>

namespace norv {

struct Session;

// "Genera file ELO": after the closure of the registration, the national rating
// file, then "DONE" once it is written; its path, "" when refused or not written.
std::string GenerateFsiEloFile(Session& s);
// "previsioni Elo": after the closure, the path of the rating preview of the
// round last paired, for the output tab; "" when refused.
std::string FsiEloForecastFile(Session& s);
// "Liste Campionato Regionale" opens its dialog once the registration is closed.
bool FsiRegionalListsAvailable(Session& s);
// "Certificato di norma di Maestro" opens its dialog once the registration is closed.
bool FsiMasterCertificateAvailable(Session& s);
// "Controllo Tesseramento" opens its dialog when a player is registered.
bool FsiMembershipCheckAvailable(Session& s);

}  // namespace norv
