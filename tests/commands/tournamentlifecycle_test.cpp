// The life-cycle commands as the window sees them: what each command asks of
// the window, in which order, and what it leaves in the tournament, the
// registration list, the activity log and the files.
#include "commands/tournamentlifecycle.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "commands/tournamentdefinitiondone.h"
#include "core/escape.h"
#include "core/memostore.h"
#include "core/playeridorder.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/tournament.h"
#include "core/tournamentdefinition.h"
#include "core/tournamentlock.h"
#include "support/norvtest.h"
#include "support/otherprogram.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

class LifecycleTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    auto& h = life.hooks;
    auto rec = [this](std::string name) { return [this, name] { calls.push_back(name); }; };
    h.runTournamentDialog = [this](TournamentDialogMode mode) {
      calls.push_back("dialog " + std::to_string(static_cast<int>(mode)));
      if (dialogDone) dialogDone(mode);
    };
    h.runMemoDialog = rec("memo dialog");
    h.setMemoImage = [this](bool due) { calls.push_back(due ? "note" : "noteblank"); };
    h.showPlayerList = rec("list shown");
    h.clearMask = rec("clear mask");
    h.setAcceleratedGroups = rec("accelerated groups");
    h.clearBoardList = rec("clear boards");
    h.setRound = [this](int r) { calls.push_back("set round " + std::to_string(r)); };
    h.showRound = [this](int r) {
      calls.push_back("set round " + std::to_string(r));
      calls.push_back("show round");
    };
    h.selectRoundManagerTab = rec("round manager tab");
    h.clearOutputTab = rec("clear output");
    h.setWindowTitle = [this](const std::string& t) { calls.push_back("title " + t); };
  }
  void Defined(int system = 7) {
    TestTournament().system = static_cast<PairingSystem>(system);
    TestTournament().SetPairingSystem(static_cast<PairingSystem>(system));
    TestTournament().rounds = 7;
  }
  void ClosedAtRound(int round, int status = 0) {
    Defined();
    TestTournament().isClosed = 1;
    TestTournament().currentRound = round;
    TestTournament().STATUS_ROUND = status;
  }
  // The tournament is "x" in the test's folder.
  void InFolder() {
    TestTournament().fileName = "x";
    TestTournament().tournamentFolder = TempFolder();
  }
  // Players Ann and Bob (more when named), in the registration list; on the one
  // board of each of rounds 1..rounds Ann beat Bob with White.
  static void AnnBeatsBob(int rounds, const std::vector<std::string>& names = {"Ann", "Bob"}) {
    Tournament& t = TestTournament();
    t.numplayers = static_cast<int>(names.size());
    for (int id = 1; id <= t.numplayers; ++id) TestPlayers()[id].name = names[id - 1];
    for (int r = 1; r <= rounds; ++r) {
      t.SetPairCode(0, r, 1), t.SetPairCode(1, r, t.EncodePair(1, 2, 1));
      t.SetResult(1, r, 1), t.SetResult(2, r, 0);
      t.SetOpponent(1, r, 2), t.SetOpponent(2, r, 1);
      t.SetColor(1, r, 1), t.SetColor(2, r, -1);
    }
    TestRegistration().FillPlayerList();
  }
  // Writes the tournament as it stands to `target` of the file name `name`; the
  // tournament in memory keeps its own name.
  static void WriteFileNamed(const std::string& name, SaveTarget target) {
    const std::string own = TestTournament().fileName;
    TestTournament().fileName = name;
    ASSERT_TRUE(TestTournament().SaveFile(target, TestPlayers(), TestSession().lock).done);
    TestTournament().fileName = own;
  }

  // The tournament dialog ends with Done on the values it shows.
  void DoneAsTheDialog() {
    dialogDone = [](TournamentDialogMode mode) {
      EXPECT_TRUE(TournamentDefinitionDone(TestSession(),
                                           TournamentDefinition::FromHeader(TestTournament(), mode))
                      .done);
    };
  }

  TournamentLifecycle life{TestSession()};
  Calls calls;
  std::function<void(TournamentDialogMode)> dialogDone;
};

TEST_F(LifecycleTest, SaveStoresTheSortedListAndWritesOnlyForADefinedTournament) {
  EXPECT_TRUE(life.SaveTournament());
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(TakeLoggedActions().empty());
  // The list shown by name; the save stores it in id order.
  ClosedAtRound(1);
  InFolder();
  AnnBeatsBob(1, {"Bob", "Ann"});
  TestRegistration().SortByColumn(PlayerRegistration::kColName);
  EXPECT_TRUE(life.SaveTournament());
  EXPECT_EQ(calls, Calls{"list shown"});
  EXPECT_EQ(TakeLoggedActions(), Calls{"Saved tournament data"});
  EXPECT_EQ(TestRegistration().Rows()[0].name, "Bob");
  EXPECT_EQ(TestPlayers()[1].name, "Bob");
  EXPECT_NE(ReadFileText(TempFolder() + "x.nrv").find("Ann"), std::string::npos);
  // A file that cannot be written: told, no status row.
  calls.clear();
  fs::remove(TempFolder() + "x.nrv");
  fs::create_directory(TempFolder() + "x.nrv");
  EXPECT_FALSE(life.SaveTournament());
  EXPECT_EQ(calls, Calls{"list shown"});
  EXPECT_TRUE(TakeLoggedActions().empty());
  EXPECT_EQ(MessageTexts(), Calls{SaveError(TempFolder() + "x.nrv")});
}

TEST_F(LifecycleTest, BackupNeedsAClosedRegistrationAndReportsOnlyASuccessfulWrite) {
  Defined();
  InFolder();
  life.BackupFile();
  EXPECT_EQ(MessageTexts(), Calls{"Option available after the closure&of the registration"});
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(fs::exists(TempFolder() + "x.bak"));
  ClosedAtRound(2);
  AnnBeatsBob(2);
  fs::create_directory(TempFolder() + "x.bak");
  dialogs.Clear();
  life.BackupFile();
  EXPECT_EQ(MessageTexts(), Calls{SaveError(TempFolder() + "x.bak")});
  fs::remove(TempFolder() + "x.bak");
  dialogs.Clear();
  life.BackupFile();
  EXPECT_EQ(MessageTexts(), Calls{"Saved .BAK nrv file"});
  EXPECT_TRUE(fs::is_regular_file(TempFolder() + "x.bak"));
  EXPECT_EQ(calls, (Calls{"list shown", "list shown"}));
}

TEST_F(LifecycleTest, NewCreatesTheTournamentThroughTheDialog) {
  const std::string folder = TempFolder() + "Open";
  fs::create_directory(folder);
  TestTournament().tournamentFolder = folder + "/";
  DoneAsTheDialog();
  // A defined tournament asks first; No leaves everything.
  Defined();
  TestTournament().memoRound = 4;
  AnnBeatsBob(0, {"Ann", "Bob", "Cleo"});
  TestRegistration().SetRowMoving(false);
  life.NewTournament();
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].kind, ScriptedDialogs::Kind::Question);

  // Yes, then the players are dropped.
  dialogs.Answer("yes");
  dialogs.Answer("no");
  life.NewTournament();
  EXPECT_EQ(calls, (Calls{"dialog 1", "clear output", "list shown", "clear boards", "set round 1",
                          "noteblank", "list shown", "title Open - Pellimora 0.01"}));
  EXPECT_EQ(TakeLoggedActions(), (Calls{"Saved tournament data", "Created new tournament"}));
  EXPECT_EQ(dialogs.Messages().back().text,
            "Do you want to keep& the players currently registered?");
  EXPECT_EQ(TestRegistration().RowCount(), 0);
  EXPECT_TRUE(TestRegistration().RowMoving());
  EXPECT_EQ(TestTournament().memoRound, 0);
  EXPECT_EQ(TestTournament().fileName, "Open");
  EXPECT_TRUE(fs::is_regular_file(folder + "/Open.nrv"));
  EXPECT_TRUE(fs::is_directory(folder + "/wwwOpen/flag"));

  // A dialog closed without Done ends the command.
  calls.clear();
  dialogDone = nullptr;
  dialogs.Answer("yes");
  life.NewTournament();
  EXPECT_EQ(calls, Calls{"dialog 1"});

  // A file that could not be written (told by the save) is no creation in the log.
  calls.clear();
  fs::remove(folder + "/Open.nrv");
  dialogDone = [&folder](TournamentDialogMode mode) {
    EXPECT_TRUE(TournamentDefinitionDone(TestSession(),
                                         TournamentDefinition::FromHeader(TestTournament(), mode))
                    .done);
    fs::create_directory(folder + "/Open.nrv");
  };
  dialogs.Answer("yes");
  life.NewTournament();
  EXPECT_EQ(calls, (Calls{"dialog 1", "clear output", "clear boards", "set round 1", "noteblank",
                          "list shown", "title Open - Pellimora 0.01"}));
  EXPECT_TRUE(TakeLoggedActions().empty());
  EXPECT_EQ(MessageTexts().back(), SaveError(folder + "/Open.nrv"));
}

TEST_F(LifecycleTest, OpenReadsTheChosenFileAndTakesItsFolder) {
  // "cup.nrv" in another folder: an open registration saved as if at round 3,
  // with the site's settings beside it.
  const std::string other = TempFolder() + "other/";
  fs::create_directory(other);
  Defined();
  TestTournament().tournamentFolder = other;
  TestTournament().currentRound = 3;
  TestTournament().STATUS_ROUND = 1;
  AnnBeatsBob(3);
  WriteFileNamed("cup", SaveTarget::TournamentFile());
  std::ofstream(other + "wwwdata.txt") << "host\nuser\nsite\n0\n1\n0\n0\nhome\ngame\n";
  ResetTestSession();
  TestTournament().tournamentFolder = TempFolder();
  TestRegistration().SetRowMoving(false);
  dialogs.Answer(other + "cup.nrv");
  life.OpenTournament();
  EXPECT_EQ(TestTournament().tournamentFolder, other);
  EXPECT_EQ(TestTournament().webFolder, other + "wwwcup/");
  EXPECT_EQ(TestTournament().webFlagFolder, other + "wwwcup/flag/");
  // An open registration shows round 0 whatever the file says.
  EXPECT_EQ(TestTournament().currentRound, 0);
  EXPECT_EQ(TestTournament().STATUS_ROUND, 0);
  EXPECT_EQ(TestTournament().isDefined, 1);
  EXPECT_EQ(TestTournament().optelo, 1) << "the site's settings read";
  EXPECT_EQ(TestTournament().homeLink, "home");
  EXPECT_EQ(TestRegistration().RowCount(), 2);
  EXPECT_TRUE(TestRegistration().RowMoving());
  EXPECT_EQ(calls, (Calls{"noteblank", "clear output", "list shown", "set round 0", "show round",
                          "title cup - Pellimora 0.01"}));
  EXPECT_EQ(TakeLoggedActions(), Calls{"Opened tournament cup"});

  // A closed tournament waiting for results: standings up to the previous round.
  calls.clear();
  TestTournament().isClosed = 1;
  TestTournament().currentRound = 3;
  TestTournament().STATUS_ROUND = 1;
  AnnBeatsBob(3);
  WriteFileNamed("cup", SaveTarget::TournamentFile());
  dialogs.Answer("Continue");
  dialogs.Answer(other + "cup.nrv");
  life.OpenTournament();
  EXPECT_FALSE(TestRegistration().RowMoving());
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 2.0f);
  EXPECT_TRUE(fs::exists(other + "tblscore.txt"));
  EXPECT_EQ(MessageTexts().back(), "Insert missing result");
  EXPECT_EQ(TestTournament().currentRound, 3);
}

// From its open on, another program is refused the tournament (not only from
// its first save); what killed writes left among its files is cleared, and
// nothing of the arbiter's own, however it is named.
TEST_F(LifecycleTest, AnOpenedTournamentIsLockedAndClearedOfAbandonedTemporaryFiles) {
  const std::string other = TempFolder() + "other/";
  fs::create_directories(other + "wwwcup/flag");
  Defined();
  TestTournament().tournamentFolder = other;
  AnnBeatsBob(1);
  WriteFileNamed("cup", SaveTarget::TournamentFile());
  ResetTestSession();
  const std::vector<std::string> abandoned = {other + "cup.nrv.norv-k3j9x0qa.tmp",
                                              other + "standing.txt.norv-00000000.tmp",
                                              other + "wwwcup/index.html.norv-abcdefgh.tmp",
                                              other + "wwwcup/flag/ita.png.norv-abcdefgh.tmp"};
  const std::vector<std::string> arbiters = {
      other + "notes.20261216.tmp", other + "cup.nrv.k3j9x0qa.tmp",
      other + "wwwcup/draft.abcdefgh.tmp", other + "wwwcup/flag/ita.png.abcdefgh.tmp"};
  for (const auto* paths : {&abandoned, &arbiters})
    for (const std::string& path : *paths) std::ofstream(path) << "half a save";
  dialogs.Answer(other + "cup.nrv");
  life.OpenTournament();
  ASSERT_EQ(TestTournament().fileName, "cup");
  for (const std::string& path : abandoned) EXPECT_FALSE(fs::exists(path)) << path;
  for (const std::string& path : arbiters) EXPECT_TRUE(fs::exists(path)) << path;
  const OtherProgram second([&] {
    const TournamentLock lock = TournamentLock::Take(other + "cup.nrv");
    return lock.Refused() ? 'r' : 'y';
  });
  EXPECT_EQ(second.Answer(), 'r');
}

// Its own tournament opened again through a second name of its file (a hard
// link, here in another folder): the file is the one this program holds, so it
// opens, and from then on the lock guards the name it is saved under.
TEST_F(LifecycleTest, ItsOwnTournamentOpenedThroughAHardLinkStaysLockedUnderTheNewName) {
  Defined();
  InFolder();
  AnnBeatsBob(1);
  ASSERT_TRUE(life.SaveTournament());
  fs::create_directories(TempFolder() + "other");
  const std::string linked = TempFolder() + "other/y.nrv";
  fs::create_hard_link(TempFolder() + "x.nrv", linked);
  const auto refusedToAnother = [&linked] {
    return OtherProgram([&] {
             return TournamentLock::Take(linked).Refused() ? 'r' : 'y';
           }).Answer() == 'r';
  };
  dialogs.Answer("Continue");
  dialogs.Answer(linked);
  life.OpenTournament();
  EXPECT_EQ(TestTournament().fileName, "y");
  EXPECT_TRUE(TestSession().lock.IsAt(linked));
  EXPECT_TRUE(refusedToAnother());
  // The save gives the name a file of its own, which the lock follows.
  dialogs.Clear();
  ASSERT_TRUE(life.SaveTournament());
  EXPECT_TRUE(refusedToAnother());
  EXPECT_TRUE(life.SaveTournament());
  EXPECT_TRUE(MessageTexts().empty()) << MessageTexts()[0];
}

// While this program holds a tournament, its lock file is removed and its file
// replaced by a rename: a second program takes it and saves. This program's
// saves are refused from then on rather than drop what the second wrote; opened
// again once the second has ended, the tournament is the second's, and saved.
TEST_F(LifecycleTest, ATournamentFileReplacedBehindItsLockIsNeverSavedOver) {
  Defined();
  InFolder();
  AnnBeatsBob(0);
  ASSERT_TRUE(life.SaveTournament());
  const std::string file = TempFolder() + "x.nrv";
  fs::remove(file + ".lock");
  fs::copy_file(file, file + ".copy");
  fs::rename(file + ".copy", file);
  OtherProgram second([&] {
    TestSession().lock = TournamentLock::Take(file);
    TestTournament().numplayers = 3;
    TestPlayers()[3].name = "Cleo";
    return TestSession().lock.Held() &&
                   TestTournament()
                       .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                       .done
               ? 'y'
               : 'n';
  });
  ASSERT_EQ(second.Answer(), 'y');
  EXPECT_FALSE(life.SaveTournament());
  EXPECT_EQ(
      MessageTexts().back().rfind(
          "The tournament file was replaced by another program after this Norv locked it:&", 0),
      0u)
      << MessageTexts().back();
  EXPECT_NE(ReadFileText(file).find("Cleo"), std::string::npos);
  // Opened again while the second has it: refused, naming it.
  dialogs.Answer("Continue");
  dialogs.Answer(file);
  life.OpenTournament();
  EXPECT_EQ(
      MessageTexts().back().rfind(
          "This tournament is open in another Norv (process " + std::to_string(second.Pid()), 0),
      0u)
      << MessageTexts().back();
  second.Kill();
  dialogs.Answer("Continue");
  dialogs.Answer(file);
  life.OpenTournament();
  EXPECT_EQ(TestTournament().numplayers, 3);
  EXPECT_TRUE(life.SaveTournament());
  EXPECT_NE(ReadFileText(file).find("Cleo"), std::string::npos);
}

// Who may read a tournament's copies follows the tournament open now: from the
// first output of one opened through its backup, and afresh for a new one.
TEST_F(LifecycleTest, TheReadersOfTheCopiesFollowTheTournamentOpenNow) {
  const mode_t mask = ::umask(022);
  const std::string other = TempFolder() + "other/";
  fs::create_directory(other);
  Defined();
  TestTournament().tournamentFolder = other;
  AnnBeatsBob(0);
  WriteFileNamed("cup", SaveTarget::TournamentFile());
  WriteFileNamed("cup", SaveTarget::Backup());
  ASSERT_EQ(::chmod((other + "cup.nrv").c_str(), 0600), 0);
  ASSERT_EQ(::chmod((other + "cup.bak").c_str(), 0644), 0);
  ResetTestSession();
  dialogs.Answer(other + "cup.bak");
  life.OpenTournament();
  ASSERT_EQ(TestTournament().fileName, "cup");
  auto modeOf = [](const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
  };
  ReportFiles outputs(TestTournament().readers);
  outputs.Write(other + "standing.txt", "names", Durability::Output);
  EXPECT_TRUE(outputs.Report().done);
  EXPECT_EQ(modeOf(other + "standing.txt"), 0600u);

  const std::string folder = TempFolder() + "Open";
  fs::create_directory(folder);
  TestTournament().tournamentFolder = folder + "/";
  DoneAsTheDialog();
  dialogs.Answer("yes");
  dialogs.Answer("no");
  life.NewTournament();
  ASSERT_EQ(TestTournament().fileName, "Open");
  EXPECT_EQ(modeOf(folder + "/Open.nrv"), 0644u);
  ReportFiles newOutputs(TestTournament().readers);
  newOutputs.Write(folder + "/standing.txt", "names", Durability::Output);
  EXPECT_TRUE(newOutputs.Report().done);
  EXPECT_EQ(modeOf(folder + "/standing.txt"), 0644u);
  ::umask(mask);
}

// A colleague sharing the folder through its group opens the arbiter's
// tournament: he is told first that his saves will make its file his (only the
// administrator may give a file away), its group and mode kept; and so it is.
TEST_F(LifecycleTest, AColleagueOpeningATournamentIsToldItsFileWillBecomeHis) {
  if (!OtherProgram::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
  const std::string folder = TempFolder() + "Club/";
  ASSERT_TRUE(MakeSharedFolder(folder, 02775));
  Defined();
  TestTournament().tournamentFolder = folder;
  AnnBeatsBob(0);
  WriteFileNamed("Club", SaveTarget::TournamentFile());
  ResetTestSession();
  const std::string file = folder + "Club.nrv";
  ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
  const std::string told = EscapeQtf(file) +
                           " belongs to root.&Saved by this Norv, it will belong to you; its "
                           "group and who may read and write it stay as they are.";
  OtherProgram colleague(
      [&] {
        dialogs.Answer(file);
        life.OpenTournament();
        const Calls texts = MessageTexts();
        const bool toldSo = std::count(texts.begin(), texts.end(), told) == 1;
        return toldSo && TestTournament().fileName == "Club" && life.SaveTournament() ? 'y' : 'n';
      },
      OtherProgram::kOtherUser, OtherProgram::kSharingGroup);
  EXPECT_EQ(colleague.Answer(), 'y');
  const FileOwner colleagues{OtherProgram::kOtherUser, OtherProgram::kSharingGroup, 0664};
  EXPECT_EQ(OwnerOf(file), colleagues);
  // The administrator, who gives the file back at his save, is told nothing of the kind.
  colleague.Kill();
  dialogs.Answer(file);
  life.OpenTournament();
  ASSERT_EQ(TestTournament().fileName, "Club");
  const Calls texts = MessageTexts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), told), 0);
  EXPECT_TRUE(life.SaveTournament());
  EXPECT_EQ(OwnerOf(file), colleagues);
}

TEST_F(LifecycleTest, OpenThatFailsOrIsCancelledChangesNothing) {
  Defined();
  InFolder();
  // Cancel at the prompt.
  dialogs.Answer("Cancel");
  life.OpenTournament();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].title, "Open Tournament");
  EXPECT_EQ(dialogs.Messages()[0].buttons, (Calls{"Save-Open", "Continue", "Cancel"}));
  // Save-Open whose save fails does not open: no file is chosen.
  fs::create_directory(TempFolder() + "x.nrv");
  dialogs.Answer("Save-Open");
  life.OpenTournament();
  EXPECT_EQ(calls, Calls{"list shown"});
  ASSERT_EQ(dialogs.Messages().size(), 3u);
  EXPECT_EQ(dialogs.Messages()[1].kind, ScriptedDialogs::Kind::Prompt);
  EXPECT_EQ(MessageTexts().back(), SaveError(TempFolder() + "x.nrv"));
  // A file that cannot be read gives the folder back.
  dialogs.Clear();
  calls.clear();
  dialogs.Answer("Continue");
  dialogs.Answer("/nowhere/x.nrv");
  life.OpenTournament();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(MessageTexts().back(), "Error reading the .nrv FILE&" +
                                       EscapeQtf("/nowhere/x.nrv: No such file or directory"));
  EXPECT_EQ(TestTournament().tournamentFolder, TempFolder());
  EXPECT_EQ(TestTournament().fileName, "x");
}

TEST_F(LifecycleTest, ModifyNeedsATournament) {
  life.ModifyTournament();
  EXPECT_EQ(MessageTexts(), Calls{"Open or Create a tournament!"});
  EXPECT_TRUE(calls.empty());
  Defined();
  life.ModifyTournament();
  EXPECT_EQ(calls, Calls{"dialog 0"});
}

TEST_F(LifecycleTest, LoadRoundKeepsTheTournamentsFileAndAsksAboutOtherNames) {
  life.LoadRound();
  EXPECT_EQ(MessageTexts(), Calls{"Nothing to load"});
  // The backups of round 3: this tournament's, one where Bob is Bobby, one of three players.
  ClosedAtRound(3);
  InFolder();
  AnnBeatsBob(3);
  WriteFileNamed("x", SaveTarget::RoundBackup(3));
  AnnBeatsBob(3, {"Ann", "Bobby"});
  WriteFileNamed("z", SaveTarget::RoundBackup(3));
  AnnBeatsBob(3, {"Ann", "Bob", "Cleo"});
  WriteFileNamed("y", SaveTarget::RoundBackup(3));
  // The tournament at round 5.
  const auto atRoundFive = [] {
    TestTournament().currentRound = 5;
    AnnBeatsBob(5);
    TestPlayers()[1].score = 0;
  };
  atRoundFive();
  dialogs.Clear();
  dialogs.Answer("yes");
  dialogs.Answer(TempFolder() + "x-NRV-3.bak");
  life.LoadRound();
  EXPECT_EQ(TestTournament().fileName, "x");
  EXPECT_EQ(TestTournament().currentRound, 3);
  EXPECT_FLOAT_EQ(TestPlayers()[1].score, 3.0f) << "the standings of the round loaded";
  EXPECT_EQ(calls, (Calls{"noteblank", "set round 3", "show round"}));
  EXPECT_EQ(TakeLoggedActions(), Calls{"Read round file: " + TempFolder() + "x-NRV-3.bak"});

  // Other names (a name corrected since the backup): the arbiter is asked; No
  // leaves everything as it was, Yes loads the round.
  const std::string question =
      "Some player names in the round file differ from those of this tournament.&"
      "Do you want to load it anyway?";
  for (const char* answer : {"no", "yes"}) {
    atRoundFive();
    calls.clear();
    dialogs.Clear();
    dialogs.Answer("yes");
    dialogs.Answer(answer);
    life.LoadRound(TempFolder() + "z-NRV-3.bak");
    ASSERT_EQ(dialogs.Messages().size(), 2u) << answer;
    EXPECT_EQ(dialogs.Messages()[1].kind, ScriptedDialogs::Kind::Question);
    EXPECT_EQ(dialogs.Messages()[1].text, question);
    const bool loaded = std::string(answer) == "yes";
    EXPECT_EQ(TestTournament().currentRound, loaded ? 3 : 5);
    EXPECT_EQ(TestPlayers()[2].name, loaded ? "Bobby" : "Bob");
    EXPECT_EQ(TestTournament().fileName, "x");
    EXPECT_EQ(calls, loaded ? (Calls{"noteblank", "set round 3", "show round"})
                            : (Calls{"noteblank", "noteblank"}))
        << answer;
  }

  // Another number of players is another tournament: refused, everything goes back.
  atRoundFive();
  calls.clear();
  dialogs.Clear();
  dialogs.Answer("yes");
  life.LoadRound(TempFolder() + "y-NRV-3.bak");
  EXPECT_EQ(TestTournament().currentRound, 5);
  EXPECT_EQ(TestTournament().numplayers, 2);
  EXPECT_EQ(TestPlayers()[1].name, "Ann");
  EXPECT_EQ(MessageTexts().back(), "The round file does not belong to this tournament");
  EXPECT_EQ(calls, (Calls{"noteblank", "noteblank"}));
}

// Cleo joined after the backup of round 3 was written: the backup holds Ann and
// Bob only. It is this tournament's, and Cleo keeps her record. A file of fewer
// players that cannot be this tournament's backup is still refused.
TEST_F(LifecycleTest, LoadRoundOfABackupBeforeALateComerKeepsHim) {
  ClosedAtRound(3);
  InFolder();
  struct Case {
    const char* what;
    std::function<void()> alsoWritten;  // what else the file holds
    bool loaded;
  };
  const Case cases[] = {
      {"this tournament's backup", [] {}, true},
      {"an open registration", [] { TestTournament().isClosed = 0; }, false},
      {"a round robin",  // two players meet once
       [] {
         TestTournament().system = PairingSystem::SingleRoundRobin;
         TestTournament().SetPairingSystem(PairingSystem::SingleRoundRobin);
         TestTournament().currentRound = 1;
         AnnBeatsBob(1);
       },
       false},
  };
  for (const Case& c : cases) {
    ClosedAtRound(3);
    AnnBeatsBob(3);
    c.alsoWritten();
    WriteFileNamed("x", SaveTarget::RoundBackup(3));
    ClosedAtRound(5);
    AnnBeatsBob(5, {"Ann", "Bob", "Cleo"});
    TestPlayers()[3].rtgfide = 1850;
    dialogs.Clear();
    dialogs.Answer("yes");
    life.LoadRound(TempFolder() + "x-NRV-3.bak");
    EXPECT_EQ(TestTournament().currentRound, c.loaded ? 3 : 5) << c.what;
    EXPECT_EQ(TestTournament().numplayers, 3) << c.what;
    EXPECT_EQ(TestPlayers()[3].name, "Cleo") << c.what;
    EXPECT_EQ(TestPlayers()[3].rtgfide, 1850) << c.what;
    EXPECT_EQ(MessageTexts().size(), c.loaded ? 1u : 2u) << c.what;
    if (!c.loaded) {
      EXPECT_EQ(MessageTexts().back(), "The round file does not belong to this tournament");
    }
  }
}

TEST_F(LifecycleTest, DeleteRoundResetAndReopen) {
  struct Case {
    const char* what;
    std::function<void(TournamentLifecycle&)> run;
    int round;
    Calls answers;
    int roundAfter;
    Calls expected;       // the window's steps
    const char* logged;   // the status row, nullptr for none
    const char* message;  // the refusal
  };
  const auto remove = [](auto& l) { l.DeleteRound(); };
  const auto reset = [](auto& l) { l.ResetTournament(); };
  const auto reopen = [](auto& l) { l.ReopenRegistration(); };
  const Case cases[] = {
      {"delete at 0", remove, 0, {}, 0, {}, nullptr, "Nothing to delete"},
      {"delete answered no", remove, 3, {"no"}, 3, {}, nullptr, nullptr},
      {"delete round 1",
       remove,
       1,
       {"yes"},
       0,
       {"set round 0", "clear boards"},
       "Deleted Round 1",
       nullptr},
      {"delete round 5",
       remove,
       5,
       {"yes"},
       4,
       {"set round 4", "show round"},
       "Deleted Round 5",
       nullptr},
      {"reset at 0", reset, 0, {}, 0, {}, nullptr, "Nothing to reset"},
      {"reset, no at the last warning", reset, 4, {"yes", "no"}, 4, {}, nullptr, nullptr},
      {"reset",
       reset,
       4,
       {"yes", "yes"},
       0,
       {"clear boards", "set round 0"},
       "Reset tournament",
       nullptr},
      {"reopen, no at the last warning", reopen, 2, {"yes", "no"}, 2, {}, nullptr, nullptr},
      {"reopen",
       reopen,
       2,
       {"yes", "yes"},
       0,
       {"set round 1", "clear boards"},
       "Reopened registration",
       nullptr},
      {"reopen before any round",
       reopen,
       0,
       {"yes", "yes"},
       0,
       {"set round 1", "clear boards"},
       "Reopened registration",
       nullptr},
  };
  for (const auto& c : cases) {
    ResetTestSession();
    ClosedAtRound(c.round, 1);
    AnnBeatsBob(c.round);
    TestRegistration().SetRowMoving(false);
    TestPlayers()[1].score = 9;
    calls.clear();
    dialogs.Clear();
    for (const auto& a : c.answers) dialogs.Answer(a);
    c.run(life);
    EXPECT_EQ(calls, c.expected) << c.what;
    EXPECT_EQ(TakeLoggedActions(), c.logged ? Calls{c.logged} : Calls{}) << c.what;
    EXPECT_EQ(TestTournament().currentRound, c.roundAfter) << c.what;
    EXPECT_FALSE(dialogs.HasPendingAnswers()) << c.what;
    if (c.message) {
      EXPECT_EQ(MessageTexts(), Calls{c.message}) << c.what;
    }
    if (c.logged) {
      // The rounds taken away are empty; the standings count those left.
      EXPECT_EQ(TestTournament().STATUS_ROUND, 0) << c.what;
      for (int r = 1; r <= c.round; ++r)
        EXPECT_EQ(TestTournament().Result(1, r), r <= c.roundAfter ? 1 : 0) << c.what << " " << r;
      if (c.round > 0) {
        EXPECT_FLOAT_EQ(TestPlayers()[1].score, static_cast<float>(c.roundAfter)) << c.what;
      }
      EXPECT_EQ(TestRegistration().RowMoving(), std::string(c.logged) == "Reopened registration")
          << c.what;
    } else {
      EXPECT_FLOAT_EQ(TestPlayers()[1].score, 9.0f) << c.what;
    }
  }
  ResetTestSession();
  Defined();
  dialogs.Clear();
  life.ReopenRegistration();
  EXPECT_EQ(MessageTexts(), Calls{"The tournament is not closed!"});
}

TEST_F(LifecycleTest, ExitClosesOnlyWhenAskedAndTheSaveWorked) {
  Defined();
  InFolder();
  const std::pair<const char*, bool> cases[] = {
      {"Cancel", false}, {"Exit", true}, {"Save-Exit", true}};
  for (const auto& [answer, closes] : cases) {
    dialogs.Answer(answer);
    EXPECT_EQ(life.Exit(), closes) << answer;
  }
  EXPECT_EQ(dialogs.Messages().back().title, "Closing Norv");
  EXPECT_EQ(calls, Calls{"list shown"});
  EXPECT_EQ(TakeLoggedActions(), Calls{"Saved tournament data"});
  EXPECT_TRUE(fs::is_regular_file(TempFolder() + "x.nrv"));
  fs::remove(TempFolder() + "x.nrv");
  fs::create_directory(TempFolder() + "x.nrv");
  dialogs.Answer("Save-Exit");
  EXPECT_FALSE(life.Exit());
  EXPECT_FALSE(life.Exit()) << "closing the box keeps the window";
}

TEST_F(LifecycleTest, LanguageItemsAndWorkingDirectory) {
  const char* codes[] = {"EN-US", "IT-IT", "DE-DE", "FR-FR", "ES-ES", "RU-RU", "PT-PT", "DA-DK"};
  for (int item = 1; item <= 8; ++item) {
    life.SetLanguage(item);
    EXPECT_EQ(TestTournament().language, codes[item - 1]);
  }
  EXPECT_EQ(dialogs.Messages().size(), 8u);
  EXPECT_EQ(dialogs.Messages()[0].kind, ScriptedDialogs::Kind::Information);
  EXPECT_EQ(MessageTexts()[0], "Please close and restart the program&to make active the change");
  life.SetLanguage(9);
  EXPECT_EQ(TestTournament().language, "DA-DK");

  EXPECT_EQ(TournamentLifecycle::WorkingDirectory("/home/a/T/"), "/home/a/T");
  EXPECT_EQ(TournamentLifecycle::WorkingDirectory("/"), "/");
}

TEST_F(LifecycleTest, MemoNeedsATournamentAndShowsWhetherItIsDue) {
  life.SetMemo();
  EXPECT_EQ(MessageTexts(), Calls{"Open or Create a tournament!"});
  EXPECT_TRUE(calls.empty());
  ClosedAtRound(2);
  life.hooks.runMemoDialog = [this] {
    calls.push_back("memo dialog");
    ASSERT_TRUE(MemoStore::Save(TestTournament(), TempFolder(), "check clocks", "3").done);
  };
  life.SetMemo();
  EXPECT_EQ(calls, (Calls{"memo dialog", "note"}));
  TestTournament().currentRound = 3;
  EXPECT_FALSE(MemoStore::IsDue(TestTournament()));
}

// One bound for the save and the read: what is saved is read back whole, each line
// end counted as the CR LF it is in the file; a memo one byte longer is refused,
// and a file that long (not saved by Norv) is told and read as none.
TEST_F(LifecycleTest, AMemoIsSavedOnlyWhereItIsReadBack) {
  constexpr size_t kMax = 1024 * 1024;
  ASSERT_EQ(MemoStore::kMaxBytes, kMax);
  struct Case {
    std::string text;
    bool saved;
  };
  const Case cases[] = {{std::string(kMax, 'x'), true},
                        {std::string(kMax - 2, 'x') + "\n", true},
                        {std::string(kMax - 1, 'x') + "\n", false},
                        {std::string(kMax + 1, 'x'), false}};
  for (const Case& c : cases) {
    ASSERT_TRUE(MemoStore::Save(TestTournament(), TempFolder(), "before", "2").done);
    const Outcome saved = MemoStore::Save(TestTournament(), TempFolder(), c.text, "3");
    EXPECT_EQ(saved.done, c.saved) << c.text.size();
    std::string read;
    EXPECT_TRUE(MemoStore::Read(TempFolder(), read).done) << c.text.size();
    EXPECT_EQ(read, c.saved ? c.text : "before") << c.text.size();
    EXPECT_EQ(TestTournament().memoRound, c.saved ? 3 : 2) << c.text.size();
    if (!c.saved) {
      EXPECT_EQ(saved.text, "The memo is too long to be kept: 1025 KB, at most 1024 KB");
    }
  }
  std::ofstream(TempFolder() + "memo.txt", std::ios::binary) << std::string(kMax + 1, 'x');
  std::string read = "stale";
  const Outcome told = MemoStore::Read(TempFolder(), read);
  EXPECT_FALSE(told.done);
  EXPECT_EQ(told.box, OutcomeBox::Exclamation);
  EXPECT_EQ(read, "");
  EXPECT_EQ(MemoStore::ReadText(TempFolder()), "");
}

TEST_F(LifecycleTest, MemoFilesRoundTrip) {
  ASSERT_TRUE(
      MemoStore::Save(TestTournament(), TempFolder(), "line one\nline two\n\nlast", "12").done);
  EXPECT_EQ(ReadFileText(TempFolder() + "memo.txt"), "line one\r\nline two\r\n\r\nlast");
  EXPECT_EQ(ReadFileText(TempFolder() + "memoround.txt"), "12");
  EXPECT_EQ(TestTournament().memoRound, 12);
  EXPECT_EQ(MemoStore::ReadText(TempFolder()), "line one\nline two\n\nlast");

  ASSERT_TRUE(MemoStore::Save(TestTournament(), TempFolder(), "", "").done);
  EXPECT_EQ(ReadFileText(TempFolder() + "memoround.txt"), "");
  EXPECT_EQ(TestTournament().memoRound, 0);
  EXPECT_FALSE(MemoStore::IsDue(TestTournament()));

  for (const char* bad : {"0", "100", "1a", "-1", " 3"}) {
    EXPECT_FALSE(MemoStore::Save(TestTournament(), TempFolder(), "x", bad).done) << bad;
    EXPECT_EQ(ReadFileText(TempFolder() + "memo.txt"), "") << bad;
  }
  EXPECT_EQ(MemoStore::ReadText(TempFolder() + "missing/"), "");

  // A folder where the file should be: reported, the round unchanged.
  const std::string blocked = TempFolder() + "blocked/";
  fs::create_directories(blocked + "memo.txt");
  const Outcome saved = MemoStore::Save(TestTournament(), blocked, "x", "5");
  EXPECT_FALSE(saved.done);
  EXPECT_EQ(saved.box, OutcomeBox::Exclamation);
  EXPECT_EQ(saved.text, "Error writing the memo file&" +
                            EscapeQtf(blocked + "memo.txt: cannot replace: Is a directory"));
  EXPECT_EQ(TestTournament().memoRound, 0);
}
