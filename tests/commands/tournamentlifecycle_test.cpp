// The life-cycle commands with the other parts of the program replaced by
// recording fakes: what each command asks, in which order it acts, what it leaves.
#include "commands/tournamentlifecycle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/memostore.h"
#include "core/playeridorder.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/tournamentdefinition.h"
#include "support/norvtest.h"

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
    h.playerListRows = [this] { return listRows; };
    h.clearPlayerList = rec("clear list");
    h.sortPlayerListById = rec("sort");
    h.storePlayerList = rec("store");
    h.fillPlayerList = rec("fill");
    h.setRowMoving = [this](bool on) { calls.push_back(on ? "moving on" : "moving off"); };
    h.clearMask = rec("clear mask");
    h.findDuplicatePlayers = rec("duplicates");
    h.setAcceleratedGroups = rec("accelerated groups");
    h.clearBoardList = rec("clear boards");
    h.setRound = [this](int r) { calls.push_back("set round " + std::to_string(r)); };
    h.showRound = rec("show round");
    h.selectRoundManagerTab = rec("round manager tab");
    h.clearOutputTab = rec("clear output");
    h.readFile = [this](const std::string& path) {
      calls.push_back("read " + path);
      return reader ? reader(path) : false;
    };
    h.saveFile = [this](SaveTarget target) {
      calls.push_back("save " + std::to_string(target.Mode()));
      return saveWorks;
    };
    h.cancelRounds = [this](int a, int b) {
      calls.push_back("cancel " + std::to_string(a) + "-" + std::to_string(b));
    };
    h.updateStandingsSwiss = [this](int r) {
      calls.push_back("standings swiss " + std::to_string(r));
    };
    h.updateStandingsRoundRobin = [this](int r) {
      calls.push_back("standings rr " + std::to_string(r));
    };
    h.buildRoundRobinSchedule = [this](int n) { calls.push_back("schedule " + std::to_string(n)); };
    h.loadWebSettings = rec("web settings");
    h.updateStatus = [this](const std::string& a) { calls.push_back("status " + a); };
    h.setWindowTitle = [this](const std::string& t) { calls.push_back("title " + t); };
  }
  void Defined(int system = 7) {
    theTournament.system = static_cast<PairingSystem>(system);
    theTournament.SetPairingSystem(static_cast<PairingSystem>(system));
  }
  void ClosedAtRound(int round, int status = 0) {
    Defined();
    theTournament.isClosed = 1;
    theTournament.currentRound = round;
    theTournament.STATUS_ROUND = status;
  }

  TournamentLifecycle life;
  Calls calls;
  int listRows = 0;
  bool saveWorks = true;
  std::function<void(TournamentDialogMode)> dialogDone;
  std::function<bool(const std::string&)> reader;
};

TEST_F(LifecycleTest, SaveStoresTheSortedListAndWritesOnlyForADefinedTournament) {
  EXPECT_TRUE(life.SaveTournament());
  EXPECT_TRUE(calls.empty());
  Defined();
  EXPECT_TRUE(life.SaveTournament());
  EXPECT_EQ(calls, (Calls{"sort", "store", "save 50", "status Saved tournament data"}));
  calls.clear();
  saveWorks = false;
  EXPECT_FALSE(life.SaveTournament());
  EXPECT_EQ(calls, (Calls{"sort", "store", "save 50"}));
}

TEST_F(LifecycleTest, BackupNeedsAClosedRegistrationAndReportsOnlyASuccessfulWrite) {
  Defined();
  life.BackupFile();
  EXPECT_EQ(MessageTexts(), Calls{"Option available after the closure&of the registration"});
  EXPECT_TRUE(calls.empty());
  ClosedAtRound(2);
  saveWorks = false;
  dialogs.Clear();
  life.BackupFile();
  EXPECT_TRUE(MessageTexts().empty());
  saveWorks = true;
  life.BackupFile();
  EXPECT_EQ(MessageTexts(), Calls{"Saved .BAK nrv file"});
  EXPECT_EQ(calls, (Calls{"sort", "save 100", "sort", "save 100"}));
}

TEST_F(LifecycleTest, NewCreatesTheTournamentThroughTheDialog) {
  const std::string folder = TempFolder() + "Open";
  fs::create_directory(folder);
  theTournament.tournamentFolder = folder + "/";
  dialogDone = [](TournamentDialogMode mode) {
    EXPECT_TRUE(
        TournamentDefinition::Done(TournamentDefinition::FromHeader(theTournament, mode)).done);
  };
  // A defined tournament asks first; No leaves everything.
  Defined();
  theTournament.memoRound = 4;
  life.NewTournament();
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].kind, ScriptedDialogs::Kind::Question);

  // Yes, then the players are dropped.
  listRows = 3;
  dialogs.Answer("yes");
  dialogs.Answer("no");
  life.NewTournament();
  EXPECT_EQ(calls,
            (Calls{"dialog 1", "clear output", "clear list", "clear boards", "set round 1",
                   "noteblank", "sort", "store", "save 50", "status Saved tournament data",
                   "status Created new tournament", "title Open - Pellimora 0.01", "moving on"}));
  EXPECT_EQ(dialogs.Messages().back().text,
            "Do you want to keep& the players currently registered?");
  EXPECT_EQ(theTournament.memoRound, 0);
  EXPECT_EQ(theTournament.fileName, "Open");
  EXPECT_TRUE(fs::is_directory(folder + "/wwwOpen/flag"));

  // A dialog closed without Done ends the command.
  calls.clear();
  dialogDone = nullptr;
  dialogs.Answer("yes");
  life.NewTournament();
  EXPECT_EQ(calls, Calls{"dialog 1"});

  // A file that could not be written (told by the save) is no creation in the log.
  calls.clear();
  saveWorks = false;
  listRows = 0;
  dialogDone = [](TournamentDialogMode mode) {
    EXPECT_TRUE(
        TournamentDefinition::Done(TournamentDefinition::FromHeader(theTournament, mode)).done);
  };
  dialogs.Answer("yes");
  life.NewTournament();
  EXPECT_EQ(calls, (Calls{"dialog 1", "clear output", "clear boards", "set round 1", "noteblank",
                          "sort", "store", "save 50", "title Open - Pellimora 0.01", "moving on"}));
}

TEST_F(LifecycleTest, OpenReadsTheChosenFileAndTakesItsFolder) {
  const std::string other = TempFolder() + "other/";
  fs::create_directory(other);
  theTournament.tournamentFolder = TempFolder();
  reader = [](const std::string&) {
    theTournament.fileName = "cup";
    theTournament.currentRound = 3;  // an open registration shows round 0 whatever the file says
    theTournament.STATUS_ROUND = 1;
    return true;
  };
  dialogs.Answer(other + "cup.nrv");
  life.OpenTournament();
  EXPECT_EQ(theTournament.tournamentFolder, other);
  EXPECT_EQ(theTournament.webFolder, other + "wwwcup/");
  EXPECT_EQ(theTournament.webFlagFolder, other + "wwwcup/flag/");
  EXPECT_EQ(theTournament.currentRound, 0);
  EXPECT_EQ(theTournament.STATUS_ROUND, 0);
  EXPECT_EQ(theTournament.isDefined, 1);
  EXPECT_EQ(calls, (Calls{"read " + other + "cup.nrv", "clear output", "web settings", "fill",
                          "moving on", "set round 0", "show round", "status Opened tournament cup",
                          "title cup - Pellimora 0.01"}));

  // A closed tournament waiting for results: standings up to the previous round.
  calls.clear();
  reader = [](const std::string&) {
    theTournament.isClosed = 1;
    theTournament.currentRound = 3;
    theTournament.STATUS_ROUND = 1;
    return true;
  };
  dialogs.Answer("Continue");
  dialogs.Answer(other + "cup.nrv");
  life.OpenTournament();
  EXPECT_EQ(calls[4], "moving off");
  EXPECT_EQ(calls[5], "standings swiss 2");
  EXPECT_EQ(MessageTexts().back(), "Insert missing result");
  EXPECT_EQ(theTournament.currentRound, 3);
}

TEST_F(LifecycleTest, OpenThatFailsOrIsCancelledChangesNothing) {
  Defined();
  theTournament.tournamentFolder = TempFolder();
  // Cancel at the prompt.
  dialogs.Answer("Cancel");
  life.OpenTournament();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].title, "Open Tournament");
  EXPECT_EQ(dialogs.Messages()[0].buttons, (Calls{"Save-Open", "Continue", "Cancel"}));
  // Save-Open whose save fails does not open.
  saveWorks = false;
  dialogs.Answer("Save-Open");
  life.OpenTournament();
  EXPECT_EQ(calls, (Calls{"sort", "store", "save 50"}));
  EXPECT_EQ(dialogs.Messages().back().kind, ScriptedDialogs::Kind::Prompt);
  // A file that cannot be read gives the folder back.
  calls.clear();
  dialogs.Answer("Continue");
  dialogs.Answer("/nowhere/x.nrv");
  life.OpenTournament();
  EXPECT_EQ(calls, Calls{"read /nowhere/x.nrv"});
  EXPECT_EQ(theTournament.tournamentFolder, TempFolder());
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
  ClosedAtRound(5);
  theTournament.fileName = "x";
  theTournament.numplayers = 2;
  thePlayers[1].name = "Ann";
  thePlayers[2].name = "Bob";
  // Names count as the file keeps them: cut to 30 characters, no trailing blanks.
  auto readRound3 = [](const std::string& second, int players = 2) {
    return [second, players](const std::string&) {
      theTournament.fileName = "x-NRV-3";
      theTournament.currentRound = 3;
      theTournament.numplayers = players;
      thePlayers[1].name = "Ann ";
      thePlayers[2].name = second;
      return true;
    };
  };
  reader = readRound3("Bob");
  dialogs.Answer("yes");
  dialogs.Answer(TempFolder() + "x-NRV-3.bak");
  life.LoadRound();
  EXPECT_EQ(theTournament.fileName, "x");
  EXPECT_EQ(theTournament.currentRound, 3);
  EXPECT_EQ(calls,
            (Calls{"read " + TempFolder() + "x-NRV-3.bak", "standings swiss 3", "set round 3",
                   "show round", "status Read round file: " + TempFolder() + "x-NRV-3.bak"}));

  // Other names (a name corrected since the backup): the arbiter is asked; No
  // leaves everything as it was, Yes loads the round.
  const std::string question =
      "Some player names in the round file differ from those of this tournament.&"
      "Do you want to load it anyway?";
  for (const char* answer : {"no", "yes"}) {
    theTournament.currentRound = 5;
    thePlayers[1].name = "Ann";
    thePlayers[2].name = "Bob";
    calls.clear();
    dialogs.Clear();
    reader = readRound3("Bobby");
    dialogs.Answer("yes");
    dialogs.Answer(answer);
    life.LoadRound("/t/x-NRV-3.bak");
    ASSERT_EQ(dialogs.Messages().size(), 2u) << answer;
    EXPECT_EQ(dialogs.Messages()[1].kind, ScriptedDialogs::Kind::Question);
    EXPECT_EQ(dialogs.Messages()[1].text, question);
    const bool loaded = std::string(answer) == "yes";
    EXPECT_EQ(theTournament.currentRound, loaded ? 3 : 5);
    EXPECT_EQ(thePlayers[2].name, loaded ? "Bobby" : "Bob");
    EXPECT_EQ(calls.size(), loaded ? 5u : 2u) << answer;
  }

  // Another number of players is another tournament: refused, everything goes back.
  theTournament.currentRound = 5;
  thePlayers[1].name = "Ann";
  thePlayers[2].name = "Bob";
  calls.clear();
  dialogs.Clear();
  reader = readRound3("Bob", 3);
  dialogs.Answer("yes");
  life.LoadRound("/t/y-NRV-3.bak");
  EXPECT_EQ(theTournament.currentRound, 5);
  EXPECT_EQ(theTournament.numplayers, 2);
  EXPECT_EQ(thePlayers[1].name, "Ann");
  EXPECT_EQ(MessageTexts().back(), "The round file does not belong to this tournament");
  EXPECT_EQ(calls, (Calls{"read /t/y-NRV-3.bak", "noteblank"}));
}

// Cleo joined after the backup of round 3 was written: the backup holds Ann and
// Bob only. It is this tournament's, and Cleo keeps her record. A file of fewer
// players that cannot be this tournament's backup is still refused.
TEST_F(LifecycleTest, LoadRoundOfABackupBeforeALateComerKeepsHim) {
  ClosedAtRound(5);
  theTournament.fileName = "x";
  theTournament.numplayers = 3;
  const char* names[] = {"", "Ann", "Bob", "Cleo"};
  const auto registered = [&names] {
    for (int id = 1; id <= 3; ++id) thePlayers[id].name = names[id];
    thePlayers[3].rtgfide = 1850;
  };
  struct Case {
    const char* what;
    std::function<void()> alsoRead;  // what else the file holds
    bool loaded;
  };
  const Case cases[] = {
      {"this tournament's backup", [] {}, true},
      {"an open registration", [] { theTournament.isClosed = 0; }, false},
      {"a round robin", [] { theTournament.SetPairingSystem(PairingSystem::SingleRoundRobin); },
       false},
  };
  for (const Case& c : cases) {
    theTournament.currentRound = 5;
    theTournament.numplayers = 3;
    registered();
    dialogs.Clear();
    reader = [&c](const std::string&) {
      theTournament.currentRound = 3;
      theTournament.numplayers = 2;
      for (int id = 1; id <= 2; ++id) thePlayers[id].name = id == 1 ? "Ann" : "Bob";
      for (int id = 3; id < kPlayerRecords; ++id) thePlayers[id] = PlayerRecord();
      c.alsoRead();
      return true;
    };
    dialogs.Answer("yes");
    life.LoadRound("/t/x-NRV-3.bak");
    EXPECT_EQ(theTournament.currentRound, c.loaded ? 3 : 5) << c.what;
    EXPECT_EQ(theTournament.numplayers, 3) << c.what;
    EXPECT_EQ(thePlayers[3].name, "Cleo") << c.what;
    EXPECT_EQ(thePlayers[3].rtgfide, 1850) << c.what;
    EXPECT_EQ(MessageTexts().size(), c.loaded ? 1u : 2u) << c.what;
    if (!c.loaded) {
      EXPECT_EQ(MessageTexts().back(), "The round file does not belong to this tournament");
    }
    theTournament.SetPairingSystem(PairingSystem::SwissLim);
  }
}

TEST_F(LifecycleTest, DeleteRoundResetAndReopen) {
  struct Case {
    const char* what;
    std::function<void(TournamentLifecycle&)> run;
    int round;
    Calls answers;
    int roundAfter;
    Calls expected;
    const char* message;
  };
  const Case cases[] = {
      {"delete at 0", [](auto& l) { l.DeleteRound(); }, 0, {}, 0, {}, "Nothing to delete"},
      {"delete answered no", [](auto& l) { l.DeleteRound(); }, 3, {"no"}, 3, {}, nullptr},
      {"delete round 1",
       [](auto& l) { l.DeleteRound(); },
       1,
       {"yes"},
       0,
       {"cancel 1-1", "set round 0", "clear boards", "status Deleted Round 1"},
       nullptr},
      {"delete round 5",
       [](auto& l) { l.DeleteRound(); },
       5,
       {"yes"},
       4,
       {"cancel 5-5", "set round 4", "show round", "status Deleted Round 5"},
       nullptr},
      {"reset at 0", [](auto& l) { l.ResetTournament(); }, 0, {}, 0, {}, "Nothing to reset"},
      {"reset, no at the last warning",
       [](auto& l) { l.ResetTournament(); },
       4,
       {"yes", "no"},
       4,
       {},
       nullptr},
      {"reset",
       [](auto& l) { l.ResetTournament(); },
       4,
       {"yes", "yes"},
       0,
       {"cancel 1-4", "clear boards", "set round 0", "status Reset tournament"},
       nullptr},
      {"reopen, no at the last warning",
       [](auto& l) { l.ReopenRegistration(); },
       2,
       {"yes", "no"},
       2,
       {},
       nullptr},
      {"reopen",
       [](auto& l) { l.ReopenRegistration(); },
       2,
       {"yes", "yes"},
       0,
       {"cancel 1-2", "set round 1", "clear boards", "moving on", "status Reopened registration"},
       nullptr},
      {"reopen before any round",
       [](auto& l) { l.ReopenRegistration(); },
       0,
       {"yes", "yes"},
       0,
       {"set round 1", "clear boards", "moving on", "status Reopened registration"},
       nullptr},
  };
  for (const auto& c : cases) {
    ResetGlobals();
    ClosedAtRound(c.round, 1);
    calls.clear();
    dialogs.Clear();
    for (const auto& a : c.answers) dialogs.Answer(a);
    c.run(life);
    EXPECT_EQ(calls, c.expected) << c.what;
    EXPECT_EQ(theTournament.currentRound, c.roundAfter) << c.what;
    EXPECT_FALSE(dialogs.HasPendingAnswers()) << c.what;
    if (c.message) {
      EXPECT_EQ(MessageTexts(), Calls{c.message}) << c.what;
    }
    if (!c.expected.empty()) {
      EXPECT_EQ(theTournament.STATUS_ROUND, 0) << c.what;
    }
  }
  ResetGlobals();
  Defined();
  dialogs.Clear();
  life.ReopenRegistration();
  EXPECT_EQ(MessageTexts(), Calls{"The tournament is not closed!"});
}

TEST_F(LifecycleTest, ExitClosesOnlyWhenAskedAndTheSaveWorked) {
  Defined();
  const std::pair<const char*, bool> cases[] = {
      {"Cancel", false}, {"Exit", true}, {"Save-Exit", true}};
  for (const auto& [answer, closes] : cases) {
    dialogs.Answer(answer);
    EXPECT_EQ(life.Exit(), closes) << answer;
  }
  EXPECT_EQ(dialogs.Messages().back().title, "Closing Norv");
  EXPECT_EQ(calls, (Calls{"sort", "store", "save 50", "status Saved tournament data"}));
  saveWorks = false;
  dialogs.Answer("Save-Exit");
  EXPECT_FALSE(life.Exit());
  EXPECT_FALSE(life.Exit()) << "closing the box keeps the window";
}

TEST_F(LifecycleTest, LanguageItemsAndWorkingDirectory) {
  const char* codes[] = {"EN-US", "IT-IT", "DE-DE", "FR-FR", "ES-ES", "RU-RU", "PT-PT", "DA-DK"};
  for (int item = 1; item <= 8; ++item) {
    life.SetLanguage(item);
    EXPECT_EQ(theTournament.language, codes[item - 1]);
  }
  EXPECT_EQ(dialogs.Messages().size(), 8u);
  EXPECT_EQ(dialogs.Messages()[0].kind, ScriptedDialogs::Kind::Information);
  EXPECT_EQ(MessageTexts()[0], "Please close and restart the program&to make active the change");
  life.SetLanguage(9);
  EXPECT_EQ(theTournament.language, "DA-DK");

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
    ASSERT_TRUE(MemoStore::Save(TempFolder(), "check clocks", "3"));
  };
  life.SetMemo();
  EXPECT_EQ(calls, (Calls{"memo dialog", "note"}));
  theTournament.currentRound = 3;
  EXPECT_FALSE(MemoStore::IsDue());
}

TEST_F(LifecycleTest, MemoFilesRoundTrip) {
  ASSERT_TRUE(MemoStore::Save(TempFolder(), "line one\nline two\n\nlast", "12"));
  EXPECT_EQ(ReadFileText(TempFolder() + "memo.txt"), "line one\r\nline two\r\n\r\nlast");
  EXPECT_EQ(ReadFileText(TempFolder() + "memoround.txt"), "12");
  EXPECT_EQ(theTournament.memoRound, 12);
  EXPECT_EQ(MemoStore::ReadText(TempFolder()), "line one\nline two\n\nlast");

  ASSERT_TRUE(MemoStore::Save(TempFolder(), "", ""));
  EXPECT_EQ(ReadFileText(TempFolder() + "memoround.txt"), "");
  EXPECT_EQ(theTournament.memoRound, 0);
  EXPECT_FALSE(MemoStore::IsDue());

  for (const char* bad : {"0", "100", "1a", "-1", " 3"}) {
    EXPECT_FALSE(MemoStore::Save(TempFolder(), "x", bad)) << bad;
    EXPECT_EQ(ReadFileText(TempFolder() + "memo.txt"), "") << bad;
  }
  EXPECT_EQ(MemoStore::ReadText(TempFolder() + "missing/"), "");

  // A folder where the file should be: reported, the round unchanged.
  const std::string blocked = TempFolder() + "blocked/";
  fs::create_directories(blocked + "memo.txt");
  EXPECT_FALSE(MemoStore::Save(blocked, "x", "5"));
  EXPECT_EQ(MessageTexts().back(), "Error writing the memo file");
  EXPECT_EQ(theTournament.memoRound, 0);
}
