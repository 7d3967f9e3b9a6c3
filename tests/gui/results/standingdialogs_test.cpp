// The dialogs of the Standing menu as the arbiter uses them: the Hort prizes typed
// into the grid and assigned, the group limits typed and "Done" or "Close".
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "gui/results/hortsystem.h"
#include "gui/results/rankdategroup.h"
#include "gui/results/rankratedgroup.h"
#include "outputs/lakeside.h"
#include "support/gui/textswhole.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

// Fixture for the Hort prize, date-group and rating-group dialogs; each test calls SetUpField
// before building its dialog.
class StandingDialogsTest : public NorvTest {
 protected:
  // Three players tied on 2 points, in id order as no tie-break separates them.
  void SetUpField() {
    // All three score 2.0, so the Hort dialog treats them as one tie and pools their prizes.
    RegisterTestPlayers({{"Anna", 2100, "ENG", "--", "1", 2.0f},
                         {"Bert", 2000, "GER", "--", "1", 2.0f},
                         {"Cleo", 1900, "ITA", "--", "1", 2.0f}});
    // Three birthday formats: the group test expects the dotted date in the first group, 1990 in
    // the second and the 2001 date in none.
    const char* birthdays[] = {"15.03.85", "1990", "02/02/2001"};
    for (int id = 1; id <= 3; ++id) TestPlayers()[id].birthday = birthdays[id - 1];
    SetLakesideHeader(TempFolder());
    TestTournament().currentRound = 4;
  }
  // Reads back a file that a dialog wrote into the test's temporary folder.
  std::string Text(const char* name) const { return ReadFileText(TempFolder() + name); }
  static void Open(QDialog& dialog) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
  }
  static void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
};

// Reads the text of an existing item; a cell without one gives a null pointer.
QString Cell(QTableWidget* grid, int row, int column) { return grid->item(row, column)->text(); }

}  // namespace

TEST_F(StandingDialogsTest, HortPrizesTypedIntoTheGridAreSharedAndKept) {
  SetUpField();
  // Prizes for places 1 and 2 only; the third place reads as 0 until one is typed.
  std::ofstream(TempFolder() + "hortprize.txt") << "300 200 ";
  HortSystem dialog(TestTournament(), TestPlayers());
  Open(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Hort system prize distribution");
  QTableWidget* grid = dialog.grid;
  ASSERT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(Cell(grid, 0, HortSystem::kName), "Anna");
  EXPECT_EQ(Cell(grid, 1, HortSystem::kPrize), "200");
  EXPECT_EQ(Cell(grid, 2, HortSystem::kPrize), "0");
  EXPECT_EQ(Cell(grid, 2, HortSystem::kHort), "0");
  // Only the prize is typed, a whole amount.
  EXPECT_FALSE(grid->item(0, HortSystem::kPoints)->flags() & Qt::ItemIsEditable);
  grid->setFocus();
  grid->setCurrentCell(2, HortSystem::kPrize);
  // F2 opens the cell's editor, a spin box, so the prize can only be a whole number.
  QTest::keyClick(grid, Qt::Key_F2);
  auto* editor = qobject_cast<QSpinBox*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  // The spin box does not accept the trailing x, so Return commits 100.
  QTest::keyClicks(editor, "100x");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the grid takes the typed value when its events run
  EXPECT_EQ(Cell(grid, 2, HortSystem::kPrize), "100");
  // Done computes the Hort shares. Each tied player keeps half his prize, and the pooled halves,
  // 150 + 100 + 50 = 300, are split equally. So Anna gets 150 + 100 = 250, Bert 100 + 100 = 200
  // and Cleo 50 + 100 = 150. Done also rewrites hortprize.txt with the typed prize.
  QTest::mouseClick(dialog.btndone, Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
  EXPECT_EQ(Cell(grid, 0, HortSystem::kHort), "250.00");
  EXPECT_EQ(Cell(grid, 1, HortSystem::kHort), "200.00");
  EXPECT_EQ(Cell(grid, 2, HortSystem::kHort), "150.00");
  EXPECT_EQ(Text("hortprize.txt"), "300 200 100 ");
  EXPECT_NE(Text("hortprizelist.txt")
                .find("  3   3  Cleo                   2.0      100.00       150.00 \n"),
            std::string::npos);
  // WriteFailed stays false when both files were written.
  EXPECT_FALSE(dialog.WriteFailed());
  // Close hides the dialog with Rejected; Done has already written the prizes.
  QTest::mouseClick(dialog.btncanc, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(StandingDialogsTest, GroupLimitsTypedAndDoneWriteTheReportAndTheLimits) {
  SetUpField();
  // A header line and one pair of limits for the first group; the other groups read as 0.
  std::ofstream(TempFolder() + "dategrpdata.txt") << "Date intervall\n10180 311289\n";
  RankDateGroup dialog(TestTournament(), TestPlayers());
  Open(dialog);
  EXPECT_EQ(dialog.lowFields[0]->text(), "10180");
  EXPECT_EQ(dialog.highFields[0]->text(), "311289");
  // Index 4 is the fifth group, which has no limits in the file.
  EXPECT_EQ(dialog.lowFields[4]->text(), "0");
  // The second group: born in the 1990s, the year 1990 read as its 1 January.
  Retype(dialog.lowFields[1], "311289");
  Retype(dialog.highFields[1], "311299");
  // Done writes all five groups back, the unset ones as 0 0, writes the report and closes the
  // dialog.
  QTest::mouseClick(dialog.btnDone, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.WriteFailed());
  EXPECT_EQ(Text("dategrpdata.txt"),
            "Date intervall\n10180 311289\n311289 311299\n0 0\n0 0\n0 0\n");
  const std::string report = Text("rankdagr.txt");
  EXPECT_NE(report.find("Group limits:  10180 < date <= 311289\n"), std::string::npos) << report;
  EXPECT_NE(report.find("  1  2.0   1 Anna "), std::string::npos) << report;
  // Each group is ranked on its own, so Bert is first in the second group.
  EXPECT_NE(report.find("Group limits:  311289 < date <= 311299\n"), std::string::npos);
  EXPECT_NE(report.find("  1  2.0   2 Bert "), std::string::npos);
  EXPECT_EQ(report.find("Cleo"), std::string::npos) << "born in 2001, in no group";
}

TEST_F(StandingDialogsTest, CloseWritesNothing) {
  SetUpField();
  RankRatedGroup dialog(TestTournament(), TestPlayers());
  Open(dialog);
  // A limit typed and then closed without Done leaves neither the report nor the limits file.
  Retype(dialog.highFields[0], "3000");
  QTest::mouseClick(dialog.btnClose, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(std::filesystem::exists(TempFolder() + "rankgrp.txt"));
  EXPECT_FALSE(std::filesystem::exists(TempFolder() + "ratgrpdata.txt"));
}

// Two long names alike but for their ends show whole, in every language's headers:
// the dialog grows for them.
TEST_F(StandingDialogsTest, HortPrizesShowLongNamesWholeInEveryLanguage) {
  SetUpField();
  // Two names of equal length that differ only at their end, so a cut name would not tell them
  // apart.
  TestPlayers()[1].name = "Hoffmann-Schwarzenberg, Wilhel";
  TestPlayers()[2].name = "Hoffmann-Schwarzenberg, Wolfga";
  // The empty callback leaves the dialog as built; the helper checks the grid's texts in each
  // language.
  ExpectTextsWholeInEachLanguage<HortSystem>(&HortSystem::grid, {}, TestTournament(),
                                             TestPlayers());
}
