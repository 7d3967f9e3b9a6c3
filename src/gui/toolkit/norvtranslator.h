#pragma once
// Qt's side of the program's translation table: every tr() text, and every
// text Qt itself translates, goes through the same lookup as Tr(); what the
// table lacks of Qt's own texts comes from Qt's catalogue of the language.
#include <QLocale>
#include <QTranslator>

#include "core/translation.h"

class QCoreApplication;

namespace norv {

class NorvTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;

  // The text in the language chosen at start; an empty string where the table
  // has nothing else to offer, so Qt shows the source text.
  QString translate(const char* context, const char* sourceText,
                    const char* disambiguation = nullptr, int n = -1) const override;
  // Always false: the table is compiled in, and Qt skips an empty translator.
  bool isEmpty() const override;

  // Installs the table for the language chosen at start and, beneath it, Qt's
  // catalogue of that language from `qtFolder` (standard buttons, file
  // dialogs); the language's locale names the calendars' months and days.
  // False when Qt has no catalogue of the language (English needs none).
  [[nodiscard]] bool Install(QCoreApplication& app, const QString& qtFolder);
  // The locale of a language of the table.
  static QLocale LocaleOf(Language language);

 private:
  // Qt's catalogue of the locale's language beneath the table; false when none.
  [[nodiscard]] bool InstallQtCatalogues(QCoreApplication& app, const QLocale& locale,
                                         const QString& qtFolder);

  // Qt's catalogue of a language. Qt 6 asks the file selector's "Folder" and
  // "Drive" under a context of their own, which the catalogues of most languages
  // still file under the selector's: a text missing from its context is looked
  // for there.
  class QtCatalogue : public QTranslator {
   public:
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
  };

  QtCatalogue qtTexts_;
  QtCatalogue qtPortugueseButtons_;
};

}  // namespace norv
