/*
 * Answers Qt's translation requests from the program's table through Tr and installs the table
 * above Qt's own catalogues for the chosen language. Install sets the default locale, loads the
 * catalogues, then installs the table last so that Qt asks it first. A text the table returns
 * unchanged yields an empty string, leaving the catalogues or the source text to answer.
 */
#include "gui/toolkit/norvtranslator.h"

#include <QCoreApplication>
#include <string>

#include "core/translation.h"

namespace norv {

namespace {
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so it is never rescanned: '&' to '&&' on "A&B"
  // finds the one '&', gives "A&&B", then searches from index 3 and stops.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
}  // namespace

QString NorvTranslator::translate(const char* /*context*/, const char* sourceText,
                                  const char* /*disambiguation*/, int /*n*/) const {
  // A null or empty source gets the empty result, which leaves the text to Qt.
  if (sourceText == nullptr || *sourceText == '\0') return {};
  const std::string source(sourceText);
  const std::string& text = Tr(source);
  // A text equal to the source counts as no translation.
  if (text != source) return QString::fromStdString(text);
  // A label written for Qt doubles the '&' that the table's key holds once
  // ("FIDE && Nat"); its translation is doubled in the same way.
  if (source.find("&&") == std::string::npos) return {};
  const std::string key = ReplaceAll(source, "&&", "&");
  const std::string& keyText = Tr(key);
  if (keyText == key) return {};
  // Example: "FIDE && Nat" is looked up as "FIDE & Nat", and each '&' of its translation is
  // doubled back.
  return QString::fromStdString(ReplaceAll(keyText, "&", "&&"));
}

bool NorvTranslator::isEmpty() const { return false; }

bool NorvTranslator::Install(QCoreApplication& app, const QString& qtFolder) {
  const Language language = CurrentLanguage();
  QLocale locale = LocaleOf(language);
  // Numbers in the fields keep their plain form whatever the language.
  locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  QLocale::setDefault(locale);
  // English skips the catalogues and counts as found.
  const bool found = language == Language::English || InstallQtCatalogues(app, locale, qtFolder);
  // Installed last, the table is asked first.
  app.installTranslator(this);
  return found;
}

bool NorvTranslator::InstallQtCatalogues(QCoreApplication& app, const QLocale& locale,
                                         const QString& qtFolder) {
  // Portugal's catalogue is of an older form without the standard buttons:
  // Brazil's gives them, beneath it.
  if (locale.language() == QLocale::Portuguese &&
      qtPortugueseButtons_.load(QStringLiteral("qtbase_pt_BR"), qtFolder))
    app.installTranslator(&qtPortugueseButtons_);
  // Tries file names built from the locale and the "_" separator, such as qt_de_DE and then qt_de,
  // in qtFolder.
  if (!qtTexts_.load(locale, QStringLiteral("qt"), QStringLiteral("_"), qtFolder)) return false;
  app.installTranslator(&qtTexts_);
  return true;
}

QString NorvTranslator::QtCatalogue::translate(const char* context, const char* sourceText,
                                               const char* disambiguation, int n) const {
  const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
  // Only an empty answer under the icon provider's context is retried under QFileDialog's.
  if (!text.isEmpty() || qstrcmp(context, "QAbstractFileIconProvider") != 0) return text;
  return QTranslator::translate("QFileDialog", sourceText, disambiguation, n);
}

QLocale NorvTranslator::LocaleOf(Language language) {
  switch (language) {
    case Language::Danish:
      return QLocale(QLocale::Danish, QLocale::Denmark);
    case Language::German:
      return QLocale(QLocale::German, QLocale::Germany);
    case Language::Spanish:
      return QLocale(QLocale::Spanish, QLocale::Spain);
    case Language::French:
      return QLocale(QLocale::French, QLocale::France);
    case Language::Italian:
      return QLocale(QLocale::Italian, QLocale::Italy);
    case Language::Portuguese:
      return QLocale(QLocale::Portuguese, QLocale::Portugal);
    case Language::Russian:
      return QLocale(QLocale::Russian, QLocale::Russia);
    // Any other language, English included, gets the United States English locale.
    default:
      return QLocale(QLocale::English, QLocale::UnitedStates);
  }
}

}  // namespace norv
