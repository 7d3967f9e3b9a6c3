// The database browser as the arbiter uses it: type, pick a line, press Enter.
#include "gui/players/databasebrowser.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <fstream>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

using DatabaseBrowserTest = NorvTest;

TEST_F(DatabaseBrowserTest, TypeFourLettersPickTheLineAndPressEnter) {
  TestTournament().SetPairingSystem(PairingSystem::SwissLim);
  TestTournament().fileName = "cup";
  TestTournament().tournamentFolder = TempFolder();
  DatabaseBrowser browser(TestSession());
  std::vector<int> imported;
  QObject::connect(&browser, &DatabaseBrowser::playerImported,
                   [&](int id) { imported.push_back(id); });
  bool passedOn = false;
  QObject::connect(browser.editSearch, &QLineEdit::returnPressed, [&] { passedOn = true; });
  browser.OpenDatabase(QString::fromStdString(FixturePath("ratinglist-fsi.csv")),
                       RatingListKind::FsiList);
  browser.show();
  EXPECT_FALSE(browser.btnFilter->isEnabled());

  // Enter on an empty list does nothing and goes no further.
  QTest::keyClick(browser.editSearch, Qt::Key_Return);
  EXPECT_FALSE(passedOn);

  QTest::keyClicks(browser.editSearch, "bian");
  auto* model = browser.slist->model();
  ASSERT_EQ(model->rowCount(), 1);
  EXPECT_EQ(model->index(0, 0).data().toString().toStdString(), "BIANCHI ANNA;1850;;;SMR;;;   ;F");
  const QRect cell = browser.slist->visualRect(model->index(0, 0));
  QTest::mouseClick(browser.slist->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::keyClick(browser.slist, Qt::Key_Return);

  EXPECT_EQ(imported, std::vector<int>{1});
  EXPECT_EQ(TestTournament().numplayers, 1);
  EXPECT_EQ(TestPlayers()[1].name, "BIANCHI ANNA");
  EXPECT_EQ(TestPlayers()[1].kcoeff, 30);
  EXPECT_NE(ReadFileText(TempFolder() + "cup.nrv").find("BIANCHI ANNA"), std::string::npos);
  EXPECT_EQ(TestRegistration().RowCount(), 1);
  EXPECT_EQ(model->rowCount(), 0) << "the imported line leaves the list";
  EXPECT_TRUE(browser.editSearch->text().isEmpty());
  EXPECT_TRUE(browser.rt2->text().contains(QStringLiteral(">1<")));
  EXPECT_TRUE(dialogs.Messages().empty());
}

// A list cut shorter on disk while its lines are shown (downloaded again over
// the same name): the lines past its new end show nothing, and the arbiter is
// told to connect it again once the view has painted; the browser closes.
TEST_F(DatabaseBrowserTest, AListCutShorterOnDiskIsToldAndClosed) {
  const std::string path = TempFolder() + "list.csv";
  std::string lines;
  for (int i = 0; i < 3000; ++i) lines += "ROSSI " + std::to_string(i) + ";1850;;;SMR;;;   ;F\n";
  std::ofstream(path, std::ios::binary) << lines;
  DatabaseBrowser browser(TestSession());
  QSignalSpy closed(&browser, &DatabaseBrowser::closeRequested);
  browser.OpenDatabase(QString::fromStdString(path), RatingListKind::FsiList);
  browser.resize(600, 400);
  browser.show();
  QTest::keyClicks(browser.editSearch, "****");
  ASSERT_EQ(browser.slist->model()->rowCount(), 3000);
  std::ofstream(path, std::ios::binary) << "ROSSI";  // cut to nothing, then written anew
  browser.slist->scrollToBottom();
  (void)browser.slist->viewport()->grab();
  EXPECT_TRUE(MessageTexts().empty()) << "not while the view paints";
  QCoreApplication::processEvents();
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"The database file changed on disk:&connect it again"});
  EXPECT_EQ(closed.count(), 1);
  EXPECT_EQ(browser.slist->model()->rowCount(), 0);
}

}  // namespace
