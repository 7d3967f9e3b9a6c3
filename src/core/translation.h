#pragma once
// The translation lookup: the chosen language's text for an English key, or the
// key itself where that text is empty. The GUI reaches the same table through
// its QTranslator. The language is chosen through the object that owns it, the
// session's (the program's, the driver's, a test's), never by a free call.
#include <string>

namespace norv {

enum class Language { English, Danish, German, Spanish, French, Italian, Portuguese, Russian };

// The language a LANGUAGE code of norv.cfg selects ("IT-IT", "DE-DE", ...);
// codes are compared exactly, anything else is English.
Language LanguageFromCode(const std::string& code);

// A language Tr() translates into while the object lives. Made, it is the one in
// force; at its end the one in force before it is again, as with a translator
// installed into an application and removed. The session owns one for its whole
// run; a test makes one for the texts of another language.
class ChosenLanguage {
 public:
  explicit ChosenLanguage(Language language = Language::English);
  ~ChosenLanguage();
  ChosenLanguage(const ChosenLanguage&) = delete;
  ChosenLanguage& operator=(const ChosenLanguage&) = delete;

  void Choose(Language language) { language_ = language; }
  Language Chosen() const { return language_; }

 private:
  Language language_;
  ChosenLanguage* previous_;
};

// The language of the latest ChosenLanguage alive; English while there is none.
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
