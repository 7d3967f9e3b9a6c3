/*
 * Keeps a chain of chosen languages, whose newest member decides what Tr returns, and translates
 * keys and printf layouts through the translation table. A ChosenLanguage links itself in on
 * construction and unlinks itself on destruction. TrFormat accepts a translated layout only when
 * its conversion specifiers match the key's, so the arguments still fit.
 */
#include "core/translation.h"

#include <cstdarg>
#include <regex>

#include "core/format.h"
#include "core/translationtable.h"

namespace norv {

namespace {
ChosenLanguage* gInForce = nullptr;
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

ChosenLanguage::ChosenLanguage(Language language) : language_(language), previous_(gInForce) {
  gInForce = this;
}

// Ended out of order, it leaves the chain of the others as it was.
ChosenLanguage::~ChosenLanguage() {
  ChosenLanguage** link = &gInForce;
  while (*link != nullptr && *link != this) link = &(*link)->previous_;
  if (*link == this) *link = previous_;
}

// While no ChosenLanguage exists, English is used and Tr returns keys unchanged.
Language CurrentLanguage() { return gInForce != nullptr ? gInForce->Chosen() : Language::English; }

std::string Tr(const std::string& key) {
  const Language language = CurrentLanguage();
  if (language == Language::English) return key;
  return TranslationTable::Lookup(key, language);
}

std::string LayoutConversions(const std::string& layout) {
  // Extracts only the conversion specifiers, in order: "%3d of %s" gives "%3d%s", and a literal %%
  // counts too.
  static const std::regex conversion(
      R"(%[-+ #0]*[0-9*]*(\.[0-9*]*)?(hh|h|ll|l|z)?[diouxXfFeEgGcsp%])");
  std::string out;
  for (std::sregex_iterator it(layout.begin(), layout.end(), conversion), end; it != end; ++it)
    out += it->str();
  return out;
}

std::string TranslatedLayout(const std::string& key, const std::string& text) {
  if (text == key) return key;
  // A translation whose specifiers differ from the key's, in kind or in order, falls back to the
  // English key.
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
