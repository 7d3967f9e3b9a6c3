// File > Connect Database in the real main window: a rating list opened through
// the selector, searched, and a line taken into the tournament with Enter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <memory>

#include "core/textutil.h"
#include "core/tournament.h"
#include "gui/app/norvmain.h"
#include "gui/players/databasebrowser.h"
#include "gui/players/fileselectnew.h"
#include "gui/players/norvconsoleframe.h"
#include "gui/players/norvtab1.h"
#include "players/playerregistration.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

class DatabaseWindowTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    window = std::make_unique<NorvMain>(TestSession());
    window->show();
    QApplication::setActiveWindow(window.get());
  }
  void TearDown() override {
    window.reset();
    NorvTest::TearDown();
  }
  // File > Connect Database > the FSI entry, the selector answered with the sample list.
  void ConnectFsiList(bool itaOption) {
    bool offered = false;
    WhenShown<FileSelectNew>([&](FileSelectNew* selector) {
      offered = selector->optIta != nullptr;
      startFolder = selector->directory().absolutePath().toStdString() + "/";
      if (itaOption) selector->optIta->setChecked(true);
      AnswerFileDialog(selector, QString::fromStdString(FixturePath("ratinglist-fsi.csv")));
    });
    Choose(*window, "ConnectDatabase", "archive FSI Italy");
    EXPECT_TRUE(offered) << "the FSI selector offers \"usa ITA come FED\"";
  }
  DatabaseBrowser& Browser() { return *window->console->browser; }
  // Types into the search field, clicks the first listed line and presses Enter.
  void ImportFirstMatch(const QString& text) {
    Retype(Browser().editSearch, text);
    QListView* list = Browser().slist;
    ASSERT_GT(list->model()->rowCount(), 0) << text.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    QTest::keyClick(window->focusWidget(), Qt::Key_Return);
  }

  std::unique_ptr<NorvMain> window;
  std::string startFolder;  // where the last file selector started
};

TEST_F(DatabaseWindowTest, AnFsiPlayerFoundAndTakenWithEnterJoinsTheListAndTheFile) {
  const std::string folder = TempFolder() + "Club";
  fs::create_directory(folder);
  DefineTournament(*window, {.name = "Club", .folder = QString::fromStdString(folder)});
  const std::string file = folder + "/Club.nrv";

  ConnectFsiList(false);
  EXPECT_EQ(startFolder, TempFolder()) << "the working folder, before any list was opened";
  EXPECT_TRUE(window->console->IsBrowserShown());
  EXPECT_TRUE(Browser().rt->text().contains("ratinglist-fsi.csv"));
  EXPECT_EQ(TestTournament().databasePath + "/", std::string(NORV_FIXTURES) + "/");

  // Three letters list nothing; the fourth finds the one line, whatever the case.
  Retype(Browser().editSearch, "bia");
  EXPECT_EQ(Browser().slist->model()->rowCount(), 0);
  ImportFirstMatch("bIaN");
  ASSERT_EQ(window->tab1->arr->rowCount(), 1);
  EXPECT_EQ(window->tab1->arr->item(0, PlayerRegistration::kColName)->text(), "BIANCHI ANNA");
  EXPECT_EQ(window->tab1->arr->item(0, PlayerRegistration::kColCountry)->text(), "SMR");
  EXPECT_EQ(Browser().slist->model()->rowCount(), 0) << "the line leaves the list";
  EXPECT_TRUE(Browser().editSearch->text().isEmpty());
  std::vector<std::string> lines = SplitLines(ReadFileText(file));
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[11], "1");
  EXPECT_EQ(lines[13].substr(0, 12), "BIANCHI ANNA");
  EXPECT_TRUE(Browser().rt2->text().contains(">1<"));

  // A second player by hand, then one more from the list: all three in the file.
  Retype(window->tab1->editName, "Rossi, Mario");
  QTest::mouseClick(window->tab1->btnAdd, Qt::LeftButton);
  ImportFirstMatch("verdi");
  EXPECT_EQ(Column(window->tab1->arr, PlayerRegistration::kColName),
            (QStringList{"BIANCHI ANNA", "Rossi, Mario", "VERDI LUCA"}));
  lines = SplitLines(ReadFileText(file));
  EXPECT_EQ(lines[11], "3");
  EXPECT_EQ(lines[15].substr(0, 10), "VERDI LUCA");
  EXPECT_TRUE(dialogs.Messages().empty());

  // The next selector starts in the list's folder.
  ConnectFsiList(false);
  EXPECT_EQ(startFolder, std::string(NORV_FIXTURES) + "/");

  // Close shows the log again, with a row for the player under the cursor.
  const int rows = window->console->console->rowCount();
  QTest::mouseClick(Browser().btnClose, Qt::LeftButton);
  EXPECT_FALSE(window->console->IsBrowserShown());
  ASSERT_EQ(window->console->console->rowCount(), rows + 1);
  EXPECT_EQ(window->console->console->item(rows, 5)->text(), "VERDI LUCA is available");
}

// The imported player's row becomes the highlighted one, and the form shows him
// (not the player shown before): Modify changes him and no one else.
TEST_F(DatabaseWindowTest, TheImportedPlayerIsHighlightedAndShownInTheForm) {
  NorvTab1& tab = *window->tab1;
  ConnectFsiList(false);
  Retype(tab.editName, "Rossi, Mario");
  QTest::mouseClick(tab.btnAdd, Qt::LeftButton);
  const QRect rossi = tab.arr->visualItemRect(tab.arr->item(0, PlayerRegistration::kColName));
  QTest::mouseClick(tab.arr->viewport(), Qt::LeftButton, {}, rossi.center());
  ASSERT_EQ(tab.editName->text(), "Rossi, Mario");

  ImportFirstMatch("verdi");
  EXPECT_EQ(tab.arr->currentRow(), 1);
  EXPECT_EQ(tab.editName->text(), "VERDI LUCA");
  EXPECT_EQ(tab.editIDFIDE->text(), tab.arr->item(1, PlayerRegistration::kColIdFide)->text());
  Retype(tab.editRatFIDE, "1999");
  QTest::mouseClick(tab.btnModify, Qt::LeftButton);
  EXPECT_EQ(Column(tab.arr, PlayerRegistration::kColName),
            (QStringList{"Rossi, Mario", "VERDI LUCA"}));
  EXPECT_EQ(Column(tab.arr, PlayerRegistration::kColRatFide), (QStringList{"0", "1999"}));
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(DatabaseWindowTest, BeforeATournamentExistsAnImportJoinsTheListOnly) {
  ConnectFsiList(false);
  Retype(window->tab1->editName, "Rossi, Mario");
  QTest::mouseClick(window->tab1->btnAdd, Qt::LeftButton);
  ImportFirstMatch("verdi");
  EXPECT_EQ(Column(window->tab1->arr, PlayerRegistration::kColName),
            (QStringList{"Rossi, Mario", "VERDI LUCA"}));
  EXPECT_TRUE(fs::is_empty(TempFolder())) << "no file and no flag without a tournament";
  EXPECT_TRUE(dialogs.Messages().empty());

  // The new tournament keeps both.
  const std::string folder = TempFolder() + "Club";
  fs::create_directory(folder);
  dialogs.Answer("yes");
  DefineTournament(*window, {.name = "Club", .folder = QString::fromStdString(folder)});
  const std::vector<std::string> lines = SplitLines(ReadFileText(folder + "/Club.nrv"));
  ASSERT_GE(lines.size(), 15u);
  EXPECT_EQ(lines[11], "2");
  EXPECT_EQ(lines[13].substr(0, 12), "Rossi, Mario");
  EXPECT_EQ(lines[14].substr(0, 10), "VERDI LUCA");
}

TEST_F(DatabaseWindowTest, TheItaOptionAndAClosedRegistration) {
  const std::string folder = TempFolder() + "club";
  fs::create_directory(folder);
  fs::copy_file(FixturePath("swiss7-round2.nrv"), folder + "/club.nrv");
  const std::string before = ReadFileText(folder + "/club.nrv");
  dialogs.SetNextFileChoice(folder + "/club.nrv");
  Choose(*window, "OpenTournament");
  dialogs.Clear();

  ConnectFsiList(true);
  EXPECT_EQ(TestTournament().useItaFederation, 1);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Because the registration are closed & you "
                                                     "cannot import players & but only browse "
                                                     "the DB"});
  dialogs.Clear();
  ImportFirstMatch("****");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "You cannot add player from the DB.&Insert it from Edit Mask"});
  EXPECT_EQ(window->tab1->arr->rowCount(), 7);
  EXPECT_EQ(ReadFileText(folder + "/club.nrv"), before);
  // No row of the list is under the cursor: the log row says so.
  QTest::mouseClick(Browser().btnClose, Qt::LeftButton);
  const QTableWidget* log = window->console->console;
  EXPECT_EQ(log->item(log->rowCount() - 1, 5)->text(), "--");
}

}  // namespace
