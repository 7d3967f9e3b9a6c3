// The FIDE submenu as the arbiter uses it: the rating variation and the history
// cards in the output tab, the norm finder with its coloured grid and its form,
// and the norm certificate dialog; each certificate opens in a document window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "core/tournament.h"
#include "gui/app/norvmain.h"
#include "gui/outputs/norvtab4.h"
#include "gui/outputs/qtfeditor.h"
#include "gui/outputs/uword.h"
#include "gui/results/coloredstatus.h"
#include "gui/results/fidecertificate.h"
#include "gui/results/fidefindnorm.h"
#include "results/nordicopen.h"
#include "support/gui/mainwindow.h"
#include "support/gui/textswhole.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

class FideNormsWidgetTest : public NorvTest {
 protected:
  // Prepares the shared test tournament through SetUpNordicOpen; the report files it writes go
  // into TempFolder.
  void SetUp() override {
    NorvTest::SetUp();
    SetUpNordicOpen(TempFolder());
  }
  void TearDown() override {
    EXPECT_TRUE(UWord::CloseAll());  // the certificates are unedited: nothing to ask
    // Flushes the deferred deletions, so windows closed with deleteLater are gone before the base
    // teardown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NorvTest::TearDown();
  }
};

// A cell with no item reads as an empty string.
QString Cell(const QTableWidget* grid, int row, int column) {
  return grid->item(row, column) ? grid->item(row, column)->text() : QString();
}

}  // namespace

// Paper colours columns 5 to 8 when their value reaches that column's norm. Column 5 turns red at
// 2600 but 2599 stays paper, and column 8 turns green at 2250. Text that is not a number and
// columns 4 and 9 always get the paper colour.
TEST(ColoredStatusPaper, NormColumnsReachingTheirNorm) {
  const QColor red(250, 100, 100), green(0, 200, 0), paper(Qt::white);
  struct Case {
    int column;
    const char* value;
    QColor expected;
  };
  const Case cases[] = {{5, "2600", red},   {5, "2599", paper}, {6, "2450", green},
                        {6, "2449", paper}, {7, "2400", red},   {7, "3117", red},
                        {8, "2250", green}, {8, "0", paper},    {5, "norm", paper},
                        {4, "2700", paper}, {9, "2700", paper}};
  for (const Case& c : cases)
    EXPECT_EQ(ColoredStatus::Paper(c.column, QString(c.value), paper), c.expected)
        << c.column << " " << c.value;
}

TEST_F(FideNormsWidgetTest, FindNormListsThePlayersAndMakesCertificates) {
  NorvMain w{TestSession()};
  bool shown = false;
  // The callback runs while the finder is up; Choose returns only after the callback rejects it,
  // so `shown` and the messages are checked afterwards.
  WhenShown<FIDEFindNorm>([&](FIDEFindNorm* finder) {
    shown = true;
    EXPECT_EQ(finder->windowTitle(), "Performance Rating at round 3 for norm achievement");
    QTableWidget* grid = finder->grid;
    ASSERT_EQ(grid->rowCount(), 6) << "the grandmaster has no row";
    EXPECT_EQ(grid->horizontalHeaderItem(5)->text(), "GM=2600");
    EXPECT_EQ(grid->horizontalHeaderItem(8)->text(), "WIM=2250");
    EXPECT_EQ(Cell(grid, 2, 1), "Costa Rita");
    EXPECT_EQ(Cell(grid, 2, 5), "3150");
    EXPECT_EQ(Cell(grid, 0, 6), "2450") << "exactly the IM norm";
    EXPECT_EQ(finder->editNorm->currentText(), "") << "no norm chosen at first";

    // Choosing a row fills the id; then each missing entry is refused in turn.
    grid->selectRow(4);
    EXPECT_EQ(finder->editPlayer->text(), "5");
    // Each Done with an entry missing adds one message, in the order checked after Choose: the
    // norm, then the place of birth, then the rate of play.
    QTest::mouseClick(finder->btnDone, Qt::LeftButton);
    finder->editNorm->setCurrentText("GM");
    QTest::mouseClick(finder->btnDone, Qt::LeftButton);
    QTest::keyClicks(finder->editBirth, "Riga");
    QTest::mouseClick(finder->btnDone, Qt::LeftButton);
    EXPECT_TRUE(UWord::Windows().empty());
    QTest::keyClicks(finder->editRateofplay, "90 min + 30 s");
    QTest::mouseClick(finder->btnDone, Qt::LeftButton);
    EXPECT_TRUE(finder->isVisible()) << "it stays open for the next certificate";
    finder->reject();
  });
  Choose(w, "FindNorm");
  EXPECT_TRUE(shown);
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"Select a valid norm (GM, WGM, IM, WIM)",
                                      "Enter the place of birth", "Enter the rate of play"}));
  // The certificate's file is named from the player id and the norm, and its text must match the
  // fixture exactly.
  const std::string path = TempFolder() + "fidenormID=5asGM.qtf";
  EXPECT_EQ(ReadFileText(path), ReadFileText(FixturePath("norms/fidenormID=5asGM.qtf")));
  ASSERT_EQ(UWord::Windows().size(), 1);
  EXPECT_EQ(UWord::Windows()[0]->fileName.toStdString(), path);
  EXPECT_EQ(ReadFileText(TempFolder() + "fidenorm.txt"),
            ReadFileText(FixturePath("norms/fidenorm.txt")));
}

// The finder stays open for the next certificate, and the one it made can be
// read, scrolled and typed in meanwhile: only the main window waits for it.
TEST_F(FideNormsWidgetTest, ACertificateIsUsableBesideTheFinder) {
  NorvMain w{TestSession()};
  // The main window is shown so that the certificate can become the active window.
  w.show();
  bool typed = false;
  WhenShown<FIDEFindNorm>([&](FIDEFindNorm* finder) {
    Retype(finder->editPlayer, "5");
    finder->editNorm->setCurrentText("GM");
    Retype(finder->editBirth, "Riga");
    Retype(finder->editRateofplay, "90 min");
    QTest::mouseClick(finder->btnDone, Qt::LeftButton);
    ASSERT_EQ(UWord::Windows().size(), 1);
    UWord* certificate = UWord::Windows()[0];
    EXPECT_TRUE(QTest::qWaitForWindowActive(certificate)) << "in front of the finder";
    // Keys reach the certificate through the window system, as a person types.
    QTest::keyClick(certificate->windowHandle(), Qt::Key_X);
    typed = certificate->editor->document()->isModified();
    // The flag is reset so that TearDown's CloseAll finds nothing unsaved to ask about.
    certificate->editor->document()->setModified(false);
    EXPECT_TRUE(finder->isVisible());
    finder->reject();
  });
  Choose(w, "FindNorm");
  EXPECT_TRUE(typed);
}

TEST_F(FideNormsWidgetTest, FindNormBeforeRoundThreeDoesNothing) {
  // At round 2 the finder neither asks anything nor writes fidenorm.txt.
  TestTournament().currentRound = 2;
  NorvMain w{TestSession()};
  Choose(w, "FindNorm");
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_FALSE(fs::exists(TempFolder() + "fidenorm.txt"));
}

TEST_F(FideNormsWidgetTest, CertificateDialogAcceptsEmptyTextsAndRefusesABadId) {
  NorvMain w{TestSession()};
  WhenShown<FIDECertificate>([&](FIDECertificate* dlg) {
    EXPECT_EQ(dlg->windowTitle(), "Enter Player Data");
    EXPECT_EQ(dlg->editNorm->currentText(), "GM");
    // Id 8 is refused with the message checked after Choose, and no certificate window opens.
    QTest::keyClicks(dlg->editPlayer, "8");
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    EXPECT_TRUE(UWord::Windows().empty());
    // Id 1 with the IM norm and an empty place of birth is accepted, and the dialog stays open.
    Retype(dlg->editPlayer, "1");
    dlg->editNorm->setCurrentText("IM");
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    EXPECT_TRUE(dlg->isVisible());
    // The certificate takes keys while the dialog stays, as beside the finder.
    ASSERT_EQ(UWord::Windows().size(), 1);
    QTextDocument* certificate = UWord::Windows()[0]->editor->document();
    QTest::keyClick(UWord::Windows()[0]->windowHandle(), Qt::Key_X);
    EXPECT_TRUE(certificate->isModified());
    certificate->setModified(false);
    dlg->reject();
  });
  Choose(w, "FideNormCertificate");
  ASSERT_FALSE(MessageTexts().empty());
  EXPECT_EQ(MessageTexts()[0], "Enter a valid ID for the Player");
  // Hansen's IM performance of 2450 meets the norm: no warning.
  EXPECT_EQ(MessageTexts().size(), 1u);
  const std::string path = TempFolder() + "fidenormID=1asIM.qtf";
  // The empty place of birth is written into the certificate as is.
  EXPECT_NE(ReadFileText(path).find("place of birth: \n][* ,"), std::string::npos);
  ASSERT_EQ(UWord::Windows().size(), 1);
  EXPECT_EQ(UWord::Windows()[0]->fileName.toStdString(), path);
}

TEST_F(FideNormsWidgetTest, ReportsShowTheirFileInTheOutputTab) {
  NorvMain w{TestSession()};
  Choose(w, "RatingVariation");
  // Each report switches to tab index 2 and loads its file from TempFolder into the output editor.
  EXPECT_EQ(w.tabs->currentIndex(), 2);
  EXPECT_EQ(w.tab4->currentPath.toStdString(), TempFolder() + "felovar.txt");
  EXPECT_TRUE(w.tab4->editor->toPlainText().contains(" FIDE rating variation at round 3"));
  Choose(w, "HistoryCard");
  EXPECT_EQ(w.tab4->currentPath.toStdString(), TempFolder() + "fidecard.txt");
  EXPECT_TRUE(w.tab4->editor->toPlainText().contains("  Name: Hansen Ole,"));
}

TEST_F(FideNormsWidgetTest, EveryFideReportWaitsForTheClosureOfTheRegistration) {
  // Registration is open, so each of the four commands gives the same message. The tabs stay at
  // index 0 and nothing is written to TempFolder.
  TestTournament().isClosed = 0;
  NorvMain w{TestSession()};
  for (const char* command : {"RatingVariation", "HistoryCard", "FindNorm", "FideNormCertificate"})
    Choose(w, command);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>(4, "Option available after the closure&of the registration"));
  EXPECT_EQ(w.tabs->currentIndex(), 0);
  EXPECT_TRUE(fs::is_empty(TempFolder()));
}

// Two long names alike but for their ends show whole beside the norm columns, in
// every language's headings: the finder grows for them.
TEST_F(FideNormsWidgetTest, FindNormShowsLongNamesWholeInEveryLanguage) {
  // Both names have 30 characters and are the same for the first 25, so a cut name would make the
  // two rows look alike.
  const std::vector<NormFinderRow> rows = {
      {1, "Hoffmann-Schwarzenberg, Wilhel", "IM", "GER", 2480, {2610, 2490, 0, 0}},
      {2, "Hoffmann-Schwarzenberg, Wolfga", "FM", "AUT", 2390, {2550, 2460, 0, 0}}};
  ExpectTextsWholeInEachLanguage<FIDEFindNorm>(&FIDEFindNorm::grid, {}, TestTournament(),
                                               TestPlayers(), rows);
}
