// File > Export through the real main window: a player clicked in the list goes
// into another tournament's file, all players into a CSV, and the tournament
// export dialog writes a part of the players into a new tournament.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <memory>

#include "core/textutil.h"
#include "gui/app/newtournamentdlg.h"
#include "gui/app/norvmain.h"
#include "gui/players/norvtab1.h"
#include "gui/toolkit/droplist.h"
#include "players/playerregistration.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// Fixture running the real main window with a copy of open3.nrv opened as the tournament "Spring",
// whose three players fill the registration list.
class ExportsWindowTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    window = std::make_unique<NorvMain>(TestSession());
    window->show();
    // The window is made active so that clicks and key presses sent by QTest reach it.
    QApplication::setActiveWindow(window.get());
    // The open tournament: the three players of open3.nrv, registration open.
    dialogs.SetNextFileChoice(Copy("Spring"));
    Choose(*window, "OpenTournament");
    dialogs.Clear();
  }
  void TearDown() override {
    // The window is destroyed before the base TearDown, while the session it was built with is
    // still in place.
    window.reset();
    NorvTest::TearDown();
  }
  // Copies open3.nrv to TempFolder/name/name.nrv and gives that path; copy_file without overwrite
  // fails on an existing file, so each name is used once per test.
  std::string Copy(const std::string& name) {
    fs::create_directories(TempFolder() + name);
    const std::string path = TempFolder() + name + "/" + name + ".nrv";
    fs::copy_file(FixturePath("open3.nrv"), path);
    return path;
  }
  // Selects a row as a user does: a left click at the centre of the row's country cell, sent to
  // the table's viewport.
  void ClickRow(int row) {
    QTableWidget* table = window->tab1->arr;
    const QRect rect = table->visualItemRect(table->item(row, PlayerRegistration::kColCountry));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  }
  std::unique_ptr<NorvMain> window;
};

TEST_F(ExportsWindowTest, TheClickedPlayerJoinsAnotherTournament) {
  const std::string other = Copy("Other");
  // Row 1 holds "Rossi, Mario", the player expected at the end of the other file.
  ClickRow(1);
  dialogs.SetNextFileChoice(other);
  Choose(*window, "ExportSelectedPlayer");
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"Set destination .NRV file", "The player has been copied"}));
  const auto lines = SplitLines(ReadFileText(other));
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[11], "  4");
  // The row's texts joined as the list holds them.
  EXPECT_EQ(lines[16], "Rossi, Mario;;01.01.95;m;--;0;0;A12345;1650;40;1");
  // The open tournament's own list keeps its three rows.
  EXPECT_EQ(window->tab1->arr->rowCount(), 3);
}

// The player exported is the highlighted one, however the highlight moved; with
// none highlighted (the form cleared) the arbiter is told to choose one.
TEST_F(ExportsWindowTest, TheHighlightedPlayerIsExportedOrTheArbiterToldToChooseOne) {
  const std::string other = Copy("Other");
  const std::string before = ReadFileText(other);
  ClickRow(1);
  // Clear empties the form and with it the highlight, so the export has no player and the other
  // file keeps its bytes.
  QTest::mouseClick(window->tab1->btnClear, Qt::LeftButton);
  Choose(*window, "ExportSelectedPlayer");
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Choose the player first:&click his row in the list"});
  EXPECT_EQ(ReadFileText(other), before);

  dialogs.Clear();
  ClickRow(0);
  // The Down key moves the highlight from row 0 to row 1, and the export follows the highlight to
  // Rossi.
  QTest::keyClick(window->tab1->arr, Qt::Key_Down);
  dialogs.SetNextFileChoice(other);
  Choose(*window, "ExportSelectedPlayer");
  EXPECT_EQ(MessageTexts().back(), "The player has been copied");
  const auto lines = SplitLines(ReadFileText(other));
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[16], "Rossi, Mario;;01.01.95;m;--;0;0;A12345;1650;40;1");
}

TEST_F(ExportsWindowTest, AllPlayersGoToTheChosenCsv) {
  dialogs.SetNextFileChoice(TempFolder() + "all.csv");
  Choose(*window, "ExportPlayersCsv");
  const auto lines = SplitLines(ReadFileText(TempFolder() + "all.csv"));
  // Four lines for three players; here the fields are padded to fixed widths, unlike the
  // semicolon-joined row of the .nrv export.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "Rossi, Mario             ;;01.01.95;m; --;       0;    0;  A12345; 1650;40");
}

TEST_F(ExportsWindowTest, TheExportDialogWritesTheChosenPlayersAndStaysOpen) {
  const std::string out = TempFolder() + "Nationals";
  fs::create_directory(out);
  bool stayedOpen = false;
  // The dialog's folder chooser is replaced so the folder button gives the "Nationals" folder
  // without a real file dialog.
  WhenShown<NewTournamentDlg>([&](NewTournamentDlg* dlg) {
    dlg->folderChooser = [&](const QString&, const QString&) {
      return QString::fromStdString(out);
    };
    QTest::mouseClick(dlg->btnDir, Qt::LeftButton);
    // Rating kind at index 1 and the range 1600 to 2200 keep two of the three players, as the
    // message after the run confirms.
    dlg->dropRatingKind->setCurrentIndex(1);
    Retype(dlg->editMin, "1600");
    Retype(dlg->editMax, "2200");
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    // Done writes the file yet leaves the dialog visible; only the Close button ends it.
    stayedOpen = dlg->isVisible();
    QTest::mouseClick(dlg->btnClose, Qt::LeftButton);
  });
  Choose(*window, "ExportTournament");
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Exported 2 players"});
  const auto lines = SplitLines(ReadFileText(out + "/Nationals.nrv"));
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[1], "Spring Open");
  EXPECT_EQ(lines[11], "2");
  EXPECT_EQ(lines[13].substr(0, 26), "Rossi, Mario             ;");
  EXPECT_EQ(lines[14].substr(0, 26), "Verdi, Lucia             ;");
}

}  // namespace
