#pragma once
// Federation flags of the web site: the program keeps them in its "flag" folder,
// the site in its own flag folder, named by the lower-case federation code.
#include <optional>
#include <string>

namespace norv {

class Tournament;

// The name a federation's flag files carry, in lower case: only a plain code of
// 2 or 3 ASCII letters (blanks around it ignored) or "---" (no federation) has one,
// so outside text never shapes a path or a link.
std::optional<std::string> FlagCodeOf(const std::string& federation);

// The program's flag file of that name ("ita.png", "big_ita.png"), or "" when
// the program has none. The "flag" folder of the tournament's program folder
// comes first, so the arbiter can add or replace flags; then the flag folder that
// the build makes beside the executable (the program's and the driver's alike).
std::string ProgramFlagFile(const Tournament& t, const std::string& fileName);

// The flag of a federation in a page of the site: the image of its plain code,
// or, for a federation that is no plain code, its text (escaped), so that
// outside text never shapes a link.
std::string FlagImageHtml(const std::string& federation);

// Copies the program's flag of a federation into the tournament site's flag
// folder unless the site already has it; without a program flag for it, the flag
// of the tournament's federation is copied under its name. Nothing is copied
// while the site has no flag folder; failures are silent.
void CopyFederationFlag(const Tournament& t, const std::string& federation);

}  // namespace norv
