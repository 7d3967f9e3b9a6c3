#pragma once
// Federation flags of the web site: the program keeps them in its "flag" folder,
// the site in its own flag folder, named by the lower-case federation code.
#include <optional>
#include <string>

namespace norv {

// The lower-case code a federation text names a flag file by: only a plain code
// of 2 or 3 ASCII letters (blanks around it ignored) has a flag; anything else
// has none, so outside text never shapes a path.
std::optional<std::string> FlagCodeOf(const std::string& federation);

// The flag of a federation in a page of the site: the image of its plain code,
// or, for a federation that is no plain code, its text (escaped), so that
// outside text never shapes a link.
std::string FlagImageHtml(const std::string& federation);

// Copies the program's flag of a federation into the site's flag folder unless
// the site already has it; without a program flag for it, the flag of the
// tournament's federation is copied under its name. Nothing is copied while the
// site has no flag folder; failures are silent.
void CopyFederationFlag(const std::string& federation);

}  // namespace norv
