// The registration tab and the print dialog, used as the arbiter uses them.
#include "gui/players/norvtab1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <set>

#include "commands/registrationcommands.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "gui/players/printtabledlg.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

// Readable failure output.
static void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace {
void Type(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

void ClickCell(QTableWidget* table, int row, int column) {
  const QRect rect = table->visualItemRect(table->item(row, column));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// The list as shown: every cell's text, the Status cell by its value.
std::vector<QStringList> Shown(const QTableWidget* table) {
  std::vector<QStringList> rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c) {
      const QTableWidgetItem* item = table->item(r, c);
      cells << (c == PlayerRegistration::kColStatus ? item->data(Qt::UserRole).toString()
                                                    : item->text());
    }
    rows.push_back(cells);
  }
  return rows;
}

// The same as one text, a line a row: readable when a test fails.
std::string ShownText(const QTableWidget* table) {
  std::string text;
  for (const QStringList& row : Shown(table)) text += row.join(';').toStdString() + "\n";
  return text;
}
}  // namespace

class NorvTab1Test : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    TestTournament().SetPairingSystem(PairingSystem::SwissLim);
    TestTournament().tournamentFolder = TempFolder();
  }
  void AddByHand(NorvTab1& tab, const QString& name, const QString& fed, const QString& rtg,
                 bool male) {
    Type(tab.editName, name);
    Type(tab.editCountry->lineEdit(), fed);
    Type(tab.editRatFIDE, rtg);
    if (tab.tsex->isChecked() != male) QTest::mouseClick(tab.tsex, Qt::LeftButton);
    QTest::mouseClick(tab.btnAdd, Qt::LeftButton);
  }
  PlayerRegistration registration{TestTournament(), TestPlayers(), TestSession().lock,
                                  TestSession().log};
};

TEST_F(NorvTab1Test, AddThreePlayersToggleOneStatusAndReopen) {
  NorvTab1 tab(registration);
  tab.resize(900, 500);
  tab.show();
  AddByHand(tab, "Rossi Mario", "ITA", "2310", true);
  AddByHand(tab, "Bianchi Anna", "SUI", "", false);
  AddByHand(tab, "Ivanchuk", "UKR", "2700", true);

  ASSERT_EQ(tab.arr->rowCount(), 3);
  EXPECT_EQ(Shown(tab.arr)[1], (QStringList{"1", "Bianchi Anna", "SUI", "00.00.00", "f", "GM", "0",
                                            "0", "0", "0", "30", "1"}));
  EXPECT_EQ(tab.editName->text(), "");  // the form is clear again, K 30
  EXPECT_EQ(tab.kcoeff->text(), "30");
  EXPECT_EQ(tab.editCountry->currentText(), "---");
  EXPECT_EQ(tab.editCountry->itemText(0), "UKR");  // the federation history, newest first
  EXPECT_TRUE(dialogs.Messages().empty());

  // A click on a Status cell steps it 1 -> 0 -> empty, and stores it at once.
  ClickCell(tab.arr, 1, PlayerRegistration::kColStatus);
  EXPECT_EQ(tab.arr->item(1, PlayerRegistration::kColStatus)->data(Qt::UserRole), "0");
  EXPECT_EQ(TestPlayers()[2].status, Availability::Absent);
  EXPECT_EQ(LoggedActions().back(), "Bianchi Anna is NOT available!");
  ClickCell(tab.arr, 1, PlayerRegistration::kColStatus);
  EXPECT_EQ(TestPlayers()[2].status, Availability::HalfPointBye);
  EXPECT_EQ(LoggedActions().back(), "Bianchi Anna got a half point BYE!");
  EXPECT_EQ(tab.CountStatus(), 1000);

  // Opening the tournament again rebuilds the same list from the players.
  PlayerRegistration reopened{TestTournament(), TestPlayers(), TestSession().lock,
                              TestSession().log};
  NorvTab1 again(reopened);
  again.FillPlayerList();
  EXPECT_EQ(Shown(again.arr), Shown(tab.arr));
}

// A double click on a row opens the player's cross table only after the closure
// of the registration; before it the arbiter is told, and nothing opens.
TEST_F(NorvTab1Test, ADoubleClickOpensTheCrossTableOnlyAfterTheClosure) {
  NorvTab1 tab(registration);
  tab.show();
  std::vector<int> opened;
  tab.crossTableEditor = [&](int id) { opened.push_back(id); };
  AddByHand(tab, "Rossi Mario", "ITA", "2310", true);
  AddByHand(tab, "Bianchi Anna", "SUI", "", false);
  dialogs.Clear();
  emit tab.arr->cellDoubleClicked(1, PlayerRegistration::kColName);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Option available after the closure&of the registration"});
  EXPECT_TRUE(opened.empty());

  TestTournament().isClosed = 1;
  tab.FillPlayerList();
  dialogs.Clear();
  emit tab.arr->cellDoubleClicked(1, PlayerRegistration::kColName);
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(opened, std::vector<int>{2});
}

TEST_F(NorvTab1Test, FormRefusesSeparatorsAndShowsAClickedRow) {
  NorvTab1 tab(registration);
  tab.show();
  Type(tab.editName, "Ro;ss\\i");
  Type(tab.editRatFIDE, "2a41x05");
  Type(tab.editBirth, "01.02.2005");
  EXPECT_EQ(tab.editName->text(), "Rossi");
  EXPECT_EQ(tab.editRatFIDE->text(), "2410");  // four digits at most
  // The eight characters the tournament file keeps of a birthday.
  EXPECT_EQ(tab.editBirth->text(), "01.02.20");
  // K takes three digits, so that 100 fits (a K beyond is refused when stored).
  Type(tab.kcoeff, "1005");
  EXPECT_EQ(tab.kcoeff->text(), "100");
  QTest::mouseClick(tab.btnAdd, Qt::LeftButton);
  AddByHand(tab, "Alba", "ger", "2100", false);

  ClickCell(tab.arr, 0, PlayerRegistration::kColName);
  EXPECT_EQ(tab.editName->text(), "Rossi");
  EXPECT_EQ(tab.editRatFIDE->text(), "2410");
  EXPECT_TRUE(tab.tsex->isChecked());

  // A header click sorts by name; a click in "Fed" sorts nothing.
  QTest::mouseClick(tab.arr->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(tab.arr->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
  EXPECT_EQ(tab.arr->item(0, PlayerRegistration::kColName)->text(), "Alba");

  // Modify the row shown in the form.
  ClickCell(tab.arr, 0, PlayerRegistration::kColName);
  Type(tab.editRatFIDE, "2150");
  QTest::mouseClick(tab.btnModify, Qt::LeftButton);
  EXPECT_EQ(tab.arr->item(0, PlayerRegistration::kColRatFide)->text(), "2150");
  EXPECT_EQ(tab.arr->item(0, PlayerRegistration::kColGender)->text(), "f");
}

// FIDE gives ids of nine digits: "ID FIDE" takes ten, digits only, kept whole.
TEST_F(NorvTab1Test, IdFideTakesTenDigitsWhole) {
  NorvTab1 tab(registration);
  tab.show();
  Type(tab.editName, "Castillo Ana");
  Type(tab.editIDFIDE, "41x2345678901");
  EXPECT_EQ(tab.editIDFIDE->text(), "4123456789");
  QTest::mouseClick(tab.btnAdd, Qt::LeftButton);
  EXPECT_EQ(tab.arr->item(0, PlayerRegistration::kColIdFide)->text(), "4123456789");
  registration.StorePlayerList();
  EXPECT_EQ(TestPlayers()[1].idfide, 4123456789);
}

// A title that the choices lack (from a rating list) shows as it is, in one
// extra entry however often such rows are shown.
TEST_F(NorvTab1Test, UnlistedTitlesShareOneExtraEntry) {
  for (const char* title : {"AGM", "GM", "AIM"}) {
    RegistrationForm f;
    f.name = title;
    f.title = title;
    AddRegisteredPlayer(registration, f);
  }
  NorvTab1 tab(registration);
  tab.show();
  const int choices = static_cast<int>(PlayerRegistration::TitleChoices().size());
  struct Step {
    int row;
    const char* shown;
    int entries;
  };
  const Step steps[] = {{0, "AGM", choices + 1},
                        {0, "AGM", choices + 1},
                        {2, "AIM", choices + 1},
                        {1, "GM", choices}};
  for (const Step& s : steps) {
    ClickCell(tab.arr, s.row, PlayerRegistration::kColName);
    EXPECT_EQ(tab.editTitle->currentText(), s.shown);
    EXPECT_EQ(tab.editTitle->count(), s.entries) << s.shown;
  }
}

// However the person moves the current row (mouse, keys, the list's own search),
// the form shows that row, and "Modify Player" writes it back to that very row:
// no other player is overwritten.
TEST_F(NorvTab1Test, TheFormFollowsTheCurrentRowAndModifyChangesOnlyItsPlayer) {
  constexpr int kRows = 60;
  constexpr int kZeta = 37;
  for (int i = 1; i <= kRows; ++i) {
    PlayerRecord& p = TestPlayers()[i];
    p.name = i == kZeta + 1 ? "Zeta Zoe" : "Player " + std::to_string(i);
    p.country = "ITA";
    p.birthday = "01.01.90";
    p.gender = i % 2 ? "m" : "f";
    p.title = "--";
    p.idfide = 800000 + i;
    p.rtgfide = 1000 + i;
    p.idnat = std::to_string(i);
    p.kcoeff = i == kZeta + 1 ? 100 : 20;  // the highest K shows whole
    p.status = Availability::Available;
  }
  registration.AppendPlayerRows(1, kRows);
  NorvTab1 tab(registration);
  tab.resize(900, 500);
  tab.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
  const auto before = Shown(tab.arr);
  const std::string beforeText = ShownText(tab.arr);
  // Row 1 clicked, then Ctrl+End: Modify must not give the last player row 1's data.
  ClickCell(tab.arr, 0, PlayerRegistration::kColName);
  QTest::keyClick(tab.arr, Qt::Key_End, Qt::ControlModifier);
  QTest::mouseClick(tab.btnModify, Qt::LeftButton);
  EXPECT_EQ(ShownText(tab.arr), beforeText);

  struct Step {
    const char* what;
    std::function<void()> move;
    int row;  // the row then current; -1: wherever the key took it
  };
  const Step steps[] = {
      {"click row 1", [&] { ClickCell(tab.arr, 0, PlayerRegistration::kColName); }, 0},
      {"Ctrl+End", [&] { QTest::keyClick(tab.arr, Qt::Key_End, Qt::ControlModifier); }, kRows - 1},
      {"Ctrl+Home", [&] { QTest::keyClick(tab.arr, Qt::Key_Home, Qt::ControlModifier); }, 0},
      {"Down", [&] { QTest::keyClick(tab.arr, Qt::Key_Down); }, 1},
      {"Down", [&] { QTest::keyClick(tab.arr, Qt::Key_Down); }, 2},
      {"Page Down", [&] { QTest::keyClick(tab.arr, Qt::Key_PageDown); }, -1},
      {"Up", [&] { QTest::keyClick(tab.arr, Qt::Key_Up); }, -1},
      {"search", [&] { QTest::keyClicks(tab.arr, "Zet"); }, kZeta},
      {"Page Up", [&] { QTest::keyClick(tab.arr, Qt::Key_PageUp); }, -1},
  };
  int previous = -1;
  for (const Step& s : steps) {
    s.move();
    const int row = tab.arr->currentRow();
    if (s.row >= 0) {
      EXPECT_EQ(row, s.row) << s.what;
    } else {
      EXPECT_NE(row, previous) << s.what << ": the key moved the row";
    }
    ASSERT_GE(row, 0) << s.what;
    previous = row;
    EXPECT_EQ(tab.editName->text(), before[row][PlayerRegistration::kColName]) << s.what;
    EXPECT_EQ(tab.editIDFIDE->text(), before[row][PlayerRegistration::kColIdFide]) << s.what;
    EXPECT_EQ(tab.kcoeff->text(), before[row][PlayerRegistration::kColK]) << s.what;
    QTest::mouseClick(tab.btnModify, Qt::LeftButton);
    EXPECT_EQ(ShownText(tab.arr), beforeText) << s.what << ": Modify changed another player";
  }
  std::set<QString> ids;
  for (const QStringList& r : Shown(tab.arr)) ids.insert(r[PlayerRegistration::kColIdFide]);
  EXPECT_EQ(ids.size(), static_cast<size_t>(kRows)) << "two players share a FIDE id";

  // After Modify its row stays current and the form shows it as stored.
  EXPECT_EQ(tab.arr->currentRow(), previous);
  EXPECT_EQ(tab.editName->text(), before[previous][PlayerRegistration::kColName]);
  EXPECT_TRUE(dialogs.Messages().empty());

  // The form cleared by "Clear Mask" shows nobody and no row is current: Modify then
  // changes nothing, whatever is typed, and says which row to choose, until the
  // person picks a row again.
  const std::vector<std::string> choose = {"Choose the player first:&click his row in the list"};
  QTest::mouseClick(tab.btnClear, Qt::LeftButton);
  EXPECT_EQ(tab.arr->currentRow(), -1);
  Type(tab.editName, "Nobody");
  Type(tab.editIDFIDE, "1");
  QTest::mouseClick(tab.btnModify, Qt::LeftButton);
  EXPECT_EQ(ShownText(tab.arr), beforeText);
  EXPECT_EQ(MessageTexts(), choose);
  QTest::keyClick(tab.arr, Qt::Key_Down);
  ASSERT_GE(tab.arr->currentRow(), 0);
  EXPECT_EQ(tab.editName->text(), before[tab.arr->currentRow()][PlayerRegistration::kColName]);
  QTest::mouseClick(tab.btnClear, Qt::LeftButton);
  Type(tab.editName, "Nobody");
  dialogs.Clear();
  QTest::mouseClick(tab.btnModify, Qt::LeftButton);
  EXPECT_EQ(ShownText(tab.arr), beforeText);
  EXPECT_EQ(MessageTexts(), choose);
}

class PrintTableDlgTest : public NorvTab1Test {
 protected:
  void SetUp() override {
    NorvTab1Test::SetUp();
    TestTournament().tournamentName = "Open";
    TestTournament().webFolder = TempFolder() + "wwwopen/";
    fs::create_directories(TestTournament().webFolder);
    for (const char* name : {"Rossi", "Bianchi"}) {
      RegistrationForm f;
      f.name = name;
      f.title = "IM";
      AddRegisteredPlayer(registration, f);
    }
    PrintTableDlg::SetPreviewHook([this](const QStringList& lines) { previewed = lines; });
  }
  void TearDown() override {
    PrintTableDlg::SetPreviewHook(nullptr);
    NorvTab1Test::TearDown();
  }
  QStringList previewed;
};

TEST_F(PrintTableDlgTest, PrintWritesTheTickedColumnsAndPreviewsThem) {
  PrintTableDlg dialog(registration);
  dialog.show();
  for (int box : {PlayerListPrint::kFederation, PlayerListPrint::kRtgFide, PlayerListPrint::kRtgNat,
                  PlayerListPrint::kK})
    QTest::mouseClick(dialog.boxes[box], Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, dialog.boxes[box]->height() / 2));
  QTest::mouseClick(dialog.btnHtml, Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());  // the page is written, the dialog stays
  EXPECT_TRUE(fs::exists(TestTournament().webFolder + "players.html"));

  QTest::mouseClick(dialog.btnPrint, Qt::LeftButton);
  EXPECT_EQ(ReadFileText(TempFolder() + "playerlist.txt"),
            "Open : Registered Players \n\n"
            "  1 Rossi                      IM 30 \r\n"
            "  2 Bianchi                    IM 30 \r\n");
  EXPECT_EQ(previewed,
            (QStringList{"Open : Registered Players ", "  1 Rossi                      IM 30 ",
                         "  2 Bianchi                    IM 30 "}));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PrintTableDlgTest, FailedWriteIsReportedAndNothingIsPreviewed) {
  fs::create_directories(TempFolder() + "playerlist.txt");
  PrintTableDlg dialog(registration);
  dialog.show();
  QTest::mouseClick(dialog.btnPrint, Qt::LeftButton);
  EXPECT_TRUE(previewed.isEmpty());
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].kind, ScriptedDialogs::Kind::Exclamation);
}

TEST_F(PrintTableDlgTest, PrintsToPdf) {
  const std::string pdf = TempFolder() + "playerlist.pdf";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf));
  PrintTableDlg::PrintLines(
      &printer,
      {"Open : Registered Players ", "  1 Rossi                     ITA  IM        0F        0N "});
  const std::string bytes = ReadFileText(pdf);
  ASSERT_GT(bytes.size(), 500u);
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
}
