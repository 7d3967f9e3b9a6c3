// The round manager as the arbiter uses it: typing the results of a round into
// the board list, the colour exchange and "Update results".
#include "gui/results/norvtab3.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "support/gui/textswhole.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

constexpr int kPartial = 4;
constexpr int kTotal = 5;
constexpr int kWhitePoints = 7;
constexpr int kBlackPoints = 8;

// Five players; round 1 paired: 1-3, 4-2 and the bye of 5.
class RoundManagerTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    const char* names[] = {"Anna", "Bert", "Carla", "Dino", "Elsa"};
    for (int id = 1; id <= 5; ++id) {
      TestPlayers()[id].name = names[id - 1];
      TestPlayers()[id].pairingRating = 2100 - 100 * id;
    }
    Tournament& t = TestTournament();
    t.numplayers = 5;
    t.isDefined = t.isClosed = 1;
    t.win = 1.0;
    t.draw = 0.5;
    t.tieBreaks = {0, 1, 4};
    t.tournamentName = "Club Swiss";
    t.fileName = "club";
    t.tournamentFolder = TempFolder();
    t.webFolder = TempFolder() + "wwwclub/";
    fs::create_directories(t.webFolder);
    t.SetPairCode(0, 1, 3);
    t.SetPairCode(1, 1, 10039);
    t.SetPairCode(2, 1, 40029);
    t.SetPairCode(3, 1, 50003);
    t.currentRound = 1;
    t.STATUS_ROUND = 1;
    tab = std::make_unique<NorvTab3>(TestSession());
    tab->resize(1000, 500);
    tab->show();
    QApplication::setActiveWindow(tab.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(tab.get()));
    tab->spinRound->setValue(1);
    tab->ShowRound();
    tab->arrp->setFocus();
  }
  void TearDown() override {
    tab.reset();
    NorvTest::TearDown();
  }

  // Types into the list as a person does: the first key opens the cell's editor,
  // the rest go to it; then Enter.
  void Type(const QString& text) {
    TypeOnly(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  void TypeOnly(const QString& text) {
    for (const QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
  }
  void ClickRow(int row) {
    const QRect cell = tab->arrp->visualItemRect(tab->arrp->item(row, 1));
    QTest::mouseClick(tab->arrp->viewport(), Qt::LeftButton, {}, cell.center());
  }
  QString Cell(int row, int column) const { return tab->arrp->item(row, column)->text(); }

  std::unique_ptr<NorvTab3> tab;
};

}  // namespace

TEST_F(RoundManagerTest, TypingTheResultsOfARoundUpdatesEverything) {
  ASSERT_EQ(tab->arrp->rowCount(), 3);
  EXPECT_EQ(tab->arrp->currentRow(), 0);
  EXPECT_EQ(tab->arrp->currentColumn(), kPartial);
  // The pairing's floater flags are no points: an open board shows none.
  TestTournament().SetFloater(1, 1, 1);
  tab->FillBoardList();
  tab->arrp->setCurrentCell(0, kPartial);
  EXPECT_EQ(Cell(0, kWhitePoints), "");
  EXPECT_EQ(Cell(0, kBlackPoints), "");

  Type("2 0");
  EXPECT_EQ(Cell(0, kTotal), "1 - 0");
  EXPECT_EQ(Cell(0, kWhitePoints), "2");
  EXPECT_EQ(Cell(0, kBlackPoints), "0");
  EXPECT_EQ(Cell(1, kWhitePoints), "") << "still open";
  EXPECT_EQ(Cell(0, kPartial), "");
  EXPECT_EQ(tab->arrp->currentRow(), 1) << "on to the next open board";
  EXPECT_TRUE(dialogs.Messages().empty());

  Type("3");  // one number only
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Invalid result!"});
  EXPECT_EQ(Cell(1, kTotal), " ... ");
  EXPECT_EQ(tab->arrp->currentRow(), 1);

  // The last open board: the round is applied, saved and published at once.
  tab->arrp->setCurrentCell(1, kPartial);
  dialogs.Clear();
  QSignalSpy updated(tab.get(), &NorvTab3::resultsUpdated);
  Type("1 1");
  EXPECT_EQ(updated.count(), 1) << "the main window hears of it";
  // The name cells show the scores after the round.
  EXPECT_EQ(Cell(0, 1), "Anna                  ( 1.0)");
  EXPECT_EQ(Cell(1, 2), "Bert                  ( 0.5)");
  EXPECT_EQ(Cell(1, kTotal), QString::fromUtf8("½ - ½"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"[s0;= All results have been inserted"});
  EXPECT_EQ(TestTournament().STATUS_ROUND, 0);
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 1.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[5].score, 1.0f);
  const std::string folder = TempFolder();
  EXPECT_TRUE(fs::exists(folder + "club-NRV-1.bak"));
  EXPECT_TRUE(fs::exists(folder + "club.nrv"));
  // The results are written before the standings are recomputed.
  const std::string results = ReadFileText(folder + "result1.txt");
  EXPECT_NE(
      results.find("  1 = Anna                 ( 0.0) - Carla                ( 0.0) =   1 -   3 "
                   "= 1 - 0\n"),
      std::string::npos)
      << results;
  const std::string standings = ReadFileText(folder + "tblscore.txt");
  EXPECT_NE(standings.find("Standing at round 1\n"), std::string::npos) << standings;
  // Elsa's bye gives her Sonneborn-Berger a quarter point: she leads. Anna's
  // win against 1800 is a performance of 2600.
  EXPECT_NE(standings.find("  2  1.0   1  -- Anna                 | 2000 2600 --- |    0.00    "
                           "0.00 \n"),
            std::string::npos)
      << standings;
  EXPECT_TRUE(fs::exists(TestTournament().webFolder + "index.html"));
  EXPECT_TRUE(fs::exists(TestTournament().webFolder + "pairs1.html"));
  EXPECT_TRUE(fs::exists(folder + "playercd.txt"));
  EXPECT_TRUE(fs::exists(folder + "elovar.txt"));
  EXPECT_TRUE(fs::exists(TestTournament().webFolder + "playercard.html"));
}

// A result typed and left without Enter (Tab, Down, a click on another board) is
// entered as Enter enters it, or, refused, leaves the cell empty: the cell never
// shows a result that is not stored. Where the arbiter moved on, he stays.
TEST_F(RoundManagerTest, AResultLeftWithoutEnterIsEnteredOrTheCellPutBack) {
  struct Case {
    const char* what;
    const char* typed;
    std::function<void()> leave;
    int code;  // board 1's pair code afterwards
    const char* total;
    int row;  // the row current afterwards
    std::vector<std::string> messages;
  };
  const auto key = [](Qt::Key k) {
    return [k] { QTest::keyClick(QApplication::focusWidget(), k); };
  };
  const Case cases[] = {
      {"Tab", "2 0", key(Qt::Key_Tab), 10031, "1 - 0", 1, {}},
      {"Down", "0 2", key(Qt::Key_Down), 10030, "0 - 1", 1, {}},
      {"a click on board 3", "1 1", [this] { ClickRow(2); }, 10035, "½ - ½", 2, {}},
      {"Down, refused", "3", key(Qt::Key_Down), 10039, " ... ", 1, {"Invalid result!"}},
      {"Escape", "2 0", key(Qt::Key_Escape), 10039, " ... ", 0, {}},
  };
  for (const Case& c : cases) {
    TestTournament().SetPairCode(1, 1, 10039);
    tab->FillBoardList();
    tab->arrp->setFocus();
    dialogs.Clear();
    TypeOnly(c.typed);
    c.leave();
    QCoreApplication::processEvents();
    EXPECT_EQ(TestTournament().PairCode(1, 1), c.code) << c.what;
    EXPECT_EQ(Cell(0, kTotal), QString::fromUtf8(c.total)) << c.what;
    EXPECT_EQ(Cell(0, kPartial), "") << c.what;
    EXPECT_EQ(tab->arrp->currentRow(), c.row) << c.what;
    EXPECT_EQ(MessageTexts(), c.messages) << c.what;
  }
}

// The last result's row shows it while "All results have been inserted" is read.
TEST_F(RoundManagerTest, TheLastResultShowsInItsRowBeforeTheRoundIsTold) {
  Type("2 0");
  ASSERT_EQ(tab->arrp->currentRow(), 1);
  QStringList shownWhenTold;
  dialogs.whenShown = [&](const std::string&) { shownWhenTold << Cell(1, kTotal); };
  Type("0 2");
  dialogs.whenShown = nullptr;
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"[s0;= All results have been inserted"});
  EXPECT_EQ(shownWhenTold, QStringList{"0 - 1"});
}

// The wait cursor shows while the last result updates the round; any other
// result is taken at once, and the cursor would only flash.
TEST_F(RoundManagerTest, OnlyTheLastResultShowsTheWaitCursor) {
  std::vector<bool> waiting;  // at each change of the list
  QObject::connect(tab->arrp, &QTableWidget::itemChanged, tab.get(), [&waiting] {
    const QCursor* cursor = QApplication::overrideCursor();
    waiting.push_back(cursor && cursor->shape() == Qt::WaitCursor);
  });
  const auto any = [&waiting] {
    return std::find(waiting.begin(), waiting.end(), true) != waiting.end();
  };
  Type("1 0");
  ASSERT_EQ(tab->arrp->currentRow(), 1);
  ASSERT_FALSE(waiting.empty());
  EXPECT_FALSE(any()) << "board 1, with board 2 still open";
  waiting.clear();
  Type("0 1");
  EXPECT_EQ(TestTournament().STATUS_ROUND, 0) << "the round updated";
  EXPECT_TRUE(any());
}

// The bye's row takes only what a bye can become: the arbiter turns Elsa's bye
// into a forfeit loss; a game against the BYE is refused with what to type.
TEST_F(RoundManagerTest, TheByeRowTakesOnlyTheByeOrAForfeitLoss) {
  tab->arrp->setCurrentCell(2, kPartial);
  Type("2 0");
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"A bye board takes only the bye or a forfeit loss.&Type 1 0 "
                                     "for the bye or 0 1 for the forfeit loss"});
  EXPECT_EQ(Cell(2, kTotal), "1F- 0");
  EXPECT_EQ(TestTournament().PairCode(3, 1), 50003);
  EXPECT_EQ(tab->arrp->currentRow(), 2);

  dialogs.Clear();
  tab->arrp->setCurrentCell(2, kPartial);
  Type("0 1");
  EXPECT_EQ(Cell(2, kTotal), "0 -1F");
  EXPECT_EQ(Cell(2, kWhitePoints), "0");
  EXPECT_EQ(Cell(2, kBlackPoints), "0") << "the BYE keeps no points";
  EXPECT_EQ(Cell(2, kPartial), "");
  EXPECT_EQ(tab->arrp->currentRow(), 0) << "on to the first board still open";
  EXPECT_EQ(TestTournament().PairCode(3, 1), 50004);
  EXPECT_EQ(TestTournament().Floater(5, 1), 0);
  EXPECT_EQ(TestTournament().Floater(0, 1), 0);
  EXPECT_TRUE(dialogs.Messages().empty());
}

// The headers follow the language, but for "Partial" (and the hidden "code
// pairing"), which stand as written in every language.
TEST_F(RoundManagerTest, ThePartialHeaderStandsAsWrittenInEveryLanguage) {
  TestSession().language.Choose(Language::Italian);
  NorvTab3 italian(TestSession());
  TestSession().language.Choose(Language::English);
  QStringList headers;
  for (int c = 0; c < italian.arrp->columnCount(); ++c)
    headers << italian.arrp->horizontalHeaderItem(c)->text();
  EXPECT_EQ(headers[kPartial], "Partial");
  EXPECT_EQ(headers[6], "code pairing");
  EXPECT_NE(headers[1], "White Player") << "the other headers follow the language";
}

TEST_F(RoundManagerTest, DoubleClickExchangesTheColoursOfABoard) {
  tab->arrp->setCurrentCell(1, kPartial);
  dialogs.Answer("yes");
  const QRect cell = tab->arrp->visualItemRect(tab->arrp->item(1, 1));
  // A double click: the press of its first click, then the second.
  QTest::mousePress(tab->arrp->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseRelease(tab->arrp->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(tab->arrp->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "Do you want to exchange the colors&of the selected players?"});
  EXPECT_EQ(TestTournament().PairCode(2, 1), 20049);
  EXPECT_EQ(Cell(1, 3), "  2 -   4");
  EXPECT_TRUE(Cell(1, 1).startsWith("Bert"));
  // The pairing lists follow the new colours.
  EXPECT_NE(ReadFileText(TempFolder() + "pairs1.txt").find("  2 = Bert "), std::string::npos);
}

TEST_F(RoundManagerTest, UpdateResultsRefusesWhileABoardIsOpen) {
  tab->btnImprove->click();
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"[s0;= There are still pairs without result. &] [s0;= "
                                     "Please insert all results or you will be not able to "
                                     "continue]"});
  EXPECT_EQ(TestTournament().STATUS_ROUND, 1);
  EXPECT_FALSE(fs::exists(TempFolder() + "result1.txt"));
}

// Boards up to 500, ids of three digits on both sides and every result text show
// whole however narrow the window, in every language: the columns are at least as
// wide as the view needs for them, whatever their headers ("Br.", "Д.") need.
TEST_F(RoundManagerTest, BoardsIdsAndResultsShowWholeInANarrowWindowInEveryLanguage) {
  Tournament& t = TestTournament();
  t.numplayers = 999;
  for (int id = 1; id <= t.numplayers; ++id) TestPlayers()[id].name = "Player" + std::to_string(id);
  // 999 players: boards 1..499 pair 1-2, 3-4, ...; board 500 is the bye of 999.
  static constexpr int kBoards = 500;
  for (int b = 1; b <= kBoards; ++b)
    t.SetPairCode(b, 1, t.EncodePair(2 * b - 1, b < kBoards ? 2 * b : 0, 8 + b % 2));
  t.SetPairCode(0, 1, kBoards);
  ExpectTextsWholeInEachLanguage<NorvTab3>(
      &NorvTab3::arrp,
      [](NorvTab3& shown) {
        shown.resize(300, 500);
        shown.spinRound->setValue(1);
        shown.ShowRound();
        ASSERT_EQ(shown.arrp->rowCount(), kBoards);
        // The last boards in sight, with the widest numbers.
        shown.arrp->scrollToBottom();
      },
      TestSession());
}
