// The life-cycle commands run through the real main window, offscreen, with
// scripted answers: what lands on disk, what the window and its log show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/escape.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "gui/app/memo.h"
#include "gui/app/newtournamentdlg.h"
#include "gui/app/norvmain.h"
#include "gui/outputs/documentprint.h"
#include "gui/outputs/norvtab4.h"
#include "gui/outputs/qtfeditor.h"
#include "gui/players/norvconsoleframe.h"
#include "gui/players/norvtab1.h"
#include "gui/results/norvtab3.h"
#include "gui/toolkit/norv5img.h"
#include "players/playerregistration.h"
#include "support/gui/mainwindow.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// Columns of the console log table: kLogAction holds what was done, kLogState the tournament state
// after it.
constexpr int kLogAction = 5;
constexpr int kLogState = 6;

// Line n (from 1) of a file, without its line end.
std::string FileLine(const std::string& path, int n) {
  const std::vector<std::string> lines = SplitLines(ReadFileText(path));
  return n >= 1 && n <= static_cast<int>(lines.size()) ? lines[n - 1] : std::string("<none>");
}

// The run-state line of a tournament file: rounds, current round, system, FIDE, closed, status.
std::vector<int> RunState(const std::string& path) {
  std::vector<int> numbers;
  // Fields are split on blanks and each parsed leniently; {5, 0, 7, 0, 0, 0} in the order above
  // means 5 rounds, round 0, system 7, and 0 for FIDE, closed and status.
  for (const auto& field : SplitBlanks(FileLine(path, 9)))
    numbers.push_back(ParseIntLenient(field));
  return numbers;
}

// Fixture with a real main window over the test session; each test drives it through menu
// commands, queued dialog answers and file choices, then reads the files, the window and the log.
class LifecycleWindowTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    NewWindow();
  }
  void TearDown() override {
    window.reset();
    NorvTest::TearDown();
  }
  void NewWindow() {
    window = std::make_unique<NorvMain>(TestSession());
    window->show();
    // Making the window active lets key clicks such as Ctrl+S reach it.
    QApplication::setActiveWindow(window.get());
  }
  // A fresh program: the session as at start, a new main window.
  void Restart() {
    // The window is destroyed before the session is reset and a new one built, and queued answers
    // are cleared, so each case of a loop starts as a fresh program does.
    window.reset();
    ResetTestSession();
    dialogs.Clear();
    NewWindow();
  }
  // A copy of a fixture tournament in a folder of its own name; gives the file's path.
  std::string CopyTournament(const char* fixture, const std::string& name) {
    const std::string folder = TempFolder() + name;
    fs::create_directories(folder);
    const std::string path = folder + "/" + name + ".nrv";
    // overwrite_existing lets a later case of a loop copy the same fixture into the folder an
    // earlier case used.
    fs::copy_file(FixturePath(fixture), path, fs::copy_options::overwrite_existing);
    return path;
  }
  // File > Open Tournament, the selector answered with `path`.
  void Open(const std::string& path) {
    // The choice is queued before the command, since the command shows the selector itself.
    dialogs.SetNextFileChoice(path);
    Choose(*window, "OpenTournament");
  }
  // The "Action" cells of the log rows after the greeting.
  QStringList LogActions() const { return Column(window->console->console, kLogAction).mid(1); }
  QString LastState() const {
    const QStringList states = Column(window->console->console, kLogState);
    // Empty when the log has no rows at all.
    return states.isEmpty() ? QString() : states.last();
  }
  std::string LastMessage() const {
    return dialogs.Messages().empty() ? std::string() : dialogs.Messages().back().text;
  }

  std::unique_ptr<NorvMain> window;
};

TEST_F(LifecycleWindowTest, NewTournamentThroughItsDialogWritesTheFileAndNamesTheWindow) {
  const std::string folder = TempFolder() + "Open";
  fs::create_directory(folder);
  bool shown = false;
  WhenShown<NewTournamentDlg>([&](NewTournamentDlg* dlg) {
    shown = true;
    EXPECT_EQ(dlg->windowTitle(), "New Tournament");
    // WhenShown runs this callback when the dialog appears; only name and folder are set here.
    FillTournamentDialog(dlg, {.name = "Spring Open", .folder = QString::fromStdString(folder)});
  });
  Choose(*window, "NewTournament");
  ASSERT_TRUE(shown);

  // The window title starts with the tournament's folder name, "Open".
  EXPECT_EQ(window->windowTitle(), "Open - Pellimora 0.01");
  const std::string file = folder + "/Open.nrv";
  ASSERT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(FileLine(file, 2), "Spring Open");
  EXPECT_EQ(FileLine(file, 3), "Lecco");
  EXPECT_EQ(FileLine(file, 5), "05/03/2024, 09/03/2024");
  EXPECT_EQ(FileLine(file, 6), "Neri, Paolo");
  // The new file starts with 5 rounds, no round played, system 7 and the registration open.
  EXPECT_EQ(RunState(file), (std::vector<int>{5, 0, 7, 0, 0, 0}));
  EXPECT_EQ(FileLine(file, 12), "0");
  EXPECT_TRUE(fs::is_directory(folder + "/wwwOpen/flag"));
  // Log rows in order: the save, then the creation.
  EXPECT_EQ(LogActions(), (QStringList{"Saved tournament data", "Created new tournament"}));
  EXPECT_EQ(LastState(), "Registration of players");

  // A second New into the same folder is refused by the dialog, which stays open.
  dialogs.Answer("yes");  // all data not saved will be lost
  WhenShown<NewTournamentDlg>([&](NewTournamentDlg* dlg) {
    // Only the name differs; the folder already holding Open.nrv is what the dialog refuses.
    FillTournamentDialog(dlg, {.name = "Again", .folder = QString::fromStdString(folder)});
  });
  Choose(*window, "NewTournament");
  EXPECT_EQ(LastMessage(),
            "A tournament with the same name already exist.&Please choose another folder");
  EXPECT_EQ(FileLine(file, 2), "Spring Open");
  // Neither the file nor the tournament in memory takes the new name.
  EXPECT_EQ(TestTournament().tournamentName, "Spring Open");
}

TEST_F(LifecycleWindowTest, NewKeepsOrDropsThePlayersRegisteredBefore) {
  struct Case {
    const char* keep;
    int players;
  } cases[] = {{"yes", 2}, {"no", 0}};
  for (const Case& c : cases) {
    // Restart leaves no tournament open, so the players typed next live in the list only.
    Restart();
    // Registered before any tournament exists: they stay in the list only.
    for (const char* name : {"Rossi, Mario", "Verdi, Lucia"}) {
      Retype(window->tab1->editName, name);
      QTest::mouseClick(window->tab1->btnAdd, Qt::LeftButton);
    }
    ASSERT_EQ(window->tab1->arr->rowCount(), 2);
    // One folder per case, "Clubyes" or "Clubno", since a second tournament in one folder is
    // refused.
    const std::string folder = TempFolder() + "Club" + c.keep;
    fs::create_directory(folder);
    dialogs.Answer(c.keep);
    WhenShown<NewTournamentDlg>([&](NewTournamentDlg* dlg) {
      FillTournamentDialog(dlg, {.name = "Club", .folder = QString::fromStdString(folder)});
    });
    Choose(*window, "NewTournament");
    // One answer is queued, for the keep question, which is the last message shown.
    EXPECT_EQ(MessageTexts().back(), "Do you want to keep& the players currently registered?");
    EXPECT_EQ(window->tab1->arr->rowCount(), c.players) << c.keep;
    const std::string file = folder + "/Club" + c.keep + ".nrv";
    EXPECT_EQ(FileLine(file, 12), std::to_string(c.players)) << c.keep;
    EXPECT_EQ(ReadFileText(file).find("Verdi, Lucia") != std::string::npos, c.players > 0);
  }
}

TEST_F(LifecycleWindowTest, NewAfterAClosedTournamentStartsTheRoundManagerAgain) {
  // swiss7-round2.nrv is a closed tournament of seven players paired up to round 2, so the round
  // manager has rows.
  Open(CopyTournament("swiss7-round2.nrv", "club"));
  ASSERT_EQ(window->tab3->spinRound->value(), 2);
  ASSERT_GT(window->tab3->arrp->rowCount(), 0);
  const std::string folder = TempFolder() + "Next";
  fs::create_directory(folder);
  // The first answer is for the data-loss question, the second declines to keep the players.
  dialogs.Answer("yes");  // all data not saved will be lost
  dialogs.Answer("no");   // the players are not kept
  WhenShown<NewTournamentDlg>([&](NewTournamentDlg* dlg) {
    FillTournamentDialog(dlg, {.name = "Next", .folder = QString::fromStdString(folder)});
  });
  Choose(*window, "NewTournament");
  EXPECT_EQ(window->windowTitle(), "Next - Pellimora 0.01");
  // The round manager starts over: no pairing rows and round 1 in its selector.
  EXPECT_EQ(window->tab3->arrp->rowCount(), 0);
  EXPECT_EQ(window->tab3->spinRound->value(), 1);
}

// What the output tab showed belongs to the tournament left behind: opening or
// creating another one empties it, so that neither it nor its print survives.
TEST_F(LifecycleWindowTest, OpeningOrCreatingATournamentEmptiesTheOutputTab) {
  QStringList printed;
  // The preview hook records the plain text of each print instead of showing a preview, so what
  // Print sends can be checked.
  DocumentPrint::PreviewHook() = [&](const QtfPages& paged, const QString&) {
    printed << paged.Document().toPlainText();
  };
  NorvTab4* tab = window->tab4;
  // Empty means the plain editor is shown, both editors hold no text, and no path is kept or
  // shown.
  const auto expectEmpty = [tab](const char* after) {
    EXPECT_FALSE(tab->IsQtfView()) << after;
    EXPECT_EQ(tab->editor->toPlainText().toStdString(), "") << after;
    EXPECT_EQ(tab->editorQTF->toPlainText().toStdString(), "") << after;
    EXPECT_EQ(tab->currentPath.toStdString(), "") << after;
    EXPECT_EQ(tab->pathField->text().toStdString(), "") << after;
  };
  Open(CopyTournament("swiss7-round2.nrv", "club"));
  tab->editor->setPlainText("notes of the club");
  // The pairing output fills the QTF editor and sets the path to club/pairs2.qtf, as the check
  // after the failed open shows.
  ASSERT_TRUE(tab->ShowOutput(kOutputPairing));
  ASSERT_FALSE(tab->editorQTF->toPlainText().isEmpty());
  // A file that cannot be read leaves the club open, and the tab as it was.
  dialogs.Answer("2");  // Continue
  Open(TempFolder() + "missing.nrv");
  // After Continue the read of missing.nrv fails, and the tab keeps the club's pairing path.
  EXPECT_EQ(tab->currentPath.toStdString(), TempFolder() + "club/pairs2.qtf");

  dialogs.Answer("2");
  Open(CopyTournament("open3.nrv", "spring"));
  expectEmpty("open");
  tab->Print();
  // Print of the emptied tab sends one empty document.
  EXPECT_EQ(printed, QStringList{""});

  // The tab is filled again, with a text file of spring, so the New that follows has something to
  // empty.
  tab->currentPath = QString::fromStdString(TempFolder() + "spring/spring.nrv");
  tab->ShowTextFile(tab->currentPath);
  const std::string folder = TempFolder() + "Next";
  fs::create_directory(folder);
  dialogs.Answer("yes");  // all data not saved will be lost
  dialogs.Answer("yes");  // the players are kept
  WhenShown<NewTournamentDlg>([&](NewTournamentDlg* dlg) {
    FillTournamentDialog(dlg, {.name = "Next", .folder = QString::fromStdString(folder)});
  });
  Choose(*window, "NewTournament");
  ASSERT_EQ(window->windowTitle(), "Next - Pellimora 0.01");
  expectEmpty("new");
  // The hook is cleared so later tests get the normal preview.
  DocumentPrint::PreviewHook() = nullptr;
}

TEST_F(LifecycleWindowTest, OpenSaveAndBackupOfAClosedTournament) {
  const std::string path = CopyTournament("swiss7-round2.nrv", "club");
  const std::string folder = TempFolder() + "club/";
  Open(path);
  EXPECT_EQ(window->windowTitle(), "club - Pellimora 0.01");
  EXPECT_EQ(TestTournament().tournamentFolder, folder);
  // A closed tournament shows ids 1 to 7 in the player list.
  EXPECT_EQ(Column(window->tab1->arr, PlayerRegistration::kColId),
            (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(window->tab3->spinRound->value(), 2);
  EXPECT_GT(window->tab3->arrp->rowCount(), 0);
  EXPECT_EQ(LogActions().last(), "Opened tournament club");
  EXPECT_EQ(LastState(), "Waiting new pairing");

  Choose(*window, "BackupFile");
  EXPECT_EQ(LastMessage(), "Saved .BAK nrv file");
  // With nothing changed since opening, club.bak holds the same bytes as club.nrv.
  EXPECT_EQ(ReadFileText(folder + "club.bak"), ReadFileText(path));

  // A backup that cannot be written is reported, never announced as saved.
  fs::remove(folder + "club.bak");
  // A folder named club.bak makes the write fail; the only message is the save error.
  fs::create_directory(folder + "club.bak");
  dialogs.Clear();
  Choose(*window, "BackupFile");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{SaveError(folder + "club.bak")});

  // Ctrl+S writes the tournament file again.
  const std::string saved = ReadFileText(path);
  fs::remove(path);
  // The file was removed first, so its return with the same bytes shows the Ctrl+S shortcut wrote
  // it.
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadFileText(path), saved);
  EXPECT_EQ(LogActions().last(), "Saved tournament data");
}

TEST_F(LifecycleWindowTest, OpenOverADefinedTournamentSavesContinuesOrCancels) {
  struct Case {
    const char* answer;
    bool saveFails;
    int clubRoundOnDisk;  // the deleted round is saved by Save-Open only
    const char* title;
  } cases[] = {{"1", false, 1, "spring - Pellimora 0.01"},
               {"2", false, 2, "spring - Pellimora 0.01"},
               {"3", false, 2, "club - Pellimora 0.01"},
               {"1", true, 2, "club - Pellimora 0.01"}};
  // Answers "1", "2", "3" are Save-Open, Continue and Cancel; the fourth case makes Save-Open fail
  // by putting a folder where club.nrv is written.
  for (const Case& c : cases) {
    Restart();
    const std::string club = CopyTournament("swiss7-round2.nrv", "club");
    const std::string spring = CopyTournament("open3.nrv", "spring");
    Open(club);
    dialogs.Answer("yes");
    // The deletion of round 2 stays in memory; club.nrv holds round 2 until something saves.
    Choose(*window, "DeleteRound");  // a change in memory only
    if (c.saveFails) {
      fs::remove(club);
      fs::create_directory(club);
    }
    dialogs.Clear();
    // The answer is queued after Clear, so message 0 is the Open Tournament prompt itself.
    dialogs.Answer(c.answer);
    Open(spring);
    SCOPED_TRACE(std::string(c.answer) + (c.saveFails ? " failing save" : ""));
    ASSERT_FALSE(dialogs.Messages().empty());
    const auto& prompt = dialogs.Messages()[0];
    EXPECT_EQ(prompt.title, "Open Tournament");
    EXPECT_EQ(prompt.buttons, (std::vector<std::string>{"Save-Open", "Continue", "Cancel"}));
    // Save-Open and Continue open spring; Cancel, and a Save-Open whose save fails, leave club
    // open.
    EXPECT_EQ(window->windowTitle(), c.title);
    if (c.saveFails) {
      EXPECT_EQ(MessageTexts().back(), SaveError(TempFolder() + "club/club.nrv"));
    } else {
      // Only Save-Open writes club's round 1; Continue and Cancel leave round 2 on disk.
      EXPECT_EQ(RunState(club)[1], c.clubRoundOnDisk);
    }
    const bool opened = std::string(c.title).starts_with("spring");
    // Seven rows for club, three for spring.
    EXPECT_EQ(window->tab1->arr->rowCount(), opened ? 3 : 7);
    if (opened) {
      EXPECT_EQ(Column(window->tab1->arr, PlayerRegistration::kColId), (QStringList{"1", "1", "1"}))
          << "an open registration shows no ids";
      // Spring's folder becomes the tournament folder, with its trailing slash.
      EXPECT_EQ(TestTournament().tournamentFolder, TempFolder() + "spring/");
    }
  }
}

TEST_F(LifecycleWindowTest, SaveExitWhoseSaveFailsKeepsTheWindow) {
  const std::string path = CopyTournament("swiss7-round2.nrv", "club");
  Open(path);
  fs::remove(path);
  // With a folder where the file goes, the save of Save-Exit fails, the error is shown and the
  // window stays.
  fs::create_directory(path);  // a folder where the file should be written
  dialogs.Clear();
  dialogs.Answer("1");  // Save-Exit
  Choose(*window, "Exit");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(MessageTexts().back(), SaveError(path));
  // The close box asks the same; Exit closes without saving.
  dialogs.Answer("2");
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(LifecycleWindowTest, CommandsRefusedWithoutATournament) {
  struct Case {
    const char* command;
    const char* message;
  } cases[] = {{"ModifyTournament", "Open or Create a tournament!"},
               {"LoadRound", "Nothing to load"},
               {"DeleteRound", "Nothing to delete"},
               {"ResetTournament", "Nothing to reset"},
               {"ReopenRegistration", "The tournament is not closed!"},
               {"BackupFile", "Option available after the closure&of the registration"},
               {"SetMemo", "Open or Create a tournament!"}};
  // With no tournament open, each command is refused with its own single message.
  for (const Case& c : cases) {
    dialogs.Clear();
    Choose(*window, c.command);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message}) << c.command;
  }
  dialogs.Clear();
  // Closing the registration without a tournament is refused too, and the tabs stay on the first
  // one.
  QTest::mouseClick(window->tab1->btnClose, Qt::LeftButton);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Open or Create a tournament!"});
  EXPECT_EQ(window->tabs->currentIndex(), 0);
  // Save does nothing at all, and nothing is written anywhere.
  dialogs.Clear();
  Choose(*window, "SaveTournament");
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_TRUE(LogActions().isEmpty());
  // The temporary folder stays empty, so no command here wrote a file or made a folder.
  EXPECT_TRUE(fs::is_empty(TempFolder()));
}

TEST_F(LifecycleWindowTest, DangerousCommandsAskTwiceAndChangeOnlyTheMemory) {
  struct Case {
    const char* command;
    std::vector<std::string> answers;
    int round;  // current round afterwards
    bool closed;
    int selector;  // the round manager's round selector
    const char* logged;
  } cases[] = {
      {"DeleteRound", {"no"}, 2, true, 2, nullptr},
      {"DeleteRound", {"yes"}, 1, true, 1, "Deleted Round 2"},
      {"ResetTournament", {"yes", "no"}, 2, true, 2, nullptr},
      {"ResetTournament", {"yes", "yes"}, 0, true, 0, "Reset tournament"},
      {"ReopenRegistration", {"yes", "no"}, 2, true, 2, nullptr},
      {"ReopenRegistration", {"yes", "yes"}, 0, false, 1, "Reopened registration"},
  };
  // Each case opens the club fixture in a fresh program; DeleteRound asks once, ResetTournament
  // and ReopenRegistration twice, and only a "yes" to each question acts and adds one log row.
  for (const Case& c : cases) {
    Restart();
    const std::string path = CopyTournament("swiss7-round2.nrv", "club");
    const std::string before = ReadFileText(path);
    Open(path);
    const int rows = LogActions().size();
    for (const auto& a : c.answers) dialogs.Answer(a);
    Choose(*window, c.command);
    SCOPED_TRACE(std::string(c.command) + " " + c.answers.back());
    // No answer is left queued, so the command asked at least as many questions as the case
    // answers.
    EXPECT_FALSE(dialogs.HasPendingAnswers());
    EXPECT_EQ(TestTournament().currentRound, c.round);
    // Reset leaves the tournament closed at round 0 with selector 0; reopening sets round 0, opens
    // the registration and puts the selector at 1.
    EXPECT_EQ(TestTournament().isClosed != 0, c.closed);
    EXPECT_EQ(window->tab3->spinRound->value(), c.selector);
    if (c.logged) {
      ASSERT_EQ(LogActions().size(), rows + 1);
      EXPECT_EQ(LogActions().last(), c.logged);
    } else {
      EXPECT_EQ(LogActions().size(), rows);
    }
    if (c.round == 0) {
      EXPECT_EQ(window->tab3->arrp->rowCount(), 0);
    }
    EXPECT_EQ(ReadFileText(path), before) << "only the next save writes";
  }
  // After the reopening the list is open again: the ids stay until the next closure.
  EXPECT_EQ(LastState(), "Registration of players");
  // The loop's last case left the registration reopened; its save writes 5 rounds, round 0 and
  // closed 0, as a new tournament has.
  Choose(*window, "SaveTournament");
  EXPECT_EQ(RunState(TempFolder() + "club/club.nrv"), (std::vector<int>{5, 0, 7, 0, 0, 0}));
}

TEST_F(LifecycleWindowTest, LoadRoundKeepsTheTournamentFileAndRefusesAnotherTournament) {
  const std::string path = CopyTournament("swiss7-round2.nrv", "club");
  const std::string folder = TempFolder() + "club/";
  Open(path);
  // "yes" confirms the deletion, so the backup taken next holds the tournament with round 1 only.
  dialogs.Answer("yes");
  Choose(*window, "DeleteRound");
  Choose(*window, "BackupFile");  // club.bak holds round 1
  dialogs.Answer("2");            // Continue: round 2 again from the file
  // Continue drops the deletion in memory and reads club.nrv again, with round 2.
  Open(path);
  ASSERT_EQ(TestTournament().currentRound, 2);

  dialogs.Answer("yes");
  // "yes" confirms loading over the current round, and the file choice points at the backup.
  dialogs.SetNextFileChoice(folder + "club.bak");
  Choose(*window, "LoadRound");
  EXPECT_EQ(TestTournament().currentRound, 1);
  EXPECT_EQ(window->tab3->spinRound->value(), 1);
  // The tournament stays club: the round file changes the rounds, not the file the tournament is
  // saved to.
  EXPECT_EQ(window->windowTitle(), "club - Pellimora 0.01");
  EXPECT_EQ(LogActions().last().toStdString(), "Read round file: " + folder + "club.bak");
  Choose(*window, "SaveTournament");
  EXPECT_EQ(RunState(path)[1], 1) << "the save goes to the tournament's own file";

  // A backup of other players is refused and the round stays.
  fs::copy_file(FixturePath("open3.nrv"), folder + "other.bak");
  dialogs.Clear();
  dialogs.Answer("yes");
  dialogs.SetNextFileChoice(folder + "other.bak");
  Choose(*window, "LoadRound");
  EXPECT_EQ(MessageTexts().back(), "The round file does not belong to this tournament");
  EXPECT_EQ(TestTournament().currentRound, 1);
  EXPECT_EQ(TestTournament().numplayers, 7);
}

TEST_F(LifecycleWindowTest, ModifyChangesTheSettingsUntilTheNextSave) {
  const std::string path = CopyTournament("swiss7-round2.nrv", "club");
  Open(path);
  std::vector<std::string> refusals;
  WhenShown<NewTournamentDlg>([&](NewTournamentDlg* dlg) {
    EXPECT_EQ(dlg->windowTitle(), "Modify Tournament");
    EXPECT_FALSE(dlg->btnDir->isVisible()) << "the folder never changes here";
    EXPECT_EQ(dlg->editSystem->Value(), "Swiss Lim FIDE");
    Retype(dlg->editTourn, "Autumn Swiss B");
    Retype(dlg->editRound, "1");  // below the round already played
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    // The refusal is read while the dialog is still open, right after Done.
    refusals = MessageTexts();
    EXPECT_TRUE(dlg->isVisible());
    Retype(dlg->editRound, "7");
    QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
    // The dialog is rejected only if Done did not close it, so a failed check does not leave it
    // open.
    if (dlg->isVisible()) dlg->reject();
  });
  Choose(*window, "ModifyTournament");
  EXPECT_EQ(refusals.back(), "Wrong number of rounds");
  EXPECT_EQ(TestTournament().tournamentName, "Autumn Swiss B");
  EXPECT_EQ(TestTournament().rounds, 7);
  // The file keeps the old name until SaveTournament.
  EXPECT_EQ(FileLine(path, 2), "Autumn Swiss");
  Choose(*window, "SaveTournament");
  EXPECT_EQ(FileLine(path, 2), "Autumn Swiss B");
  // After the save: 7 rounds, round 2, system 7, closed.
  EXPECT_EQ(RunState(path), (std::vector<int>{7, 2, 7, 0, 1, 0}));
}

TEST_F(LifecycleWindowTest, CloseRegistrationGivesIdsSavesAndShowsTheRoundManager) {
  const std::string folder = TempFolder() + "Club";
  fs::create_directory(folder);
  WhenShown<NewTournamentDlg>([&](NewTournamentDlg* dlg) {
    FillTournamentDialog(dlg, {.name = "Club", .folder = QString::fromStdString(folder)});
  });
  Choose(*window, "NewTournament");
  NorvTab1& tab = *window->tab1;
  struct Entry {
    const char* name;
    const char* rating;
  } entries[] = {{"Esse, Elio", "1500"}, {"Bi, Bruno", "2200"}, {"Ci, Carlo", "1900"},
                 {"A, Anna", "2200"},    {"Di, Dino", "2000"},  {"Effe, Franco", "1200"}};
  // Six players with FIDE ratings, two of them tied at 2200, are added to the new tournament's
  // open list.
  for (const Entry& e : entries) {
    Retype(tab.editName, e.name);
    Retype(tab.editRatFIDE, e.rating);
    QTest::mouseClick(tab.btnAdd, Qt::LeftButton);
  }
  ASSERT_EQ(tab.arr->rowCount(), 6);
  dialogs.Clear();
  // "yes" closes the registration and "FIDE rule" picks the sort; a third message then asks for
  // the pairing of round 1.
  dialogs.Answer("yes");
  dialogs.Answer("FIDE rule");
  QTest::mouseClick(tab.btnClose, Qt::LeftButton);

  ASSERT_EQ(dialogs.Messages().size(), 3u);
  EXPECT_EQ(dialogs.Messages()[0].text, "Do you want to close the registration?");
  EXPECT_EQ(dialogs.Messages()[1].title, "Sort of the players");
  EXPECT_EQ(dialogs.Messages()[1].buttons,
            (std::vector<std::string>{"FIDE rule", "Random", "no sort"}));
  EXPECT_EQ(dialogs.Messages()[2].text, "Please generate pairing for round 1");
  // After closing, the round manager tab, at index 1, is shown.
  EXPECT_EQ(window->tabs->currentIndex(), 1);
  // Rating first; equal ratings and titles by name.
  EXPECT_EQ(
      Column(tab.arr, PlayerRegistration::kColName),
      (QStringList{"A, Anna", "Bi, Bruno", "Di, Dino", "Ci, Carlo", "Esse, Elio", "Effe, Franco"}));
  // Ids follow the sorted order.
  EXPECT_EQ(Column(tab.arr, PlayerRegistration::kColId),
            (QStringList{"1", "2", "3", "4", "5", "6"}));
  const std::string file = folder + "/Club.nrv";
  EXPECT_EQ(RunState(file)[4], 1);
  EXPECT_EQ(FileLine(file, 14).substr(0, 7), "A, Anna");
  EXPECT_EQ(FileLine(file, 19).substr(0, 12), "Effe, Franco");
  EXPECT_EQ(LogActions().last(), "Registration closed!");
  EXPECT_EQ(LastState(), "Waiting new pairing");
}

TEST_F(LifecycleWindowTest, MemoWrittenFromTheRoundManagerButton) {
  const std::string path = CopyTournament("swiss7-round2.nrv", "club");
  const std::string folder = TempFolder() + "club/";
  Open(path);
  // With no memo, the button shows the blank note image.
  EXPECT_EQ(window->tab3->btnnotes->icon().cacheKey(), Norv5Img::noteblank().cacheKey());
  WhenShown<Memo>([](Memo* memo) {
    memo->editline->setFocus();
    for (const char* line : {"first", "second", "third"}) {
      // Return before each line but the first gives three lines with no trailing line end.
      if (QString(line) != "first") QTest::keyClick(memo->editline, Qt::Key_Return);
      QTest::keyClicks(memo->editline, line);
    }
    // edt holds the round the memo is due for.
    Retype(memo->edt, "3");
    QTest::mouseClick(memo->btnDone, Qt::LeftButton);
  });
  QTest::mouseClick(window->tab3->btnnotes, Qt::LeftButton);
  // The memo is written with CR LF line ends, and its round goes to memoround.txt.
  EXPECT_EQ(ReadFileText(folder + "memo.txt"), "first\r\nsecond\r\nthird");
  EXPECT_EQ(ReadFileText(folder + "memoround.txt"), "3");
  EXPECT_EQ(TestTournament().memoRound, 3);
  // Round 2 is paired: the memo is due before round 3.
  EXPECT_EQ(window->tab3->btnnotes->icon().cacheKey(), Norv5Img::note().cacheKey());

  // Cancel writes nothing.
  WhenShown<Memo>([](Memo* memo) {
    // The dialog opens with the saved memo, shown with "\n" line ends, and its round.
    EXPECT_EQ(memo->editline->toPlainText(), "first\nsecond\nthird");
    EXPECT_EQ(memo->edt->text(), "3");
    memo->editline->setPlainText("changed");
    QTest::mouseClick(memo->btnClose, Qt::LeftButton);
  });
  Choose(*window, "SetMemo");
  EXPECT_EQ(ReadFileText(folder + "memo.txt"), "first\r\nsecond\r\nthird");

  // The memo round comes back with the tournament, and with it the image.
  Restart();
  // After Restart no tournament is open, so the blank image is back.
  EXPECT_EQ(window->tab3->btnnotes->icon().cacheKey(), Norv5Img::noteblank().cacheKey());
  Open(path);
  EXPECT_EQ(TestTournament().memoRound, 3);
  EXPECT_EQ(window->tab3->btnnotes->icon().cacheKey(), Norv5Img::note().cacheKey());
}

// A memo longer than a memo may hold is refused where it is typed, the dialog left
// open with it; one found longer on disk is told as the dialog opens, not shown.
TEST_F(LifecycleWindowTest, AMemoTooLongIsToldInTheMemoDialog) {
  const std::string path = CopyTournament("swiss7-round2.nrv", "club");
  const std::string folder = TempFolder() + "club/";
  Open(path);
  std::ofstream(folder + "memo.txt", std::ios::binary) << "kept";
  // 1,100 lines of 1,000 characters: over 1 MB.
  const QString line = QString(1000, QLatin1Char('x')) + QLatin1Char('\n');
  const QString tooLong = line.repeated(1100);
  bool stayedOpen = false;
  WhenShown<Memo>([&](Memo* memo) {
    memo->editline->setPlainText(tooLong);
    QTest::mouseClick(memo->btnDone, Qt::LeftButton);
    // Done must neither close the dialog nor change its text.
    stayedOpen = memo->isVisible() && memo->editline->toPlainText() == tooLong;
    QTest::mouseClick(memo->btnClose, Qt::LeftButton);
  });
  dialogs.Clear();
  Choose(*window, "SetMemo");
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"The memo is too long to be kept: 1077 KB, at most 1024 KB"});
  // After the refusal memo.txt keeps its earlier text.
  EXPECT_EQ(ReadFileText(folder + "memo.txt"), "kept");

  // One byte over 1024 KB on disk, reported as 1025 KB, so sizes are rounded up to whole KB.
  std::ofstream(folder + "memo.txt", std::ios::binary) << std::string(1024 * 1024 + 1, 'y');
  bool shownEmpty = false;
  WhenShown<Memo>([&](Memo* memo) {
    // The oversized memo is not loaded into the editor.
    shownEmpty = memo->editline->toPlainText().isEmpty();
    QTest::mouseClick(memo->btnClose, Qt::LeftButton);
  });
  dialogs.Clear();
  Choose(*window, "SetMemo");
  EXPECT_TRUE(shownEmpty);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"The memo in " + EscapeQtf(folder + "memo.txt") +
                                     " holds 1025 KB, more than a memo may hold (1024 KB):&it is "
                                     "not shown, and Done replaces it"});
  EXPECT_EQ(fs::file_size(folder + "memo.txt"), 1024u * 1024 + 1) << "Cancel keeps it";
}

TEST_F(LifecycleWindowTest, SelectLanguageStoresTheCodeForTheNextStart) {
  auto* menu = window->findChild<QMenu*>(QStringLiteral("LanguageMenu"));
  ASSERT_NE(menu, nullptr);
  // The submenu marks the one language chosen; a code it does not know is English.
  const auto marked = [menu] {
    // aboutToShow is emitted so the menu sets its check marks from the stored code, as it would
    // when opened.
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction* a : menu->actions())
      if (a->isChecked()) texts << a->text();
    return texts;
  };
  TestTournament().language = "de-de";
  EXPECT_EQ(marked(), QStringList{"English"});
  TestTournament().language = "RU-RU";
  EXPECT_EQ(marked(), QStringList{"Russian"});

  Choose(*window, "SetLanguage", "Italian");
  EXPECT_EQ(marked(), QStringList{"Italian"});
  // The choice is stored as the code "IT-IT".
  EXPECT_EQ(TestTournament().language, "IT-IT");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "Please close and restart the program&to make active the change"});
  EXPECT_EQ(window->menuBar()->actions()[0]->text(), "File") << "the change waits for a restart";
}

}  // namespace
