// Rating Report > FIDE > Rating Report to FIDE through the real main window: the
// dialog opens prefilled, Done writes "fideelo.txt" from what was typed, Close
// writes nothing, and a failed write keeps the dialog open.
#include "gui/federations/fide/fideratingreport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "federations/fide/reportedtournament.h"
#include "gui/app/norvmain.h"
#include "results/tournamentresults.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// Three unrated players after one applied round: 1-2 drawn, 3 the BYE.
class FideRatingReportTest : public NorvTest {
 protected:
  // The scores are set by hand to match the round's outcome before the round is applied. Each
  // SetPairCode call fills one board of round 1 with the pairing the class comment describes.
  void SetUp() override {
    NorvTest::SetUp();
    Tournament& t = TestTournament();
    const char* names[] = {"Adams, Al", "Baker, Bo", "Clark, Cy"};
    for (int id = 1; id <= 3; ++id) TestPlayers()[id].name = names[id - 1];
    TestPlayers()[1].score = TestPlayers()[2].score = 0.5f;
    TestPlayers()[3].score = 1.0f;
    SetUpReportedTournament(3, TempFolder());
    t.SetPairCode(0, 1, 2);
    t.SetPairCode(1, 1, 10025);
    t.SetPairCode(2, 1, 30003);
    // Applying round 1 produces what the report's per-player lines read, such as the '=' of the
    // draw and the '+' of the BYE.
    ApplyRoundResults(t, TestPlayers(), 1);
    t.currentRound = 1;
    // The window is built on the session after the tournament is ready, so the dialog opens
    // prefilled from it.
    window = std::make_unique<NorvMain>(TestSession());
    window->show();
    QApplication::setActiveWindow(window.get());
  }
  // The window is destroyed first, before the base fixture's own teardown runs.
  void TearDown() override {
    window.reset();
    NorvTest::TearDown();
  }
  std::string Report() const { return ReadFileText(TempFolder() + "fideelo.txt"); }

  std::unique_ptr<NorvMain> window;
};

}  // namespace

TEST_F(FideRatingReportTest, OpensPrefilledAndDoneWritesWhatWasTyped) {
  bool closed = false;
  WhenShown<FIDERatingReport>([&](FIDERatingReport* dlg) {
    EXPECT_EQ(dlg->windowTitle(), "");
    EXPECT_EQ(dlg->heading->text(), "Rating Report to FIDE");
    EXPECT_EQ(dlg->edit0->text(), "Lakeside Open");
    EXPECT_EQ(dlg->edit3->text(), "12.04.2024");
    EXPECT_EQ(dlg->edit4->text(), "14.04.2024");
    EXPECT_EQ(dlg->edit7->text(), "Individual: Swiss-System (Lim)");
    EXPECT_EQ(dlg->edit10->text(), "moves/time, increment");
    EXPECT_EQ(dlg->edit8->text(), "Neri, Paolo");
    // The counts are shown, not typed; no FIDE-rated player gives a valid 0.
    EXPECT_FALSE(dlg->edit5->isEnabled());
    EXPECT_FALSE(dlg->edit6->isEnabled());
    EXPECT_EQ(dlg->edit5->text(), "3");
    EXPECT_EQ(dlg->edit6->text(), "0");
    EXPECT_TRUE(dlg->edit6->hasAcceptableInput());
    // The field keeps at most three letters, so the typed X is dropped.
    Retype(dlg->edit2, "SUIX");
    EXPECT_EQ(dlg->edit2->text(), "SUI") << "three letters at most";
    Retype(dlg->edit9, "Bianchi, Anna");
    Retype(dlg->edit10, "90 min + 30 s");
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    // Done hides the dialog only after a successful write. If the dialog stays shown, it is
    // rejected here so Choose can return, and the test then fails on closed.
    closed = !dlg->isVisible();
    if (!closed) dlg->reject();
  });
  Choose(*window, "RatingReportToFide");
  EXPECT_TRUE(closed);
  EXPECT_TRUE(MessageTexts().empty());
  // Lines end with CRLF. The typed country, arbiter and time control reach the 032, 112 and 122
  // lines, and each player line starts with 001.
  EXPECT_EQ(Report(),
            "012 Lakeside Open\r\n022 Lakeside\r\n032 SUI\r\n042 12.04.2024\r\n052 14.04.2024\r\n"
            "062 3\r\n072 0\r\n082 0\r\n092 Individual: Swiss-System (Lim)\r\n"
            "102 Neri, Paolo\r\n112 Bianchi, Anna\r\n122 90 min + 30 s\r\n"
            "001    1 m    Adams, Al                            0 ---           0 00.00.00 "
            "   0.5    2     2 w =\r\n"
            "001    2 m    Baker, Bo                            0 ---           0 00.00.00 "
            "   0.5    3     1 b =\r\n"
            "001    3 m    Clark, Cy                            0 ---           0 00.00.00 "
            "   1.0    1  0000 - +\r\n");
}

TEST_F(FideRatingReportTest, CloseLeavesAnEarlierFileUntouched) {
  // A file with known contents shows that Close neither rewrites nor truncates it.
  std::ofstream(TempFolder() + "fideelo.txt") << "earlier";
  WhenShown<FIDERatingReport>([](FIDERatingReport* dlg) {
    Retype(dlg->edit0, "Changed");
    QTest::mouseClick(dlg->btnClose, Qt::LeftButton);
  });
  Choose(*window, "RatingReportToFide");
  EXPECT_EQ(Report(), "earlier");
}

TEST_F(FideRatingReportTest, AFailedWriteKeepsTheDialogOpen) {
  // A folder at the report's path cannot be opened as a file for writing, which forces the
  // failed-write branch.
  fs::create_directory(TempFolder() + "fideelo.txt");
  bool stayedOpen = false;
  WhenShown<FIDERatingReport>([&](FIDERatingReport* dlg) {
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    stayedOpen = dlg->isVisible();
    // The dialog is still open after the refused Done, so rejecting it lets Choose return.
    dlg->reject();
  });
  Choose(*window, "RatingReportToFide");
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(MessageTexts().size(), 1u);
  // The one message names the file that could not be written.
  EXPECT_NE(MessageTexts()[0].find("fideelo.txt"), std::string::npos) << MessageTexts()[0];
}

TEST_F(FideRatingReportTest, RefusedWhileTheRegistrationIsOpen) {
  TestTournament().isClosed = 0;
  bool shown = false;
  WhenShown<FIDERatingReport>([&](FIDERatingReport* dlg) {
    shown = true;
    dlg->reject();
  });
  Choose(*window, "RatingReportToFide");
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Option available after the closure&of the registration"});
  // A short wait lets any queued opening of the dialog happen, so a false shown means it never
  // opened.
  QTest::qWait(50);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(fs::exists(TempFolder() + "fideelo.txt"));
}
