// The tournament and memo dialogs as the arbiter uses them: offscreen, clicks and keys.
#include "gui/app/newtournamentdlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>
#include <filesystem>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "gui/app/memo.h"
#include "gui/toolkit/dropdate.h"
#include "gui/toolkit/droplist.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// Each test gets a new "Open" folder under the test's temporary folder, set as the tournament
// folder. The stored path ends in "/", but New mode is expected to show it in editDir without the
// slash, as the first test checks.
class NewTournamentDlgTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    folder = TempFolder() + "Open";
    fs::create_directory(folder);
    TestTournament().tournamentFolder = folder + "/";
  }
  // Reads column 0 of the tie-break order list, one string per row, such as "2: Buchholz Total".
  // The checks use it to see both which boxes are ticked and the order in which the dialog lists
  // them.
  static QStringList Rows(const NewTournamentDlg& dlg) {
    QStringList rows;
    for (int r = 0; r < dlg.collist->rowCount(); ++r) rows << dlg.collist->item(r, 0)->text();
    return rows;
  }
  // Select all and then Delete before typing, so the new text replaces the old one instead of
  // being added to it. Typing key by key goes through the field's own input limits, as the capped
  // maximum in the export test shows.
  static void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  std::string folder;
};

TEST_F(NewTournamentDlgTest, ANewTournamentTypedAndDone) {
  // New mode opens with defaults: the federation, the Swiss system, the score scheme, an unset
  // date, tie-breaks 1 and 2 ticked and listed in that order.
  NewTournamentDlg dlg(TestSession(), TournamentDialogMode::New);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  QApplication::setActiveWindow(&dlg);
  EXPECT_EQ(dlg.windowTitle(), "New Tournament");
  EXPECT_EQ(dlg.editFed->count(), 160);
  EXPECT_EQ(dlg.editFed->Value(), "ITA");
  EXPECT_EQ(dlg.editSystem->Value(), "Swiss Lim FIDE");
  EXPECT_EQ(dlg.editScore->Value(), QString::fromUtf8("0 - \u00bd - 1"));
  EXPECT_EQ(dlg.editBeginDate->text(), "00.00.0000");
  EXPECT_TRUE(dlg.tieBreakBoxes[1]->isChecked());
  EXPECT_TRUE(dlg.tieBreakBoxes[2]->isChecked());
  EXPECT_FALSE(dlg.tieBreakBoxes[3]->isChecked());
  EXPECT_EQ(Rows(dlg), (QStringList{"1: Buchholz Cut 1", "2: Buchholz Total"}));
  EXPECT_EQ(dlg.editDir->text().toStdString(), folder);
  EXPECT_TRUE(dlg.editRound->isEnabled());

  // A blank name is refused and the focus goes to it.
  Retype(dlg.editTourn, "   ");
  // The focus is moved away first, so the hasFocus check below proves that Done put the focus back
  // on the name field.
  dlg.editArbiter->setFocus();
  // A name of spaces only counts as blank. Done shows one message and keeps the dialog open.
  QTest::mouseClick(dlg.btnDone, Qt::LeftButton);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Set a name for the tournament"});
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_TRUE(dlg.editTourn->hasFocus());

  Retype(dlg.editTourn, "Spring Open");
  // A date typed day first is written back as dd/mm/yyyy when the field is left.
  Retype(dlg.editBeginDate->Edit(), "5.3.2024");
  // The date is rewritten only when the field loses the focus, so the begin date is checked only
  // after the end field has taken the focus.
  dlg.editEndDate->setFocus();
  EXPECT_EQ(dlg.editBeginDate->text(), "05/03/2024");
  // A single-digit day comes back padded and a two-digit year comes back with four digits.
  Retype(dlg.editEndDate->Edit(), "9/3/24");
  dlg.editTourn->setFocus();
  EXPECT_EQ(dlg.editEndDate->text(), "09/03/2024");

  // Untick Buchholz Cut 1, tick Sonneborn-Berger and Buchholz Median.
  QTest::mouseClick(dlg.tieBreakBoxes[1], Qt::LeftButton);
  // The list follows the order of ticking: box 4 is ticked before box 3, so it is listed before
  // it. Unticking box 1 removes its row and the rest move up.
  QTest::mouseClick(dlg.tieBreakBoxes[4], Qt::LeftButton);
  QTest::mouseClick(dlg.tieBreakBoxes[3], Qt::LeftButton);
  EXPECT_EQ(Rows(dlg),
            (QStringList{"2: Buchholz Total", "4: Sonneborn-Berger", "3: Buccholz Median"}));

  // A round robin takes the rounds field away and puts the planned rounds back.
  Retype(dlg.editRound, "9");
  // setCurrentIndex alone does not send activated, the signal for a choice a person makes. The
  // test emits it by hand so the dialog's handler runs.
  dlg.editSystem->setCurrentIndex(dlg.editSystem->findText("Round Robin Double"));
  emit dlg.editSystem->activated(dlg.editSystem->currentIndex());
  EXPECT_FALSE(dlg.editRound->isEnabled());
  // The typed 9 is replaced by the dialog's own planned count of rounds for a double round robin,
  // and the field is disabled.
  EXPECT_EQ(dlg.editRound->text(), "6");
  // Index 0 is the first score scheme. The win of 2 and the draw of 1 checked after Done come from
  // it.
  dlg.editScore->setCurrentIndex(0);

  QTest::mouseClick(dlg.btnDone, Qt::LeftButton);
  // Accepting writes into the Tournament: the reformatted dates, the system, a non-Swiss layout,
  // and tie-break slots 1 to 4 in ticking order, ended by 0.
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_FALSE(dlg.isVisible());
  const Tournament& t = TestTournament();
  EXPECT_EQ(t.tournamentName, "Spring Open");
  EXPECT_EQ(t.begin, "05/03/2024");
  EXPECT_EQ(t.end, "09/03/2024");
  EXPECT_EQ(t.system, PairingSystem::DoubleRoundRobin);
  EXPECT_EQ(t.isSwissLayout, 0);
  EXPECT_EQ(t.win, 2.0);
  EXPECT_EQ(t.draw, 1.0);
  EXPECT_EQ(std::vector<int>(t.tieBreaks.begin() + 1, t.tieBreaks.begin() + 5),
            (std::vector<int>{2, 4, 3, 0}));
  // The file name is the folder's last part. Done also creates a www<name>/flag folder inside it.
  EXPECT_EQ(t.fileName, "Open");
  EXPECT_TRUE(fs::is_directory(folder + "/wwwOpen/flag"));
}

TEST_F(NewTournamentDlgTest, ModifyKeepsTheFolderAndUnusualValues) {
  // Values no entry offers: an external engine named "Kx", a draw of 0.45, and a federation in
  // lower case.
  TestTournament().SetPairingSystem(PairingSystem::ExternalEngine);
  TestTournament().system = PairingSystem::ExternalEngine;
  TestTournament().pluginName = "Kx";
  TestTournament().draw = 0.45;
  TestTournament().hostfed = "eng";
  NewTournamentDlg dlg(TestSession(), TournamentDialogMode::Modify);
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), "Modify Tournament");
  // Modify hides the folder button, so the folder cannot be changed in this mode.
  EXPECT_TRUE(dlg.btnDir->isHidden());
  // Values no entry offers are shown and kept.
  EXPECT_EQ(dlg.editSystem->currentIndex(), -1);
  EXPECT_EQ(dlg.editSystem->Value(), "Kx (USER)");
  EXPECT_EQ(dlg.editScore->Value(), "0 - 0.45 - 1");
  EXPECT_EQ(dlg.editFed->Value(), "eng");
  // Done, with nothing touched, writes the same system and draw back. The national grades flag
  // comes out as 1 with these values.
  QTest::mouseClick(dlg.btnDone, Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(TestTournament().system, PairingSystem::ExternalEngine);
  EXPECT_EQ(TestTournament().draw, 0.45);
  EXPECT_EQ(TestTournament().isNationalGrades, 1);
}

TEST_F(NewTournamentDlgTest, FolderSelectorLeftWithoutAChoice) {
  // This folder is never created, so it does not exist when the dialog opens.
  TestTournament().tournamentFolder = TempFolder() + "gone/";
  NewTournamentDlg dlg(TestSession(), TournamentDialogMode::New);
  QString asked;
  // The chooser records its title and start folder and returns an empty string, as a cancelled
  // folder selector does. The start folder comes out empty.
  dlg.folderChooser = [&](const QString& title, const QString& start) {
    asked = title + "|" + start;
    return QString();
  };
  dlg.show();
  QTest::mouseClick(dlg.btnDir, Qt::LeftButton);
  EXPECT_EQ(asked, "Select directory|");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"You have not selected a directory"});
  // With no directory chosen, Done refuses with a second message and does not accept.
  QTest::mouseClick(dlg.btnDone, Qt::LeftButton);
  EXPECT_EQ(MessageTexts().back(), "Set the tournament directory");
  // The second chooser returns the fixture's folder without a slash. The tournament stores it with
  // "/" added.
  dlg.folderChooser = [&](const QString&, const QString&) {
    return QString::fromStdString(folder);
  };
  QTest::mouseClick(dlg.btnDir, Qt::LeftButton);
  QTest::mouseClick(dlg.btnDone, Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(TestTournament().tournamentFolder, folder + "/");
}

TEST_F(NewTournamentDlgTest, ExportModeWritesSeveralSubsetsAndStaysOpen) {
  Tournament& t = TestTournament();
  t.tournamentName = "Spring Open";
  t.begin = "05/03/2024";
  t.end = "09/03/2024";
  t.numplayers = 3;
  // The players are numbered from 1. FIDE ratings 2150, 0, 1500; national ratings 0, 2100, 1900.
  const int fide[] = {2150, 0, 1500}, national[] = {0, 2100, 1900};
  for (int i = 1; i <= 3; ++i) {
    TestPlayers()[i].name = "Player " + std::to_string(i);
    TestPlayers()[i].rtgfide = fide[i - 1];
    TestPlayers()[i].rtgnat = national[i - 1];
  }
  // The entry decides, not its text: in Italian the second one still means national.
  TestSession().language.Choose(Language::Italian);
  // Italian changes the title and the item texts. The rating kind is chosen by index below, so the
  // national entry works whatever it is called.
  NewTournamentDlg dlg(TestSession(), TournamentDialogMode::Export);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  EXPECT_EQ(dlg.windowTitle(), "Esporta torneo");
  ASSERT_NE(dlg.dropRatingKind, nullptr);
  EXPECT_EQ(dlg.dropRatingKind->Value(), "FIDE");
  EXPECT_EQ(dlg.dropRatingKind->itemText(1), "Nazionale");
  EXPECT_TRUE(dlg.editMin->text().isEmpty());
  EXPECT_TRUE(dlg.editMax->text().isEmpty());
  EXPECT_TRUE(dlg.btnDir->isVisible());

  // The folder selector answers with a new folder of the test's.
  const auto chooseFolder = [&dlg](const std::string& path) {
    fs::create_directory(path);
    dlg.folderChooser = [path](const QString&, const QString&) {
      return QString::fromStdString(path);
    };
    QTest::mouseClick(dlg.btnDir, Qt::LeftButton);
  };
  const std::string out = TempFolder() + "Youth";
  chooseFolder(out);
  dlg.dropRatingKind->setCurrentIndex(1);
  // A minimum of 2000 above a maximum of 1900: Done refuses with the range message, the first of
  // the four, and exports nothing.
  Retype(dlg.editMin, "2000");
  Retype(dlg.editMax, "1900");
  QTest::mouseClick(dlg.btnDone, Qt::LeftButton);
  Retype(dlg.editMax, "99999");  // the field takes four digits at most
  EXPECT_EQ(dlg.editMax->text(), "9999");
  // National range 2000 to 9999: only player 2 (2100) falls inside, because player 1 has 0 and
  // player 3 has 1900. One player is exported and the dialog stays open.
  QTest::mouseClick(dlg.btnDone, Qt::LeftButton);
  EXPECT_TRUE(dlg.isVisible());
  const std::string text = ReadFileText(out + "/Youth.nrv");
  EXPECT_NE(text.find("\r\n1\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nPlayer 2                 ;"), std::string::npos);
  // A second Done into the same folder is refused; another folder takes the FIDE players.
  QTest::mouseClick(dlg.btnDone, Qt::LeftButton);
  const std::string other = TempFolder() + "Seniors";
  chooseFolder(other);
  // FIDE with an empty minimum and a maximum of 1500 takes player 2 (0) and player 3 (1500). This
  // shows that an empty minimum admits 0 and that the maximum itself is included: 2 players.
  dlg.dropRatingKind->setCurrentIndex(0);
  Retype(dlg.editMin, "");
  Retype(dlg.editMax, "1500");
  QTest::mouseClick(dlg.btnDone, Qt::LeftButton);
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"Imposta l'intervallo Elo", "Exported 1 players",
                                      Tr("A tournament with the same name already "
                                         "exist.&Please choose another folder"),
                                      "Exported 2 players"}));
  EXPECT_TRUE(fs::exists(other + "/Seniors.nrv"));
  EXPECT_TRUE(fs::is_directory(other + "/wwwSeniors/flag"));
  // Exporting writes only the subset file. The open tournament's name stays as it was.
  EXPECT_EQ(t.tournamentName, "Spring Open") << "the open tournament is unchanged";
  QTest::mouseClick(dlg.btnClose, Qt::LeftButton);
  EXPECT_FALSE(dlg.isVisible());
}

TEST_F(NewTournamentDlgTest, MemoDoneWritesAndCancelDoesNot) {
  TestTournament().tournamentFolder = TempFolder();
  {
    // The first memo lives in its own scope, so it is gone before the files are read and a second
    // memo is built.
    Memo memo(TestTournament());
    memo.show();
    memo.editline->setPlainText("one\ntwo\nthree");
    memo.edt->setText("3");
    QTest::mouseClick(memo.btnDone, Qt::LeftButton);
    EXPECT_EQ(memo.result(), QDialog::Accepted);
  }
  // Lines are written with CRLF endings and read back with plain newlines, as the second memo's
  // text shows.
  EXPECT_EQ(ReadFileText(TempFolder() + "memo.txt"), "one\r\ntwo\r\nthree");
  EXPECT_EQ(ReadFileText(TempFolder() + "memoround.txt"), "3");
  EXPECT_EQ(TestTournament().memoRound, 3);
  Memo again(TestTournament());
  again.show();
  EXPECT_EQ(again.editline->toPlainText(), "one\ntwo\nthree");
  EXPECT_EQ(again.edt->text(), "3");
  again.editline->setPlainText("changed");
  QTest::mouseClick(again.btnClose, Qt::LeftButton);
  // Close returns Memo::kCancelled and leaves memo.txt as Done wrote it.
  EXPECT_EQ(again.result(), Memo::kCancelled);
  EXPECT_EQ(ReadFileText(TempFolder() + "memo.txt"), "one\r\ntwo\r\nthree");
}

}  // namespace
