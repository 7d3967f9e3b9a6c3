// Rating Report > USCF through the real main window: the section dialog writes
// "uscfsctn.txt" from what was typed; the section list is built, saved and
// reopened, and the event dialog exports the three files and runs the converter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/constants.h"
#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "federations/uscf/sectionfolder.h"
#include "gui/app/norvmain.h"
#include "gui/federations/uscf/uscfreport.h"
#include "gui/federations/uscf/uscfsectionreport.h"
#include "gui/federations/uscf/uscftournamentreport.h"
#include "gui/toolkit/droplist.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// Two players after one applied round, 1 beat 2; the second round waits for results.
class UscfDialogsTest : public NorvTest {
 protected:
  // Each player meets the other in rounds 1 and 2. Only round 1 has a result (player 1 wins), and
  // STATUS_ROUND 1 with currentRound 2 leaves round 2 waiting for results.
  void SetUp() override {
    NorvTest::SetUp();
    Tournament& t = TestTournament();
    t.numplayers = 2;
    t.isDefined = t.isClosed = 1;
    t.tournamentName = "Lakeside Open";
    t.begin = "12/04/2024";
    t.end = "14/04/2024";
    t.tournamentFolder = TempFolder();
    // The program folder is a subfolder created here. The saved list, the exports and the
    // converter live there.
    t.programFolder = TempFolder() + "program";
    fs::create_directory(t.programFolder);
    TestPlayers()[1].idnat = "12345678";
    TestPlayers()[2].idnat = "87654321";
    for (int round : {1, 2}) {
      t.SetOpponent(1, round, 2);
      t.SetOpponent(2, round, 1);
    }
    t.SetResult(1, 1, static_cast<int>(PlayerResult::Win));
    t.currentRound = 2;
    t.STATUS_ROUND = 1;
    // The main window is built, shown and made active before each test so that Choose can drive
    // its menu.
    window = std::make_unique<NorvMain>(TestSession());
    window->show();
    QApplication::setActiveWindow(window.get());
  }
  void TearDown() override {
    // The window is destroyed first, so it and its dialogs are gone before NorvTest cleans up.
    window.reset();
    NorvTest::TearDown();
  }
  // Returns the text of the section file written in the tournament folder.
  std::string SectionFile() const { return ReadFileText(TempFolder() + "uscfsctn.txt"); }
  // Returns the program folder with a trailing slash, ready for file names to be appended.
  std::string Program() const { return TestTournament().programFolder + "/"; }
  // Makes a section folder under the temporary folder and returns its path. That path is what the
  // folder chooser returns and the list shows.
  std::string Section(const char* name) const { return MakeSectionFolder(TempFolder(), name); }

  std::unique_ptr<NorvMain> window;
};

// Selects an entry by its text, so the tests do not depend on the order of the items.
void Pick(DropList* list, const char* letter) {
  list->setCurrentIndex(list->findText(QString::fromLatin1(letter)));
}

// The event's fields that open empty, typed so that none is refused.
void TypeTheEvent(USCFTournamentReport* dlg) {
  Retype(dlg->edit0, "81231");
  Retype(dlg->edit1, "Lakeside Spring Open");
  Retype(dlg->edit5, "6012345");
  Retype(dlg->edit6, "Lakeside");
  Retype(dlg->edit7, "MI");
  Retype(dlg->edit8, "49001");
}

}  // namespace

// Opens the section dialog from the menu and checks its prefilled fields, the typed ones and the
// file that Done writes.
TEST_F(UscfDialogsTest, TheSectionDialogOpensPrefilledAndDoneWritesWhatWasTyped) {
  bool closed = false;
  WhenShown<USCFSectionReport>([&](USCFSectionReport* dlg) {
    EXPECT_EQ(dlg->windowTitle(), "");
    EXPECT_EQ(dlg->heading->text(), "USCF tournament section rating report");
    EXPECT_EQ(dlg->edit0->text(), "Lakeside Open");
    // The three drop lists open on F, R and S, and the last of them holds 4 choices.
    EXPECT_EQ(dlg->edit1->currentText(), "F");
    EXPECT_EQ(dlg->edit2->currentText(), "R");
    EXPECT_EQ(dlg->edit5->currentText(), "S");
    EXPECT_EQ(dlg->edit5->count(), 4);
    EXPECT_EQ(dlg->edit0->toolTip(), "optional\n(can be empty)");
    // The four computed fields are read-only, so the arbiter cannot change the round count, the
    // player count or the closing mark.
    for (QLineEdit* shown : {dlg->edit6, dlg->edit7, dlg->edit8, dlg->edit9})
      EXPECT_FALSE(shown->isEnabled()) << shown->objectName().toStdString();
    // Shows 1 although currentRound is 2, because round 2 has no results yet.
    EXPECT_EQ(dlg->edit6->text(), "1") << "the round waiting for results is left out";
    EXPECT_EQ(dlg->edit7->text(), "2");
    EXPECT_EQ(dlg->edit9->text(), "#");
    // The field keeps digits only and stops at eight, so "12ab345678901" becomes "12345678".
    Retype(dlg->edit3, "12ab345678901");
    EXPECT_EQ(dlg->edit3->text(), "12345678") << "eight digits at most";
    Pick(dlg->edit1, "Q");
    Pick(dlg->edit2, "D");
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    closed = !dlg->isVisible();
    if (!closed) dlg->reject();
  });
  Choose(*window, "UscfProcessSection");
  EXPECT_TRUE(closed);
  EXPECT_TRUE(MessageTexts().empty());
  // Expected file: the section line holds the fields tab-separated in dialog order. The empty
  // edit4 shows as two tabs in a row, and kUscfOperatorCode sits before "#". Then one line per
  // player follows, with the national id and the round 1 result against the opponent, "W   2" and
  // "L   1".
  EXPECT_EQ(SectionFile(),
            std::string("2  1\nLakeside Open\tQ\tD\t12345678\t\tS\t1\t2\t???????\t") +
                kUscfOperatorCode + "\t#\t\n\t1\t1\t12345678\tW   2\n\t2\t1\t87654321\tL   1\n");
}

TEST_F(UscfDialogsTest, TheSectionDialogsCloseLeavesAnEarlierFileUntouched) {
  // An earlier file is written first, so that its unchanged text proves Close wrote nothing.
  std::ofstream(TempFolder() + "uscfsctn.txt") << "earlier";
  WhenShown<USCFSectionReport>([](USCFSectionReport* dlg) {
    Retype(dlg->edit0, "Changed");
    QTest::mouseClick(dlg->btnClose, Qt::LeftButton);
  });
  Choose(*window, "UscfProcessSection");
  EXPECT_EQ(SectionFile(), "earlier");
}

TEST_F(UscfDialogsTest, TheSectionDialogIsRefusedWhileTheRegistrationIsOpen) {
  // With the registration open, the section command should stop at its guard.
  TestTournament().isClosed = 0;
  bool shown = false;
  WhenShown<USCFSectionReport>([&](USCFSectionReport* dlg) {
    shown = true;
    dlg->reject();
  });
  Choose(*window, "UscfProcessSection");
  // The guard's message is the only output.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Option available with a running tournament"});
  // The 50 ms wait gives a dialog shown late the chance to trip the hook before shown is checked.
  QTest::qWait(50);
  EXPECT_FALSE(shown);
}

// Builds the section list through the list dialog, saves it, removes an entry and reopens the
// saved list.
TEST_F(UscfDialogsTest, SectionsAreListedSavedAndReopened) {
  const std::string open = Section("open");
  const std::string u1600 = Section("u1600");
  WhenShown<USCFReport>([&](USCFReport* dlg) {
    EXPECT_EQ(dlg->windowTitle(), "Tournament Report");
    EXPECT_EQ(dlg->btnAdd->toolTip(), "Select a tournament section");
    QStringList starts;
    QStringList answers = {QString::fromStdString(open), QString(), QString::fromStdString(u1600)};
    // The stub records each start folder and returns the next queued answer. The empty middle
    // answer stands for a cancelled choice.
    dlg->folderChooser = [&](const QString& title, const QString& start) {
      EXPECT_EQ(title, "Select directory");
      starts << start;
      return answers.takeFirst();
    };
    for (int k = 0; k < 3; ++k) QTest::mouseClick(dlg->btnAdd, Qt::LeftButton);
    // The first start is empty, then the last folder chosen. A cancelled choice leaves the start
    // unchanged, so the third start is still "open".
    EXPECT_EQ(starts,
              (QStringList{"", QString::fromStdString(open), QString::fromStdString(open)}));
    // Only two entries: the empty answer added nothing and gave the message "You have not selected
    // a directory".
    ASSERT_EQ(dlg->list->count(), 2);
    // Save writes "savedpath.txt" in the program folder with the count, then one path per line. It
    // is checked after the dialog closes.
    QTest::mouseClick(dlg->btnSave, Qt::LeftButton);
    // Removed only once the question is answered yes.
    dlg->list->setCurrentRow(0);
    // The next question is answered "no", so Remove keeps the row.
    dialogs.Answer("no");
    QTest::mouseClick(dlg->btnRemove, Qt::LeftButton);
    ASSERT_EQ(dlg->list->count(), 2);
    dlg->list->setCurrentRow(0);
    dialogs.Answer("yes");
    QTest::mouseClick(dlg->btnRemove, Qt::LeftButton);
    ASSERT_EQ(dlg->list->count(), 1);
    EXPECT_EQ(dlg->list->item(0)->text().toStdString(), u1600);
    // Open reloads the saved list, so the removed "open" section comes back first and there are
    // two rows again.
    QTest::mouseClick(dlg->btnOpen, Qt::LeftButton);
    ASSERT_EQ(dlg->list->count(), 2);
    EXPECT_EQ(dlg->list->item(0)->text().toStdString(), open);
    QTest::mouseClick(dlg->btnClose, Qt::LeftButton);
  });
  Choose(*window, "UscfAllSectionsReport");
  // The saved file holds the list as it was at Save, before the removal.
  EXPECT_EQ(ReadFileText(Program() + "savedpath.txt"), "2\n" + open + "\n" + u1600 + "\n");
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"You have not selected a directory",
                                      "Do you want to remove the selected section?",
                                      "Do you want to remove the selected section?"}));
}

TEST_F(UscfDialogsTest, TheEventIsExportedAndTheConverterRun) {
  // Clearing isClosed shows that this command runs before the closure.
  TestTournament().isClosed = 0;  // the event report needs no running tournament
  // The converter is a shell script under the name the dialog runs. It lists its working folder
  // into "ran.txt", so finding "tdexport.txt" there shows it ran after the exports were written
  // beside it.
  const std::string converter = Program() + "convert.exe";
  std::ofstream(converter) << "#!/bin/sh\nls > ran.txt\n";
  fs::permissions(converter, fs::perms::owner_all);
  const std::string open = Section("open");
  const std::string u1600 = Section("u1600");
  WhenShown<USCFReport>([&](USCFReport* dlg) {
    QStringList answers = {QString::fromStdString(open), QString::fromStdString(u1600)};
    dlg->folderChooser = [&](const QString&, const QString&) { return answers.takeFirst(); };
    QTest::mouseClick(dlg->btnAdd, Qt::LeftButton);
    QTest::mouseClick(dlg->btnAdd, Qt::LeftButton);
    // Done on the list must close it and lead to the event dialog, whose hook follows.
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    if (dlg->isVisible()) {
      ADD_FAILURE() << "Do USCF Report kept the dialog open";
      dlg->reject();
    }
  });
  bool stayedOpen = false;
  bool closed = false;
  WhenShown<USCFTournamentReport>([&](USCFTournamentReport* dlg) {
    EXPECT_EQ(dlg->heading->text(), "USCF Tournament Rating Report");
    EXPECT_EQ(dlg->edit2->text(), "2");
    // The tournament's dates are turned from day/month/year into year-month-day digits:
    // "12/04/2024" becomes "20240412".
    EXPECT_EQ(dlg->edit3->text(), "20240412");
    EXPECT_EQ(dlg->edit4->text(), "20240414");
    EXPECT_EQ(dlg->edit5->text(), "0");
    EXPECT_EQ(dlg->edit9->text(), "USA");
    EXPECT_EQ(dlg->edit10->currentText(), "T");
    EXPECT_EQ(dlg->edit11->currentText(), "N");
    Retype(dlg->edit0, "81231");
    // A field of blanks only counts as empty. Done is refused with the one message checked after,
    // and the dialog stays open.
    Retype(dlg->edit1, "   ");
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    stayedOpen = dlg->isVisible();
    Retype(dlg->edit1, "Lakeside Spring Open");
    Retype(dlg->edit5, "6012345");
    Retype(dlg->edit6, "  Lakeside ");
    Retype(dlg->edit7, "MIX");
    Retype(dlg->edit8, "49001");
    // The drop list is switched from its default T to A before the second Done.
    Pick(dlg->edit10, "A");
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    closed = !dlg->isVisible();
    if (!closed) dlg->reject();
  });
  Choose(*window, "UscfAllSectionsReport");
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(closed);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{
                "There can't be empty fields!&Please fill all fields with some value"});
  // Each of the three exports must match its fixture byte for byte.
  for (const char* name : {"thexport.txt", "tsexport.txt", "tdexport.txt"})
    EXPECT_EQ(ReadFileText(Program() + name),
              ReadFileText(FixturePath(std::string("uscfreport/") + name)))
        << name;
  EXPECT_NE(ReadFileText(Program() + "ran.txt").find("tdexport.txt"), std::string::npos);
}

// The list's refusals keep its dialog open; a section that cannot be read is
// named, and the event dialog opens all the same, where its export is refused.
TEST_F(UscfDialogsTest, AnEmptyListIsRefusedAndAMissingSectionIsNamed) {
  const std::string open = Section("open");
  const std::string missing = TempFolder() + "nothing here/uscfsctn.txt";
  bool stayedOpen = false;
  WhenShown<USCFReport>([&](USCFReport* dlg) {
    // On an empty list, Save and Done are each refused with their own message, and the dialog
    // stays open after both.
    QTest::mouseClick(dlg->btnSave, Qt::LeftButton);
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    stayedOpen = dlg->isVisible();
    QStringList answers = {QString::fromStdString(open),
                           QString::fromStdString(TempFolder() + "nothing here")};
    dlg->folderChooser = [&](const QString&, const QString&) { return answers.takeFirst(); };
    QTest::mouseClick(dlg->btnAdd, Qt::LeftButton);
    // The second folder has no section file. Done names the missing path, escaped by EscapeQtf,
    // yet still closes the list.
    QTest::mouseClick(dlg->btnAdd, Qt::LeftButton);
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    if (dlg->isVisible()) {
      ADD_FAILURE() << "a section that cannot be read kept the dialog open";
      dlg->reject();
    }
  });
  bool refused = false;
  WhenShown<USCFTournamentReport>([&](USCFTournamentReport* dlg) {
    TypeTheEvent(dlg);
    // The event dialog opens all the same, but its export is refused because a section cannot be
    // read.
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    refused = dlg->isVisible();
    dlg->reject();
  });
  Choose(*window, "UscfAllSectionsReport");
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(refused);
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{
                "There aren't Sections to save", "Please select at least one section!",
                "I can't read the &" + EscapeQtf(missing) + " &Please generate it",
                "I can't read the uscfsctn.txt file"}));
  // Nothing was saved or exported in this run.
  EXPECT_FALSE(fs::exists(Program() + "savedpath.txt"));
  EXPECT_FALSE(fs::exists(Program() + "thexport.txt"));
}

// The files written, a converter that is missing is told and the dialog closes.
TEST_F(UscfDialogsTest, AMissingConverterIsToldOnceTheFilesAreWritten) {
  // No converter script is put in the program folder for this test.
  const std::string open = Section("open");
  WhenShown<USCFReport>([&](USCFReport* dlg) {
    dlg->folderChooser = [&](const QString&, const QString&) {
      return QString::fromStdString(open);
    };
    QTest::mouseClick(dlg->btnAdd, Qt::LeftButton);
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    if (dlg->isVisible()) dlg->reject();
  });
  bool closed = false;
  WhenShown<USCFTournamentReport>([&](USCFTournamentReport* dlg) {
    TypeTheEvent(dlg);
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    closed = !dlg->isVisible();
    if (!closed) dlg->reject();
  });
  Choose(*window, "UscfAllSectionsReport");
  EXPECT_TRUE(closed);
  ASSERT_EQ(MessageTexts().size(), 1u);
  // The message starts with this text, with the path after the "&". The exports are written anyway
  // and the event dialog still closes.
  EXPECT_EQ(MessageTexts()[0].find("The USCF converter was not found:&"), 0u) << MessageTexts()[0];
  EXPECT_TRUE(fs::exists(Program() + "tdexport.txt"));
}
