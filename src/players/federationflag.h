#pragma once
// Federation flags of the web site: the program keeps them in its "flag" folder,
// the site in its own flag folder, named by the lower-case federation code.
#include <optional>
#include <string>

namespace norv {

// The name a federation's flag files carry, as the site's pages write it: the
// federation text in lower case. Text that is no plain file-name part has none,
// so outside text never shapes a path.
std::optional<std::string> FlagCodeOf(const std::string& federation);

// The program's flag file of that name ("ita.png", "big_ita.png"), or "" when
// the program has none. The "flag" folder of the program folder comes first, so
// the arbiter can add or replace flags; then the flag folder that the build
// makes beside the executable (the program's and the driver's alike).
std::string ProgramFlagFile(const std::string& fileName);

// Copies the program's flag of a federation into the site's flag folder unless
// the site already has it; without a program flag for it, the flag of the
// tournament's federation is copied under its name. Nothing is copied while the
// site has no flag folder; failures are silent.
void CopyFederationFlag(const std::string& federation);

}  // namespace norv
