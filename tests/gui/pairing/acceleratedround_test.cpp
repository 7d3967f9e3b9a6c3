// The accelerated rounds dialog as the closing of the registration opens it:
// the limits chosen with the grid's right-click menu, the group colours and
// fields, the decreasing option, Done; then the registration closes.
#include "gui/pairing/acceleratedround.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/tournament.h"
#include "gui/app/norvmain.h"
#include "gui/players/norvtab1.h"
#include "pairing/pairingtesthelpers.h"
#include "support/gui/mainwindow.h"
#include "support/gui/textswhole.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

// Right-clicks the grid row of `row` and picks the menu entry `entry`.
void ChooseFromGridMenu(AcceleratedRound* dlg, int row, const QString& entry) {
  auto* timer = new QTimer(qApp);  // the application deletes one that never fired
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, entry] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    timer->stop();
    timer->deleteLater();
    for (QAction* a : menu->actions())
      if (a->text() == entry) a->trigger();
    menu->close();
  });
  timer->start();
  const QRect cell = dlg->arr->visualItemRect(dlg->arr->item(row, 1));
  emit dlg->arr->customContextMenuRequested(cell.center());
}

QStringList Texts(std::initializer_list<QLineEdit*> edits) {
  QStringList texts;
  for (QLineEdit* e : edits) texts << e->text();
  return texts;
}

class AcceleratedRoundTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    MakeSwiss(PairingSystem::SwissLim, 5, {1800, 2200, 2400, 2000, 2100, 1900, 2300});
    Tournament& t = TestTournament();
    t.isClosed = 0;
    t.isaccelerated = 1;
    t.tournamentFolder = TempFolder();
    TestRegistration().FillPlayerList();
  }
};

TEST_F(AcceleratedRoundTest, CloseRegistrationGoesThroughTheGroups) {
  NorvMain w{TestSession()};
  w.show();
  bool seen = false;
  WhenShown<AcceleratedRound>([&](AcceleratedRound* dlg) {
    seen = true;
    EXPECT_EQ(dlg->windowTitle(), "Accelerated round parameters");
    EXPECT_EQ(Column(dlg->arr, 0),
              QStringList({"2400", "2300", "2200", "2100", "2000", "1900", "1800"}));
    EXPECT_EQ(Column(dlg->arr, 2), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_FALSE(dlg->edit1->isEnabled());
    ChooseFromGridMenu(dlg, 2, "Set higher limit");
    ChooseFromGridMenu(dlg, 4, "Set lower limit");
    EXPECT_EQ(dlg->edit1->text(), "2200");
    EXPECT_EQ(dlg->edit2->text(), "2000");
    EXPECT_EQ(Texts({dlg->edtf1, dlg->edtt1, dlg->edtpl1}), QStringList({"9999", "2200", "3"}));
    EXPECT_EQ(Texts({dlg->edtf2, dlg->edtt2, dlg->edtpl2}), QStringList({"2199", "2000", "2"}));
    EXPECT_EQ(Texts({dlg->edtf3, dlg->edtt3, dlg->edtpl3}), QStringList({"1999", "0000", "2"}));
    EXPECT_EQ(dlg->arr->item(0, 1)->background().color(), QColor(141, 212, 200));
    EXPECT_EQ(dlg->arr->item(3, 1)->background().color(), QColor(255, 212, 200));
    EXPECT_EQ(dlg->arr->item(6, 1)->background().color(), QColor(Qt::white));
    // RtgH below RtgL: the error; the field, like the colours, keeps the limit shown.
    ChooseFromGridMenu(dlg, 6, "Set higher limit");
    EXPECT_EQ(MessageTexts().back(), "ERROR&RgtH should be not less than RtgL");
    EXPECT_EQ(dlg->edit1->text(), "2200");
    EXPECT_EQ(dlg->arr->item(3, 1)->background().color(), QColor(255, 212, 200));
    ChooseFromGridMenu(dlg, 2, "Set higher limit");
    // The decreasing option fills and locks the points; cleared, all three open.
    // A locked field is on the window's paper, an open one on an edit field's.
    const auto paper = [](QLineEdit* e) { return e->palette().color(QPalette::Base); };
    const QColor window = dlg->palette().color(QPalette::Window);
    EXPECT_TRUE(dlg->edtp3->isReadOnly());
    EXPECT_EQ(paper(dlg->edtp3), window);
    EXPECT_EQ(paper(dlg->edtf1), window);
    EXPECT_NE(paper(dlg->edtp1), window);
    QTest::mouseClick(dlg->optdecacc, Qt::LeftButton, {}, QPoint(5, dlg->optdecacc->height() / 2));
    EXPECT_EQ(Texts({dlg->edtp1, dlg->edtp2, dlg->edtp3}), QStringList({"2", "1", "0"}));
    EXPECT_TRUE(dlg->edtp1->isReadOnly());
    QTest::mouseClick(dlg->optdecacc, Qt::LeftButton, {}, QPoint(5, dlg->optdecacc->height() / 2));
    EXPECT_FALSE(dlg->edtp3->isReadOnly());
    EXPECT_NE(paper(dlg->edtp3), window);
    Retype(dlg->edtp2, "0.5");
    Retype(dlg->edtNacc, "2");
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
  });
  QTest::mouseClick(w.tab1->btnClose, Qt::LeftButton);
  ASSERT_TRUE(seen);
  const Tournament& t = TestTournament();
  EXPECT_EQ(MessageTexts().front(),
            "You have to define the groups&of the accelerated rounds to continue");
  EXPECT_FALSE(t.isClosed);
  EXPECT_EQ(t.issetaccelerated, 1);
  EXPECT_EQ(t.acclimithigh, 2200);
  EXPECT_EQ(t.acclimitlow, 2000);
  EXPECT_EQ(t.accpointshigh, 2.0);
  EXPECT_EQ(t.accpointsmidlle, 0.5);
  EXPECT_EQ(t.accpointslow, 0.0);
  EXPECT_EQ(t.accrounds, 2);
  EXPECT_EQ(t.isDecreasingAcceleration, 0);
  // Close Registration goes on now.
  dialogs.Answer("yes");
  dialogs.Answer("FIDE rule");
  QTest::mouseClick(w.tab1->btnClose, Qt::LeftButton);
  EXPECT_TRUE(t.isClosed);
}

TEST_F(AcceleratedRoundTest, CancelKeepsTheHeaderAndTheMenuNeedsAcceleration) {
  NorvMain w{TestSession()};
  WhenShown<AcceleratedRound>([](AcceleratedRound* dlg) {
    ChooseFromGridMenu(dlg, 0, "Set higher limit");
    Retype(dlg->edtNacc, "3");
    QTest::mouseClick(dlg->btnClose, Qt::LeftButton);
  });
  Choose(w, "SetAcceleratedGroups");
  EXPECT_EQ(TestTournament().acclimithigh, 0);
  EXPECT_EQ(TestTournament().accrounds, 0);
  EXPECT_EQ(TestTournament().issetaccelerated, 0);
  TestTournament().isaccelerated = 0;
  Choose(w, "SetAcceleratedGroups");
  EXPECT_EQ(MessageTexts().back(), "This tournament has not accelerated rounds");
}

// Two long names alike but for their ends show whole beside the ratings and
// places of 999 players, in every language's headers: the dialog grows for them.
TEST_F(AcceleratedRoundTest, LongNamesShowWholeInEveryLanguage) {
  MakeSwiss(PairingSystem::SwissLim, 9, FallingRatings(999));
  TestTournament().isClosed = 0;
  TestPlayers()[2].name = "Hoffmann-Schwarzenberg, Wilhel";
  TestPlayers()[5].name = "Hoffmann-Schwarzenberg, Wolfga";
  ExpectTextsWholeInEachLanguage<AcceleratedRound>(&AcceleratedRound::arr, {}, TestTournament(),
                                                   TestPlayers());
}

}  // namespace
