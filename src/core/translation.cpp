#include "core/translation.h"

#include <cstdarg>
#include <regex>

#include "core/format.h"
#include "core/translationtable.h"

namespace norv {

namespace {
Language gLanguage = Language::English;
}

Language LanguageFromCode(const std::string& code) {
  if (code == "IT-IT") return Language::Italian;
  if (code == "DE-DE") return Language::German;
  if (code == "FR-FR") return Language::French;
  if (code == "ES-ES") return Language::Spanish;
  if (code == "PT-PT") return Language::Portuguese;
  if (code == "RU-RU") return Language::Russian;
  if (code == "DA-DK") return Language::Danish;
  return Language::English;
}

void SetLanguage(Language language) { gLanguage = language; }
Language CurrentLanguage() { return gLanguage; }

std::string Tr(const std::string& key) {
  if (gLanguage == Language::English) return key;
  return TranslationTable::Lookup(key, gLanguage);
}

std::string LayoutConversions(const std::string& layout) {
  static const std::regex conversion(
      R"(%[-+ #0]*[0-9*]*(\.[0-9*]*)?(hh|h|ll|l|z)?[diouxXfFeEgGcsp%])");
  std::string out;
  for (std::sregex_iterator it(layout.begin(), layout.end(), conversion), end; it != end; ++it)
    out += it->str();
  return out;
}

std::string TranslatedLayout(const std::string& key, const std::string& text) {
  if (text == key) return key;
  return LayoutConversions(text) == LayoutConversions(key) ? text : key;
}

std::string TrLayout(const std::string& key) { return TranslatedLayout(key, Tr(key)); }

std::string TrFormat(const char* key, ...) {
  va_list ap;
  va_start(ap, key);
  // The layout takes the arguments the key was checked against.
  std::string out = VStrFormat(TrLayout(key).c_str(), ap);
  va_end(ap);
  return out;
}

}  // namespace norv
