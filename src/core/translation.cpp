#include "core/translation.h"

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

}  // namespace norv
