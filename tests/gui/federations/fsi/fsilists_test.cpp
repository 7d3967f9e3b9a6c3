// The FSI submenu's lists and papers as the arbiter uses them: the regional and
// provincial dialogs, a refused list keeping its dialog open, a written one
// closing it, the arbiter's report and the new members without a dialog, the
// rating file and the forecast.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "core/tournament.h"
#include "federations/fsi/fsitournament.h"
#include "gui/app/norvmain.h"
#include "gui/federations/fsi/fsiprovinciale.h"
#include "gui/federations/fsi/fsiregionale.h"
#include "gui/outputs/norvtab4.h"
#include "gui/toolkit/droplist.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// Fixture that lays out the FSI tournament in the temporary folder, which is also where every list
// and paper is written.
class FsiListsWidgetTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    SetUpFsiTournament(TempFolder());
  }
  // Tells whether a file of the given name exists in that temporary tournament folder.
  bool Written(const std::string& name) const { return fs::exists(TempFolder() + name); }
};

}  // namespace

// Opens the regional dialog from the menu and checks its defaults, a refused qualified list, and a
// written full list.
TEST_F(FsiListsWidgetTest, TheRegionalDialogWritesTheCandidatesOfTheRegionChosen) {
  NorvMain w{TestSession()};
  bool shown = false;
  WhenShown<FSIRegionale>([&](FSIRegionale* dlg) {
    shown = true;
    EXPECT_EQ(dlg->windowTitle(), "Verbale Campionato Regionale");
    EXPECT_EQ(dlg->heading->text(), "CIA - Campionato Regionale");
    // The drop list holds 21 regions and opens on the first one. The percentage field opens at 20.
    ASSERT_EQ(dlg->dl->count(), 21);
    EXPECT_EQ(dlg->dl->Value(), "ABRUZZO");
    EXPECT_EQ(dlg->edtper->text(), "20");
    // Round 4 of 5: the qualified players wait for the last round.
    QTest::mouseClick(dlg->btnQualified, Qt::LeftButton);
    // The refusal only shows a message; the dialog stays open for another choice.
    EXPECT_TRUE(dlg->isVisible());
    dlg->dl->SetValue("LOMBARDIA");
    // The full list of the chosen region is written and the dialog closes. The qualified file
    // never appears, because the earlier click was refused.
    QTest::mouseClick(dlg->btnAll, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible()) << "one list per opening";
  });
  Choose(w, "RegionalLists");
  EXPECT_TRUE(shown);
  // The only message is the refusal. Writing the full list adds none.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Opzione disponibile solo all'ultimo turno"});
  EXPECT_TRUE(Written("reg-LOMBARDIA.txt"));
  EXPECT_FALSE(Written("regQual-LOMBARDIA.txt"));
}

// With the registration reopened, the command answers only with its guard's message.
TEST_F(FsiListsWidgetTest, TheRegionalListsWaitForTheClosure) {
  TestTournament().isClosed = 0;
  NorvMain w{TestSession()};
  Choose(w, "RegionalLists");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Opzione disponibile a torneo iniziato"});
}

TEST_F(FsiListsWidgetTest, TheProvincialDialogWritesOneFilePerProvince) {
  // The tournament is set to its last round, so the qualified list is accepted here.
  TestTournament().currentRound = 5;
  NorvMain w{TestSession()};
  WhenShown<FSIProvinciale>([&](FSIProvinciale* dlg) {
    EXPECT_EQ(dlg->windowTitle(), "Verbale Campionato Provinciale");
    EXPECT_EQ(dlg->edtper->text(), "30");
    EXPECT_EQ(dlg->edtp2->toolTip(), "Inserire in caso di interprovinciale");
    // "m/i" is refused as a province code and the dialog stays open. Its message is the only one
    // checked after.
    QTest::keyClicks(dlg->edtp1, "m/i");
    QTest::mouseClick(dlg->btnQualified, Qt::LeftButton);
    EXPECT_TRUE(dlg->isVisible());
    // Retype replaces the bad code. The second province field makes this an interprovincial list,
    // and 100 percent is used for the cut.
    Retype(dlg->edtp1, "mi");
    QTest::keyClicks(dlg->edtp2, "to");
    Retype(dlg->edtper, "100");
    QTest::mouseClick(dlg->btnQualified, Qt::LeftButton);
    // A written list closes the dialog.
    EXPECT_FALSE(dlg->isVisible());
  });
  Choose(w, "ProvincialLists");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Sigla di provincia non valida"});
  // Each province gets its own file, named with the code in upper case: "mi" becomes
  // "provQual-MI.txt" and "to" becomes "provQual-TO.txt".
  EXPECT_NE(ReadFileText(TempFolder() + "provQual-MI.txt").find("Qualificati = 1\n"),
            std::string::npos);
  EXPECT_NE(ReadFileText(TempFolder() + "provQual-TO.txt").find("Verdi Giuseppe"),
            std::string::npos);
}

TEST_F(FsiListsWidgetTest, TheArbiterReportAndTheNewMembersNeedNoDialog) {
  // Clearing isClosed shows that these two commands run before the closure too.
  TestTournament().isClosed = 0;  // no guard of their own
  NorvMain w{TestSession()};
  Choose(w, "FsiArbiterReport");
  EXPECT_TRUE(Written("Verbale_lecco.txt"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Fatto!"});
  Choose(w, "NewMembersList");
  EXPECT_NE(ReadFileText(TempFolder() + "NuoviIscritti.txt").find("  2: Müller Jürgen "),
            std::string::npos);
  // The count stays at one, from the report's "Fatto!", so the new members list adds no message.
  EXPECT_EQ(MessageTexts().size(), 1u) << "no message follows the list";
  // Without players there is no list to write.
  fs::remove(TempFolder() + "NuoviIscritti.txt");
  // The old file is removed first so that its absence proves nothing new was written.
  TestTournament().numplayers = 0;
  Choose(w, "NewMembersList");
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"Fatto!", "Non ci sono giocatori da stampare"}));
  EXPECT_FALSE(Written("NuoviIscritti.txt"));
}

// Writes the rating file, then asks for the forecast.
TEST_F(FsiListsWidgetTest, TheRatingFileIsDoneAndTheForecastShowsInTheOutputTab) {
  NorvMain w{TestSession()};
  Choose(w, "GenerateEloFile");
  // The rating file reports "DONE" and is named after the tournament.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"DONE"});
  EXPECT_TRUE(Written("lecco.elo"));
  Choose(w, "EloForecast");
  // The forecast turns the main window to tab index 2 and loads "eloprev.txt" from the tournament
  // folder into that tab.
  EXPECT_EQ(w.tabs->currentIndex(), 2);
  EXPECT_EQ(w.tab4->currentPath.toStdString(), TempFolder() + "eloprev.txt");
}
