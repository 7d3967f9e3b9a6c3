/*
 * Loads and saves the program-wide settings as KEY=value lines. LoadConfig fills the Tournament's
 * settings fields and picks the interface language, while ConfigText builds the text that
 * SaveConfig writes atomically.
 */
#include "core/config.h"

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/paths.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"

namespace norv {

void LoadConfig(Tournament& t, ChosenLanguage& language, const std::string& path) {
  std::string text;
  if (ReadWholeFile(path, text, FileKind::Settings).done) {
    for (const std::string& line : SplitLines(text)) {
      const size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = Trim(line.substr(0, eq));
      const std::string value = line.substr(eq + 1);
      // Only the key is trimmed, so a value keeps its blanks. A blank USCFCONVERTER or
      // ACTIVEPLUGIN leaves its field as it was, and any nonzero ACTIVEPLUGIN, such as 2, is
      // stored as 1.
      if (key == "RECENTDIR")
        t.tournamentFolder = value;
      else if (key == "LANGUAGE")
        t.language = value;
      else if (key == "PATHDB")
        t.databasePath = value;
      else if (key == "NAMEPLUGIN")
        t.pluginName = value;
      else if (key == "EXEPLUGIN")
        t.pluginPath = value;
      else if (key == kUscfConverterKey && !Trim(value).empty())
        t.uscfConverter = value;
      else if (key == "ACTIVEPLUGIN" && !Trim(value).empty())
        t.pluginActive = ParseIntLenient(value) != 0 ? 1 : 0;
    }
  }
  // Runs even when the file could not be read, so the language then comes from t.language as it
  // already stood.
  language.Choose(LanguageFromCode(t.language));
}

namespace {
// A value holding a line end would add keys to the file.
std::string OneLine(const std::string& value) {
  std::string v = value;
  for (char& c : v)
    if (c == '\r' || c == '\n') c = ' ';
  return v;
}

// The converter's key appears only once it names another converter.
std::string UscfConverterLine(const Tournament& t) {
  if (t.uscfConverter == kDefaultUscfConverter) return {};
  return std::string(kUscfConverterKey) + "=" + OneLine(t.uscfConverter) + "\n";
}
}  // namespace

std::string ConfigText(const Tournament& t) {
  // Keys are written in a fixed order, ACTIVEPLUGIN as 0 or 1, and each text value through
  // OneLine.
  return "RECENTDIR=" + OneLine(t.tournamentFolder) + "\nLANGUAGE=" + OneLine(t.language) +
         "\nPATHDB=" + OneLine(t.databasePath) + "\nACTIVEPLUGIN=" + (t.pluginActive ? "1" : "0") +
         "\nNAMEPLUGIN=" + OneLine(t.pluginName) + "\nEXEPLUGIN=" + OneLine(t.pluginPath) + "\n" +
         UscfConverterLine(t);
}

Outcome SaveConfig(const Tournament& t, const std::string& path) {
  // The program's settings: no copy of a tournament, so no tournament's limit.
  const Outcome written =
      WriteFileAtomic(path, ConfigText(t), Durability::Data, ReadersLimit::None());
  // On failure the reason from WriteFileAtomic follows the translated heading, joined with the
  // path and escaped for QTF.
  if (written.done) return written;
  return Outcome::Refused(Tr("Error saving configuration file!") + "&" +
                          EscapeQtf(FileAndReason(path, written.text)));
}

}  // namespace norv
