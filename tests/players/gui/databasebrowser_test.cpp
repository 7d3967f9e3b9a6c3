// The database browser as the arbiter uses it: type, pick a line, press Enter.
#include "players/gui/databasebrowser.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

using DatabaseBrowserTest = NorvTest;

// The defined tournament named cup in the temp folder gives the import a place to save cup.nrv.
TEST_F(DatabaseBrowserTest, TypeFourLettersPickTheLineAndPressEnter) {
  TestTournament().SetPairingSystem(PairingSystem::SwissLim);
  TestTournament().fileName = "cup";
  TestTournament().tournamentFolder = TempFolder();
  DatabaseBrowser browser(TestSession());
  // Imported holds each id the playerImported signal carries; passedOn tells whether Enter in the
  // search box reached other listeners.
  std::vector<int> imported;
  QObject::connect(&browser, &DatabaseBrowser::playerImported,
                   [&](int id) { imported.push_back(id); });
  bool passedOn = false;
  QObject::connect(browser.editSearch, &QLineEdit::returnPressed, [&] { passedOn = true; });
  browser.OpenDatabase(QString::fromStdString(FixturePath("ratinglist-fsi.csv")),
                       RatingListKind::FsiList);
  browser.show();
  // Set Filter stays off for an FSI list.
  EXPECT_FALSE(browser.btnFilter->isEnabled());

  // Enter on an empty list does nothing and goes no further.
  QTest::keyClick(browser.editSearch, Qt::Key_Return);
  EXPECT_FALSE(passedOn);

  QTest::keyClicks(browser.editSearch, "bian");
  auto* model = browser.slist->model();
  ASSERT_EQ(model->rowCount(), 1);
  EXPECT_EQ(model->index(0, 0).data().toString().toStdString(), "BIANCHI ANNA;1850;;;SMR;;;   ;F");
  const QRect cell = browser.slist->visualRect(model->index(0, 0));
  // The click selects the single row, so the Enter on the list imports that line.
  QTest::mouseClick(browser.slist->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::keyClick(browser.slist, Qt::Key_Return);

  EXPECT_EQ(imported, std::vector<int>{1});
  EXPECT_EQ(TestTournament().numplayers, 1);
  EXPECT_EQ(TestPlayers()[1].name, "BIANCHI ANNA");
  EXPECT_EQ(TestPlayers()[1].kcoeff, 30);
  EXPECT_NE(ReadFileText(TempFolder() + "cup.nrv").find("BIANCHI ANNA"), std::string::npos);
  // The new player also joins the registration list, as its one row.
  EXPECT_EQ(TestRegistration().RowCount(), 1);
  EXPECT_EQ(model->rowCount(), 0) << "the imported line leaves the list";
  EXPECT_TRUE(browser.editSearch->text().isEmpty());
  // The count label, rt2, now shows one registered player; no dialog was raised on the way.
  EXPECT_TRUE(browser.rt2->text().contains(QStringLiteral(">1<")));
  EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace
