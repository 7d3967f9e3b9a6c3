// The ECF report dialog as the arbiter uses it: opened from the ECF submenu on
// the remembered values, Done refused for a short event code, then Done with
// the fields typed; Close writes nothing; an open registration refuses it.
#include "gui/federations/ecf/ecftournamentreport.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "gui/app/norvmain.h"
#include "gui/toolkit/droplist.h"
#include "results/resultstesthelpers.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

// A fixture for the ECF report dialog: a tournament named "Lakeside Open" in Keswick, saved under
// the temp folder, with two registered players and one recorded game in round 1. It also writes a
// remembered-values file that the dialog reads when it opens.
class EcfTournamentReportTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    Tournament& t = TestTournament();
    t.tournamentName = "Lakeside Open";
    t.city = "Keswick";
    t.tournamentFolder = TempFolder();
    RegisterPlayers({1900, 1800});
    SetGame(1, 2, 1, 2);
    t.currentRound = 1;
    // Eleven fields, each ended by '#', in the order the dialog's fields edit0 to edit10 show
    // them, as the first test's expected Texts confirms.
    std::ofstream(TempFolder() + "ecfdefault.txt")
        << "XY1234#3#Remembered Open#01/01/2024#02/01/2024#Ann Grader#ann@example.org#Tom#"
           "tom@example.org#45#N#";
  }

  // Only existence is checked, so an empty file still counts as written.
  bool Written(const char* name) const { return std::filesystem::exists(TempFolder() + name); }
};

// The eleven shown values in the remembered file's order; the last, edit10, is a drop list, so its
// Value() is read instead of a text.
QStringList Texts(ECFTournamentReport* dlg) {
  QStringList texts;
  for (QLineEdit* e : {dlg->edit0, dlg->edit1, dlg->edit2, dlg->edit3, dlg->edit4, dlg->edit5,
                       dlg->edit6, dlg->edit7, dlg->edit8, dlg->edit9})
    texts << e->text();
  return texts << dlg->edit10->Value();
}

TEST_F(EcfTournamentReportTest, DoneWritesTheFieldsAsTypedAndRemembersThem) {
  NorvMain w{TestSession()};
  w.show();
  bool seen = false;
  WhenShown<ECFTournamentReport>([&](ECFTournamentReport* dlg) {
    seen = true;
    EXPECT_EQ(dlg->windowTitle(), "");
    EXPECT_EQ(dlg->findChild<QGroupBox*>()->title(), "Result Report to ECF");
    EXPECT_EQ(Texts(dlg),
              QStringList({"XY1234", "3", "Remembered Open", "01/01/2024", "02/01/2024",
                           "Ann Grader", "ann@example.org", "Tom", "tom@example.org", "45", "N"}));
    EXPECT_EQ(dlg->edit6->toolTip(), "Grader enail address");
    // Two characters fall below the three-character minimum, so Done must refuse and leave exactly
    // one message.
    Retype(dlg->edit0, "AB");
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    EXPECT_TRUE(dlg->isVisible()) << "a short event code keeps the dialog open";
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"The event code should be at least 3 characters long"});
    // Appending '1' gives AB1, exactly three characters, which Done accepts.
    QTest::keyClicks(dlg->edit0, "1");
    // The field drops the 'x', leaving 90, as the remembered file and the MINUTES FOR GAME line
    // expect.
    Retype(dlg->edit9, "9x0");
    dlg->edit10->setCurrentIndex(dlg->edit10->findText("Y"));
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
  });
  Choose(w, "EcfProcessSection");
  ASSERT_TRUE(seen);
  // Still only the message from the refused Done; the accepted Done adds none.
  EXPECT_EQ(MessageTexts().size(), 1u);
  // The remembered file is rewritten from what was typed, in the same eleven-field layout.
  EXPECT_EQ(ReadFileText(TempFolder() + "ecfdefault.txt"),
            "AB1#3#Remembered Open#01/01/2024#02/01/2024#Ann Grader#ann@example.org#Tom#"
            "tom@example.org#90#Y#");
  const std::string file = ReadFileText(TempFolder() + "ECFResults.txt");
  // Each line is searched together with its surrounding newlines, so a match inside a longer line
  // does not count; the table row is the single game between players 1 and 2.
  for (const char* line : {"\nEVENT CODE=AB1#\n", "\nMINUTES FOR GAME=90#\n",
                           "\nINFORM GRAND PRIX=Y#\n", "#TABLE START\n#1#2#55#B\n#TABLE END#\n"})
    EXPECT_NE(file.find(line), std::string::npos) << line << file;
}

TEST_F(EcfTournamentReportTest, CloseWritesNothing) {
  // Without the remembered file the dialog falls back to its defaults, and the final check can
  // prove Close creates none.
  std::filesystem::remove(TempFolder() + "ecfdefault.txt");
  NorvMain w{TestSession()};
  w.show();
  bool seen = false;
  WhenShown<ECFTournamentReport>([&](ECFTournamentReport* dlg) {
    seen = true;
    // Without remembered values the fields show their defaults.
    EXPECT_EQ(Texts(dlg), QStringList({"", "1", "Lakeside Open - Keswick", "00.00.0000",
                                       "00.00.0000", "", "", "name", "name", "15", ""}));
    Retype(dlg->edit0, "AB1234");
    QTest::mouseClick(dlg->btnClose, Qt::LeftButton);
  });
  Choose(w, "EcfProcessSection");
  ASSERT_TRUE(seen);
  EXPECT_FALSE(Written("ECFResults.txt"));
  EXPECT_FALSE(Written("ecfdefault.txt"));
}

TEST_F(EcfTournamentReportTest, AnOpenRegistrationRefusesTheReport) {
  // A value of 0 marks the registration open; the menu choice then gives a message instead of the
  // dialog, so no WhenShown handler is set.
  TestTournament().isClosed = 0;
  NorvMain w{TestSession()};
  w.show();
  Choose(w, "EcfProcessSection");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Option available with a running tournament"});
  EXPECT_FALSE(Written("ECFResults.txt"));
}

}  // namespace
