#pragma once
// The translation lookup: the chosen language's text for an English key, or the
// key itself where that text is empty. The GUI reaches the same table through
// its QTranslator.
#include <string>

namespace norv {

enum class Language { English, Danish, German, Spanish, French, Italian, Portuguese, Russian };

// The language a LANGUAGE code of norv.cfg selects ("IT-IT", "DE-DE", ...);
// codes are compared exactly, anything else is English.
Language LanguageFromCode(const std::string& code);

void SetLanguage(Language language);
Language CurrentLanguage();

// Looks the key up in the current language.
// A copy: the key may be a temporary.
std::string Tr(const std::string& key);

}  // namespace norv
