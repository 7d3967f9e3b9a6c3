// The manual pairing dialog as the arbiter uses it from the round manager:
// picking players, adding, moving and removing pairs, pair lists, Done, Cancel.
#include "gui/pairing/manualpairingdlg.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "core/escape.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "gui/app/norvmain.h"
#include "gui/results/norvtab3.h"
#include "gui/toolkit/fontdisplay.h"
#include "pairing/files/manfile.h"
#include "pairing/pairingtesthelpers.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

class ManualPairingDlgTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    MakeSwiss(PairingSystem::SwissLim, 5, {2400, 2300, 2200, 2100, 2000});
    TestTournament().tournamentFolder = TempFolder();
    TestRegistration().FillPlayerList();
  }
  // Clicks the row of the players to pair that holds the id.
  static void Pick(ManualPairingDlg* dlg, int id) {
    const int row = Column(dlg->arrPlayer, 0).indexOf(QString::number(id));
    ASSERT_GE(row, 0) << id;
    const QRect cell = dlg->arrPlayer->visualItemRect(dlg->arrPlayer->item(row, 1));
    QTest::mouseClick(dlg->arrPlayer->viewport(), Qt::LeftButton, {}, cell.center());
  }
  static void AddByClicks(ManualPairingDlg* dlg, int white, int black) {
    Pick(dlg, white);
    Pick(dlg, black);
    QTest::mouseClick(dlg->btnAdd, Qt::LeftButton);
  }
};

TEST_F(ManualPairingDlgTest, ManualPairsTheFirstRoundByClicks) {
  NorvMain w{TestSession()};
  w.show();
  ASSERT_TRUE(w.tab3->btnManual->isEnabled());
  bool seen = false;
  WhenShown<ManualPairingDlg>([&](ManualPairingDlg* dlg) {
    seen = true;
    EXPECT_EQ(dlg->windowTitle(), "Manual Pairing");
    EXPECT_EQ(Column(dlg->arrPlayer, 0), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(dlg->arrPlayer->item(0, 4)->text(), " B ");  // no colour yet: not due White
    EXPECT_EQ(dlg->arrPlayer->item(0, 4)->background().color(), QColor(255, 150, 150));
    Pick(dlg, 2);
    EXPECT_EQ(dlg->edtWhite->text(), "2");
    Pick(dlg, 4);
    EXPECT_EQ(dlg->edtBlack->text(), "4");
    EXPECT_EQ(dlg->lblCompatible->text(), "Compatible");
    QTest::mouseClick(dlg->btnAdd, Qt::LeftButton);
    EXPECT_EQ(dlg->edtWhite->text(), "");
    EXPECT_EQ(dlg->lblCompatible->text(), "");
    AddByClicks(dlg, 1, 3);
    // The BYE typed: id 0 has no row.
    QTest::keyClicks(dlg->edtWhite, "5");
    QTest::keyClicks(dlg->edtBlack, "0");
    QTest::mouseClick(dlg->btnAdd, Qt::LeftButton);
    EXPECT_EQ(Column(dlg->arrPair, 0), QStringList({"2 - 4", "1 - 3", "5 - 0"}));
    EXPECT_EQ(dlg->lblAdded->text(), "3");
    EXPECT_EQ(dlg->lblRemained->text(), "0");
    // Ctrl+Up on board 2: the board order changes.
    dlg->arrPair->setFocus();
    dlg->arrPair->selectRow(1);
    QTest::keyClick(dlg->arrPair, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Column(dlg->arrPair, 0), QStringList({"1 - 3", "2 - 4", "5 - 0"}));
    EXPECT_EQ(dlg->arrPair->currentRow(), 0);
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
  });
  QTest::mouseClick(w.tab3->btnManual, Qt::LeftButton);
  ASSERT_TRUE(seen);
  EXPECT_EQ(TestTournament().currentRound, 1);
  EXPECT_EQ(TestTournament().STATUS_ROUND, 1);
  EXPECT_EQ(w.tab3->spinRound->value(), 1);
  EXPECT_EQ(Column(w.tab3->arrp, 3).replaceInStrings(" ", ""), QStringList({"1-3", "2-4", "5-0"}));
  // The round was saved and its pairing list written.
  EXPECT_NE(ReadFileText(TempFolder() + "pairs1.man").find("5    0"), std::string::npos);
}

TEST_F(ManualPairingDlgTest, RefusalsRemoveAndPairListsInTheDialog) {
  ManualPairingDlg dlg(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
  QTest::keyClicks(dlg.edtWhite, "7");
  QTest::keyClicks(dlg.edtBlack, "1");
  QTest::mouseClick(dlg.btnVerify, Qt::LeftButton);
  EXPECT_EQ(MessageTexts().back(), "The White ID is out of range");
  dlg.edtWhite->clear();
  QTest::keyClicks(dlg.edtWhite, "2");
  QTest::mouseClick(dlg.btnVerify, Qt::LeftButton);
  EXPECT_EQ(dlg.lblCompatible->text(), "Compatible");
  EXPECT_EQ(dlg.lblCompatible->palette().color(QPalette::WindowText), QColor(28, 127, 0));
  QTest::mouseClick(dlg.btnAdd, Qt::LeftButton);
  // Saving: the name typed without extension gets ".man".
  dialogs.SetNextFileChoice(TempFolder() + "board");
  QTest::mouseClick(dlg.btnSave, Qt::LeftButton);
  EXPECT_EQ(ReadFileText(TempFolder() + "board.man"), "1\r\n  2    1\r\n");
  // Remove puts both back among the players to pair, by points.
  dlg.arrPair->selectRow(0);
  QTest::mouseClick(dlg.btnRemove, Qt::LeftButton);
  EXPECT_EQ(dlg.arrPair->rowCount(), 0);
  EXPECT_EQ(dlg.lblRemained->text(), "5");
  dialogs.SetNextFileChoice(TempFolder() + "none.man");
  QTest::mouseClick(dlg.btnSave, Qt::LeftButton);
  EXPECT_EQ(MessageTexts().back(), "No pair to save");
  // Loading the list back: rows in id order, the "C" column filled.
  dialogs.SetNextFileChoice(TempFolder() + "board.man");
  QTest::mouseClick(dlg.btnLoad, Qt::LeftButton);
  EXPECT_EQ(Column(dlg.arrPair, 0), QStringList({"2 - 1"}));
  EXPECT_EQ(Column(dlg.arrPlayer, 0), QStringList({"3", "4", "5"}));
  EXPECT_EQ(Column(dlg.arrPlayer, 5), QStringList({" ", " ", " "}));
  EXPECT_EQ(dlg.arrPlayer->item(0, 4)->background().style(), Qt::NoBrush);
  // Done with players left keeps the dialog open and stores nothing.
  dlg.show();
  QTest::mouseClick(dlg.btnDoneK, Qt::LeftButton);
  EXPECT_EQ(MessageTexts().back(), "You must pair all the available players");
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(TestTournament().currentRound, 0);
}

// Cancel leaves the round as it was, and still shows it, writes its pairing
// list and saves the tournament, as "Done" does.
TEST_F(ManualPairingDlgTest, ModifyPairingCancelLeavesTheRoundAndStillWritesAndSaves) {
  TestTournament().fileName = "club";
  NorvMain w{TestSession()};
  dialogs.Answer("yes");  // WHITE to the higher rated
  QTest::mouseClick(w.tab3->btnAuto, Qt::LeftButton);
  ASSERT_EQ(TestTournament().currentRound, 1);
  const std::string list = ReadFileText(TempFolder() + "pairs1.txt");
  std::vector<int> codes;
  for (int b = 0; b <= 3; ++b) codes.push_back(TestTournament().PairCode(b, 1));
  ASSERT_TRUE(std::filesystem::remove(TempFolder() + "pairs1.txt"));
  ASSERT_TRUE(std::filesystem::remove(TempFolder() + "club.nrv"));
  QStringList loaded;
  WhenShown<ManualPairingDlg>([&](ManualPairingDlg* dlg) {
    loaded = Column(dlg->arrPair, 0);
    dlg->arrPair->selectRow(0);
    QTest::mouseClick(dlg->btnRemove, Qt::LeftButton);
    QTest::mouseClick(dlg->btnClose, Qt::LeftButton);
  });
  QTest::mouseClick(w.tab3->btnModify, Qt::LeftButton);
  EXPECT_EQ(loaded.size(), 3);
  for (int b = 0; b <= 3; ++b) EXPECT_EQ(TestTournament().PairCode(b, 1), codes[b]) << b;
  EXPECT_EQ(ReadFileText(TempFolder() + "pairs1.txt"), list) << "written again";
  EXPECT_TRUE(std::filesystem::exists(TempFolder() + "club.nrv")) << "saved";
  EXPECT_EQ(TestTournament().STATUS_ROUND, 1);
  EXPECT_EQ(w.tab3->spinRound->value(), 1);
}

}  // namespace

namespace {
// The texts of the list's shown columns, header and cells in sight, all whole.
void ExpectColumnsWhole(const QTableWidget* list, const char* when) {
  const QAbstractItemView* view = list;
  for (int c = 0; c < list->columnCount(); ++c) {
    EXPECT_GE(list->columnWidth(c), list->horizontalHeader()->sectionSizeHint(c)) << when << c;
    EXPECT_GE(list->columnWidth(c), view->sizeHintForColumn(c)) << when << c;
  }
}
}  // namespace

// With 999 players the pair list shows both ids of a pair whole, and its header
// after Remove Pair; nothing moves as pairs come and go: neither the split
// between the pair list and the "Add Pair" box nor the id fields. In English,
// German and Russian, whose headers are the longest.
TEST_F(ManualPairingDlgTest, With999PlayersTheIdsShowWholeAndNothingMoves) {
  MakeSwiss(PairingSystem::SwissLim, 9, FallingRatings(999));
  TestPlayers()[777].name = "Hartmann-Lindenberg, Maximilian-Alexander";
  for (const Language language : {Language::English, Language::German, Language::Russian}) {
    SCOPED_TRACE(static_cast<int>(language));
    TestSession().language.Choose(language);
    ManualPairingDlg dlg(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const auto places = [&dlg] {
      return std::vector<QRect>{dlg.arrPair->geometry(), dlg.arrPlayer->geometry(),
                                dlg.edtWhite->geometry(), dlg.edtBlack->geometry()};
    };
    const std::vector<QRect> opened = places();
    ExpectColumnsWhole(dlg.arrPlayer, "opened");

    QTest::keyClicks(dlg.edtWhite, "411");
    QTest::keyClicks(dlg.edtBlack, "999");
    QTest::mouseClick(dlg.btnVerify, Qt::LeftButton);
    ASSERT_EQ(dlg.lblCompatible->text(), "Compatible");
    EXPECT_EQ(places(), opened) << "verified";
    QTest::mouseClick(dlg.btnAdd, Qt::LeftButton);
    QTest::keyClicks(dlg.edtWhite, "2");
    QTest::keyClicks(dlg.edtBlack, "1");
    QTest::mouseClick(dlg.btnAdd, Qt::LeftButton);
    ASSERT_EQ(Column(dlg.arrPair, 0), QStringList({"411 - 999", "2 - 1"}));
    EXPECT_EQ(places(), opened) << "added";
    ExpectColumnsWhole(dlg.arrPair, "added");

    dlg.arrPair->selectRow(0);
    QTest::mouseClick(dlg.btnRemove, Qt::LeftButton);
    ASSERT_EQ(dlg.arrPair->rowCount(), 1);
    EXPECT_EQ(places(), opened) << "removed";
    ExpectColumnsWhole(dlg.arrPair, "removed");
    // The players far down the list, the long name among them, show whole too.
    const int row = Column(dlg.arrPlayer, 0).indexOf("777");
    ASSERT_GE(row, 0);
    dlg.arrPlayer->scrollToItem(dlg.arrPlayer->item(row, 1));
    ExpectColumnsWhole(dlg.arrPlayer, "scrolled");
  }
}

namespace {
// What a player cell shows before its score "( 4.0)", as wide as it is drawn.
int WidthBeforeScore(const QTableWidget* list, int row, int column) {
  const auto* display = dynamic_cast<const FixedFontDisplay*>(list->itemDelegateForColumn(column));
  const QString text = list->item(row, column)->text();
  const QFont font = display ? display->Font() : list->font();
  return QFontMetrics(font).horizontalAdvance(text.left(text.lastIndexOf('(')));
}
}  // namespace

// Modify Pairing of a round of 999 players: the scores of every player cell stand
// one below the other whatever the names, and a pair taken out and put back, which
// goes to the end of the list (board 500), is scrolled to.
TEST_F(ManualPairingDlgTest, ScoresLineUpAndAPairPutBackIsInSight) {
  MakeSwiss(PairingSystem::SwissLim, 9, FallingRatings(999));
  TestPlayers()[1].name = "Illi, Ilja";
  TestPlayers()[2].name = "Mommsen-Wawrzyniak, Max";
  Tournament& t = TestTournament();
  t.currentRound = 1;
  t.STATUS_ROUND = 1;
  std::vector<ManPair> pairs;
  for (int b = 1; b < 500; ++b) pairs.push_back({2 * b - 1, 2 * b});
  pairs.push_back({999, 0});
  ASSERT_TRUE(ManFile::Write(TempFolder() + "pairs1.man", pairs, ManFile::Style::Manual,
                             ReadersLimit::None())
                  .done);
  ManualPairingDlg dlg(TestTournament(), TestPlayers(), ManualPairingMode::CurrentRound);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  ASSERT_EQ(dlg.arrPair->rowCount(), 500);
  for (int column : {1, 2})
    EXPECT_EQ(WidthBeforeScore(dlg.arrPair, 0, column), WidthBeforeScore(dlg.arrPair, 1, column))
        << "scores of column " << column << " line up";

  dlg.arrPair->selectRow(9);
  QTest::mouseClick(dlg.btnRemove, Qt::LeftButton);
  ASSERT_EQ(dlg.arrPair->rowCount(), 499);
  QTest::keyClicks(dlg.edtWhite, "19");
  QTest::keyClicks(dlg.edtBlack, "20");
  QTest::mouseClick(dlg.btnAdd, Qt::LeftButton);
  ASSERT_EQ(dlg.arrPair->rowCount(), 500);
  ASSERT_EQ(dlg.arrPair->item(499, 0)->text(), "19 - 20");
  EXPECT_EQ(dlg.arrPair->currentRow(), 499);
  EXPECT_TRUE(dlg.arrPair->viewport()->rect().contains(
      dlg.arrPair->visualItemRect(dlg.arrPair->item(499, 0))))
      << "the pair put back is in sight";
}

// Modify Pairing over a list of the round that cannot be read (a folder in its
// place): the dialog tells it as it opens, and starts with no pair.
TEST_F(ManualPairingDlgTest, AnUnreadableListOfTheRoundIsToldAsTheDialogOpens) {
  TestTournament().currentRound = 1;
  const std::string path = TempFolder() + "pairs1.man";
  std::filesystem::create_directory(path);
  dialogs.Clear();
  ManualPairingDlg dlg(TestTournament(), TestPlayers(), ManualPairingMode::CurrentRound);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The pair list cannot be used:&" +
                                                     EscapeQtf(path) + "&the file cannot be read"});
  EXPECT_EQ(dlg.arrPair->rowCount(), 0);
}
