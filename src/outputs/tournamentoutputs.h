#pragma once
// The navigation script of the tournament's web site (the page head all pages
// share is the tournament's own, in core).
#include <string>

#include "core/outcome.h"
#include "core/tournament.h"

namespace norv {

// The site's navigation script.
std::string NavBarText(const Tournament& t);
// Writes it as "navbar.js" into the web folder; nothing is written while there
// is no web folder. Refused, with the message, when it could not be written.
Outcome WriteNavBar(const Tournament& t);

}  // namespace norv
