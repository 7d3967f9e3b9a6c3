#pragma once
// The program-wide settings file "./norv.cfg": six KEY=value lines.
#include <string>

namespace norv {

constexpr const char* kConfigFileName = "norv.cfg";

// Reads the file (missing or unreadable: nothing, no message) into
// theTournament and selects the user-interface language.
void LoadConfig(const std::string& path = std::string("./") + kConfigFileName);
// Writes the six keys; on failure shows "Error saving configuration file!" and gives false.
bool SaveConfig(const std::string& path = std::string("./") + kConfigFileName);
// The text SaveConfig writes.
std::string ConfigText();

}  // namespace norv
