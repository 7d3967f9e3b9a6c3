// Widget texts in the language chosen at start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <fstream>

#include "app/gui/application.h"
#include "core/config.h"
#include "core/gui/norvmessagebox.h"
#include "core/gui/norvtranslator.h"
#include "core/gui/qtdialogs.h"
#include "core/gui/qtr.h"
#include "core/translationtable.h"
#include "support/gui/modal.h"
#include "support/norvtest.h"

using namespace norv;

using TranslatorTest = NorvTest;

namespace {
void WriteConfig(const std::string& path, const std::string& language) {
  // Opened in binary mode so the line ends with a bare newline. The file holds only the language
  // line.
  std::ofstream(path, std::ios::binary) << "LANGUAGE=" << language << "\n";
}

// The Italian text of a key, as a label shows it: '&' doubled.
QString ItalianLabel(const std::string& key) {
  // Returns an empty string when the key has no row. The caller asserts that the result is
  // non-empty.
  for (const auto& row : TranslationTable::Rows())
    if (key == row.key) return QString::fromUtf8(row.italian).replace("&", "&&");
  return {};
}
}  // namespace

TEST_F(TranslatorTest, WidgetsShowTheLanguageOfTheConfiguration) {
  struct Case {
    const char* code;
    const char* cancel;
    const char* tab;
  };
  // For DA-DK and PT-PT the expected texts are the English ones, unchanged by the translator.
  const Case cases[] = {
      {"IT-IT", "Annulla", "  Giocatori  "},
      {"DA-DK", "Cancel", "  Players Archive  "},
      {"PT-PT", "Cancel", "  Players Archive  "},
      {"DE-DE", "Abbrechen", "  Spieler  "},
  };
  for (const auto& c : cases) {
    // Each case loads its own configuration before the translator is built. The translator is then
    // installed and removed at the end, so the next case starts without it.
    WriteConfig(TempFolder() + "norv.cfg", c.code);
    LoadConfig(TempFolder() + "norv.cfg");
    NorvTranslator translator;
    ASSERT_TRUE(qApp->installTranslator(&translator));

    // A tr() text and one given through our lookup.
    QPushButton cancel(QPushButton::tr("Cancel"));
    QTabWidget tabs;
    // The tab text goes through the program's own lookup, while the button text goes through Qt's
    // tr().
    tabs.addTab(new QWidget, Qtr("  Players Archive  "));
    EXPECT_EQ(cancel.text().toStdString(), c.cancel) << c.code;
    EXPECT_EQ(tabs.tabText(0).toStdString(), c.tab) << c.code;
    qApp->removeTranslator(&translator);
  }
}

// What the table does not hold of Qt's own texts comes from Qt's catalogue of
// the language: the yes/no box's buttons, the file selector, the calendar.
TEST_F(TranslatorTest, QtsOwnTextsFollowTheLanguageOfTheConfiguration) {
  struct Case {
    const char* code;
    const char* yes;
    const char* no;
    const char* open;
    const char* march;
  };
  const Case cases[] = {
      {"DE-DE", "&Ja", "&Nein", "&Öffnen", "März"},  {"IT-IT", "&Sì", "&No", "&Apri", "marzo"},
      {"RU-RU", "&Да", "&Нет", "&Открыть", "марта"}, {"EN-US", "&Yes", "&No", "&Open", "March"},
      {"PT-PT", "&Sim", "&Não", "&Abrir", "março"},
  };
  // The calendar is expected to follow the language, so the default locale is saved here and
  // restored after the loop.
  const QLocale systemLocale;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    WriteConfig(TempFolder() + "norv.cfg", c.code);
    LoadConfig(TempFolder() + "norv.cfg");
    NorvTranslator translator;
    EXPECT_TRUE(translator.Install(*qApp, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));

    QtDialogs dialogs;
    QStringList buttons;
    // Collects the button texts of the message box and closes it so that YesNo returns.
    WhenModalShows([&](QWidget* box) {
      for (QPushButton* b : static_cast<NorvMessageBox*>(box)->Buttons()) buttons << b->text();
      box->close();
    });
    dialogs.YesNo("?");
    EXPECT_EQ(buttons, QStringList({QString::fromUtf8(c.yes), QString::fromUtf8(c.no)}));

    QFileDialog selector;
    // Without the native dialog, the file selector is made of Qt widgets, so findChild can reach
    // its button box.
    selector.setOption(QFileDialog::DontUseNativeDialog);
    auto* box = selector.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->button(QDialogButtonBox::Open)->text(), QString::fromUtf8(c.open));
    QCalendarWidget calendar;
    // Month 3 is March. The Russian case expects the form "марта".
    EXPECT_EQ(calendar.locale().monthName(3), QString::fromUtf8(c.march));
  }
  QLocale::setDefault(systemLocale);
}

TEST_F(TranslatorTest, AmpersandOfAKeyShowsOnLabelsInsteadOfMarkingAShortcut) {
  WriteConfig(TempFolder() + "norv.cfg", "IT-IT");
  LoadConfig(TempFolder() + "norv.cfg");
  NorvTranslator translator;
  qApp->installTranslator(&translator);
  const QString expected = ItalianLabel("FIDE & Nat");
  // The key must have an Italian row, and its text must differ from the doubled key. Otherwise,
  // the checks below would pass without any translation happening.
  ASSERT_FALSE(expected.isEmpty());
  ASSERT_NE(expected, QString("FIDE && Nat"));

  QCheckBox fromLookup(QtrLabel("FIDE & Nat"));
  // Written for Qt, the label doubles the '&' itself; the key has it once.
  QCheckBox fromTr(QCheckBox::tr("FIDE && Nat"));
  EXPECT_EQ(fromLookup.text(), expected);
  EXPECT_EQ(fromTr.text(), expected);
  // An empty shortcut shows the ampersand was not taken as a mnemonic.
  EXPECT_TRUE(fromLookup.shortcut().isEmpty());
  qApp->removeTranslator(&translator);
}

TEST_F(TranslatorTest, TheProgramTranslatesThroughTheTableWhileItRuns) {
  const QString before = QDir::currentPath();
  // Runs in the temporary folder so that the program reads this test's norv.cfg.
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(TempFolder())));
  WriteConfig(TempFolder() + "norv.cfg", "IT-IT");
  QString cancel;
  QTimer::singleShot(0, [&] {
    // Read while the event loop runs, which is while the program's translator is installed.
    cancel = QCoreApplication::translate("NorvMain", "Cancel");
    QApplication::exit(0);  // quit() would close the window, and closing asks
  });
  RunNorv(*qApp);
  QDir::setCurrent(before);
  EXPECT_EQ(cancel.toStdString(), "Annulla");
  // The translator lives as long as the run.
  EXPECT_EQ(QCoreApplication::translate("NorvMain", "Cancel").toStdString(), "Cancel");
}
