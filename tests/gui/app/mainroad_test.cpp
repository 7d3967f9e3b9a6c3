// The arbiter's main road through the real main window: a tournament defined,
// players registered, the registration closed, two rounds paired and their
// results typed, the file saved and opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <memory>
#include <set>

#include "core/activitylog.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "gui/app/norvmain.h"
#include "gui/players/norvconsoleframe.h"
#include "gui/players/norvtab1.h"
#include "gui/results/norvtab3.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

constexpr int kPartial = 4;
constexpr int kTotal = 5;
constexpr int kIds = 3;
constexpr int kLogAction = 5;
constexpr int kLogState = 6;

struct Entry {
  const char* name;
  const char* rating;
};

class MainRoadTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    window = std::make_unique<NorvMain>(TestSession());
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void TearDown() override {
    window.reset();
    NorvTest::TearDown();
  }

  // File > New Tournament into a folder of the tournament's name; gives the folder.
  std::string Define(const char* name, const char* system, const char* rounds) {
    const std::string folder = TempFolder() + name;
    fs::create_directory(folder);
    DefineTournament(*window, {.name = name,
                               .system = system,
                               .rounds = rounds,
                               .folder = QString::fromStdString(folder)});
    return folder + "/";
  }
  void Register(const std::vector<Entry>& entries) {
    NorvTab1& tab = *window->tab1;
    for (const Entry& e : entries) {
      Retype(tab.editName, e.name);
      Retype(tab.editRatFIDE, e.rating);
      QTest::mouseClick(tab.btnAdd, Qt::LeftButton);
    }
  }
  void CloseRegistration() {
    dialogs.Answer("yes");
    dialogs.Answer("FIDE rule");
    QTest::mouseClick(window->tab1->btnClose, Qt::LeftButton);
  }
  void Automatic() { QTest::mouseClick(window->tab3->btnAuto, Qt::LeftButton); }
  // Types the results into the "Partial" cells of the board list, board after board.
  void TypeResults(const std::vector<QString>& results) {
    QTableWidget* list = window->tab3->arrp;
    QApplication::setActiveWindow(window.get());
    size_t next = 0;
    for (int row = 0; row < list->rowCount() && next < results.size(); ++row) {
      // A bye's cell takes no result.
      if (!(list->item(row, kPartial)->flags() & Qt::ItemIsEditable)) continue;
      list->setFocus();
      list->setCurrentCell(row, kPartial);
      if (QApplication::focusWidget() != list) {
        ADD_FAILURE() << "the board list has no focus";
        return;
      }
      for (const QChar c : results[next++])
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
  }
  QStringList Shown(int column) const { return Column(window->tab3->arrp, column); }
  std::string Read(const std::string& path) const { return ReadFileText(path); }
  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
  // The pairs of the board list as "white-black" ids.
  QStringList PairsShown() const {
    QStringList pairs;
    for (const QString& cell : Shown(kIds)) {
      const QStringList ids = cell.split('-');
      pairs << ids[0].trimmed() + "-" + ids.value(1).trimmed();
    }
    return pairs;
  }

  std::unique_ptr<NorvMain> window;
};

TEST_F(MainRoadTest, SwissTwoRoundsSavedAndOpenedAgain) {
  const std::string folder = Define("Lecco", "Swiss Lim FIDE", "5");
  ASSERT_TRUE(fs::is_regular_file(folder + "Lecco.nrv"));
  Register({{"Eta, Elio", "1800"},
            {"Alfa, Anna", "2400"},
            {"Gamma, Gino", "2200"},
            {"Beta, Bruno", "2300"},
            {"Teta, Tina", "1700"},
            {"Delta, Dora", "2100"},
            {"Zeta, Zeno", "1900"},
            {"Epsilon, Ugo", "2000"}});
  ASSERT_EQ(window->tab1->arr->rowCount(), 8);
  CloseRegistration();
  EXPECT_EQ(window->tabs->currentIndex(), 1);
  const QStringList byRating{"Alfa, Anna",   "Beta, Bruno", "Gamma, Gino", "Delta, Dora",
                             "Epsilon, Ugo", "Zeta, Zeno",  "Eta, Elio",   "Teta, Tina"};
  EXPECT_EQ(Column(window->tab1->arr, PlayerRegistration::kColName), byRating);

  // Round 1: White to the higher rated on board 1; the top half meets the bottom half.
  dialogs.Clear();
  dialogs.Answer("yes");
  Automatic();
  EXPECT_FALSE(dialogs.HasPendingAnswers());
  EXPECT_EQ(window->tab3->spinRound->value(), 1);
  EXPECT_EQ(PairsShown(), (QStringList{"1-5", "6-2", "3-7", "8-4"}));
  EXPECT_TRUE(Has(Read(folder + "pairs1.txt"), "Alfa, Anna"));
  EXPECT_TRUE(fs::exists(folder + "wwwLecco/pairs1.html"));
  EXPECT_TRUE(window->tab3->btnImprove->isEnabled()) << "Update results";

  // Results: 1 wins, 2 wins, a draw, 4 wins.
  dialogs.Clear();
  TypeResults({"2 0", "0 2", "1 1", "0 2"});
  EXPECT_EQ(Shown(kTotal), (QStringList{"1 - 0", "0 - 1", QString::fromUtf8("½ - ½"), "0 - 1"}));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"[s0;= All results have been inserted"});
  EXPECT_EQ(TestTournament().STATUS_ROUND, 0);
  EXPECT_TRUE(fs::exists(folder + "Lecco-NRV-1.bak"));
  EXPECT_TRUE(
      Has(Read(folder + "result1.txt"),
          "  1 = Alfa, Anna           ( 0.0) - Epsilon, Ugo         ( 0.0) =   1 -   5 = 1 - 0\n"));
  EXPECT_TRUE(Has(Read(folder + "tblscore.txt"), "Standing at round 1"));
  EXPECT_TRUE(fs::exists(folder + "wwwLecco/index.html")) << "the standings page";
  // The list shows the new scores and the status line the new state.
  EXPECT_EQ(Shown(1).first(), "Alfa, Anna            ( 1.0)");
  EXPECT_EQ(Column(window->console->console, kLogAction).last(), "Update results");
  EXPECT_EQ(Column(window->console->console, kLogState).last(), "Waiting new pairing");
  // "Update results" once more applies the complete round again without harm.
  dialogs.Clear();
  QTest::mouseClick(window->tab3->btnImprove, Qt::LeftButton);
  EXPECT_EQ(TestTournament().STATUS_ROUND, 0);
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 1.0f);
  EXPECT_FLOAT_EQ(TestPlayers()[3].score, 0.5f);

  // Round 2: every player once, nobody meets the same opponent again.
  dialogs.Clear();
  Automatic();
  ASSERT_EQ(TestTournament().currentRound, 2) << ::testing::PrintToString(MessageTexts());
  EXPECT_EQ(window->tab3->spinRound->value(), 2);
  const QStringList round2 = PairsShown();
  ASSERT_EQ(round2.size(), 4);
  std::set<QString> seen;
  const std::set<QString> round1{"1-5", "5-1", "6-2", "2-6", "3-7", "7-3", "8-4", "4-8"};
  for (const QString& pair : round2) {
    const QStringList ids = pair.split('-');
    seen.insert(ids[0]);
    seen.insert(ids[1]);
    EXPECT_EQ(round1.count(pair), 0u) << pair.toStdString();
  }
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_TRUE(fs::exists(folder + "pairs2.txt"));
  TypeResults({"2 0", "1 1", "0 2", "2 0"});
  EXPECT_EQ(TestTournament().STATUS_ROUND, 0);
  EXPECT_TRUE(fs::exists(folder + "Lecco-NRV-2.bak"));
  EXPECT_TRUE(Has(Read(folder + "tblscore.txt"), "Standing at round 2"));
  EXPECT_TRUE(fs::exists(folder + "result2.txt"));

  const QStringList totals2 = Shown(kTotal);
  const QStringList names = Column(window->tab1->arr, PlayerRegistration::kColName);
  Choose(*window, "SaveTournament");
  // Round 3 paired: the pairing saves the file itself.
  Automatic();
  ASSERT_EQ(TestTournament().currentRound, 3);
  const QStringList round3 = PairsShown();
  ASSERT_EQ(round3.size(), 4);

  dialogs.Clear();
  dialogs.Answer("2");  // Continue: nothing is unsaved
  dialogs.SetNextFileChoice(folder + "Lecco.nrv");
  Choose(*window, "OpenTournament");
  EXPECT_EQ(MessageTexts().back(), "Insert missing result");
  EXPECT_EQ(TestTournament().currentRound, 3);
  EXPECT_EQ(TestTournament().STATUS_ROUND, 1);
  EXPECT_EQ(window->tab3->spinRound->value(), 3);
  EXPECT_EQ(PairsShown(), round3);
  EXPECT_EQ(Shown(kTotal), QStringList(4, " ... "));
  // The names read back are those registered, without the padding of the file.
  EXPECT_EQ(Column(window->tab1->arr, PlayerRegistration::kColName), names);
  EXPECT_EQ(Column(window->tab1->arr, PlayerRegistration::kColId),
            (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
  window->tab3->spinRound->setValue(2);
  EXPECT_EQ(PairsShown(), round2);
  EXPECT_EQ(Shown(kTotal), totals2);
  window->tab3->spinRound->setValue(1);
  EXPECT_EQ(Shown(kTotal), (QStringList{"1 - 0", "0 - 1", QString::fromUtf8("½ - ½"), "0 - 1"}));

  // What the file gave back pairs round 3 again exactly as before.
  dialogs.Answer("yes");
  Choose(*window, "DeleteRound");
  ASSERT_EQ(TestTournament().currentRound, 2);
  Automatic();
  EXPECT_EQ(window->tab3->spinRound->value(), 3);
  EXPECT_EQ(PairsShown(), round3);
}

// "Automatic" pressed with the space bar: the keys then go to board 1 of the new
// round, so the first result typed is taken (a space included) and Automatic is
// not pressed again.
TEST_F(MainRoadTest, AfterAPairingTheKeysGoToTheFirstBoard) {
  const std::string folder = TempFolder() + "club";
  fs::create_directory(folder);
  fs::copy_file(FixturePath("swiss7-round0.nrv"), folder + "/club.nrv");
  dialogs.SetNextFileChoice(folder + "/club.nrv");
  Choose(*window, "OpenTournament");
  window->tabs->setCurrentIndex(1);
  NorvTab3& tab = *window->tab3;
  tab.btnAuto->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), tab.btnAuto);
  dialogs.Clear();
  dialogs.Answer("yes");
  QTest::keyClick(tab.btnAuto, Qt::Key_Space);
  ASSERT_EQ(TestTournament().currentRound, 1) << ::testing::PrintToString(MessageTexts());
  EXPECT_EQ(QApplication::focusWidget(), tab.arrp);
  EXPECT_EQ(tab.arrp->currentRow(), 0);
  EXPECT_EQ(tab.arrp->currentColumn(), kPartial);

  dialogs.Clear();
  for (const QChar c : QString(" 2 0")) QTest::keyClicks(QApplication::focusWidget(), QString(c));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Shown(kTotal).first(), "1 - 0");
  EXPECT_EQ(TestTournament().currentRound, 1);
  EXPECT_TRUE(dialogs.Messages().empty()) << ::testing::PrintToString(MessageTexts());
}

TEST_F(MainRoadTest, RoundRobinOfFivePlayersOverTwoRounds) {
  const std::string folder = Define("Como", "Round Robin Single", "5");
  Register({{"Uno, Ugo", "2000"},
            {"Due, Dario", "1900"},
            {"Tre, Tea", "1800"},
            {"Quattro, Quinto", "1700"},
            {"Cinque, Carlo", "1600"}});
  CloseRegistration();
  EXPECT_EQ(window->tabs->currentIndex(), 1);

  dialogs.Clear();
  Automatic();
  ASSERT_EQ(TestTournament().currentRound, 1) << ::testing::PrintToString(MessageTexts());
  // Two boards: the player who sits out has no row.
  // Berger's table of six with the sixth as the rest: 1 sits out round 1, 4 round 2.
  const QStringList pairs1 = PairsShown();
  ASSERT_EQ(pairs1, (QStringList{"2-5", "3-4"}));
  EXPECT_TRUE(fs::exists(folder + "pairs1.txt"));
  TypeResults({"2 0", "1 1"});
  EXPECT_EQ(TestTournament().STATUS_ROUND, 0);
  EXPECT_TRUE(Has(Read(folder + "tblscore.txt"), "Standing at round 1"));
  EXPECT_TRUE(Has(Read(folder + "result1.txt"), "=   1 -   0 =  null \n"));
  EXPECT_TRUE(fs::exists(folder + "Como-NRV-1.bak"));

  dialogs.Clear();
  Automatic();
  ASSERT_EQ(TestTournament().currentRound, 2) << ::testing::PrintToString(MessageTexts());
  EXPECT_EQ(window->tab3->spinRound->value(), 2);
  EXPECT_TRUE(fs::exists(folder + "pairs2.txt"));
  TypeResults({"0 2", "1 1"});
  EXPECT_EQ(TestTournament().STATUS_ROUND, 0);
  EXPECT_TRUE(Has(Read(folder + "tblscore.txt"), "Standing at round 2"));

  const QStringList pairs2 = PairsShown();
  ASSERT_EQ(pairs2, (QStringList{"5-3", "1-2"}));
  std::set<QString> met;
  for (const QStringList& round : {pairs1, pairs2})
    for (const QString& pair : round) {
      const QStringList ids = pair.split('-');
      EXPECT_TRUE(met.insert(std::min(ids[0], ids[1]) + "-" + std::max(ids[0], ids[1])).second)
          << "two games of " << pair.toStdString();
    }
  const QStringList totals2 = Shown(kTotal);
  Choose(*window, "SaveTournament");
  Automatic();
  ASSERT_EQ(TestTournament().currentRound, 3);
  const QStringList pairs3 = PairsShown();
  dialogs.Clear();
  dialogs.Answer("2");  // Continue: round 3 is dropped
  dialogs.SetNextFileChoice(folder + "Como.nrv");
  Choose(*window, "OpenTournament");
  EXPECT_EQ(TestTournament().currentRound, 2);
  EXPECT_EQ(window->tab3->spinRound->value(), 2);
  EXPECT_EQ(PairsShown(), pairs2);
  EXPECT_EQ(Shown(kTotal), totals2);
  EXPECT_EQ(window->tab1->arr->rowCount(), 5);
  // The schedule comes back with the file.
  Automatic();
  EXPECT_EQ(PairsShown(), pairs3);

  // With the window gone, a change in the registration still reaches the log only.
  window.reset();
  (void)Show(TestRegistration().PlayerStatusChanged(0));
  ASSERT_FALSE(TestSession().log.Rows().empty());
  EXPECT_EQ(TestSession().log.Rows().back().action, "Uno, Ugo is available");
}

}  // namespace
