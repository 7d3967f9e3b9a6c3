// Widget texts in the language chosen at start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "core/config.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translationtable.h"
#include "gui/app/application.h"
#include "gui/app/norvmain.h"
#include "gui/federations/ecf/ecfconversion.h"
#include "gui/federations/ecf/ecftournamentreport.h"
#include "gui/outputs/ftpwebsitedlg.h"
#include "gui/pairing/acceleratedround.h"
#include "gui/pairing/groups.h"
#include "gui/pairing/manualpairingdlg.h"
#include "gui/pairing/pluginpairing.h"
#include "gui/players/databasebrowser.h"
#include "gui/players/norvconsoleframe.h"
#include "gui/players/norvtab1.h"
#include "gui/results/hortsystem.h"
#include "gui/results/norvtab3.h"
#include "gui/toolkit/norvmessagebox.h"
#include "gui/toolkit/norvtranslator.h"
#include "gui/toolkit/qtdialogs.h"
#include "gui/toolkit/qtr.h"
#include "support/gui/mainwindow.h"
#include "support/gui/modal.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {
void WriteConfig(const std::string& path, const std::string& language) {
  std::ofstream(path, std::ios::binary) << "LANGUAGE=" << language << "\n";
}

// The Italian text of a key, as a label shows it: '&' doubled.
QString ItalianLabel(const std::string& key) {
  for (const auto& row : TranslationTable::Rows())
    if (key == row.key) return QString::fromUtf8(row.italian).replace("&", "&&");
  return {};
}
}  // namespace

class TranslatorTest : public NorvTest {
 protected:
  // The language of `code` chosen at start: the configuration read, `translator`
  // and Qt's catalogue beneath it installed.
  void StartIn(const char* code, NorvTranslator& translator) {
    WriteConfig(TempFolder() + "norv.cfg", code);
    LoadConfig(TestTournament(), TestSession().language, TempFolder() + "norv.cfg");
    EXPECT_TRUE(translator.Install(*qApp, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  }
  // The program started in the language of `code`: its translator installed,
  // and its main window shown holding a Swiss tournament of seven players.
  std::unique_ptr<NorvMain> OpenInLanguage(const char* code, NorvTranslator& translator) {
    ResetTestSession();
    StartIn(code, translator);
    const std::string folder = TempFolder() + code + "/";
    fs::create_directories(folder);
    fs::copy_file(FixturePath("swiss7-round2.nrv"), folder + "swiss7.nrv");
    auto window = std::make_unique<NorvMain>(TestSession());
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    dialogs.SetNextFileChoice(folder + "swiss7.nrv");
    window->OpenTournament();
    return window;
  }
};

TEST_F(TranslatorTest, WidgetsShowTheLanguageOfTheConfiguration) {
  struct Case {
    const char* code;
    const char* cancel;
    const char* tab;
  };
  const Case cases[] = {
      {"IT-IT", "Annulla", "  Giocatori  "},
      {"DA-DK", "Cancel", "  Players Archive  "},
      {"PT-PT", "Cancel", "  Players Archive  "},
      {"DE-DE", "Abbrechen", "  Spieler  "},
  };
  for (const auto& c : cases) {
    WriteConfig(TempFolder() + "norv.cfg", c.code);
    LoadConfig(TestTournament(), TestSession().language, TempFolder() + "norv.cfg");
    NorvTranslator translator;
    ASSERT_TRUE(qApp->installTranslator(&translator));

    // A tr() text and one given through our lookup.
    QPushButton cancel(QPushButton::tr("Cancel"));
    QTabWidget tabs;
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
    const char* cancel;  // the table's, as on every other button
  };
  const Case cases[] = {
      {"DE-DE", "&Ja", "&Nein", "&Öffnen", "März", "Abbrechen"},
      {"IT-IT", "&Sì", "&No", "&Apri", "marzo", "Annulla"},
      {"RU-RU", "&Да", "&Нет", "&Открыть", "марта", "Отмена"},
      {"EN-US", "&Yes", "&No", "&Open", "March", "Cancel"},
      {"PT-PT", "&Sim", "&Não", "&Abrir", "março", "Cancel"},
  };
  const QLocale systemLocale;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    NorvTranslator translator;
    StartIn(c.code, translator);

    QtDialogs qtDialogs;
    QStringList buttons;
    WhenModalShows([&](QWidget* box) {
      for (QPushButton* b : static_cast<NorvMessageBox*>(box)->Buttons()) buttons << b->text();
      box->close();
    });
    qtDialogs.YesNo("?");
    EXPECT_EQ(buttons, QStringList({QString::fromUtf8(c.yes), QString::fromUtf8(c.no)}));
    // A document window asks "save the changes?" with the answers named in English:
    // they read as the yes/no box's do.
    buttons.clear();
    WhenModalShows([&](QWidget* box) {
      for (QPushButton* b : static_cast<NorvMessageBox*>(box)->Buttons()) buttons << b->text();
      box->close();
    });
    qtDialogs.Prompt("uWord", "question", "?", {"Yes", "No", "Cancel"});
    EXPECT_EQ(buttons, QStringList({QString::fromUtf8(c.yes), QString::fromUtf8(c.no),
                                    QString::fromUtf8(c.cancel)}));

    QFileDialog selector;
    selector.setOption(QFileDialog::DontUseNativeDialog);
    auto* box = selector.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->button(QDialogButtonBox::Open)->text(), QString::fromUtf8(c.open));
    QCalendarWidget calendar;
    EXPECT_EQ(calendar.locale().monthName(3), QString::fromUtf8(c.march));
  }
  QLocale::setDefault(systemLocale);
}

// The file selector's list in the language chosen at start: a folder's type
// (Qt 6 asks it where the catalogues of most languages do not hold it), the
// sizes and the dates, whatever the desktop's language.
TEST_F(TranslatorTest, TheFileSelectorsListReadsInTheLanguageOfTheConfiguration) {
  struct Case {
    const char* code;
    const char* folder;
    const char* size;  // how 2048 bytes begin
    const char* date;
  };
  const Case cases[] = {
      {"DE-DE", "Verzeichnis", "2,00 ", "05.03.24 14:07"},
      {"IT-IT", "Cartella", "2,00 ", "05/03/24 14:07"},
      {"RU-RU", "Папка", "2,00 ", "05.03.2024 14:07"},
      {"PT-PT", "Pasta", "2,00 ", "05/03/24 14:07"},
      {"EN-US", "Folder", "2.00 ", "3/5/24 2:07 PM"},
  };
  const QLocale systemLocale;
  const std::string folder = TempFolder() + "Open/";
  fs::create_directories(folder + "round1");
  std::ofstream(folder + "Open.nrv") << std::string(2048, 'x');
  QFile file(QString::fromStdString(folder + "Open.nrv"));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7)),
                               QFileDevice::FileModificationTime));
  file.close();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    NorvTranslator translator;
    StartIn(c.code, translator);
    QString type, size, date;
    WhenShown<QFileDialog>([&](QFileDialog* selector) {
      auto* list = selector->findChild<QTreeView*>(QStringLiteral("treeView"));
      const QAbstractItemModel* model = list->model();
      const auto cell = [&](const QString& name, int column) {
        for (int r = 0; r < model->rowCount(list->rootIndex()); ++r)
          if (model->index(r, 0, list->rootIndex()).data() == name)
            return model->index(r, column, list->rootIndex()).data().toString();
        return QString();
      };
      EXPECT_TRUE(QTest::qWaitFor(
          [&] { return !cell("round1", 2).isEmpty() && !cell("Open.nrv", 3).isEmpty(); }));
      type = cell("round1", 2);
      size = cell("Open.nrv", 1);
      date = cell("Open.nrv", 3);
      EXPECT_EQ(cell("round1", 1), "") << "a folder has no size";
      selector->reject();
    });
    QtDialogs().ChooseOpenFile("Open", folder, "All files (*)");
    EXPECT_EQ(type, QString::fromUtf8(c.folder));
    EXPECT_TRUE(size.startsWith(QString::fromUtf8(c.size))) << size.toStdString();
    EXPECT_EQ(date, QString::fromUtf8(c.date));
    qApp->removeTranslator(&translator);
  }
  QLocale::setDefault(systemLocale);
}

namespace {
// The words a dialog shows on its labels, buttons, boxes and tabs, visible or
// on a page of its own.
QStringList DialogWords(QDialog& dialog) {
  QStringList words;
  const auto add = [&words](const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    for (auto it = word.globalMatch(QString(text).remove('&')); it.hasNext();)
      words << it.next().captured();
  };
  for (const auto* l : dialog.findChildren<QLabel*>()) add(l->text());
  for (const auto* b : dialog.findChildren<QAbstractButton*>()) add(b->text());
  for (const auto* g : dialog.findChildren<QGroupBox*>()) add(g->title());
  for (const auto* t : dialog.findChildren<QTabWidget*>())
    for (int i = 0; i < t->count(); ++i) add(t->tabText(i));
  words.removeDuplicates();
  return words;
}
}  // namespace

// Qt's print dialog, which a print preview opens, reads in the language: no word
// of it stays as in English but one the language shares ("Name" in German).
TEST_F(TranslatorTest, ThePrintDialogReadsInTheLanguageOfTheConfiguration) {
  const auto words = [this](const char* code) {
    NorvTranslator translator;
    StartIn(code, translator);
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    return DialogWords(dialog);
  };
  const QLocale systemLocale;
  const QStringList english = words("EN-US");
  EXPECT_TRUE(english.contains("Pages")) << english.join(' ').toStdString();
  for (const char* code : {"IT-IT", "DE-DE", "RU-RU"}) {
    QStringList same;
    for (const QString& word : words(code))
      if (english.contains(word) && word != "Name") same << word;
    EXPECT_EQ(same.join(' ').toStdString(), "") << code;
  }
  QLocale::setDefault(systemLocale);
}

TEST_F(TranslatorTest, AmpersandOfAKeyShowsOnLabelsInsteadOfMarkingAShortcut) {
  WriteConfig(TempFolder() + "norv.cfg", "IT-IT");
  LoadConfig(TestTournament(), TestSession().language, TempFolder() + "norv.cfg");
  NorvTranslator translator;
  qApp->installTranslator(&translator);
  const QString expected = ItalianLabel("FIDE & Nat");
  ASSERT_FALSE(expected.isEmpty());
  ASSERT_NE(expected, QString("FIDE && Nat"));

  QCheckBox fromLookup(QtrLabel("FIDE & Nat"));
  // Written for Qt, the label doubles the '&' itself; the key has it once.
  QCheckBox fromTr(QCheckBox::tr("FIDE && Nat"));
  EXPECT_EQ(fromLookup.text(), expected);
  EXPECT_EQ(fromTr.text(), expected);
  EXPECT_TRUE(fromLookup.shortcut().isEmpty());
  qApp->removeTranslator(&translator);
}

TEST_F(TranslatorTest, TheProgramTranslatesThroughTheTableWhileItRuns) {
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(TempFolder())));
  WriteConfig(TempFolder() + "norv.cfg", "IT-IT");
  QString cancel;
  QTimer::singleShot(0, [&] {
    cancel = QCoreApplication::translate("NorvMain", "Cancel");
    QApplication::exit(0);  // quit() would close the window, and closing asks
  });
  RunNorv(*qApp);
  QDir::setCurrent(before);
  EXPECT_EQ(cancel.toStdString(), "Annulla");
  // The translator lives as long as the run.
  EXPECT_EQ(QCoreApplication::translate("NorvMain", "Cancel").toStdString(), "Cancel");
}

namespace {
// Every shown column at least as wide as its header and, where the list's own
// font draws them, its cells.
void ExpectColumnsWhole(const QTableView& list, bool cells) {
  const QAbstractItemView& view = list;
  for (int c = 0; c < list.model()->columnCount(); ++c) {
    if (list.isColumnHidden(c)) continue;
    const QString header = list.model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_GE(list.columnWidth(c), list.horizontalHeader()->sectionSizeHint(c))
        << header.toStdString();
    if (cells) {
      EXPECT_GE(list.columnWidth(c), view.sizeHintForColumn(c)) << header.toStdString();
    }
  }
  EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0) << "nothing scrolled out of sight";
}

void ExpectWhole(const QWidget& w) {
  EXPECT_GE(w.width(), w.minimumSizeHint().width()) << w.metaObject()->className();
}

// The texts a person reads on a panel: its buttons, labels, boxes and list headers.
QStringList ShownTexts(const QWidget& panel) {
  QStringList texts;
  for (const auto* b : panel.findChildren<QAbstractButton*>()) texts << b->text();
  for (const auto* l : panel.findChildren<QLabel*>()) texts << l->text();
  for (const auto* g : panel.findChildren<QGroupBox*>()) texts << g->title();
  for (const auto* t : panel.findChildren<QTableWidget*>())
    for (int c = 0; c < t->columnCount(); ++c)
      if (t->horizontalHeaderItem(c)) texts << t->horizontalHeaderItem(c)->text();
  return texts;
}

// No text of the panel is a key shown in English where the language has its own
// text, but for the texts the program shows as written in every language (the
// round manager's "Partial" header).
void ExpectTranslated(const QWidget& panel) {
  static const QStringList kAsWritten = {"Partial"};
  std::map<QString, QString> english;  // key as shown -> its text in the language
  for (const auto& row : TranslationTable::Rows()) {
    const QString key = QString::fromUtf8(row.key);
    english[key] = english[QString(key).replace("&", "&&")] = Qtr(row.key);
  }
  for (const QString& text : ShownTexts(panel)) {
    const auto it = english.find(text);
    if (it == english.end() || text.isEmpty() || kAsWritten.contains(text)) continue;
    EXPECT_TRUE(it->second == text || it->second.replace("&", "&&") == text)
        << text.toStdString() << " should read " << it->second.toStdString();
  }
}
}  // namespace

// At the window's default size, in each language of the table, the registration
// list, the round manager and the groups dialog show their texts whole and translated.
TEST_F(TranslatorTest, TextsShowWholeAtTheDefaultSizeInEveryLanguage) {
  for (const char* code : {"EN-US", "IT-IT", "DE-DE", "RU-RU"}) {
    SCOPED_TRACE(code);
    NorvTranslator translator;
    const auto opened = OpenInLanguage(code, translator);
    NorvMain& window = *opened;
    ASSERT_EQ(TestTournament().numplayers, 7);
    ExpectColumnsWhole(*window.tab1->arr, true);
    ExpectTranslated(*window.tab1);

    window.tabs->setCurrentWidget(window.tab3);
    QApplication::processEvents();
    EXPECT_EQ(window.width(), 1000) << "the default width holds the round manager";
    ASSERT_EQ(window.tab3->arrp->rowCount(), 4);
    ExpectColumnsWhole(*window.tab3->arrp, false);
    ExpectTranslated(*window.tab3);

    TestTournament().system = PairingSystem::SwissGroup;
    bool shown = false;
    WhenShown<Groups>([&](Groups* groups) {
      shown = true;
      ExpectColumnsWhole(*groups->arr, true);
      ExpectTranslated(*groups);
      for (QWidget* w : std::initializer_list<QWidget*>{groups->dv___16, groups->btnReset})
        ExpectWhole(*w);
      groups->reject();
    });
    window.SetMultisectionGroups();
    EXPECT_TRUE(shown);
    qApp->removeTranslator(&translator);
  }
}

namespace {
// The field shows its whole text: from the first character to past the last the
// caret moves the text's whole width, nothing scrolled out of sight.
void ExpectFieldWhole(QLineEdit& edit) {
  const auto caretAt = [&edit](bool end) {
    end ? edit.end(false) : edit.home(false);
    edit.repaint();  // the field scrolls to its caret as it paints
    return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  };
  const int moved = caretAt(true) - caretAt(false);
  EXPECT_GE(moved, edit.fontMetrics().horizontalAdvance(edit.text()) - 1)
      << edit.objectName().toStdString() << ": " << edit.text().toStdString();
}

template <typename Dialog, typename... Args>
void Check(const std::function<void(Dialog&)>& check, Args&&... args) {
  Dialog dialog(std::forward<Args>(args)...);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  check(dialog);
}
}  // namespace

// The dialogs and panels arbiters found cut, at their default size in English,
// German and Russian (the longest): buttons, list headers and what fields hold.
TEST_F(TranslatorTest, DialogsShowTheirTextsWholeInEveryLanguage) {
  for (const char* code : {"EN-US", "DE-DE", "RU-RU"}) {
    SCOPED_TRACE(code);
    NorvTranslator translator;
    const auto opened = OpenInLanguage(code, translator);
    NorvMain& window = *opened;
    ASSERT_EQ(TestTournament().numplayers, 7);
    TestPlayers()[3].name = "Hartmann, Maximilian-Alexander";
    const std::string folder = TempFolder() + code + "/";

    window.console->ShowBrowser();
    QApplication::processEvents();
    ExpectWhole(*window.console->browser->btnFilter);
    ExpectWhole(*window.console->browser->btnClose);

    Check<ECFTournamentReport>(
        [](ECFTournamentReport& ecf) {
          ecf.edit0->setText("ABCD12");
          for (QLineEdit* field : ecf.findChildren<QLineEdit*>()) ExpectFieldWhole(*field);
        },
        TestTournament(), TestPlayers());
    // The grade calculator's fields beside the long German and Russian labels.
    Check<ECFConversion>([](ECFConversion& grades) {
      grades.editG->setText(QStringLiteral("-99999"));
      grades.editR->setText(QStringLiteral("-99999"));
      for (QLineEdit* field : grades.findChildren<QLineEdit*>()) ExpectFieldWhole(*field);
    });
    Check<PluginPairing>([](PluginPairing& engines) { ExpectColumnsWhole(*engines.arr, false); },
                         TestTournament());
    Check<HortSystem>([](HortSystem& hort) { ExpectColumnsWhole(*hort.grid, false); },
                      TestTournament(), TestPlayers());
    Check<FtpWebSiteDlg>(
        [](FtpWebSiteDlg& site) {
          for (QLineEdit* link : {site.edthome, site.edtgame}) {
            link->setText("www.chessclub.de/open2026/");
            ExpectFieldWhole(*link);
          }
        },
        TestTournament(), TestPlayers());
    Check<ManualPairingDlg>(
        [](ManualPairingDlg& manual) {
          ExpectColumnsWhole(*manual.arrPlayer, true);
          ExpectColumnsWhole(*manual.arrPair, false);
        },
        TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
    // The accelerated rounds' "Место" was cut on both sides.
    Check<AcceleratedRound>([](AcceleratedRound& groups) { ExpectColumnsWhole(*groups.arr, true); },
                            TestTournament(), TestPlayers());

    // The file selector: the size, type and date of a file whole beside its name.
    std::ofstream(folder + "notes.txt") << std::string(102, 'x');
    bool seen = false;
    WhenShown<QFileDialog>([&](QFileDialog* selector) {
      seen = true;
      auto* list = selector->findChild<QTreeView*>(QStringLiteral("treeView"));
      ASSERT_NE(list, nullptr);
      EXPECT_TRUE(
          QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) > 1; }));
      QApplication::processEvents();
      const QAbstractItemView& view = *list;
      for (int c = 0; c < list->header()->count(); ++c)
        EXPECT_GE(list->columnWidth(c), view.sizeHintForColumn(c)) << c;
      auto* places = selector->findChild<QListView*>(QStringLiteral("sidebar"));
      ASSERT_NE(places, nullptr);
      const QAbstractItemView& placesView = *places;
      EXPECT_GE(places->viewport()->width(), placesView.sizeHintForColumn(0)) << "the places";
      selector->reject();
    });
    QtDialogs(&window).ChooseOpenFile("Open", folder, "All files (*)");
    EXPECT_TRUE(seen);
    qApp->removeTranslator(&translator);
  }
}
