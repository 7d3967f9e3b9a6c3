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

// The printf conversions of a layout in their order ("%d", "%-3s", "%%" ...).
std::string LayoutConversions(const std::string& layout);
// The translation `text` of the printf layout `key`; the key itself where the
// translation's conversions differ from the key's, so that a layout never takes
// the wrong arguments.
std::string TranslatedLayout(const std::string& key, const std::string& text);
// TranslatedLayout of the key's text in the current language.
std::string TrLayout(const std::string& key);
// StrFormat of the translated layout of `key`.
std::string TrFormat(const char* key, ...) __attribute__((format(printf, 1, 2)));

}  // namespace norv
