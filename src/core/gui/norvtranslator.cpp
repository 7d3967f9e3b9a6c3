#include "core/gui/norvtranslator.h"

#include <string>

#include "core/translation.h"

namespace norv {

namespace {
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
}  // namespace

QString NorvTranslator::translate(const char* /*context*/, const char* sourceText,
                                  const char* /*disambiguation*/, int /*n*/) const {
  if (sourceText == nullptr || *sourceText == '\0') return {};
  const std::string source(sourceText);
  const std::string& text = Tr(source);
  if (text != source) return QString::fromStdString(text);
  // A label written for Qt doubles the '&' that the table's key holds once
  // ("FIDE && Nat"); its translation is doubled in the same way.
  if (source.find("&&") == std::string::npos) return {};
  const std::string key = ReplaceAll(source, "&&", "&");
  const std::string& keyText = Tr(key);
  if (keyText == key) return {};
  return QString::fromStdString(ReplaceAll(keyText, "&", "&&"));
}

bool NorvTranslator::isEmpty() const { return false; }

}  // namespace norv
