// The Modify Colors dialog opened on the round manager: picks by the id buttons,
// the cost shown, the exchange, Done and Cancel.
#include "gui/pairing/abbinamento.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/tournament.h"
#include "gui/pairing/coloredrow.h"
#include "gui/results/norvtab3.h"
#include "pairing/pairingtesthelpers.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

// Round 2 of eight players, waiting for its results.
class AbbinamentoTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    MakeRoundTwoOfEight(TempFolder());
  }
  static QColor Background(const ColoredRow* row) { return row->palette().color(QPalette::Window); }
};

TEST_F(AbbinamentoTest, PickExchangeAndDone) {
  NorvTab3 tab(TestSession());
  tab.SetRound(2);
  bool seen = false;
  WhenShown<Abbinamento>([&](Abbinamento* dlg) {
    seen = true;
    EXPECT_EQ(dlg->windowTitle(), "Modify Colors");
    ASSERT_EQ(dlg->rows.size(), 4u);
    EXPECT_EQ(dlg->rows[0]->lblBoard->text(), "1");
    EXPECT_EQ(dlg->rows[0]->btnwid->text(), "4");
    EXPECT_EQ(dlg->rows[0]->btnbid->text(), "1");
    EXPECT_EQ(dlg->rows[0]->lblbrtg->text(), "2400");
    QTest::mouseClick(dlg->rows[0]->btnwid, Qt::LeftButton);
    EXPECT_EQ(dlg->edtw->text(), "4");
    EXPECT_EQ(Background(dlg->rows[0]), QColor(175, 255, 84));
    QTest::mouseClick(dlg->rows[1]->btnwid, Qt::LeftButton);
    EXPECT_EQ(dlg->lbl->text(), "FORBID!");  // 4 and 3 have met
    // 4 and 6 may meet; the boards the exchange would make may not.
    QTest::mouseClick(dlg->btnVerify, Qt::LeftButton);
    EXPECT_EQ(MessageTexts().back(), "The selected players are compatible");
    QTest::mouseClick(dlg->btnExchange, Qt::LeftButton);
    EXPECT_EQ(MessageTexts().back(), "This exchange is ILLEGAL");
    // A third pick takes the first slot: the row of 4 turns white again.
    QTest::mouseClick(dlg->rows[2]->btnwid, Qt::LeftButton);
    EXPECT_EQ(dlg->edtw->text(), "8");
    EXPECT_EQ(dlg->edtb->text(), "6");
    EXPECT_EQ(Background(dlg->rows[0]), QColor(Qt::white));
    QTest::mouseClick(dlg->rows[0]->btnwid, Qt::LeftButton);  // 4 into the second slot
    EXPECT_EQ(dlg->lbl->text(), "400 trans.");
    QTest::mouseClick(dlg->btnExchange, Qt::LeftButton);
    EXPECT_EQ(dlg->rows[0]->btnwid->text(), "8");
    EXPECT_EQ(dlg->rows[2]->btnwid->text(), "4");
    EXPECT_EQ(dlg->edtw->text(), "");
    EXPECT_EQ(Background(dlg->rows[2]), QColor(Qt::white));
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
  });
  tab.ModifyColors();
  ASSERT_TRUE(seen);
  EXPECT_EQ(BoardPlayers(1, 2), std::make_pair(8, 1));
  EXPECT_EQ(BoardPlayers(4, 2), std::make_pair(4, 5));
  // The round manager shows the round again.
  EXPECT_EQ(tab.arrp->item(0, 3)->text().simplified(), "8 - 1");
}

TEST_F(AbbinamentoTest, CancelAsksAndStoresNothing) {
  NorvTab3 tab(TestSession());
  tab.SetRound(2);
  WhenShown<Abbinamento>([&](Abbinamento* dlg) {
    QTest::mouseClick(dlg->rows[0]->btnwid, Qt::LeftButton);
    QTest::mouseClick(dlg->rows[2]->btnwid, Qt::LeftButton);
    QTest::mouseClick(dlg->btnExchange, Qt::LeftButton);
    dialogs.Answer("no");
    QTest::mouseClick(dlg->btnClose, Qt::LeftButton);
    EXPECT_TRUE(dlg->isVisible());
    dialogs.Answer("yes");
    QTest::mouseClick(dlg->btnClose, Qt::LeftButton);
  });
  tab.ModifyColors();
  EXPECT_EQ(MessageTexts().back(), "The current data will be lost.&Do you want to continue?");
  EXPECT_EQ(BoardPlayers(1, 2), std::make_pair(4, 1));
  EXPECT_EQ(BoardPlayers(3, 2), std::make_pair(8, 5));
  // Once the results are in, the dialog does not open.
  TestTournament().STATUS_ROUND = 0;
  tab.ModifyColors();
  EXPECT_EQ(MessageTexts().back(), "Option not available.&First generate the new pairing");
}

}  // namespace
