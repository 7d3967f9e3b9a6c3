// The main window as a person meets it: its layout, its menus and what their
// items do, the exit prompt, the status update.
#include "gui/app/norvmain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "core/activitylog.h"
#include "core/escape.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "gui/outputs/documentprint.h"
#include "gui/outputs/norvtab4.h"
#include "gui/outputs/qtfeditor.h"
#include "gui/outputs/uword.h"
#include "gui/players/databasebrowser.h"
#include "gui/players/norvconsoleframe.h"
#include "gui/players/norvtab1.h"
#include "gui/results/hortsystem.h"
#include "gui/results/modifycrosstabledlg.h"
#include "gui/results/norvtab3.h"
#include "gui/results/rankratedgroup.h"
#include "gui/toolkit/droplist.h"
#include "outputs/lakeside.h"
#include "pairing/engines/tournamentpairing.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"
#include "support/writesfail.h"

using namespace norv;

namespace {
// FolderOpener is replaced by a recorder: each URL's local path goes into opened, and when
// desktopOpens is false the failure callback runs, so tests can make an open fail.
class NorvMainTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    NorvMain::FolderOpener() = [this](const QUrl& url, const std::function<void()>& failed) {
      opened.push_back(url.toLocalFile());
      if (!desktopOpens) failed();
    };
  }
  // Puts back the opener that was in place before SetUp replaced it.
  void TearDown() override {
    NorvMain::FolderOpener() = saved;
    NorvTest::TearDown();
  }
  // A closed tournament of Anna and Bert at `round`; round 1: Anna won with White.
  static void AnnaAgainstBert(int round) {
    TestPlayers()[1].name = "Anna";
    TestPlayers()[2].name = "Bert";
    TestTournament().isClosed = 1;
    TestTournament().currentRound = round;
    TestTournament().numplayers = 2;
    TestTournament().SetPairCode(0, 1, 1);
    TestTournament().SetPairCode(1, 1, 10021);
  }

  QStringList opened;
  bool desktopOpens = true;
  // Member initialisation runs before SetUp, so this holds the opener in place before the fixture
  // replaced it.
  const NorvMain::FolderOpenerFunction saved = NorvMain::FolderOpener();
};

// Finds a menu by its object name, such as "FileMenu", anywhere under the window.
QMenu* TopMenu(NorvMain& w, const char* name) { return w.findChild<QMenu*>(name); }

// One line per entry: "-" a separator, ">label" a submenu (its entries follow
// indented), "label|key|picture" an item.
void Describe(QMenu* menu, const QString& indent, QStringList& out) {
  emit menu->aboutToShow();
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) {
      out << indent + "-";
    } else if (a->menu()) {
      out << indent + ">" + a->text() + (a->icon().isNull() ? "" : "|img");
      Describe(a->menu(), indent + "  ", out);
    } else {
      out << indent + a->text() + "|" + a->shortcut().toString() +
                 (a->icon().isNull() ? "" : "|img");
    }
  }
}

// The cursor over the program when `widget` shows, or when the check is called.
class CursorWatch : public QObject {
 public:
  // The filter is installed on the whole application, so it sees Show events of every widget. The
  // destructor removes it.
  explicit CursorWatch(const QWidget* widget = nullptr) : widget_(widget) {
    qApp->installEventFilter(this);
  }
  ~CursorWatch() override { qApp->removeEventFilter(this); }
  // Reads the top of the override cursor stack. No override counts as "usual".
  static QString Now() {
    const QCursor* cursor = QApplication::overrideCursor();
    return !cursor                             ? QStringLiteral("usual")
           : cursor->shape() == Qt::WaitCursor ? QStringLiteral("wait")
                                               : QStringLiteral("other");
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // With a widget, only its first Show is kept, because seen must still be empty. Without one,
    // every UWord Show records and the last one wins. Returning false lets the event go on.
    if (event->type() == QEvent::Show && watched == widget_ && seen.isEmpty()) seen = Now();
    if (event->type() == QEvent::Show && !widget_ && qobject_cast<UWord*>(watched)) seen = Now();
    return false;
  }
  QString seen;

 private:
  const QWidget* widget_;
};

// Like Describe, it emits aboutToShow so the enabled state is current. It walks submenus and skips
// separators.
void ForEachItem(QMenu* menu, const std::function<void(QAction*)>& f) {
  emit menu->aboutToShow();
  for (QAction* a : menu->actions()) {
    if (a->menu())
      ForEachItem(a->menu(), f);
    else if (!a->isSeparator())
      f(a);
  }
}
}  // namespace

TEST_F(NorvMainTest, WindowLayoutTabsAndTitle) {
  NorvMain w{TestSession()};
  EXPECT_EQ(w.windowTitle(), "Pellimora 0.01");
  ASSERT_EQ(w.tabs->count(), 3);
  EXPECT_EQ(w.tabs->tabText(0), "  Players Archive  ");
  EXPECT_EQ(w.tabs->tabText(1), "  Round Manager ");
  EXPECT_EQ(w.tabs->tabText(2), "  Output  ");
  EXPECT_EQ(w.tabs->widget(1), w.tab3);
  EXPECT_EQ(w.spls->orientation(), Qt::Vertical);
  EXPECT_EQ(w.spls->widget(0), w.tabs);
  EXPECT_EQ(w.spls->widget(1), w.console);
  // After showing and processing events, the splitter is expected to give the tabs about 83% of
  // the height, within 3 points.
  w.resize(716, 572);
  w.show();
  QApplication::processEvents();
  const QList<int> sizes = w.spls->sizes();
  EXPECT_NEAR(sizes[0] * 100.0 / (sizes[0] + sizes[1]), 83, 3);
  QStringList bar;
  for (QAction* a : w.menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, QStringList({"File", "Standing", "Extras", "Rating Report", "Help"}));
  // Ctrl+X belongs to Standing alone: bound twice it would open neither.
  int ctrlX = 0;
  // Counts every QShortcut under the window bound to Ctrl+X.
  for (QShortcut* s : w.findChildren<QShortcut*>())
    if (s->key() == QKeySequence("Ctrl+X")) ++ctrlX;
  EXPECT_EQ(ctrlX, 1);
}

TEST_F(NorvMainTest, InItalianTheTabsAndMenusAreItalian) {
  TestSession().language.Choose(Language::Italian);
  NorvMain w{TestSession()};
  EXPECT_EQ(w.tabs->tabText(0), "  Giocatori  ");
  EXPECT_EQ(w.tabs->tabText(2), "  Stampe  ");
  QStringList bar;
  for (QAction* a : w.menuBar()->actions()) bar << a->text();
  // Goes through Tr because the Italian word may differ from the English one.
  EXPECT_EQ(bar.front(), QString::fromStdString(Tr("File")));
  EXPECT_EQ(bar[2], "Extra");
}

TEST_F(NorvMainTest, MenuTreeWithLabelsKeysPicturesAndSeparators) {
  NorvMain w{TestSession()};
  QStringList file, standing, extras, rating, help;
  Describe(TopMenu(w, "FileMenu"), "", file);
  Describe(TopMenu(w, "StandingMenu"), "", standing);
  Describe(TopMenu(w, "ExtrasMenu"), "", extras);
  Describe(TopMenu(w, "RatingReportMenu"), "", rating);
  Describe(TopMenu(w, "HelpMenu"), "", help);
  EXPECT_EQ(file, QStringList({"New Tournament|Ctrl+N|img",
                               "Open Tournament|Ctrl+O|img",
                               "Save Tournament|Ctrl+S|img",
                               "-",
                               ">Export",
                               "  All Players|",
                               "  Tournament|",
                               "  Selected Player|",
                               ">Connect Database|img",
                               "  archive FIDE||img",
                               "  archive FSI Italy||img",
                               "  archive USCF Regular||img",
                               "  archive USCF Quick||img",
                               "  archive ECF Standard||img",
                               "  archive ECF Rapid||img",
                               "  archive NORV|",
                               "  national archive with Fixed Length|",
                               "-",
                               ">Dangerous Stuff!|img",
                               "  Modify Tournament|",
                               "  Load Round|",
                               "  Reset Tournament|",
                               "  Delete Round|",
                               "  Reopen Registration|",
                               "-",
                               "Exit|Ctrl+E"}));
  EXPECT_EQ(standing, QStringList({"Sorted Cross Table|", "Rank Rating Group|", "Rank Date Group|",
                                   "Missing Point Score system|", "Assign Prizes (Hort system)|",
                                   "Rank Federations|", "Rank Categories|", "Rank Groups|"}));
  EXPECT_EQ(extras, QStringList({"Set Groups for accelerated pairing|",
                                 "-",
                                 "Set Groups for multisection tournament|",
                                 "-",
                                 "Print registered players||img",
                                 "Backup *.nrv file|",
                                 "Find Duplicate Player|",
                                 ">Select Language",
                                 "  English|",
                                 "  Italian|",
                                 "  German|",
                                 "  French|",
                                 "  Spanish|",
                                 "  Russian|",
                                 "  Portuguese|",
                                 "  Danish|",
                                 "Make badge|",
                                 "Make large badge|",
                                 "Set memo message|",
                                 "Round Robin Calendar|",
                                 "Add External Pairing Engine|",
                                 "-",
                                 "Open working directory|",
                                 "Open WWW directory|",
                                 "WWW site manager|"}));
  EXPECT_EQ(rating, QStringList({">FIDE|img",
                                 "  Rating Report to FIDE|",
                                 "  Rating variation|",
                                 "  History card|",
                                 "  Find Norm|",
                                 "  FIDE norm certificate|",
                                 "  Statistics|",
                                 ">FSI|img",
                                 "  Genera file ELO|",
                                 "  -",
                                 "  Verbale FSI|",
                                 "  Certificato di norma di Maestro|",
                                 "  Liste Campionato Provinciale|",
                                 "  Liste Campionato Regionale|",
                                 "  -",
                                 "  Controllo Tesseramento|",
                                 "  Elenco nuovi iscritti|",
                                 "  previsioni Elo|",
                                 ">USCF|img",
                                 "  Process current section|",
                                 "  Tournament Report (all sections) |",
                                 ">ECF|img",
                                 "  Process current section|",
                                 "  Grades-EloFIDE conversion utility|"}));
  EXPECT_EQ(help, QStringList({"Content|", "-", "About|"}));
}

TEST_F(NorvMainTest, EveryEnabledItemDoesSomething) {
  // A www folder that exists, so the WWW items are enabled and can open it.
  std::filesystem::create_directory(TempFolder() + "wwwmine");
  TestTournament().tournamentFolder = TempFolder();
  TestTournament().webFolder = TempFolder() + "wwwmine/";
  NorvMain w{TestSession()};
  w.show();
  // A modal dialog an item opens is counted and closed, as a person would.
  int dialogsShown = 0;
  // Every 10 ms, any modal dialog is counted and rejected. An item that calls exec() blocks inside
  // trigger(), and this timer runs from that dialog's own event loop.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++dialogsShown;
      modal->reject();
    }
  });
  closer.start(10);
  QStringList enabled;
  for (QAction* top : w.menuBar()->actions()) {
    ForEachItem(top->menu(), [&](QAction* a) {
      if (!a->isEnabled()) return;
      enabled << a->objectName();
      // Counts are taken before triggering. Afterwards at least one of messages, opened folders,
      // dialogs or document windows must have grown.
      const size_t messages = dialogs.Messages().size();
      const qsizetype opens = opened.size();
      const int shown = dialogsShown;
      const qsizetype documents = UWord::Windows().size();
      // Queued for the Exit item so that it cancels and the window stays. ClearAnswers drops it if
      // unused, so it does not reach the next item.
      dialogs.Answer("3");  // the exit prompt's Cancel
      a->trigger();
      dialogs.ClearAnswers();
      // Save does nothing while no tournament is defined, and the duplicate scan
      // is silent when it finds none.
      if (a->objectName() == "SaveTournament" || a->objectName() == "FindDuplicatePlayers") return;
      EXPECT_TRUE(dialogs.Messages().size() > messages || opened.size() > opens ||
                  dialogsShown > shown || UWord::Windows().size() > documents)
          << a->objectName().toStdString() << " did nothing";
    });
  }
  EXPECT_TRUE(w.isVisible()) << "Cancel keeps the window";
  QStringList expected = {"NewTournament",    "OpenTournament",   "SaveTournament",
                          "ExportPlayersCsv", "ExportTournament", "ExportSelectedPlayer"};
  // The database submenu's eight entries share one object name; the language submenu's eight
  // entries do too.
  for (int i = 0; i < 8; ++i) expected << "ConnectDatabase";
  expected << "ModifyTournament"
           << "LoadRound"
           << "ResetTournament"
           << "DeleteRound"
           << "ReopenRegistration"
           << "Exit"
           << "SortedCrossTable"
           << "RankByRatingGroup"
           << "RankByDateGroup"
           << "MissingPointScore"
           << "AssignPrizes"
           << "RankFederations"
           << "RankCategories"
           << "RankGroups"
           << "SetAcceleratedGroups"
           << "SetMultisectionGroups"
           << "PrintRegisteredPlayers"
           << "BackupFile"
           << "FindDuplicatePlayers";
  for (int i = 0; i < 8; ++i) expected << "SetLanguage";
  expected << "MakeBadge"
           << "MakeLargeBadge"
           << "SetMemo"
           << "RoundRobinCalendar"
           << "AddExternalEngine"
           << "OpenWorkingDirectory"
           << "OpenWwwDirectory"
           << "WwwSiteManager"
           << "RatingReportToFide"
           << "RatingVariation"
           << "HistoryCard"
           << "FindNorm"
           << "FideNormCertificate"
           << "Statistics"
           << "GenerateEloFile"
           << "FsiArbiterReport"
           << "MasterNormCertificate"
           << "ProvincialLists"
           << "RegionalLists"
           << "MembershipCheck"
           << "NewMembersList"
           << "EloForecast"
           << "UscfProcessSection"
           << "UscfAllSectionsReport"
           << "EcfProcessSection"
           << "EcfGradeConversion"
           << "HelpContent"
           << "About";
  EXPECT_EQ(enabled, expected);
  // The working folder is opened without its trailing slash, then the www folder.
  EXPECT_EQ(opened, QStringList({TempFolder().substr(0, TempFolder().size() - 1).c_str(),
                                 (TempFolder() + "wwwmine").c_str()}));
  std::vector<std::string> texts;
  for (const auto& m : dialogs.Messages()) texts.push_back(m.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Please refer to the user manual"), texts.end());
  // About is the last enabled item, so its message is the last one.
  const std::string about = texts.back();
  EXPECT_NE(about.find("[s0;=*@(0.0.255)5 Pellimora 0.01"), std::string::npos);
  EXPECT_NE(about.find("Norv uses the Crossplatform GUI library Qt"), std::string::npos);
  EXPECT_NE(about.find("https`://www.qt.io"), std::string::npos) << "escaped address";
  // Each of the two badge items opens one document window. CloseAll reports that both closed.
  EXPECT_EQ(UWord::Windows().size(), 2) << "one document window for each badge sheet";
  EXPECT_TRUE(UWord::CloseAll());
}

TEST_F(NorvMainTest, ExtrasItemsFollowTheFoldersEachTimeTheMenuOpens) {
  NorvMain w{TestSession()};
  QMenu* extras = TopMenu(w, "ExtrasMenu");
  auto item = [&](const char* name) { return extras->findChild<QAction*>(name); };
  // The enabled state is worked out again on each aboutToShow. With no folders set, all three
  // items are off.
  emit extras->aboutToShow();
  EXPECT_FALSE(item("OpenWorkingDirectory")->isEnabled());
  EXPECT_FALSE(item("OpenWwwDirectory")->isEnabled());
  EXPECT_FALSE(item("WwwSiteManager")->isEnabled());
  TestTournament().tournamentFolder = TempFolder();
  emit extras->aboutToShow();
  EXPECT_TRUE(item("OpenWorkingDirectory")->isEnabled());
  EXPECT_FALSE(item("OpenWwwDirectory")->isEnabled());
  // A web folder path enables the WWW items even though the folder does not exist.
  TestTournament().webFolder = TempFolder() + "wwwgone/";
  emit extras->aboutToShow();
  EXPECT_TRUE(item("OpenWwwDirectory")->isEnabled());
  EXPECT_TRUE(item("WwwSiteManager")->isEnabled());
  // A folder that does not exist is never handed on, and the arbiter is told.
  item("OpenWwwDirectory")->trigger();
  EXPECT_TRUE(opened.isEmpty());
  const std::string cannot = "Unable to enter in the specified folder&";
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{cannot + EscapeQtf(TempFolder() + "wwwgone/")});
  // A desktop that cannot open the folder is reported too.
  desktopOpens = false;
  item("OpenWorkingDirectory")->trigger();
  const std::string folder = TempFolder().substr(0, TempFolder().size() - 1);
  EXPECT_EQ(opened, QStringList{QString::fromStdString(folder)});
  EXPECT_EQ(MessageTexts().back(), "No file manager could open the folder&" + EscapeQtf(folder));
}

namespace {
// The environment variables as they were, back when it goes.
class EnvironmentKept {
 public:
  // Records, for each name, its value or that it was unset. The destructor restores the value or
  // unsets it, discarding the bool results.
  explicit EnvironmentKept(std::vector<const char*> names) : names_(std::move(names)) {
    for (const char* name : names_)
      values_.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                        : std::nullopt);
  }
  ~EnvironmentKept() {
    for (size_t i = 0; i < names_.size(); ++i)
      (void)(values_[i] ? qputenv(names_[i], *values_[i]) : qunsetenv(names_[i]));
  }

 private:
  std::vector<const char*> names_;
  std::vector<std::optional<QByteArray>> values_;
};
}  // namespace

// The program's own way to the file manager: the desktop's launcher, whose
// failure the arbiter hears of, with the folder; a desktop without a file
// manager is told at once, the launcher not tried.
TEST_F(NorvMainTest, AFolderNoFileManagerShowsIsReportedWithItsPath) {
  // This test uses the opener that was in place before the fixture's recorder.
  NorvMain::FolderOpener() = saved;
  const std::string bin = TempFolder() + "bin";
  std::filesystem::create_directory(bin);
  // The launcher, the desktop's settings and its entries in folders of the test's own.
  const EnvironmentKept kept(
      {"PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"});
  // PATH holds only the test's bin folder, and the XDG variables point into the test's folders.
  qputenv("PATH", QByteArray::fromStdString(bin));
  for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
    qputenv(name, QByteArray::fromStdString(TempFolder() + name));
  const std::string entry = TempFolder() + "XDG_DATA_HOME/applications/files.desktop";
  std::filesystem::create_directories(TempFolder() + "XDG_DATA_HOME/applications");
  // A desktop entry for inode/directory. Removing it later makes the program report at once,
  // without running the launcher.
  std::ofstream(entry) << "[Desktop Entry]\nType=Application\nMimeType=inode/directory;\n";
  TestTournament().tournamentFolder = bin + "/";
  // Scripts standing for xdg-open: one that shows the folder (it writes down
  // what it was given), one that finds nothing to show it with.
  const std::string shown = TempFolder() + "shown";
  const std::string launchers[] = {"#!/bin/sh\necho \"$1\" > " + shown + "\n",
                                   "#!/bin/sh\necho 'no method available' >&2\nexit 3\n"};
  NorvMain w{TestSession()};
  for (const std::string& launcher : launchers) {
    // The script is rewritten on each pass. owner_all makes it executable.
    std::ofstream(bin + "/xdg-open") << launcher;
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    w.OpenWorkingDirectory();
    // Comparing addresses picks out the first launcher.
    if (&launcher == &launchers[0]) {
      // The script writes its argument followed by echo's newline: the folder without its slash.
      EXPECT_TRUE(QTest::qWaitFor([&] { return ReadFileText(shown) == bin + "\n"; }));
      // The pause lets the launcher's exit be read. A successful exit adds no message.
      QTest::qWait(100);  // its end is read, and says nothing
      EXPECT_TRUE(MessageTexts().empty());
    }
  }
  // The second script exits with 3 and writes to stderr. Its report arrives later, so the test
  // polls for it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !MessageTexts().empty(); }));
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0], "No file manager could open the folder&" + EscapeQtf(bin));

  // No entry opens a folder: told before the command returns.
  std::filesystem::remove(entry);
  std::filesystem::remove(shown);
  // The recording script is put back. If it ran, "shown" would appear again, and the last check
  // rules that out.
  std::ofstream(bin + "/xdg-open", std::ios::trunc) << launchers[0];
  w.OpenWorkingDirectory();
  // The report is already there when the call returns: two messages, both the same.
  ASSERT_EQ(MessageTexts().size(), 2u);
  EXPECT_EQ(MessageTexts()[1], MessageTexts()[0]);
  QTest::qWait(100);
  EXPECT_FALSE(FileExists(shown)) << "the launcher is not tried";
}

// Answers 1 and 2 (Save-Exit, Exit) close the window and 3 (Cancel) keeps it. Each answer is tried
// with the close box and with the menu, each time on a new window.
TEST_F(NorvMainTest, ExitPromptsAndItsThreeAnswers) {
  struct Case {
    const char* answer;
    bool closes;
  } cases[] = {{"1", true}, {"2", true}, {"3", false}};
  for (const auto& c : cases) {
    for (bool useMenu : {false, true}) {
      NorvMain w{TestSession()};
      w.show();
      dialogs.Clear();
      dialogs.Answer(c.answer);
      if (useMenu)
        TopMenu(w, "FileMenu")->findChild<QAction*>("Exit")->trigger();
      else
        w.close();  // the close box
      EXPECT_EQ(w.isVisible(), !c.closes) << c.answer << (useMenu ? " menu" : " close box");
      ASSERT_EQ(dialogs.Messages().size(), 1u);
      const auto& m = dialogs.Messages()[0];
      EXPECT_EQ(m.title, "Closing Norv");
      EXPECT_EQ(m.buttons, std::vector<std::string>({"Save-Exit", "Exit", "Cancel"}));
      EXPECT_EQ(m.text,
                "[s0;=*@6 All data not saved will be lost.&][s0;=*@6 Do you want to continue?]");
    }
  }
}

TEST_F(NorvMainTest, UpdateStatusShowsTheCountAndAppendsALogRow) {
  NorvMain w{TestSession()};
  const int rowsBefore = w.console->console->rowCount();
  // The first log row exists from construction.
  EXPECT_EQ(w.console->console->item(0, 5)->text(), "Hello!");
  EXPECT_EQ(w.console->console->item(0, 4)->text(), "  0,  0,  0");
  // Players 1 to 3 are available and player 4 has a half-point bye. The counts in the row come
  // from FillPlayerList, not from numplayers alone.
  for (int id = 1; id <= 4; ++id)
    TestPlayers()[id].status = id == 4 ? Availability::HalfPointBye : Availability::Available;
  TestTournament().numplayers = 4;
  TestRegistration().FillPlayerList();  // the counts are the registration list's
  TestTournament().fileName = "club";
  w.UpdateStatus("Saved tournament data");
  ASSERT_EQ(w.console->console->rowCount(), rowsBefore + 1);
  QStringList row;
  // Columns 1 to 6 of the new row: the file name, the system, the round, the counts, the action,
  // the state.
  for (int c = 1; c < 7; ++c) row << w.console->console->item(rowsBefore, c)->text();
  EXPECT_EQ(row, QStringList({"club", "swiss Lim", "0", "  4,  4,  1", "Saved tournament data",
                              "Open or Create a tournament!"}));
  EXPECT_TRUE(w.console->browser->rt2->text().contains(">4<"));
  // Enter in the log face adds nobody and shows nothing.
  w.show();
  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(NorvMainTest, RoundManagerShowsAnyRoundAndSetRoundDoesNotRefill) {
  NorvMain w{TestSession()};
  NorvTab3& tab = *w.tab3;
  EXPECT_EQ(tab.spinRound->value(), 1) << "no tournament: the selector shows 1";
  AnnaAgainstBert(2);
  TestTournament().SetPairCode(0, 2, 1);
  TestTournament().SetPairCode(1, 2, 20019);
  // SetRound moves only the selector. ShowRound fills the list.
  tab.SetRound(1);
  EXPECT_EQ(tab.spinRound->value(), 1);
  EXPECT_EQ(tab.arrp->rowCount(), 0) << "SetRound leaves the list";
  tab.ShowRound();
  ASSERT_EQ(tab.arrp->rowCount(), 1);
  EXPECT_EQ(tab.arrp->item(0, 3)->text(), "  1 -   2");
  EXPECT_EQ(tab.arrp->item(0, 5)->text(), "1 - 0");
  // The person steps the selector: round 2 shows.
  tab.spinRound->setFocus();
  // Stepping the selector shows round 2 without a call to ShowRound.
  QTest::keyClick(tab.spinRound, Qt::Key_Up);
  EXPECT_EQ(tab.ShownRound(), 2);
  EXPECT_EQ(tab.arrp->item(0, 3)->text(), "  2 -   1");
  EXPECT_EQ(tab.arrp->item(0, 5)->text(), " ... ");
  EXPECT_TRUE(dialogs.Messages().empty());
  // A round past the current one is refused and the current round shown.
  QTest::keyClick(tab.spinRound, Qt::Key_Up);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text, "Round not valid");
  EXPECT_EQ(tab.spinRound->value(), 2);
  EXPECT_EQ(tab.ShownRound(), 2);
  // Before the closure the same goes by without a word.
  TestTournament().isClosed = 0;
  tab.spinRound->setValue(5);
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(tab.spinRound->value(), 2);
}

TEST_F(NorvMainTest, RoundManagerColumnsFitAtTheDefaultSize) {
  AnnaAgainstBert(1);
  NorvMain w{TestSession()};
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.tabs->setCurrentIndex(1);
  w.tab3->ShowRound();
  QApplication::processEvents();
  QTableWidget* list = w.tab3->arrp;
  // No horizontal scroll bar; each visible column is at least as wide as its header's hint, and
  // together they fit in the viewport.
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  int used = 0;
  for (int c = 0; c < list->columnCount(); ++c) {
    if (list->isColumnHidden(c)) continue;
    used += list->columnWidth(c);
    EXPECT_GE(list->columnWidth(c), list->horizontalHeader()->sectionSizeHint(c))
        << "header " << c << " shows whole";
  }
  EXPECT_LE(used, list->viewport()->width());
}

TEST_F(NorvMainTest, ADoubleClickInTheRegistrationListOpensTheCrossTableEditor) {
  NorvMain w{TestSession()};
  w.resize(1000, 700);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const char* names[] = {"Anna", "Bert"};
  for (int id = 1; id <= 2; ++id) TestPlayers()[id].name = names[id - 1];
  Tournament& t = TestTournament();
  t.numplayers = 2;
  t.isDefined = t.isClosed = 1;
  t.win = 1.0;
  // Round 1 gives the first player a result against the second, with a colour, before the list is
  // filled and refreshed.
  t.SetResult(1, 1, 1);
  t.SetOpponent(1, 1, 2);
  t.SetColor(1, 1, 1);
  t.currentRound = 1;
  TestRegistration().FillPlayerList();
  w.tab1->Refresh();
  QTableWidget* list = w.tab1->arr;
  // The cell of row 1, column 1: the second player.
  const QRect second = list->visualRect(list->model()->index(1, 1));
  QString shownPlayer;
  // When the editor shows, it records the player label, sets opponent 0, result "1" and no colour,
  // and presses OK.
  WhenShown<ModifyCrossTableDlg>([&shownPlayer](ModifyCrossTableDlg* dlg) {
    shownPlayer = dlg->lblPlayer->text();
    dlg->edtOpp->setText("0");
    dlg->edtRes->setCurrentIndex(dlg->edtRes->findText("1"));
    dlg->edtCol->setCurrentIndex(dlg->edtCol->findText("NOCOL"));
    QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
  });
  // A double click: the press of its first click, then the second.
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
  // The label is the player's id followed by the name.
  EXPECT_EQ(shownPlayer, "2 Bert");
  EXPECT_EQ(t.Result(2, 1), 3);  // a full-point bye
  EXPECT_FLOAT_EQ(TestPlayers()[2].score, 1.0f);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(NorvMainTest, RoundManagerOptionsSetTheTournamentFlags) {
  NorvMain w{TestSession()};
  NorvTab3& tab = *w.tab3;
  EXPECT_TRUE(tab.optVerbose->isChecked());
  // Clicks at x=4, half height, aim at the box itself. Verbose starts ticked, so the click clears
  // it to 0.
  QTest::mouseClick(tab.optVerbose, Qt::LeftButton, {}, QPoint(4, tab.optVerbose->height() / 2));
  QTest::mouseClick(tab.optThree, Qt::LeftButton, {}, QPoint(4, tab.optThree->height() / 2));
  QTest::mouseClick(tab.optDanubian, Qt::LeftButton, {}, QPoint(4, tab.optDanubian->height() / 2));
  QTest::mouseClick(tab.optAvoid, Qt::LeftButton, {}, QPoint(4, tab.optAvoid->height() / 2));
  EXPECT_EQ(TestTournament().verbose, 0);
  EXPECT_EQ(TestTournament().isAcceptThree, 1);
  EXPECT_EQ(TestTournament().isDanubian, 1);
  EXPECT_EQ(TestTournament().isAvoidSameFederation, 1);
}

TEST_F(NorvMainTest, TheOutputTabShowsTheCalendarPrintsThePairingAndKeepsItsOwnNew) {
  SetUpLakeside(TempFolder());
  NorvMain w{TestSession()};
  w.show();
  QStringList printed;
  // The hook collects the plain text of the paged document instead of showing a preview.
  DocumentPrint::PreviewHook() = [&](const QtfPages& paged, const QString&) {
    printed << paged.Document().toPlainText();
  };
  // "Print Pairing" prints the current round's list, whatever round is shown.
  w.tab3->SetRound(1);
  ASSERT_TRUE(w.tab3->btnPrint->isEnabled());
  QTest::mouseClick(w.tab3->btnPrint, Qt::LeftButton);
  ASSERT_EQ(printed.size(), 1);
  EXPECT_TRUE(printed[0].contains("Pairing of round 3"));
  EXPECT_NE(w.tabs->currentIndex(), 2) << "printed without selecting the tab";
  // Reset so that later prints are not collected.
  DocumentPrint::PreviewHook() = nullptr;

  // The round-robin calendar: refused in a Swiss tournament, shown in the output
  // tab in a round robin.
  Choose(w, "RoundRobinCalendar");
  EXPECT_EQ(MessageTexts().back(), "Option available only for Round Robin system!");
  TestTournament().SetPairingSystem(PairingSystem::SingleRoundRobin);
  TestTournament().numplayers = 3;
  // A schedule for three players. The calendar is written to pairsRR.txt and loaded in the output
  // tab.
  BuildRoundRobinSchedule(TestTournament(), 3);
  Choose(w, "RoundRobinCalendar");
  EXPECT_EQ(w.tabs->currentIndex(), 2);
  EXPECT_EQ(w.tab4->currentPath.toStdString(), TempFolder() + "pairsRR.txt");
  EXPECT_EQ(w.tab4->editor->toPlainText().toStdString(),
            ReadFileText(TempFolder() + "pairsRR.txt"));

  // Ctrl+N typed in the output tab is the tab's New, not a new tournament.
  w.tab4->editor->setFocus();
  // Answering "no" to the data-loss question keeps the text.
  dialogs.Answer("no");
  QTest::keyClick(w.tab4->editor, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(MessageTexts().back(), "The current data will be lost.&Do you want to continue?");
  EXPECT_FALSE(w.tab4->editor->toPlainText().isEmpty());
  // Without a tournament "Print Pairing" is refused and prints nothing.
  TestTournament().isDefined = 0;
  QTest::mouseClick(w.tab3->btnPrint, Qt::LeftButton);
  EXPECT_EQ(MessageTexts().back(), "Option available with a running tournament");
}

TEST_F(NorvMainTest, StandingItemsShowTheirReportsInTheOutputTab) {
  SetUpLakeside(TempFolder());
  NorvMain w{TestSession()};
  w.show();
  // Checks the tab, the path and the text, then returns to tab 0 so the next check proves the
  // command itself switched tabs.
  const auto shows = [&](const char* file) {
    EXPECT_EQ(w.tabs->currentIndex(), 2) << file;
    EXPECT_EQ(w.tab4->currentPath.toStdString(), TempFolder() + file);
    EXPECT_EQ(w.tab4->editor->toPlainText().toStdString(), ReadFileText(TempFolder() + file));
    w.tabs->setCurrentIndex(0);
  };
  Choose(w, "SortedCrossTable");
  shows("sortcros.txt");
  Choose(w, "RankFederations");
  shows("rankFed.txt");
  // The prize dialog gets Done and then its cancel button.
  WhenShown<HortSystem>([](HortSystem* dialog) {
    QTest::mouseClick(dialog->btndone, Qt::LeftButton);
    QTest::mouseClick(dialog->btncanc, Qt::LeftButton);
  });
  Choose(w, "AssignPrizes");
  shows("hortprizelist.txt");
  WhenShown<RankRatedGroup>([](RankRatedGroup* dialog) {
    // Only the first group's upper bound is set, to 3000, before Done.
    dialog->highFields[0]->setText(QStringLiteral("3000"));
    QTest::mouseClick(dialog->btnDone, Qt::LeftButton);
  });
  Choose(w, "RankByRatingGroup");
  shows("rankgrp.txt");
  EXPECT_TRUE(MessageTexts().empty());
  // The Missing Point Score says it is done and leaves the tab as it is.
  Choose(w, "MissingPointScore");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Done Missing Point Score System"});
  EXPECT_EQ(w.tabs->currentIndex(), 0);
  // Refused, or not written: the old file is not shown.
  Choose(w, "RankGroups");
  {
    // Inside this scope writes fail, so RankFederations reports with a message naming rankFed.txt
    // and the tab stays on 0.
    WritesFail full;
    Choose(w, "RankFederations");
  }
  EXPECT_EQ(w.tabs->currentIndex(), 0);
  const std::vector<std::string> texts = MessageTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1], "Option available only for swiss GROUP pairing system");
  EXPECT_NE(texts[2].find("rankFed.txt"), std::string::npos);
}

// The menu bar's keys open their menus whatever has the focus: the report a
// Standing command shows, a field of the registration form, the round manager's
// list. The keys that follow go to the menu, and the report stays unchanged.
TEST_F(NorvMainTest, TheMenuKeysOpenTheirMenusWhateverHasTheFocus) {
  SetUpLakeside(TempFolder());
  NorvMain w{TestSession()};
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  Choose(w, "SortedCrossTable");
  QPlainTextEdit* report = w.tab4->editor;
  ASSERT_TRUE(report->hasFocus()) << "a shown report takes the focus";
  const QString shown = report->toPlainText();
  ASSERT_FALSE(shown.isEmpty());

  const struct {
    Qt::Key key;
    const char* menu;
  } keys[] = {{Qt::Key_F, "FileMenu"},
              {Qt::Key_X, "StandingMenu"},
              {Qt::Key_R, "RatingReportMenu"},
              {Qt::Key_H, "HelpMenu"}};
  // Three places for the focus: the registration name field, the round list, the report.
  const std::pair<int, QWidget*> places[] = {{0, w.tab1->editName}, {1, w.tab3->arrp}, {2, report}};
  for (const auto& [tab, focus] : places) {
    w.tabs->setCurrentIndex(tab);
    focus->setFocus();
    for (const auto& k : keys) {
      SCOPED_TRACE(std::string(focus->metaObject()->className()) + " " + k.menu);
      ASSERT_TRUE(focus->hasFocus());
      QTest::keyClick(focus, k.key, Qt::ControlModifier);
      QWidget* popup = QApplication::activePopupWidget();
      EXPECT_EQ(popup, TopMenu(w, k.menu));
      if (popup) QTest::keyClick(popup, Qt::Key_Escape);
      // Clears the bar's active action, so each key opens its menu from a closed bar.
      w.menuBar()->setActiveAction(nullptr);
      focus->setFocus();
    }
  }
  // Ctrl+X, Down, Return: the Standing menu's first item, shown afresh.
  QTest::keyClick(report, Qt::Key_X, Qt::ControlModifier);
  ASSERT_EQ(QApplication::activePopupWidget(), TopMenu(w, "StandingMenu"));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(report->toPlainText(), shown);
  EXPECT_FALSE(report->document()->isModified());
  EXPECT_TRUE(MessageTexts().empty());
  // A line the arbiter adds and takes back leaves the report unchanged: nothing to ask.
  QTest::keyClick(report, Qt::Key_Return);
  EXPECT_TRUE(report->document()->isModified());
  QTest::keyClick(report, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(report->document()->isModified());
  Choose(w, "RankFederations");
  EXPECT_TRUE(MessageTexts().empty()) << "nothing to save";
}

// What may take a while with 999 players shows the wait cursor while it works,
// and only then: the badges, the output tab's Ranking List, the update of the
// round that its last result sets off.
TEST_F(NorvMainTest, LongCommandsShowTheWaitCursorWhileTheyWork) {
  SetUpLakeside(TempFolder());
  NorvMain w{TestSession()};
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (const char* badges : {"MakeBadge", "MakeLargeBadge"}) {
    // With no widget given, any document window showing is recorded.
    CursorWatch document;  // a document window showing
    Choose(w, badges);
    EXPECT_EQ(document.seen, "wait") << badges;
    EXPECT_EQ(CursorWatch::Now(), "usual") << badges;
  }

  w.tabs->setCurrentIndex(2);
  QAction* ranking = nullptr;
  for (QAction* a : w.tab4->findChildren<QAction*>(QStringLiteral("ShowOutput")))
    if (a->property("kind").toInt() == kOutputRankingList) ranking = a;
  ASSERT_NE(ranking, nullptr);
  // Watches the rich view that takes the text view's place.
  CursorWatch list(w.tab4->editorQTF);  // the rich view taking the text view's place
  ranking->trigger();
  EXPECT_EQ(list.seen, "wait");
  EXPECT_EQ(CursorWatch::Now(), "usual");

  w.tabs->setCurrentIndex(1);
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.tab3->SetRound(TestTournament().currentRound);
  w.tab3->ShowRound();
  ASSERT_EQ(w.tab3->arrp->rowCount(), 2);
  QString updating;
  // Reads the cursor while resultsUpdated is being sent.
  QObject::connect(w.tab3, &NorvTab3::resultsUpdated, &w, [&] { updating = CursorWatch::Now(); });
  w.tab3->arrp->setFocus();
  // Column 4 is the Partial column. The first key opens the cell editor, so the rest goes to
  // whatever now has the focus.
  w.tab3->arrp->setCurrentCell(0, 4);
  QTest::keyClicks(w.tab3->arrp, "1");
  QTest::keyClicks(QApplication::focusWidget(), " 0");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(TestTournament().STATUS_ROUND, 0) << "the last open board updated the round";
  EXPECT_EQ(updating, "wait");
  EXPECT_EQ(CursorWatch::Now(), "usual");
  EXPECT_TRUE(UWord::CloseAll()) << "the badge sheets, unedited";
}
