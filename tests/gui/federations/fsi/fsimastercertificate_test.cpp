// The master certificate dialog as the arbiter uses it: a bad id refused, then
// the certificate written and opened in a document window; an open
// registration refuses the command.
#include "gui/federations/fsi/fsimastercertificate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/tournament.h"
#include "federations/fsi/fsitournament.h"
#include "gui/app/norvmain.h"
#include "gui/outputs/uword.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

// Fixture for the master certificate. Its TearDown closes every document window the test opened.
class FsiCertificateWidgetTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    SetUpFsiTournament(TempFolder());
  }
  void TearDown() override {
    // CloseAll returns true here only if each document window closed without a question. Posted
    // deferred deletes are then run, so the closed windows are destroyed before the base teardown.
    EXPECT_TRUE(UWord::CloseAll());  // the certificates are unedited: nothing to ask
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NorvTest::TearDown();
  }
};

}  // namespace

// Walks the certificate dialog from the menu: a refused ID first, then a written certificate.
TEST_F(FsiCertificateWidgetTest, TheCertificateOpensInADocumentWindow) {
  NorvMain w{TestSession()};
  bool closed = false;
  WhenShown<FSIMasterCertificate>([&](FSIMasterCertificate* dlg) {
    EXPECT_EQ(dlg->windowTitle(), "Inserisci i dati mancanti");
    EXPECT_EQ(dlg->editPlayer->toolTip(), "Numero d'ordine del giocatore nel torneo");
    // Player 6 is refused with "Enter a valid ID for the Player" and the dialog stays open.
    QTest::keyClicks(dlg->editPlayer, "6");
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    EXPECT_TRUE(dlg->isVisible());
    // Player 5 is accepted. The fields typed next, including the trailing blanks of the organiser,
    // must give the fixture file byte for byte.
    Retype(dlg->editPlayer, "5");
    QTest::keyClicks(dlg->editBirth, "Torino");
    QTest::keyClicks(dlg->editRateofplay, "90' + 30\"");
    QTest::keyClicks(dlg->editOrg, "Circolo Scacchistico Lecco  ");
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    closed = !dlg->isVisible();
    if (!closed) dlg->reject();
  });
  Choose(w, "MasterNormCertificate");
  EXPECT_TRUE(closed);
  // Two messages in all: the refusal and one from the write, whose text is not checked.
  ASSERT_EQ(MessageTexts().size(), 2u);
  EXPECT_EQ(MessageTexts()[0], "Enter a valid ID for the Player");
  // The file name carries the player's ID, so player 5 gives "FSINormaMaestroID=5.qtf".
  const std::string path = TempFolder() + "FSINormaMaestroID=5.qtf";
  EXPECT_EQ(ReadFileText(path), ReadFileText(FixturePath("fsi/FSINormaMaestroID=5.qtf")));
  // Exactly one document window opens, and it shows the written file.
  ASSERT_EQ(UWord::Windows().size(), 1);
  EXPECT_EQ(UWord::Windows()[0]->fileName.toStdString(), path);
}

TEST_F(FsiCertificateWidgetTest, TheCertificateWaitsForTheClosure) {
  // With the registration open, the command stops at its guard's message.
  TestTournament().isClosed = 0;
  NorvMain w{TestSession()};
  Choose(w, "MasterNormCertificate");
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Option available after the closure&of the registration"});
}
