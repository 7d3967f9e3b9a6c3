// The membership check as the arbiter uses it, against a real HTTP server on
// loopback: the players listed, "Controlla" marking them on coloured paper with
// the log below; a failed connection changing nothing; Cancel stopping a server
// that never answers.
#include "gui/federations/fsi/fsicardcheck.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "core/tournament.h"
#include "federations/fsi/fsitournament.h"
#include "gui/app/norvmain.h"
#include "support/gui/mainwindow.h"
#include "support/httptestserver.h"
#include "support/norvtest.h"
#include "support/silentserver.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// Fixture for the membership check. Each test starts from the FSI tournament that
// SetUpFsiTournament lays out in the temporary folder. The HTTP server is started only by the
// tests that call Serve, each on its own folder.
class FsiCardCheckTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    SetUpFsiTournament(TempFolder());
  }
  // Starts the HTTP server on the given folder and logs to "http.log". On failure the log's text
  // is attached to the expectation, and the false return lets the test return early rather than
  // click against no server.
  bool Serve(const std::string& folder) {
    const bool up = server.Start(folder, TempFolder() + "http.log");
    EXPECT_TRUE(up) << ReadFileText(TempFolder() + "http.log");
    return up;
  }
  HttpTestServer server;
};

// Reads the status column of every row, in row order. A row not yet checked reads four spaces.
QStringList Statuses(const QTableWidget* grid) { return Column(grid, FSICardCheck::kColStatus); }

}  // namespace

// Goes through the main window's menu. The name in row 3 and the national id in row 0 show the
// players listed in order before any check.
TEST_F(FsiCardCheckTest, ControllaMarksEachPlayerAndShowsTheLog) {
  if (!Serve(FixturePath("fsi/members"))) return;
  NorvMain w{TestSession()};
  bool shown = false;
  WhenShown<FSICardCheck>([&](FSICardCheck* dlg) {
    shown = true;
    EXPECT_EQ(dlg->windowTitle(), "Controllo Tesserati");
    ASSERT_EQ(dlg->grid->rowCount(), 5);
    EXPECT_EQ(Column(dlg->grid, FSICardCheck::kColName)[3], "Müller Jürgen");
    EXPECT_EQ(Column(dlg->grid, FSICardCheck::kColIdNat)[0], "12345");
    EXPECT_EQ(Statuses(dlg->grid), QStringList(5, "    "));
    // The address is set only once the dialog is up, so the click reaches the loopback server
    // serving "fsi/members" and not the default site.
    dlg->server = {"127.0.0.1", server.Port()};
    QTest::mouseClick(dlg->btnCheck, Qt::LeftButton);
    // The click runs the whole check before returning. Each row gets one of three marks, and each
    // kind of mark has its own paper colour, checked below on rows 0, 1 and 3.
    EXPECT_EQ(Statuses(dlg->grid), QStringList({" ?? ", " OK ", " ?? ", " NO ", " OK "}));
    const auto paper = [&](int row) {
      return dlg->grid->item(row, FSICardCheck::kColStatus)->background().color();
    };
    EXPECT_EQ(paper(0), QColor(0, 255, 255));
    EXPECT_EQ(paper(1), QColor(100, 255, 100));
    EXPECT_EQ(paper(3), QColor(255, 100, 100));
    // The log pane shows the answer word for word, compared with the stored fixture text.
    EXPECT_EQ(dlg->editor->toPlainText().toStdString(),
              ReadFileText(FixturePath("fsi/tessereonline.txt")));
    // Rejecting closes the dialog so that Choose can return. The log file written during the check
    // stays in the tournament folder and is checked after.
    dlg->reject();
  });
  Choose(w, "MembershipCheck");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_TRUE(fs::exists(TempFolder() + "tessereonline.txt"));
}

// The server serves an empty folder, so every request gets a 404.
TEST_F(FsiCardCheckTest, AFailedConnectionChangesNothing) {
  fs::create_directory(TempFolder() + "empty");
  if (!Serve(TempFolder() + "empty")) return;
  // Built directly rather than through the menu, so no WhenShown hook is needed and the click runs
  // to the end before the checks.
  FSICardCheck dlg(TestTournament(), TestPlayers());
  dlg.server = {"127.0.0.1", server.Port()};
  QTest::mouseClick(dlg.btnCheck, Qt::LeftButton);
  // The one message joins its parts with "&" and ends with the server's status line as received.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "Non riesco a connettermi al sito FSI!&Assicurati che la rete "
                                "funzioni&Il server ha risposto con un errore: HTTP/1.0 404 File "
                                "not found"});
  // Neither the marks nor the log pane change when the connection fails.
  EXPECT_EQ(Statuses(dlg.grid), QStringList(5, "    "));
  EXPECT_TRUE(dlg.editor->toPlainText().isEmpty());
}

// Cancel stops a server that never answers, says so, and leaves no mark of
// the check before to pass for an answer.
TEST_F(FsiCardCheckTest, CancelStopsAServerThatNeverAnswersAndClearsTheMarks) {
  // The first server is needed to leave real marks, so that the cancelled second check has
  // something to clear.
  if (!Serve(FixturePath("fsi/members"))) return;
  // A port above zero shows that the silent server is listening before the dialog is pointed at
  // it.
  SilentServer silent;
  ASSERT_GT(silent.Port(), 0);
  FSICardCheck dlg(TestTournament(), TestPlayers());
  dlg.show();
  dlg.server = {"127.0.0.1", server.Port()};
  QTest::mouseClick(dlg.btnCheck, Qt::LeftButton);
  ASSERT_EQ(Statuses(dlg.grid), QStringList({" ?? ", " OK ", " ?? ", " NO ", " OK "}));
  // The dialog is pointed at the silent server only after the marks are set, so the second click
  // waits for an answer that never comes.
  dlg.server = {"127.0.0.1", silent.Port()};
  bool cancelled = false;
  // The progress window shows only while the second check waits. Its one push button is the
  // Cancel, labelled "Annulla".
  WhenShown<QProgressDialog>([&](QProgressDialog* window) {
    auto* cancel = window->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Annulla");
    cancelled = true;
    QTest::mouseClick(cancel, Qt::LeftButton);
  });
  QTest::mouseClick(dlg.btnCheck, Qt::LeftButton);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Controllo annullato: nessun giocatore è stato controllato"});
  // The marks are cleared, not kept from the first check.
  EXPECT_EQ(Statuses(dlg.grid), QStringList(5, "    "));
  // The brush is reset too, so no coloured paper is left behind under the blank status text.
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(dlg.grid->item(row, FSICardCheck::kColStatus)->background().style(), Qt::NoBrush);
  EXPECT_TRUE(dlg.editor->toPlainText().isEmpty());
}
