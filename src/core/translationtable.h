#pragma once
// The program's table of English keys with their texts in seven languages.
#include <string>
#include <vector>

#include "core/translation.h"

namespace norv {

struct TranslationRow {
  const char* key;
  const char* danish;
  const char* german;
  const char* spanish;
  const char* french;
  const char* italian;
  const char* portuguese;
  const char* russian;
};

class TranslationTable {
 public:
  // Every row in table order.
  static const std::vector<TranslationRow>& Rows();
  // The row's text in a language as stored ("" where missing; English has none).
  static const char* Text(const TranslationRow& row, Language language);
  // Exact match; the key itself where the language's text is empty or the key unknown.
  static std::string Lookup(const std::string& key, Language language);
};

}  // namespace norv
