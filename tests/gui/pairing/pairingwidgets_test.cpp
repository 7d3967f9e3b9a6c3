// The pairing's widgets as the arbiter uses them: "Automatic" and "Verbose" of
// the round manager, the engine list dialog, the wait for an engine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "core/tournament.h"
#include "gui/app/norvmain.h"
#include "gui/pairing/enginewaitdialog.h"
#include "gui/pairing/pluginpairing.h"
#include "gui/pairing/showverbosedlg.h"
#include "gui/results/norvtab3.h"
#include "pairing/files/childprocess.h"
#include "pairing/pairingtesthelpers.h"
#include "support/gui/modal.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

using PairingWidgetsTest = NorvTest;

// Opens in binary mode so the text lands byte for byte with no newline translation, and truncates
// any earlier content; the stream closes when the function returns, so the file is complete before
// the next step reads it.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

TEST_F(PairingWidgetsTest, AutomaticPairsRoundOneAndShowsIt) {
  // Seven players with falling ratings over five rounds; the odd count fills four rows of round
  // one.
  MakeSwiss(PairingSystem::SwissDubov, 5, {2400, 2300, 2200, 2100, 2000, 1900, 1800});
  TestTournament().tournamentFolder = TempFolder();
  NorvMain w{TestSession()};
  // The answer is queued before the click, because the question is asked from inside the button's
  // handler.
  dialogs.Answer("yes");  // WHITE to the higher rated
  QTest::mouseClick(w.tab3->btnAuto, Qt::LeftButton);
  EXPECT_EQ(TestTournament().currentRound, 1);
  EXPECT_EQ(w.tab3->spinRound->value(), 1);
  ASSERT_EQ(w.tab3->arrp->rowCount(), 4);
  EXPECT_EQ(w.tab3->arrp->item(1, 3)->text().simplified(), "5 - 2");
  // A second press before the round-one results are in pairs nothing and only shows the message.
  QTest::mouseClick(w.tab3->btnAuto, Qt::LeftButton);
  EXPECT_EQ(MessageTexts().back(), "Please insert the result of the current round");
}

TEST_F(PairingWidgetsTest, VerboseShowsTheLogsWithoutBlockingAndOnlyOnce) {
  TestTournament().tournamentFolder = TempFolder();
  TestTournament().currentRound = 3;
  // The score-group file carries the current round's number, so the dialog finds it when it opens.
  WriteText(TempFolder() + "scgr3-0.txt", "groups of round 3");
  NorvMain w{TestSession()};
  w.show();
  // mouseClick comes back only because the dialog is not modal; a modal one would block the test
  // here.
  QTest::mouseClick(w.tab3->btnVerbose, Qt::LeftButton);  // returns: not modal
  ShowVerboseDlg* dlg = w.tab3->verboseDlg;
  ASSERT_TRUE(dlg->isVisible());
  EXPECT_FALSE(dlg->isModal());
  EXPECT_EQ(dlg->verboseText->toPlainText(), "");  // the verbose option was off
  EXPECT_EQ(dlg->scoreGroupText->toPlainText(), "groups of round 3");
  // A second press while it is open leaves it as it was.
  WriteText(TempFolder() + "verbose3.txt", "reasons");
  QTest::mouseClick(w.tab3->btnVerbose, Qt::LeftButton);
  EXPECT_EQ(dlg->verboseText->toPlainText(), "");
  EXPECT_EQ(w.findChildren<ShowVerboseDlg*>().size(), 1);
  dlg->close();
  // Once the dialog is closed, a press rereads the files and shows the verbose text written
  // earlier.
  QTest::mouseClick(w.tab3->btnVerbose, Qt::LeftButton);
  EXPECT_EQ(dlg->verboseText->toPlainText(), "reasons");
}

TEST_F(PairingWidgetsTest, EngineListAddEnableDoneAndClose) {
  // A count line, then one row per engine with '#' between the fields; the second row carries an
  // empty field.
  WriteText("plugindata.ini", "2\n A#First#/bin/first\n -##Second#/bin/second\n");
  {
    PluginPairing dlg(TestTournament());
    ASSERT_EQ(dlg.arr->rowCount(), 2);
    EXPECT_EQ(dlg.arr->item(1, 1)->text(), "Second");  // the empty field skipped
    QTest::mouseClick(dlg.btnAdd, Qt::LeftButton);
    EXPECT_EQ(MessageTexts().back(), "Please fills both fields!");
    // The trailing spaces are trimmed on Done: the stored name is "Mine".
    QTest::keyClicks(dlg.editName, "Mine   ");
    QTest::keyClicks(dlg.editPlugin, "/opt/my engine");
    QTest::mouseClick(dlg.btnAdd, Qt::LeftButton);
    ASSERT_EQ(dlg.arr->rowCount(), 3);
    EXPECT_EQ(dlg.arr->item(2, 0)->text(), " -");
    EXPECT_EQ(TestTournament().pluginActive, 0) << "nothing changes before Done";
    dlg.arr->selectRow(2);
    // Activation moves the " A" mark, so only one row stays active.
    QTest::mouseClick(dlg.btnActivate, Qt::LeftButton);
    EXPECT_EQ(dlg.arr->item(0, 0)->text(), " -");
    EXPECT_EQ(dlg.arr->item(2, 0)->text(), " A");
    // Another row selected and the window activated again: the active engine stays.
    dlg.arr->selectRow(0);
    dlg.show();
    dlg.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(dlg.arr->item(2, 0)->text(), " A");
    // Done inside the block, so the dialog is destroyed before the tournament and the file are
    // checked.
    QTest::mouseClick(dlg.btnDone, Qt::LeftButton);
  }
  EXPECT_EQ(TestTournament().pluginActive, 1);
  EXPECT_EQ(TestTournament().pluginName, "Mine");
  EXPECT_EQ(TestTournament().pluginPath, "/opt/my engine");
  // Rewritten with the new count, and the second row written back with one '#' between its fields.
  EXPECT_EQ(ReadFileText("plugindata.ini"),
            "3\n -#First#/bin/first\n -#Second#/bin/second\n A#Mine#/opt/my engine\n");

  PluginPairing again(TestTournament());
  again.arr->selectRow(0);
  dialogs.Answer("yes");
  QTest::mouseClick(again.btnRemove, Qt::LeftButton);
  EXPECT_EQ(again.arr->rowCount(), 2);
  // Close keeps nothing of this session, so the file still lists three engines.
  QTest::mouseClick(again.btnClose, Qt::LeftButton);  // the removal is lost
  EXPECT_EQ(ReadFileText("plugindata.ini"),
            "3\n -#First#/bin/first\n -#Second#/bin/second\n A#Mine#/opt/my engine\n");
}

TEST_F(PairingWidgetsTest, AnEngineListThatCannotBeSavedIsToldAndTheDialogStays) {
  // A folder at the list's path reads as no rows and cannot be written.
  std::filesystem::create_directory("plugindata.ini");
  PluginPairing dlg(TestTournament());
  EXPECT_EQ(dlg.arr->rowCount(), 0) << "a folder is no list";
  QTest::keyClicks(dlg.editName, "Mine");
  QTest::keyClicks(dlg.editPlugin, "/opt/engine");
  QTest::mouseClick(dlg.btnAdd, Qt::LeftButton);
  QTest::mouseClick(dlg.btnDone, Qt::LeftButton);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{NotWrittenError("./plugindata.ini")});
  EXPECT_NE(dlg.result(), QDialog::Accepted);
  EXPECT_TRUE(std::filesystem::is_directory("plugindata.ini"));
}

// A child that will not exit within the test, so only Cancel can end the wait.
TEST_F(PairingWidgetsTest, CancelStopsAnEngineThatHangs) {
  ChildProcess child;
  const Outcome started = child.Start("/bin/sleep", {"30"});
  ASSERT_TRUE(started.done) << started.text;
  EngineWaitDialog waiter(nullptr);
  // Registered before Wait, which runs a modal loop; the callback clicks the first push button it
  // finds in that modal window.
  WhenModalShows([](QWidget* modal) {
    auto* cancel = modal->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
  });
  // Cancel makes Wait return false but leaves the process running, so the test kills it itself.
  EXPECT_FALSE(waiter.Wait(child, "sleeper"));
  EXPECT_TRUE(child.Running());
  child.Kill();
  EXPECT_FALSE(child.Running());

  // The same ChildProcess and waiter are reused; /bin/true exits at once, so Wait returns true
  // with no cancel.
  const Outcome restarted = child.Start("/bin/true", {});
  ASSERT_TRUE(restarted.done) << restarted.text;
  EXPECT_TRUE(waiter.Wait(child, "quick"));
}

}  // namespace
