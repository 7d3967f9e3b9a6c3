#pragma once
// The program-wide settings file "./norv.cfg": six KEY=value lines, and the USCF
// converter's when it was changed.
#include <string>

#include "core/outcome.h"
#include "core/translation.h"

namespace norv {

class Tournament;

constexpr const char* kConfigFileName = "norv.cfg";
// The key of the USCF converter, written only when it is not the default one.
constexpr const char* kUscfConverterKey = "USCFCONVERTER";

// Reads the file (missing or unreadable: nothing, no message) into the program-wide
// settings of `t` and chooses the user-interface language in `language`.
void LoadConfig(Tournament& t, ChosenLanguage& language,
                const std::string& path = std::string("./") + kConfigFileName);
// Writes the six keys; refused with "Error saving configuration file!", the
// file and why, on failure.
Outcome SaveConfig(const Tournament& t,
                   const std::string& path = std::string("./") + kConfigFileName);
// The text SaveConfig writes.
std::string ConfigText(const Tournament& t);

}  // namespace norv
