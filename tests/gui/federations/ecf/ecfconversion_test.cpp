// The grade calculator as the arbiter uses it: opened from the ECF submenu, the
// result following every keystroke in either row.
#include "gui/federations/ecf/ecfconversion.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "gui/app/norvmain.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

using EcfConversionTest = NorvTest;

// Types `keys` one by one into `input`, collecting what `result` shows after each.
QStringList TypeAndWatch(QLineEdit* input, QLineEdit* result, const QString& keys) {
  QStringList shown;
  input->setFocus();
  for (QChar key : keys) {
    QTest::keyClicks(input, QString(key));
    shown << result->text();
  }
  return shown;
}

TEST_F(EcfConversionTest, EachKeystrokeConvertsInItsOwnRow) {
  NorvMain w{TestSession()};
  w.show();
  bool seen = false;
  WhenShown<ECFConversion>([&](ECFConversion* dlg) {
    seen = true;
    EXPECT_EQ(dlg->windowTitle(), "Grades - EloFIDE calculator");
    EXPECT_EQ(TypeAndWatch(dlg->editG, dlg->editGR, "216"), QStringList({"1260", "1355", "2328"}));
    QTest::keyClick(dlg->editG, Qt::Key_Backspace);
    EXPECT_EQ(dlg->editGR->text(), "1355");
    QTest::keyClicks(dlg->editG, "5");
    EXPECT_EQ(dlg->editGR->text(), "2325");
    Retype(dlg->editG, "");
    EXPECT_EQ(dlg->editGR->text(), "") << "an empty grade shows no Elo";
    EXPECT_EQ(TypeAndWatch(dlg->editG, dlg->editGR, "-10"), QStringList({"", "1245", "1200"}));
    EXPECT_EQ(TypeAndWatch(dlg->editR, dlg->editRG, "1255"), QStringList({"0", "0", "0", "1"}));
    EXPECT_EQ(dlg->editGR->text(), "1200") << "the other row keeps its value";
    QTest::keyClicks(dlg->editR, "x");
    EXPECT_EQ(dlg->editR->text(), "1255") << "only numbers are taken";
    dlg->reject();
  });
  Choose(w, "EcfGradeConversion");
  EXPECT_TRUE(seen);
  EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace

// The calculator opens small, yet wide enough for the window manager to show its
// title whole in a bold title bar, beside the window's icon and three buttons.
TEST_F(EcfConversionTest, TheTitleShowsWholeAtTheDefaultWidth) {
  ECFConversion dlg;
  QFont bold = dlg.font();
  bold.setBold(true);
  const int buttons = 4 * dlg.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  EXPECT_GE(dlg.width(), QFontMetrics(bold).horizontalAdvance(dlg.windowTitle()) + buttons);
  EXPECT_LT(dlg.width(), 500) << "still a small calculator";
}
