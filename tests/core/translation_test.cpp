// The translation table and its lookup.
#include "core/translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "core/format.h"
#include "core/translationtable.h"
#include "support/norvtest.h"

using namespace norv;

using TranslationTest = NorvTest;

namespace {
constexpr Language kTranslated[] = {Language::Danish, Language::German,  Language::Spanish,
                                    Language::French, Language::Italian, Language::Portuguese,
                                    Language::Russian};

// The stored text, the key for English.
std::string Text(const TranslationRow& row, Language language) {
  return language == Language::English ? row.key : TranslationTable::Text(row, language);
}

// What a translation must keep of its key to show the same way: the QTF
// blocks it opens ("[s0;=*@6 ", "[@6 ") and closes, its '&' and its line breaks.
std::string Markup(const std::string& text) {
  static const std::regex block(R"(\[[^ \]]* |\])");
  std::string out;
  for (std::sregex_iterator it(text.begin(), text.end(), block), end; it != end; ++it)
    out += it->str();
  for (char c : text)
    if (c == '&' || c == '\n') out += c;
  return out;
}

// The blanks around a text, which lay out a label or join it to a number.
std::string Edges(const std::string& text) {
  const size_t first = text.find_first_not_of(" \n");
  if (first == std::string::npos) return text;
  const size_t last = text.find_last_not_of(" \n");
  return text.substr(0, first) + "|" + text.substr(last + 1);
}

constexpr size_t kFirstRows = 620;

struct FullRow {
  const char* key;
  // German, Spanish, French, Italian, Russian; Danish and Portuguese are empty.
  const char* de;
  const char* es;
  const char* fr;
  const char* it;
  const char* ru;
};
const FullRow kTellingRows[] = {
    {"Error saving configuration file!", "Fehler beim Speichern der Konfiguration!", "", "",
     "Errore durante il salvataggio del file di configurazione", "Ошибка, при сохранении файла!"},
    {"Edit Player", "Spieler eingeben", "", "", "Edita giocatore", "Редактировать Игрока"},
    {"  Players Archive  ", "  Spieler  ", "", "", "  Giocatori  ", "Архив игроков"},
    {"  Round Manager ", "  Runden ", "", "", "  Gestione Turno  ", " Управление туром "},
    {"Cancel", "Abbrechen", "Cancelar", "Annuler", "Annulla", "Отмена"},
    {"Help", "Hilfe", "Ayuda", "Aide", "Aiuto", "Помощь"},
    {"Extras", "", "", "", "Extra", ""},
};
}  // namespace

TEST_F(TranslationTest, TableHoldsEveryKeyOnceAndTranslationsKeepTheirMarkup) {
  const auto& rows = TranslationTable::Rows();
  // The program's 620 rows come first, in their order; the texts it gained later follow.
  ASSERT_GT(rows.size(), kFirstRows);
  std::set<std::string> keys;
  for (const auto& row : rows) keys.insert(row.key);
  EXPECT_EQ(keys.size(), rows.size()) << "keys are unique";

  // Keys are kept exactly: blanks, case, real line breaks, control characters.
  EXPECT_EQ(std::string(rows.front().key), "Error saving configuration file!");
  EXPECT_EQ(std::string(rows[kFirstRows - 1].key), "ID Arbitro Principale");
  for (const char* key : {"    Board  ", "Insert at least 4 characters\nspace included",
                          "\n The following player(s) got a BYE:\n", "\001 <=", "Y = Yes ",
                          "Numebr of sections", "  Output  "})
    EXPECT_EQ(keys.count(key), 1u) << key;

  std::set<std::string> telling;
  for (const auto& full : kTellingRows) {
    telling.insert(full.key);
    const TranslationRow* row = nullptr;
    for (const auto& r : rows)
      if (full.key == std::string(r.key)) row = &r;
    ASSERT_NE(row, nullptr) << full.key;
    EXPECT_EQ(Text(*row, Language::Danish), "") << full.key;
    EXPECT_EQ(Text(*row, Language::German), full.de) << full.key;
    EXPECT_EQ(Text(*row, Language::Spanish), full.es) << full.key;
    EXPECT_EQ(Text(*row, Language::French), full.fr) << full.key;
    EXPECT_EQ(Text(*row, Language::Italian), full.it) << full.key;
    EXPECT_EQ(Text(*row, Language::Portuguese), "") << full.key;
    EXPECT_EQ(Text(*row, Language::Russian), full.ru) << full.key;
  }

  // Only these keys have a Spanish, French or Portuguese text.
  const std::set<std::string> fewLanguages = {"K",
                                              "Close",
                                              "...",
                                              "Cancel",
                                              "Name",
                                              "Print",
                                              "-",
                                              "OK",
                                              "Rating Report",
                                              "Help",
                                              "Action",
                                              "New",
                                              "Group",
                                              "view game:   http://",
                                              "Rank Groups",
                                              "Rtg"};
  const std::set<std::string> portugueseOnly = {"view game:   http://", "Rank Groups", "Rtg"};
  for (const auto& row : rows) {
    const std::string key = row.key;
    EXPECT_EQ(Text(row, Language::Danish), "") << key;
    for (Language l : {Language::Spanish, Language::French, Language::Portuguese}) {
      if (Text(row, l).empty()) continue;
      EXPECT_TRUE(fewLanguages.count(key)) << key;
      if (l != Language::Portuguese) {
        EXPECT_FALSE(portugueseOnly.count(key)) << key;
      }
    }
    for (Language l : kTranslated) {
      const std::string text = Text(row, l);
      if (text.empty()) continue;
      EXPECT_EQ(Markup(text), Markup(key)) << key << " -> " << text;
      EXPECT_EQ(LayoutConversions(text), LayoutConversions(key)) << key << " -> " << text;
      if (!telling.count(key)) {
        EXPECT_EQ(Edges(text), Edges(key)) << key << " -> " << text;
      }
    }
    if (key != "Extras") {
      EXPECT_FALSE(Text(row, Language::Italian).empty()) << key;
      EXPECT_FALSE(Text(row, Language::German).empty()) << key;
      EXPECT_FALSE(Text(row, Language::Russian).empty()) << key;
    }
  }
}

namespace {

// The C literal that starts at text[pos] (at its quote), unescaped; pos moves past it.
std::string ReadLiteral(const std::string& text, size_t& pos) {
  std::string out;
  for (++pos; pos < text.size() && text[pos] != '"'; ++pos) {
    if (text[pos] != '\\') {
      out += text[pos];
      continue;
    }
    const char c = text[++pos];
    if (c >= '0' && c <= '7') {
      int value = 0;
      for (int n = 0; n < 3 && pos < text.size() && text[pos] >= '0' && text[pos] <= '7'; ++n)
        value = value * 8 + (text[pos++] - '0');
      out += static_cast<char>(value);
      --pos;
    } else {
      out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
  }
  ++pos;
  return out;
}

size_t SkipBlanks(const std::string& text, size_t pos) {
  while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
  return pos;
}

// The keys a source passes to the lookup as literals (adjacent literals joined),
// each with the file it is in.
void LiteralKeys(const std::string& file, std::map<std::string, std::string>& found) {
  const std::string text = ReadFileText(file);
  static const std::regex call(R"(\b(Tr|Qtr|QtrLabel|TrLayout|TrFormat|Refuse)\(\s*")");
  for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
    size_t pos = it->position() + it->length() - 1;
    std::string key;
    while (pos < text.size() && text[pos] == '"') {
      key += ReadLiteral(text, pos);
      pos = SkipBlanks(text, pos);
    }
    // A key alone, or the layout of TrFormat before its arguments.
    if (pos < text.size() && (text[pos] == ')' || text[pos] == ',')) found.emplace(key, file);
  }
}
}  // namespace

// A text given to the lookup that the table lacks would show in English in every
// language: each one the sources name has its row.
TEST_F(TranslationTest, EveryTextTheSourcesTranslateIsAKeyOfTheTable) {
  std::set<std::string> keys;
  for (const auto& row : TranslationTable::Rows()) keys.insert(row.key);
  std::map<std::string, std::string> found;
  const std::filesystem::path src = std::filesystem::path(NORV_SOURCE_DIR) / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".cpp" || ext == ".h") LiteralKeys(entry.path().string(), found);
  }
  EXPECT_GT(found.size(), 300u) << "the sources are read";
  for (const auto& [key, file] : found) EXPECT_EQ(keys.count(key), 1u) << key << " in " << file;
}

TEST_F(TranslationTest, ALayoutTakesItsTranslationOnlyWithTheSameConversions) {
  EXPECT_EQ(LayoutConversions("line %d: player %-3d is 100%% %s, %5.1f"), "%d%-3d%%%s%5.1f");
  TestSession().language.Choose(Language::Italian);
  EXPECT_EQ(TrLayout("line %d: two player numbers expected"),
            Tr("line %d: two player numbers expected"));
  EXPECT_NE(Tr("line %d: two player numbers expected"), "line %d: two player numbers expected");
  // A text that is no key is its own layout.
  EXPECT_EQ(TrLayout("%d of %s"), "%d of %s");
  EXPECT_EQ(TrFormat("line %d: two player numbers expected", 7),
            StrFormat(Tr("line %d: two player numbers expected").c_str(), 7));
}

// Every translation of the table keeps its key's conversions (checked above), so
// the fallback is shown on texts of its own: a translation that would take other
// arguments, or the same in another order, gives way to its key.
TEST(TranslatedLayoutTest, ATranslationWithOtherConversionsFallsBackToItsKey) {
  const struct {
    const char* key;
    const char* text;
    const char* layout;
  } cases[] = {
      {"%d of %s", "%d di %s", "%d di %s"},
      {"%d of %s", "%s di %d", "%d of %s"},
      {"%d players", "%d giocatori in %d turni", "%d players"},
      {"%d players", "giocatori", "%d players"},
      {"100%% of %d", "100 per cento di %d", "100%% of %d"},
      {"%-3d %s", "%3d %s", "%-3d %s"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TranslatedLayout(c.key, c.text), c.layout) << c.key << " -> " << c.text;
}

TEST_F(TranslationTest, LookupIsAnExactMatchFallingBackToTheKey) {
  struct Case {
    Language language;
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {Language::Italian, "  Players Archive  ", "  Giocatori  "},
      {Language::Italian, "  Players Archive ", "  Players Archive "},
      {Language::Italian, "players archive", "players archive"},
      {Language::German, "  Round Manager ", "  Runden "},
      {Language::German, "  Round Manager", "  Round Manager"},
      {Language::Portuguese, "Cancel", "Cancel"},
      {Language::French, "Cancel", "Annuler"},
      {Language::Danish, "Cancel", "Cancel"},
      {Language::English, "Cancel", "Cancel"},
      {Language::Russian, "Error saving configuration file!", "Ошибка, при сохранении файла!"},
      {Language::Russian, "Extras", "Extras"},
      {Language::Italian, "Extras", "Extra"},
      {Language::Italian, "Not a key of the table", "Not a key of the table"},
      {Language::Italian, "", ""},
  };
  for (const auto& c : cases) {
    TestSession().language.Choose(c.language);
    EXPECT_EQ(Tr(c.text), c.shown) << c.text << " in language " << static_cast<int>(c.language);
  }
  TestSession().language.Choose(Language::Portuguese);
  EXPECT_NE(Tr("Rank Groups"), "Rank Groups") << "Portuguese has this one";
}

// A language holds while its owner lives; at its end the one before it is in
// force again, whichever order the owners end in.
TEST_F(TranslationTest, AChosenLanguageHoldsWhileItLivesAndGivesTheOneBeforeBack) {
  TestSession().language.Choose(Language::German);
  {
    const ChosenLanguage italian(Language::Italian);
    EXPECT_EQ(Tr("Cancel"), "Annulla");
  }
  EXPECT_EQ(Tr("Cancel"), "Abbrechen");
  auto french = std::make_unique<ChosenLanguage>(Language::French);
  {
    const ChosenLanguage russian(Language::Russian);
    french.reset();  // ended before the one made after it
    EXPECT_EQ(Tr("Cancel"), "Отмена");
  }
  EXPECT_EQ(Tr("Cancel"), "Abbrechen");
}

// The activity log in Russian: no English word in its counts' header, and the
// phrases that follow a player's name read right for a woman as for a man, so
// they use no gendered short adjective ("доступен" / "доступна").
TEST_F(TranslationTest, TheRussianActivityLogFitsEveryPlayer) {
  TestSession().language.Choose(Language::Russian);
  for (const char* key :
       {" Total, Avail, Bye", " is available", " is NOT available!", " got a half point BYE!"}) {
    const std::string text = Tr(key);
    EXPECT_NE(text, key);
    EXPECT_EQ(std::find_if(text.begin(), text.end(),
                           [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }),
              text.end())
        << text << ": a Latin letter";
    for (const char* gendered : {"ен", "на"}) {
      std::string word = text.substr(text.find_last_of(' ') + 1);
      if (!word.empty() && word.back() == '!') word.pop_back();
      EXPECT_FALSE(word.size() >= 4 && word.compare(word.size() - 4, 4, gendered) == 0) << text;
    }
  }
}
