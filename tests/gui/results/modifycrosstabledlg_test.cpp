// "Modify the Cross Table" as the arbiter uses it: the round typed, the fields
// chosen, "Ok" and "Close".
#include "gui/results/modifycrosstabledlg.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "commands/standingsupdate.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "gui/toolkit/droplist.h"
#include "results/resultstesthelpers.h"
#include "results/tournamentstandings.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

// The text the result box shows for Bert's drawn round-2 game with Carla, checked in the first
// test.
const QString kHalf = QString::fromUtf8("\xC2\xBD");

// Three players of a round robin: round 1 Anna beat Bert while Carla sat out;
// round 2 Bert and Carla drew while Anna sat out.
class ModifyCrossTableDlgTest : public NorvTest {
 protected:
  // Each round's game is set first, then the code of the player who sits out. That code is 5 in
  // both rounds, and the dialog later shows it unchanged.
  void SetUp() override {
    NorvTest::SetUp();
    // Ratings 2000, 1900 and 1800 go to ids 1, 2 and 3, which the loop below names Anna, Bert and
    // Carla.
    RegisterPlayers({2000, 1900, 1800});
    const char* names[] = {"Anna", "Bert", "Carla"};
    for (int id = 1; id <= 3; ++id) TestPlayers()[id].name = names[id - 1];
    TestTournament().system = PairingSystem::SingleRoundRobin;
    TestTournament().SetPairingSystem(PairingSystem::SingleRoundRobin);
    SetGame(1, 1, 2, 1);
    TestTournament().SetResult(3, 1, 5);
    SetGame(2, 2, 3, 2);
    TestTournament().SetResult(1, 2, 5);
    // With two rounds played, 2 is the highest round the dialog accepts; typing 3 is refused in
    // the first test.
    TestTournament().currentRound = 2;
    // Scores are computed once here, so Bert starts at 0.5 from his draw; the Ok test checks that
    // they follow a change.
    UpdateStandings(TestTournament(), TestPlayers());
  }
  // Opens the dialog as a person sees it.
  static void Open(ModifyCrossTableDlg& dlg) {
    // Waiting for exposure and then making the dialog active lets the key clicks that follow reach
    // its focused field.
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QApplication::setActiveWindow(&dlg);
  }
  static void TypeRound(ModifyCrossTableDlg& dlg, const QString& round) {
    dlg.edtRound->setFocus();
    // Selecting first makes the typed round replace the field's text instead of being added to it.
    dlg.edtRound->selectAll();
    QTest::keyClicks(dlg.edtRound, round);
  }
  static void Choose(DropList* list, const QString& text) {
    // Sets the index directly, not as a person picks; findText returns -1 for text not in the
    // list, which leaves nothing chosen.
    list->setCurrentIndex(list->findText(text));
  }
};

}  // namespace

TEST_F(ModifyCrossTableDlgTest, ShowsTheCurrentRoundAndAnyRoundTyped) {
  // Player 2 is Bert; the dialog opens on the current round 2, where he had White against Carla.
  ModifyCrossTableDlg dlg(TestSession(), 2);
  Open(dlg);
  EXPECT_EQ(dlg.windowTitle(), "Modify the Cross Table");
  EXPECT_EQ(dlg.lblPlayer->text(), "2 Bert");
  EXPECT_EQ(dlg.edtRound->text(), "2");
  EXPECT_EQ(dlg.edtOpp->text(), "3");
  EXPECT_EQ(dlg.edtRes->Value(), kHalf);
  EXPECT_EQ(dlg.edtCol->Value(), "White");
  EXPECT_EQ(dlg.edtOpp->toolTip(), "Game against player 0=BYE\nis considered forfeited");
  // Typing a round reloads opponent, result and colour from that round: in round 1 Bert lost to
  // Anna with Black.
  TypeRound(dlg, "1");
  EXPECT_EQ(dlg.edtOpp->text(), "1");
  EXPECT_EQ(dlg.edtRes->Value(), "0");
  EXPECT_EQ(dlg.edtCol->Value(), "Black");
  // Carla sat out round 1: her result box shows that code, not a leftover.
  ModifyCrossTableDlg carla(TestSession(), 3);
  Open(carla);
  TypeRound(carla, "1");
  EXPECT_EQ(carla.edtOpp->text(), "0");
  EXPECT_EQ(carla.edtRes->Value(), "5");
  EXPECT_EQ(carla.edtCol->Value(), "NOCOL");
  // Ok with nothing changed writes back code 5 for Carla's round 1.
  QTest::mouseClick(carla.btnOk, Qt::LeftButton);
  EXPECT_EQ(carla.result(), QDialog::Accepted);
  EXPECT_EQ(TestTournament().Result(3, 1), 5);
  // An emptied round field waits for the round; a round past the current one is refused.
  dlg.edtRound->selectAll();
  QTest::keyClick(dlg.edtRound, Qt::Key_Delete);
  EXPECT_EQ(dlg.edtRound->text(), "");
  EXPECT_TRUE(MessageTexts().empty());
  QTest::keyClicks(dlg.edtRound, "3");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Round out of range"});
  // The refused round leaves the fields on the last round shown, Bert's round 1 against Anna.
  EXPECT_EQ(dlg.edtOpp->text(), "1");
}

TEST_F(ModifyCrossTableDlgTest, OkWritesTheChoiceAndTheStandingsFollow) {
  EXPECT_FLOAT_EQ(TestPlayers()[2].score, 0.5f);
  ModifyCrossTableDlg dlg(TestSession(), 2);
  Open(dlg);
  // Picking 1 turns Bert's draw into a win; Ok stores result 1, keeps colour and opponent, and his
  // score goes from 0.5 to 1.0.
  Choose(dlg.edtRes, "1");
  QTest::mouseClick(dlg.btnOk, Qt::LeftButton);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(TestTournament().Result(2, 2), 1);
  EXPECT_EQ(TestTournament().Color(2, 2), 1);
  EXPECT_EQ(TestTournament().Opponent(2, 2), 3);
  EXPECT_FLOAT_EQ(TestPlayers()[2].score, 1.0f);
  // Carla's side is left as it was.
  EXPECT_EQ(TestTournament().Result(3, 2), 2);
}

// The "0" shown over a forfeit loss, picked from the list on purpose, makes it a
// lost game; the same dialog left untouched keeps the forfeit.
TEST_F(ModifyCrossTableDlgTest, PickingTheResultShownWritesItAndOkAloneKeepsTheCode) {
  TestTournament().SetResult(1, 1, static_cast<int>(PlayerResult::WinForfeit));
  TestTournament().SetResult(2, 1, static_cast<int>(PlayerResult::LossForfeit));
  const auto openOnRound1 = [](ModifyCrossTableDlg& dlg) {
    Open(dlg);
    TypeRound(dlg, "1");
    EXPECT_EQ(dlg.edtRes->Value(), "0");
  };
  ModifyCrossTableDlg untouched(TestSession(), 2);
  openOnRound1(untouched);
  QTest::mouseClick(untouched.btnOk, Qt::LeftButton);
  // Ok on the untouched dialog writes back the forfeit code 4, although the box shows the text 0.
  EXPECT_EQ(TestTournament().Result(2, 1), 4);

  ModifyCrossTableDlg picked(TestSession(), 2);
  openOnRound1(picked);
  picked.edtRes->showPopup();
  QAbstractItemView* entries = picked.edtRes->view();
  // The highlight is put on the entry already shown, so Return activates the same text without
  // changing the index; only this pick by the user makes the dialog store the plain result.
  entries->setCurrentIndex(entries->model()->index(picked.edtRes->currentIndex(), 0));
  QTest::keyClick(entries, Qt::Key_Return);
  EXPECT_EQ(picked.edtRes->Value(), "0");
  QTest::mouseClick(picked.btnOk, Qt::LeftButton);
  // The picked 0 is stored as a lost game, and the opponent stays Anna.
  EXPECT_EQ(TestTournament().Result(2, 1), 0);
  EXPECT_EQ(TestTournament().Opponent(2, 1), 1);
}

TEST_F(ModifyCrossTableDlgTest, ARefusalKeepsTheWindowOpenAndCloseWritesNothing) {
  ModifyCrossTableDlg dlg(TestSession(), 1);
  Open(dlg);
  // Anna sat out round 2; her own id typed as opponent is refused when Ok is clicked.
  dlg.edtOpp->setFocus();
  dlg.edtOpp->selectAll();
  QTest::keyClicks(dlg.edtOpp, "1");
  QTest::mouseClick(dlg.btnOk, Qt::LeftButton);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Set a valid opponent for the selected player"});
  EXPECT_TRUE(dlg.isVisible());
  // A result chosen after the refusal is dropped by Close: her round-2 code stays 5.
  Choose(dlg.edtRes, "Null");
  QTest::mouseClick(dlg.btnClose, Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_EQ(TestTournament().Result(1, 2), 5);
}

TEST_F(ModifyCrossTableDlgTest, InItalianTheChoicesAreTranslatedAndStillMeanTheSame) {
  // The language is chosen before the dialog is built, so its lists are filled with Italian texts.
  TestSession().language.Choose(Language::Italian);
  ModifyCrossTableDlg dlg(TestSession(), 1);
  Open(dlg);
  TypeRound(dlg, "1");
  EXPECT_EQ(dlg.edtCol->Value(), "Bianco");
  // The Italian choice is stored as colour code -1, as Black is, and Anna's round-1 result 1 is
  // untouched.
  Choose(dlg.edtCol, "Nero");
  QTest::mouseClick(dlg.btnOk, Qt::LeftButton);
  EXPECT_EQ(TestTournament().Color(1, 1), -1);
  EXPECT_EQ(TestTournament().Result(1, 1), 1);
}

TEST_F(ModifyCrossTableDlgTest, NothingPairedYet) {
  // With no round paired, the constructor itself reports the round out of range; Ok reports it
  // again and stores nothing.
  TestTournament().currentRound = 0;
  ModifyCrossTableDlg dlg(TestSession(), 1);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Round out of range"});
  QTest::mouseClick(dlg.btnOk, Qt::LeftButton);
  EXPECT_EQ(MessageTexts().size(), 2u);
  EXPECT_EQ(TestTournament().Result(1, 1), 1);
}
