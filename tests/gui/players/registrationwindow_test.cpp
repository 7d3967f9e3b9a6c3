// The registration tab inside the real main window: every change the arbiter
// makes lands in the tournament file at once and leaves its row in the log.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/textutil.h"
#include "core/tournament.h"
#include "gui/app/norvmain.h"
#include "gui/players/norvconsoleframe.h"
#include "gui/players/norvtab1.h"
#include "gui/toolkit/norv5img.h"
#include "players/playerregistration.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// Index of the console log column whose texts LogActions reads; which column that is comes from
// the console table's layout, and the tests only use it here.
constexpr int kLogAction = 5;
constexpr int kFirstPlayerLine = 14;  // of the tournament file, counted from 1

// One player as typed into the registration form. Type fills the fields in this order, and `male`
// decides whether the sex toggle is clicked.
struct Typed {
  QString name, fed, birth;
  bool male;
  QString title, idFide, rtgFide, idNat, rtgNat, k;
};

// Every row of the list as shown, the Status cell by its value.
std::vector<QStringList> Shown(const QTableWidget* table) {
  std::vector<QStringList> rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c) {
      const QTableWidgetItem* item = table->item(r, c);
      // A name read from the file keeps the file's padding, which shows as nothing.
      const QString text = c == PlayerRegistration::kColName
                               ? QString::fromStdString(TrimRight(item->text().toStdString()))
                               : item->text();
      // The Status cell is read from its Qt::UserRole value rather than its text, so the empty
      // status compares as "" and its image is checked separately.
      cells << (c == PlayerRegistration::kColStatus ? item->data(Qt::UserRole).toString() : text);
    }
    rows.push_back(cells);
  }
  return rows;
}

// Reads the file from disk on each call, so every check sees what the last command saved and not
// an earlier copy.
std::vector<std::string> FileLines(const std::string& path) {
  return SplitLines(ReadFileText(path));
}

// The line of player `id` in the lines of a tournament file.
const std::string& PlayerLine(const std::vector<std::string>& lines, int id) {
  return lines.at(kFirstPlayerLine - 2 + id);
}

class RegistrationWindowTest : public NorvTest {
 protected:
  // The window is shown and made active so that mouse clicks, key presses and the focusWidget
  // check behave as they do for a person using it.
  void SetUp() override {
    NorvTest::SetUp();
    window = std::make_unique<NorvMain>(TestSession());
    window->resize(1000, 700);
    window->show();
    QApplication::setActiveWindow(window.get());
  }
  // The window is destroyed before the base teardown runs.
  void TearDown() override {
    window.reset();
    NorvTest::TearDown();
  }
  NorvTab1& Tab() { return *window->tab1; }
  // Each text field is retyped in full. The sex toggle is clicked only when its state differs,
  // because a click flips it. A title that findText cannot find gives index -1, which leaves the
  // combo with no current item.
  void Type(const Typed& p) {
    NorvTab1& tab = Tab();
    Retype(tab.editName, p.name);
    Retype(tab.editCountry->lineEdit(), p.fed);
    Retype(tab.editBirth, p.birth);
    if (tab.tsex->isChecked() != p.male) QTest::mouseClick(tab.tsex, Qt::LeftButton);
    tab.editTitle->setCurrentIndex(tab.editTitle->findText(p.title));
    Retype(tab.editIDFIDE, p.idFide);
    Retype(tab.editRatFIDE, p.rtgFide);
    Retype(tab.editIDNat, p.idNat);
    Retype(tab.editRatNat, p.rtgNat);
    Retype(tab.kcoeff, p.k);
  }
  // Scrolling first puts the cell inside the viewport, so the click at its centre lands on it. The
  // click goes through the mouse path, as a user's would, rather than setting the current cell
  // directly.
  void ClickCell(int row, int column) {
    QTableWidget* table = Tab().arr;
    table->scrollToItem(table->item(row, column));
    const QRect rect = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  }
  // Clicks the middle of the section's visible position in the header viewport, which takes the
  // header's scrolling into account.
  void ClickHeader(int column) {
    QHeaderView* header = Tab().arr->horizontalHeader();
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, Qt::NoModifier,
        QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
               header->height() / 2));
  }
  // Drops the column's first entry, so index 0 is the first logged action.
  QStringList LogActions() const { return Column(window->console->console, kLogAction).mid(1); }
  // Copies the fixture to TempFolder/name/name.nrv. copy_file with default options throws if that
  // file exists, so each name can be used once per test.
  std::string CopyTournament(const char* fixture, const std::string& name) {
    const std::string folder = TempFolder() + name;
    fs::create_directories(folder);
    const std::string path = folder + "/" + name + ".nrv";
    fs::copy_file(FixturePath(fixture), path);
    return path;
  }
  // The file choice is queued before the command runs, because the open dialog takes its answer
  // from that queue.
  void Open(const std::string& path) {
    dialogs.SetNextFileChoice(path);
    Choose(*window, "OpenTournament");
  }

  std::unique_ptr<NorvMain> window;
};

TEST_F(RegistrationWindowTest, EveryChangeIsSavedAtOnceAndLoggedAndTheFileGivesTheListBack) {
  const std::string folder = TempFolder() + "Club";
  fs::create_directory(folder);
  DefineTournament(*window, {.name = "Club", .folder = QString::fromStdString(folder)});
  const std::string file = folder + "/Club.nrv";
  ASSERT_TRUE(fs::exists(file));
  NorvTab1& tab = Tab();

  // Rossi has outer blanks so the trimming can be checked. Bianchi leaves every number blank so
  // their defaults show. Verdi has no federation, which is shown as "---".
  const Typed players[] = {
      {"  Rossi, Mario  ", "ITA", "01.01.95", true, "FM", "812345", "2310", "A12", "2250", "20"},
      {"Bianchi, Anna", "SUI", "", false, "WIM", "", "", "", "", ""},
      {"Verdi, Luca", "", "12.05.80", true, "--", "4612345", "1950", "", "0", "40"}};
  for (const Typed& p : players) {
    Type(p);
    QTest::mouseClick(tab.btnAdd, Qt::LeftButton);
  }
  EXPECT_TRUE(dialogs.Messages().empty());
  ASSERT_EQ(tab.arr->rowCount(), 3);
  // Blank fields take their defaults; the name loses its outer blanks.
  EXPECT_EQ(Shown(tab.arr)[0], (QStringList{"1", "Rossi, Mario", "ITA", "01.01.95", "m", "FM",
                                            "812345", "2310", "A12", "2250", "20", "1"}));
  EXPECT_EQ(Shown(tab.arr)[1], (QStringList{"1", "Bianchi, Anna", "SUI", "00.00.00", "f", "WIM",
                                            "0", "0", "0", "0", "0", "1"}));
  EXPECT_EQ(Shown(tab.arr)[2][2], "---");
  std::vector<std::string> lines = FileLines(file);
  ASSERT_EQ(lines.size(), 12u + 1 + 3);
  EXPECT_EQ(lines[11], "3");
  // Each player line is fixed width: the name is padded and the numbers are right-aligned,
  // separated by ';', with the status as the last field.
  EXPECT_EQ(
      PlayerLine(lines, 1),
      "Rossi, Mario                  ;ITA;01.01.95;m; FM;  812345; 2310;     A12; 2250;20; 1");
  EXPECT_EQ(
      PlayerLine(lines, 2),
      "Bianchi, Anna                 ;SUI;00.00.00;f;WIM;       0;    0;       0;    0; 0; 1");
  const QStringList added = LogActions().mid(2);  // after New's two rows
  EXPECT_EQ(added, (QStringList{"Rossi, Mario is available", "Saved tournament data",
                                "Bianchi, Anna is available", "Saved tournament data",
                                "Verdi, Luca is available", "Saved tournament data"}));

  // The Status cell steps 1 -> 0 -> empty -> 1, with its image, saved and logged each time.
  struct Step {
    const char* status;
    QIcon image;
    const char* fileStatus;
    const char* logged;
  } steps[] = {{"0", Norv5Img::imgNo(), " 0", "Bianchi, Anna is NOT available!"},
               {"", Norv5Img::imgMaybe(), "  ", "Bianchi, Anna got a half point BYE!"},
               {"1", Norv5Img::imgYes(), " 1", "Bianchi, Anna is available"}};
  // Each click on Bianchi's Status cell moves it one step. The file's last two characters and the
  // newest log row follow at once.
  for (const Step& s : steps) {
    ClickCell(1, PlayerRegistration::kColStatus);
    const QTableWidgetItem* cell = tab.arr->item(1, PlayerRegistration::kColStatus);
    EXPECT_EQ(cell->data(Qt::UserRole).toString(), s.status);
    // QIcon has no equality, so the cell's icon must share the cache key of the image Norv5Img
    // returns.
    EXPECT_EQ(cell->icon().cacheKey(), s.image.cacheKey()) << s.status;
    const std::string line = PlayerLine(FileLines(file), 2);
    // The status is the last field: " 1", " 0", or two blanks when it is empty.
    EXPECT_EQ(line.substr(line.size() - 2), s.fileStatus);
    EXPECT_EQ(LogActions().last(), s.logged);
  }

  // A click on a row shows it in the form; Modify stores the change and saves.
  ClickCell(2, PlayerRegistration::kColName);
  EXPECT_EQ(tab.editName->text(), "Verdi, Luca");
  EXPECT_EQ(tab.editRatFIDE->text(), "1950");
  Retype(tab.editRatFIDE, "1990");
  QTest::mouseClick(tab.btnModify, Qt::LeftButton);
  EXPECT_EQ(tab.arr->item(2, PlayerRegistration::kColRatFide)->text(), "1990");
  // Verdi is player 3 in the file, so the new rating appears on that line.
  EXPECT_NE(PlayerLine(FileLines(file), 3).find(" 1990;"), std::string::npos);
  EXPECT_EQ(LogActions().last(), "Saved tournament data");

  // Clear Mask empties the form to its defaults.
  Type(players[0]);
  QTest::mouseClick(tab.btnClear, Qt::LeftButton);
  EXPECT_EQ((QStringList{tab.editName->text(), tab.editCountry->currentText(),
                         tab.editBirth->text(), tab.editIDFIDE->text(), tab.editRatFIDE->text(),
                         tab.editIDNat->text(), tab.editRatNat->text(), tab.kcoeff->text()}),
            (QStringList{"", "---", "00.00.00", "0", "0", "0", "0", "30"}));
  // Focus can only be checked this way because SetUp made the window active.
  EXPECT_EQ(window->focusWidget(), tab.editName);

  // Remove asks, then the file holds one player less.
  ClickCell(0, PlayerRegistration::kColName);
  // The answer is queued before the click, since Remove asks its question before it acts. Message
  // texts join their two lines with '&'.
  dialogs.Answer("yes");
  QTest::mouseClick(tab.btnRemove, Qt::LeftButton);
  EXPECT_EQ(MessageTexts().back(), "Do you want to remove the player&Rossi, Mario");
  ASSERT_EQ(tab.arr->rowCount(), 2);
  lines = FileLines(file);
  // Both the count and the players move up: Bianchi is now on the first player line.
  EXPECT_EQ(lines[11], "2");
  EXPECT_EQ(PlayerLine(lines, 1).substr(0, 13), "Bianchi, Anna");

  // Opening the file again gives the same list.
  const std::vector<QStringList> before = Shown(tab.arr);
  // Reopening a file asks first, and the queued "2" answers that question.
  dialogs.Answer("2");  // Continue without saving
  Open(file);
  EXPECT_EQ(window->windowTitle(), "Club - Pellimora 0.01");
  EXPECT_EQ(Shown(tab.arr), before);
}

TEST_F(RegistrationWindowTest, AfterTheClosureALateComerTakesTheNextIdAndIdsSurviveASort) {
  const std::string file = CopyTournament("swiss7-round2.nrv", "club");
  Open(file);
  NorvTab1& tab = Tab();

  // Sorted by rating, then a status change: the list goes back to id order first.
  ClickHeader(PlayerRegistration::kColRatFide);
  EXPECT_EQ(Column(tab.arr, PlayerRegistration::kColId),
            (QStringList{"1", "2", "3", "5", "6", "4", "7"}));
  // Row 6 of the sorted list is id 7. Its status steps from 1 to 0, as in the first test's cycle,
  // and the list returns to id order.
  ClickCell(6, PlayerRegistration::kColStatus);  // Gallo, Gina, id 7
  EXPECT_EQ(Column(tab.arr, PlayerRegistration::kColId),
            (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
  std::vector<std::string> lines = FileLines(file);
  EXPECT_EQ(PlayerLine(lines, 6).substr(0, 12), "Ferri, Fabio");
  EXPECT_EQ(PlayerLine(lines, 7).substr(0, 11), "Gallo, Gina");
  EXPECT_EQ(PlayerLine(lines, 7).substr(PlayerLine(lines, 7).size() - 2), " 0");

  // Removing is refused now; a late-comer joins after the question with id 8.
  ClickCell(0, PlayerRegistration::kColName);
  // Old messages are cleared, so only the refusal is compared.
  dialogs.Clear();
  QTest::mouseClick(tab.btnRemove, Qt::LeftButton);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "Now you can't remove the player.&Instead make him not available"});
  // The form is cleared so that only the name is typed and every other field keeps its default.
  QTest::mouseClick(tab.btnClear, Qt::LeftButton);
  Retype(tab.editName, "Late, Luca");
  // "yes" answers the late-comer question asked by Add.
  dialogs.Answer("yes");
  QTest::mouseClick(tab.btnAdd, Qt::LeftButton);
  EXPECT_EQ(MessageTexts().back(),
            "Do you want to add a Late-Comer to the tournament?&You will not be able to delete "
            "him again");
  ASSERT_EQ(tab.arr->rowCount(), 8);
  // The fixture has seven players, so the late-comer gets id 8 and the count line reads 8.
  EXPECT_EQ(tab.arr->item(7, PlayerRegistration::kColId)->text(), "8");
  EXPECT_EQ(tab.arr->item(7, PlayerRegistration::kColName)->text(), "Late, Luca");
  lines = FileLines(file);
  EXPECT_EQ(lines[11], "8");
  EXPECT_EQ(PlayerLine(lines, 8).substr(0, 10), "Late, Luca");
  EXPECT_EQ(LogActions().mid(LogActions().size() - 2),
            (QStringList{"Late, Luca is available", "Saved tournament data"}));

  // Reopened, the late-comer is there with his id.
  dialogs.Answer("2");
  Open(file);
  EXPECT_EQ(Column(tab.arr, PlayerRegistration::kColId),
            (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

// Whatever the arbiter did last, the form shows the highlighted row, or is empty
// with no row highlighted; "Modify Player" then changes that row and no other, or
// tells which row to choose and stores nothing. A changed player stays highlighted;
// after an add the form is empty for the next one.
TEST_F(RegistrationWindowTest, TheFormShowsTheHighlightedRowAfterEveryCommand) {
  const std::string file = CopyTournament("open3.nrv", "spring");
  Open(file);
  NorvTab1& tab = Tab();
  // Every step in the table below starts with row 0 shown in the form.
  auto click = [](QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); };
  struct Step {
    const char* what;
    std::function<void()> act;
    // Each step then checks the current row and whether any row is selected. For -1 it also checks
    // that the form is empty and that Modify is refused.
    int highlighted;  // the row then highlighted; -1: none
  };
  const Step steps[] = {
      {"File > Open",
       [&] {
         dialogs.Answer("2");  // Continue without saving
         Open(file);
       },
       -1},
      {"Clear Mask", [&] { click(tab.btnClear); }, -1},
      {"Add Player",
       [&] {
         Retype(tab.editName, "Neri, Nino");
         click(tab.btnAdd);
       },
       -1},
      {"Remove Player",
       [&] {
         dialogs.Answer("yes");
         click(tab.btnRemove);
       },
       -1},
      {"Modify Player", [&] { click(tab.btnModify); }, 0},
      {"a click on row 3", [&] { ClickCell(2, PlayerRegistration::kColName); }, 2},
      {"Down", [&] { QTest::keyClick(tab.arr, Qt::Key_Down); }, 1},
      {"a click on the Status of row 2", [&] { ClickCell(1, PlayerRegistration::kColStatus); }, 1},
  };
  for (const Step& s : steps) {
    ClickCell(0, PlayerRegistration::kColName);  // the form shows the first row's player
    ASSERT_EQ(tab.editName->text(), Shown(tab.arr)[0][PlayerRegistration::kColName]) << s.what;
    s.act();
    // The snapshots are taken after the step, so only the Modify below is compared against them.
    const std::vector<QStringList> before = Shown(tab.arr);
    const std::string fileBefore = ReadFileText(file);
    EXPECT_EQ(tab.arr->currentRow(), s.highlighted) << s.what;
    EXPECT_EQ(tab.arr->selectedItems().isEmpty(), s.highlighted < 0) << s.what;
    // Old messages are dropped, so MessageTexts holds only what Modify says.
    dialogs.Clear();
    if (s.highlighted < 0) {
      EXPECT_EQ((QStringList{tab.editName->text(), tab.editCountry->currentText(),
                             tab.editIDFIDE->text(), tab.editRatFIDE->text(), tab.kcoeff->text()}),
                (QStringList{"", "---", "0", "0", "30"}))
          << s.what << ": the form is empty";
      // A name is typed so that Modify is refused even with text in the form.
      Retype(tab.editName, "Typed");
      click(tab.btnModify);
      EXPECT_EQ(MessageTexts(),
                std::vector<std::string>{"Choose the player first:&click his row in the list"})
          << s.what;
      EXPECT_EQ(Shown(tab.arr), before) << s.what;
      EXPECT_EQ(ReadFileText(file), fileBefore) << s.what;
      continue;
    }
    const int row = s.highlighted;
    EXPECT_EQ(tab.editName->text(), before[row][PlayerRegistration::kColName]) << s.what;
    EXPECT_EQ(tab.editIDFIDE->text(), before[row][PlayerRegistration::kColIdFide]) << s.what;
    Retype(tab.editRatFIDE, "1999");
    click(tab.btnModify);
    // The expected list is the snapshot with only the highlighted row's rating replaced, so a
    // change to any other row fails the test.
    std::vector<QStringList> expected = before;
    expected[row][PlayerRegistration::kColRatFide] = "1999";
    EXPECT_EQ(Shown(tab.arr), expected) << s.what << ": Modify changed the highlighted row only";
    EXPECT_TRUE(dialogs.Messages().empty()) << s.what;
  }
}

TEST_F(RegistrationWindowTest, AClosedRoundRobinTakesNoNewPlayer) {
  const std::string file = CopyTournament("rr4-round3.nrv", "rr");
  const std::string before = ReadFileText(file);
  Open(file);
  dialogs.Clear();
  Retype(Tab().editName, "Late, Luca");
  // Adding to this round-robin fixture is refused with one message. The list keeps its 4 rows and
  // the form is cleared.
  QTest::mouseClick(Tab().btnAdd, Qt::LeftButton);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"You can't add a player in a Round Robin&after the closure of "
                                     "registration"});
  EXPECT_EQ(Tab().arr->rowCount(), 4);
  EXPECT_EQ(Tab().editName->text(), "") << "the form is cleared";
}

}  // namespace
