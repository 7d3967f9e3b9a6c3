/*
 * Builds, on the first lookup, one map from each English key of the data rows to its eight texts,
 * indexed by the Language value, and answers lookups from it. Text reads one column of a row, and
 * the index fills every null or empty column, and the English slot, with the key. Lookup therefore
 * needs a fallback of its own only for an unknown key.
 */
#include "core/translationtable.h"

#include <array>
#include <unordered_map>

namespace norv {

namespace {
// The rows live in a data file of their own.
const std::vector<TranslationRow> kRows = {
#include "core/translationdata.inc"
};

struct Index {
  // key -> texts per language, built once.
  std::unordered_map<std::string, std::array<std::string, 8>> map;
  Index() {
    for (const auto& row : kRows) {
      // A key that appears in two rows keeps one entry, holding the later row's texts.
      auto& texts = map[row.key];
      for (int l = 0; l < 8; ++l) {
        const char* t = TranslationTable::Text(row, static_cast<Language>(l));
        texts[l] = (t && *t) ? t : row.key;
      }
    }
  }
};
}  // namespace

const std::vector<TranslationRow>& TranslationTable::Rows() { return kRows; }

const char* TranslationTable::Text(const TranslationRow& row, Language language) {
  switch (language) {
    case Language::Danish:
      return row.danish;
    case Language::German:
      return row.german;
    case Language::Spanish:
      return row.spanish;
    case Language::French:
      return row.french;
    case Language::Italian:
      return row.italian;
    case Language::Portuguese:
      return row.portuguese;
    case Language::Russian:
      return row.russian;
    case Language::English:
      break;
  }
  return "";
}

std::string TranslationTable::Lookup(const std::string& key, Language language) {
  static const Index index;
  auto it = index.map.find(key);
  if (it == index.map.end()) return key;
  return it->second[static_cast<int>(language)];
}

}  // namespace norv
