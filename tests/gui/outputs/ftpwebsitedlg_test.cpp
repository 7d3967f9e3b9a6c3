// The web publishing dialog as the arbiter uses it: the fields from and back to
// "wwwdata.txt", and "Publish" to a real FTP server on loopback with the window
// answering while the files go, its Cancel included. And the FIDE menu's
// "Statistics" from the main window.
#include "gui/outputs/ftpwebsitedlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "core/tournament.h"
#include "gui/app/norvmain.h"
#include "support/ftptestserver.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// Fixture that names the tournament "lake" and creates its web folder with a "flag" subfolder
// under the temporary folder.
class FtpWebSiteDlgTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    Tournament& t = TestTournament();
    t.fileName = "lake";
    t.tournamentFolder = TempFolder();
    t.webFolder = TempFolder() + "wwwlake/";
    t.webFlagFolder = t.webFolder + "flag/";
    fs::create_directories(t.webFlagFolder);
  }
  void Write(const std::string& path, const std::string& text) {
    // Binary mode writes the text byte for byte, with no newline translation.
    std::ofstream(path, std::ios::binary) << text;
  }
  // A click on the box itself, not on the empty width of its row.
  void Tick(QCheckBox* box) {
    // Clicks at x 6, half way down the box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }
  void Type(QLineEdit* edit, const QString& text) {
    // The field is cleared first so that the typed text replaces the old one instead of adding to
    // it.
    edit->clear();
    QTest::keyClicks(edit, text);
  }
};

}  // namespace

TEST_F(FtpWebSiteDlgTest, FieldsComeFromWwwdataAndDoneWritesThemBack) {
  // Lines of the file, in order: host, user, remote folder, then the pgn, elo, national elo and
  // flag options as 1 or 0, then the home link. The checks below map each line to its field.
  Write(TempFolder() + "wwwdata.txt",
        "ftp.example.org\narbiter\nwww/t\n1\n0\n1\n0\nclub.example.org\n\n");
  FtpWebSiteDlg dlg(TestTournament(), TestPlayers());
  EXPECT_EQ(dlg.windowTitle(), "Publish WWW tournament site");
  EXPECT_EQ(dlg.edtHost->text(), "ftp.example.org");
  EXPECT_EQ(dlg.edtUser->text(), "arbiter");
  EXPECT_EQ(dlg.edtFolder->text(), "www/t");
  // The password is never read from the file, and its field hides what is typed.
  EXPECT_EQ(dlg.edtPass->text(), "") << "typed each time";
  EXPECT_EQ(dlg.edtPass->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(dlg.optpgn->isChecked());
  EXPECT_FALSE(dlg.optelo->isChecked());
  EXPECT_TRUE(dlg.optelonat->isChecked());
  EXPECT_FALSE(dlg.optflag->isChecked());
  EXPECT_EQ(dlg.edthome->text(), "club.example.org");
  dlg.show();
  Type(dlg.edtPass, "secret!");
  Type(dlg.edthome, "   home.example.org");
  Type(dlg.edtHost, " ftp.example.org ");
  Tick(dlg.optflag);
  Tick(dlg.optpgn);
  // Ticking flag and unticking pgn turns the option lines from 1 0 1 0 into 0 0 1 1.
  QTest::mouseClick(dlg.btnDone, Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // Leading blanks of a link go; those around the host stay as typed.
  EXPECT_EQ(ReadFileText(TempFolder() + "wwwdata.txt"),
            " ftp.example.org \narbiter\nwww/t\n0\n0\n1\n1\nhome.example.org\n\n");
  // The link and the flag option are also stored in the tournament.
  EXPECT_EQ(TestTournament().homeLink, "home.example.org");
  EXPECT_EQ(TestTournament().optflag, 1);

  // The second dialog reads back the file just written. Its Cancel stores nothing, so the optelo
  // ticked there stays 0 in the tournament.
  FtpWebSiteDlg closed(TestTournament(), TestPlayers());
  closed.show();
  Tick(closed.optelo);
  QTest::mouseClick(closed.btnCancel, Qt::LeftButton);
  EXPECT_EQ(closed.result(), QDialog::Rejected);
  EXPECT_EQ(TestTournament().optelo, 0) << "Cancel stores nothing";
}

TEST_F(FtpWebSiteDlgTest, PublishKeepsTheWindowAnsweringAndCancelStopsIt) {
  // The FTP tests are skipped where their server cannot run.
  if (!FtpTestServer::Available()) GTEST_SKIP() << "pyftpdlib is not installed";
  // Three pages of 150 KB taken in at 50 KB a second: each lasts a while.
  for (const char* page : {"a.html", "b.html", "c.html"})
    Write(TestTournament().webFolder + page, std::string(150000, 'x'));
  Write(TestTournament().webFlagFolder + "ita.png", "ita");
  const std::string remote = TempFolder() + "ftproot/";
  fs::create_directories(remote);
  FtpTestServer server;
  // The extra arguments make the server take in 50,000 bytes a second, so each 150,000-byte page
  // lasts long enough to be cancelled.
  ASSERT_TRUE(server.Start(remote, "arbiter", "pw", {"--limit", "50000"}, TempFolder() + "log"));
  FtpWebSiteDlg dlg(TestTournament(), TestPlayers());
  // Points the dialog at the test server's port.
  dlg.site.port = server.Port();
  dlg.show();
  Type(dlg.edtHost, "127.0.0.1");
  Type(dlg.edtUser, "arbiter");
  Type(dlg.edtPass, "pw");
  // The window's own timer keeps firing while the files go; once the first file
  // shows in the progress window, Cancel is clicked there.
  int ticks = 0;
  int ticksWhileSending = -1;
  QStringList shown;
  QTimer watch;
  // Fires every 10 ms. It acts only while a progress dialog is the active modal window and Cancel
  // has not yet been clicked.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    ++ticks;
    auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (!progress || ticksWhileSending >= 0) return;
    // The whole title shows beside the frame's icon and buttons.
    EXPECT_GT(progress->width(),
              progress->fontMetrics().horizontalAdvance("Publish WWW tournament site") + 100);
    // Records each new label once, so "shown" lists the files in the order they appeared.
    if (shown.isEmpty() || shown.back() != progress->labelText()) shown << progress->labelText();
    // The maximum counts three pages, not four files, because the flag is not counted.
    EXPECT_EQ(progress->maximum(), 3) << "the site's pages, not its flag";
    if (progress->labelText() != "a.html") return;
    // Cancel is clicked only when "a.html" shows. If that never happens, ticksWhileSending stays
    // -1 and fails the check below.
    ticksWhileSending = ticks;
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
  });
  watch.start(10);
  // The click returns only once the upload has ended. The timer fires meanwhile only if the window
  // keeps answering.
  QTest::mouseClick(dlg.btnPublish, Qt::LeftButton);
  watch.stop();
  EXPECT_GT(ticksWhileSending, 0);
  // The last label was "a.html", so Cancel came before "b.html" started.
  EXPECT_EQ(shown.back(), "a.html");
  ASSERT_EQ(MessageTexts().size(), 1u);
  // The one message starts with this text, and the count of files sent follows it.
  EXPECT_EQ(MessageTexts()[0].rfind("Upload cancelled&Files sent: ", 0), 0u) << MessageTexts()[0];
  // The last page and the flag never reach the server.
  EXPECT_FALSE(fs::exists(remote + "wwwlake/c.html"));
  EXPECT_FALSE(fs::exists(remote + "wwwlake/flag/ita.png"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the progress window is gone";
}

TEST_F(FtpWebSiteDlgTest, PublishSendsTheWholeSite) {
  if (!FtpTestServer::Available()) GTEST_SKIP() << "pyftpdlib is not installed";
  // Writes one page and one flag for a full upload.
  Write(TestTournament().webFolder + "index.html", "<html></html>\n");
  Write(TestTournament().webFlagFolder + "ita.png", "ita");
  const std::string remote = TempFolder() + "ftproot/";
  fs::create_directories(remote + "www");
  FtpTestServer server;
  ASSERT_TRUE(server.Start(remote, "arbiter", "pw", {}, TempFolder() + "log"));
  // The file gives the host and the remote folder "www", so the password is the only field typed.
  Write(TempFolder() + "wwwdata.txt", "127.0.0.1\narbiter\nwww\n0\n0\n0\n1\n\n\n");
  FtpWebSiteDlg dlg(TestTournament(), TestPlayers());
  dlg.site.port = server.Port();
  dlg.show();
  Type(dlg.edtPass, "pw");
  QTest::mouseClick(dlg.btnPublish, Qt::LeftButton);
  EXPECT_TRUE(MessageTexts().empty()) << "a complete upload ends without a message";
  // The files land under the remote folder, then the web folder's name "wwwlake", with the flag in
  // its "flag" subfolder.
  EXPECT_EQ(ReadFileText(remote + "www/wwwlake/index.html"), "<html></html>\n");
  EXPECT_EQ(ReadFileText(remote + "www/wwwlake/flag/ita.png"), "ita");
  EXPECT_TRUE(dlg.isVisible()) << "Publish leaves the dialog open";
}

TEST_F(FtpWebSiteDlgTest, StatisticsWritesItsFileAndTurnsToTheOutputTab) {
  NorvMain w{TestSession()};
  // Before the closure, Statistics only shows its guard's message and leaves the tab alone.
  Choose(w, "Statistics");
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>({"Option available after the closure&of the registration"}));
  EXPECT_NE(w.tabs->currentIndex(), 2);
  TestTournament().isClosed = 1;
  Choose(w, "Statistics");
  // After the closure it writes the text file in the tournament folder and the page in the web
  // folder, then turns to tab index 2.
  EXPECT_TRUE(fs::exists(TempFolder() + "tourstat.txt"));
  EXPECT_TRUE(fs::exists(TestTournament().webFolder + "tourstat.html"));
  EXPECT_EQ(w.tabs->currentIndex(), 2);
}
