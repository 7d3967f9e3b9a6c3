// The groups dialog as Extras > "Set Groups for multisection tournament" opens
// it: the players as "groups.txt" left them, rows chosen with the mouse and put
// into a group by its button, the colours and counts, "Reset group", a group
// renamed in place, and "Done" or "Cancel".
#include "gui/pairing/groups.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/tournament.h"
#include "gui/app/norvmain.h"
#include "pairing/files/playergroups.h"
#include "pairing/pairingtesthelpers.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

constexpr int kGroupColumn = 8;

class GroupsDialogTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    MakeSwiss(PairingSystem::SwissGroup, 5, {2400, 2300, 2200, 2100, 2000, 1900});
    TestTournament().tournamentFolder = TempFolder();
  }
  // Opens the dialog from the menu and runs `act` on it.
  void OpenGroups(const std::function<void(Groups*)>& act) {
    NorvMain w{TestSession()};
    w.show();
    bool seen = false;
    WhenShown<Groups>([&](Groups* dlg) {
      seen = true;
      act(dlg);
      if (dlg->isVisible()) dlg->reject();
    });
    Choose(w, "SetMultisectionGroups");
    EXPECT_TRUE(seen) << "no groups dialog";
  }
  static void ClickRow(QTableWidget* table, int row, Qt::KeyboardModifiers modifiers) {
    const QRect cell = table->visualItemRect(table->item(row, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cell.center());
  }
  static QColor Background(QTableWidget* table, int row) {
    return table->item(row, 0)->background().color();
  }
  std::string File() const { return ReadFileText(TempFolder() + "groups.txt"); }
};

TEST_F(GroupsDialogTest, ChosenRowsGoIntoAGroupAndDoneWritesTheFile) {
  std::vector<PlayerGroups::Member> members = {{1, 1}, {2, 3}, {3, 1}, {4, 1}, {5, 10}, {6, 1}};
  ASSERT_TRUE(PlayerGroups().WriteGroups(TempFolder(), 6, members, ReadersLimit::None()));
  OpenGroups([&](Groups* dlg) {
    EXPECT_EQ(dlg->windowTitle(), "Set player groups");
    EXPECT_EQ(Column(dlg->arr, 0), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Column(dlg->arr, 1), QStringList({"P1", "P2", "P3", "P4", "P5", "P6"}));
    EXPECT_EQ(Column(dlg->arr, kGroupColumn), QStringList({"1", "3", "1", "1", "10", "1"}));
    EXPECT_EQ(Background(dlg->arr, 0), QColor(0, 132, 0));
    EXPECT_EQ(Background(dlg->arr, 1), QColor(0, 255, 255));
    EXPECT_EQ(Background(dlg->arr, 4), QColor(255, 255, 255));
    EXPECT_EQ(Column(dlg->array, 0),
              QStringList({"4", "0", "1", "0", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(Column(dlg->array, 1).first(), "group1");

    ClickRow(dlg->arr, 0, Qt::NoModifier);
    ClickRow(dlg->arr, 2, Qt::ControlModifier);
    ClickRow(dlg->arr, 5, Qt::ControlModifier);
    QTest::mouseClick(dlg->btn[3], Qt::LeftButton);
    EXPECT_EQ(Column(dlg->arr, kGroupColumn), QStringList({"4", "3", "4", "1", "10", "4"}));
    for (int row : {0, 2, 5}) EXPECT_EQ(Background(dlg->arr, row), QColor(255, 0, 255)) << row;
    EXPECT_EQ(Column(dlg->array, 0),
              QStringList({"1", "0", "1", "3", "0", "0", "0", "0", "0", "1"}));
    EXPECT_TRUE(dlg->arr->selectedItems().isEmpty());

    // Renamed in place, as typed: the cell clicked, F2, the new name.
    QTableWidget* names = dlg->array;
    const QRect cell = names->visualItemRect(names->item(1, 1));
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClick(names, Qt::Key_F2);
    auto* editor = names->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Open B");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the list takes the typed name after the key
    EXPECT_EQ(names->item(1, 1)->text(), "Open B");
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
  });
  std::string names = "group1\nOpen B\n";
  for (int g = 3; g <= 10; ++g) names += "group" + std::to_string(g) + "\n";
  EXPECT_EQ(File(), "6\n" + names + "1 4\n2 3\n3 4\n4 1\n5 10\n6 4\n");
}

TEST_F(GroupsDialogTest, ResetPutsEveryoneIntoGroupOneAndCancelWritesNothing) {
  TestPlayers()[3].group = 7;
  TestPlayers()[4].group = 0;  // no group of the ten: the default colour, counted nowhere
  OpenGroups([&](Groups* dlg) {
    EXPECT_EQ(Column(dlg->arr, kGroupColumn), QStringList({"1", "1", "7", "0", "1", "1"}));
    EXPECT_EQ(Background(dlg->arr, 2), QColor(198, 198, 198));
    EXPECT_EQ(dlg->arr->item(3, 0)->background().style(), Qt::NoBrush);
    EXPECT_EQ(Column(dlg->array, 0),
              QStringList({"4", "0", "0", "0", "0", "0", "1", "0", "0", "0"}));
    EXPECT_EQ(dlg->btnReset->toolTip(), "Set all players in group 1");
    QTest::mouseClick(dlg->btnReset, Qt::LeftButton);
    EXPECT_EQ(Column(dlg->arr, kGroupColumn), QStringList({"1", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(Background(dlg->arr, 3), QColor(0, 132, 0));
    EXPECT_EQ(Column(dlg->array, 0).first(), "6");
    QTest::mouseClick(dlg->btnCancel, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
  });
  EXPECT_EQ(File(), "");
  EXPECT_EQ(TestPlayers()[3].group, 7);
}

namespace {
// The contrast of two colours as the web's accessibility guidelines measure it:
// 1 for equal colours, 21 for black on white; 4.5 is the least for body text.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto linear = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
}  // namespace

// Every group keeps its colour, and its rows' text reads on it: the dark green
// of group 1 and the blue of group 9 take a light text.
TEST_F(GroupsDialogTest, TheTextOfEveryGroupReadsOnItsColour) {
  OpenGroups([&](Groups* dlg) {
    for (int group = 1; group <= 10; ++group) {
      ClickRow(dlg->arr, 0, Qt::NoModifier);
      QTest::mouseClick(dlg->btn[group - 1], Qt::LeftButton);
      for (int c = 0; c <= kGroupColumn; ++c) {
        const QTableWidgetItem* cell = dlg->arr->item(0, c);
        EXPECT_GE(Contrast(cell->foreground().color(), cell->background().color()), 4.5)
            << "group " << group << ", column " << c;
      }
    }
    EXPECT_EQ(Background(dlg->arr, 0), QColor(255, 255, 255)) << "group 10 as the table says";
  });
}

TEST_F(GroupsDialogTest, ADamagedFileIsToldAsTheDialogOpens) {
  std::string names;
  for (int g = 1; g <= 10; ++g) names += "group" + std::to_string(g) + "\n";
  std::ofstream(TempFolder() + "groups.txt") << "6\n" + names + "1 1\n2 0\n3 1\n4 1\n5 1\n6 1\n";
  TestPlayers()[2].group = 3;
  OpenGroups([&](Groups* dlg) {
    EXPECT_EQ(
        MessageTexts(),
        std::vector<std::string>({"groups.txt, line 13: the group must be a number from 1 to 10"}));
    EXPECT_EQ(Column(dlg->arr, kGroupColumn), QStringList({"1", "3", "1", "1", "1", "1"}));
  });
}

TEST_F(GroupsDialogTest, OnlyTheGroupSystemAfterTheClosureOpensTheDialog) {
  TestTournament().isClosed = 0;
  NorvMain w{TestSession()};
  Choose(w, "SetMultisectionGroups");
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>({"The groups can be set after the closure of registration"}));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
