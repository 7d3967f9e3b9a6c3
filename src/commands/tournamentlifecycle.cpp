#include "commands/tournamentlifecycle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "commands/standingsupdate.h"
#include "core/atomicfile.h"
#include "core/clock.h"
#include "core/constants.h"
#include "core/escape.h"
#include "core/format.h"
#include "core/memostore.h"
#include "core/paths.h"
#include "core/playeridorder.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"
#include "core/tournamentlock.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "outputs/ftpwebsite.h"
#include "pairing/engines/tournamentpairing.h"
#include "players/playerregistration.h"

namespace norv {

namespace {

constexpr int kMinSwissPlayers = 6;
constexpr int kMinRoundRobinPlayers = 3;
constexpr size_t kSavedNameLength = 30;  // the tournament file cuts names to this

const char* const kLoseDataText =
    "[s0;=*@6 All data not saved will be lost.&][s0;=*@6 Do you want to continue?]";

bool NoTournament(const Tournament& t) { return !t.isDefined && !t.isClosed; }

// A step that loses the data is asked twice, the second time as the last warning.
bool ConfirmTwice(const char* question, const char* lastWarning) {
  return Dialogs().YesNo(Tr(question)) && Dialogs().YesNo(Tr(lastWarning));
}

// Asked when a round file holds other names.
const char* const kOtherNamesQuestion =
    "Some player names in the round file differ from those of this tournament.&"
    "Do you want to load it anyway?";

// A name as the tournament file gives it back: cut, trailing blanks dropped.
std::string SavedName(const std::string& name) {
  return TrimRight(Utf8Left(name, kSavedNameLength));
}

// The names of players 1..count read from a file against those held before.
bool SameNames(const PlayerTable& read, const PlayerTable& before, int count) {
  for (int i = 1; i <= count && i <= kMaxPlayerId; ++i)
    if (SavedName(read[i].name) != SavedName(before[i].name)) return false;
  return true;
}

// A round backup of this tournament: its registration closed, its layout, and
// its players: all of them, or on the Swiss layout those before the late-comers
// registered since the backup.
bool BelongsToTournament(const Tournament& loaded, const Tournament& before) {
  if (!loaded.isClosed || loaded.isSwissLayout != before.isSwissLayout) return false;
  return loaded.numplayers == before.numplayers ||
         (loaded.isSwissLayout && loaded.numplayers < before.numplayers);
}

// The late-comers registered after the backup keep their records: they played
// none of its rounds, and their rows of the loaded tables are empty.
void KeepLateComers(Tournament& t, PlayerTable& players, const Tournament& before,
                    const PlayerTable& playersBefore) {
  for (int i = t.numplayers + 1; i <= before.numplayers && i <= kMaxPlayerId; ++i)
    players[i] = playersBefore[i];
  t.numplayers = before.numplayers;
}

// The lock of the tournament about to be opened, unless this program holds
// it already (the tournament opened again). A lock held on a tournament file
// that another program has replaced since guards nothing, and one held under
// another name of the file (a hard link) guards a name no longer saved: taken
// anew, for the name opened.
TournamentLock LockToOpen(TournamentLock& held, const std::string& path) {
  const std::string file = TournamentFileOf(path);
  if (held.IsAt(file) && !held.FileReplaced()) return {};
  if (held.IsFor(file)) held = TournamentLock();
  return TournamentLock::Take(file);
}

// Told before the first save: saved by this user, another user's tournament
// file becomes his (only the administrator may give a file away).
void TellOwnerToChange(const std::string& openedPath) {
  const std::string file = TournamentFileTarget(TournamentFileOf(openedPath));
  const std::string owner = OtherOwnerOf(file);
  if (owner.empty()) return;
  Dialogs().Information(TrFormat(
      "%s belongs to %s.&Saved by this Norv, it will belong to you; its group and who may read "
      "and write it stay as they are.",
      EscapeQtf(file).c_str(), EscapeQtf(owner).c_str()));
}

// What killed writes left among the tournament's files, which no later write
// of the same file may come to clear.
void RemoveAbandonedTemporariesOf(const Tournament& t) {
  for (const std::string& folder : {t.tournamentFolder, t.webFolder, t.webFlagFolder})
    if (!folder.empty()) RemoveAbandonedTemporariesIn(folder);
}

}  // namespace

std::string TournamentLifecycle::WindowTitle(const Tournament& t) {
  return t.fileName + " - " + kVersionText;
}

std::string TournamentLifecycle::WorkingDirectory(const std::string& tournamentFolder) {
  const size_t last = tournamentFolder.find_last_of('/');
  if (last == std::string::npos) return tournamentFolder;
  if (last == 0) return "/";  // the root stays whole
  return tournamentFolder.substr(0, last);
}

std::string TournamentLifecycle::LanguageCode(int item) {
  static const char* const codes[] = {"EN-US", "IT-IT", "DE-DE", "FR-FR",
                                      "ES-ES", "RU-RU", "PT-PT", "DA-DK"};
  return (item >= 1 && item <= 8) ? codes[item - 1] : "";
}

std::string TournamentLifecycle::AlreadyClosedText(const Tournament& t) {
  const std::string status =
      t.STATUS_ROUND != 0 ? Tr("waiting result of current round") : Tr("waiting new pairing");
  // The blank after the colour ends the paragraph's codes: without it "The" would
  // be read as codes, and the sentence would lose its first word.
  return std::string(
             "[s0;=~~~3424;@(0.0.255) The registration were ALREADY closed!&][s0;=@6+117 [@0 "
             "current tournament status: ]") +
         EscapeQtf(status) + "]";
}

bool TournamentLifecycle::ReadFile(const std::string& path) {
  if (!Show(ReadTournamentFile(path, session_.tournament, session_.players))) return false;
  // A file read brings its memo round.
  hooks.setMemoImage(MemoStore::IsDue(session_.tournament));
  return true;
}

void TournamentLifecycle::ClearPlayerList() {
  session_.registration.Clear();
  hooks.showPlayerList();
}

bool TournamentLifecycle::SaveTournament() {
  if (!session_.tournament.isDefined) return true;
  // The list sorted by id and stored first; a written file gets its status row.
  const bool saved = Show(session_.registration.SaveTournament());
  hooks.showPlayerList();
  return saved;
}

void TournamentLifecycle::BackupFile() {
  if (!session_.tournament.isClosed) {
    Dialogs().Exclamation(Tr("Option available after the closure&of the registration"));
    return;
  }
  session_.registration.SortByColumn(PlayerRegistration::kColId);
  hooks.showPlayerList();
  if (Show(session_.tournament.SaveFile(SaveTarget::Backup(), session_.players, session_.lock)))
    Dialogs().Exclamation("Saved .BAK nrv file");
}

void TournamentLifecycle::NewTournament() {
  Tournament& t = session_.tournament;
  if (t.isDefined &&
      !Dialogs().YesNo(Tr("[s0;=*@6 All data not saved will be lost &(but you can keep the "
                          "players).&][s0;=*@6 Do you want to continue?]")))
    return;
  t.isConfirmed = 0;
  hooks.runTournamentDialog(TournamentDialogMode::New);
  if (!t.isConfirmed) return;
  hooks.clearOutputTab();
  if (session_.registration.RowCount() > 0 &&
      !Dialogs().YesNo(Tr("Do you want to keep& the players currently registered?")))
    ClearPlayerList();
  hooks.clearBoardList();
  // The round selector starts again as at the program's start.
  hooks.setRound(1);
  // The memo of the tournament left behind is not this one's.
  t.memoRound = 0;
  hooks.setMemoImage(false);
  // A file that could not be written has told so; the log then claims no creation.
  if (SaveTournament()) session_.registration.UpdateStatus(Tr("Created new tournament"));
  hooks.setWindowTitle(WindowTitle(session_.tournament));
  session_.registration.SetRowMoving(true);
}

void TournamentLifecycle::OpenTournament() {
  Tournament& t = session_.tournament;
  std::string startFolder = t.tournamentFolder;
  if (!startFolder.empty() && (startFolder.back() == '/' || startFolder.back() == '\\'))
    startFolder.pop_back();
  if (t.isDefined) {
    const int choice = Dialogs().Prompt(Tr("Open Tournament"), "opendoor", Tr(kLoseDataText),
                                        {Tr("Save-Open"), Tr("Continue"), Tr("Cancel")});
    if (choice == 3) return;
    if (choice == 1 && !SaveTournament()) return;
  }
  const std::string path = Dialogs().ChooseOpenFile(
      Tr("Open Tournament"), startFolder, Tr("File norv") + " (*.nrv);;Backup norv (*.bak)");
  if (path.empty()) return;
  TournamentLock lock = LockToOpen(session_.lock, path);
  if (lock.Refused()) {
    Dialogs().Exclamation(lock.RefusalText());
    return;
  }
  const std::string oldFolder = t.tournamentFolder;
  // The folder is the chosen file's own, wherever the selector was left.
  t.tournamentFolder = FolderOf(path);
  if (!ReadFile(path)) {
    t.tournamentFolder = oldFolder;
    return;
  }
  if (lock.Held()) session_.lock = std::move(lock);
  hooks.clearOutputTab();
  FtpWebSite().LoadSettings(t);
  t.webFolder = t.tournamentFolder + "www" + t.fileName + kPathSeparator;
  t.webFlagFolder = t.webFolder + "flag" + kPathSeparator;
  RemoveAbandonedTemporariesOf(t);
  session_.registration.FillPlayerList();
  hooks.showPlayerList();
  if (t.isClosed) {
    session_.registration.SetRowMoving(false);
    UpdateStandings(t, session_.players, t.STATUS_ROUND == 1 ? t.currentRound - 1 : t.currentRound);
    if (t.STATUS_ROUND == 1) Dialogs().Exclamation(Tr("Insert missing result"));
  } else {
    session_.registration.SetRowMoving(true);
    t.currentRound = 0;
    t.isClosed = 0;
    t.STATUS_ROUND = 0;
  }
  t.isDefined = 1;
  hooks.showRound(t.currentRound);
  TellOwnerToChange(path);
  session_.registration.UpdateStatus(Tr("Opened tournament ") + t.fileName);
  hooks.setWindowTitle(WindowTitle(session_.tournament));
}

void TournamentLifecycle::ModifyTournament() {
  if (session_.tournament.isDefined)
    hooks.runTournamentDialog(TournamentDialogMode::Modify);
  else
    Dialogs().Exclamation(Tr("Open or Create a tournament!"));
}

void TournamentLifecycle::LoadRound(const std::string& chosenPath) {
  Tournament& t = session_.tournament;
  if (!t.isClosed) {
    Dialogs().Exclamation(Tr("Nothing to load"));
    return;
  }
  if (!Dialogs().YesNo(Tr(kLoseDataText))) return;
  const std::string path = chosenPath.empty()
                               ? Dialogs().ChooseOpenFile(Tr("Load Round"), t.tournamentFolder,
                                                          Tr("File round") + " (*.bak)")
                               : chosenPath;
  if (path.empty()) return;

  // A round file of another tournament would mix its pairings with these players:
  // keep a copy to go back to.
  auto before = std::make_unique<Tournament>(t);
  auto playersBefore = std::make_unique<PlayerTable>(session_.players);
  if (!ReadFile(path)) return;
  // Other names may be the ones corrected since the backup, so the arbiter decides.
  const bool belongs = BelongsToTournament(t, *before);
  if (!belongs || (!SameNames(session_.players, *playersBefore, t.numplayers) &&
                   !Dialogs().YesNo(Tr(kOtherNamesQuestion)))) {
    t = *before;
    session_.players = *playersBefore;
    hooks.setMemoImage(MemoStore::IsDue(session_.tournament));
    if (!belongs) Dialogs().Exclamation(Tr("The round file does not belong to this tournament"));
    return;
  }
  KeepLateComers(t, session_.players, *before, *playersBefore);
  // The reader names the tournament after the file it read; later saves must
  // still go to the tournament's own file, whose mode bounds its copies.
  t.fileName = before->fileName;
  t.readers = before->readers;
  UpdateStandings(t, session_.players, t.currentRound);
  hooks.showRound(t.currentRound);
  session_.registration.UpdateStatus(Tr("Read round file: ") + path);
}

void TournamentLifecycle::DeleteRound() {
  Tournament& t = session_.tournament;
  if (t.currentRound < 1) {
    Dialogs().Exclamation(Tr("Nothing to delete"));
    return;
  }
  if (!Dialogs().YesNo(Tr("Do you want to delete the current round?"))) return;
  const int deleted = t.currentRound;
  CancelRoundsAndUpdateStandings(t, session_.players, deleted, deleted);
  t.currentRound = deleted - 1;
  t.STATUS_ROUND = 0;
  if (t.currentRound < 1) {
    hooks.setRound(t.currentRound);
    hooks.clearBoardList();
  } else {
    hooks.showRound(t.currentRound);
  }
  session_.registration.UpdateStatus(Tr("Deleted Round ") + std::to_string(deleted));
}

void TournamentLifecycle::ResetTournament() {
  Tournament& t = session_.tournament;
  if (t.currentRound < 1) {
    Dialogs().Exclamation(Tr("Nothing to reset"));
    return;
  }
  if (!ConfirmTwice("[s0;=* Do you want to [@6 RESET] the Tournament at round 0?&][s0;=* "
                    "The current data will be lost]",
                    "[s0;=* LAST WARNING!&][s0;=* Do you want to [@6 RESET] the "
                    "Tournament at round 0?&][s0;=* The current data will be lost]"))
    return;
  t.STATUS_ROUND = 0;
  CancelRoundsAndUpdateStandings(t, session_.players, 1, t.currentRound);
  t.currentRound = 0;
  hooks.clearBoardList();
  hooks.setRound(0);
  session_.registration.UpdateStatus(Tr("Reset tournament"));
}

void TournamentLifecycle::ReopenRegistration() {
  Tournament& t = session_.tournament;
  if (!t.isClosed) {
    Dialogs().Exclamation(Tr("The tournament is not closed!"));
    return;
  }
  if (!ConfirmTwice("[s0;=* Do you want to [@6 REOPEN] the Registration?&][s0;=* All "
                    "your data will be lost]",
                    "[s0;=* LAST WARNING!&][s0;=* Do you want to [@6 REOPEN] the "
                    "Registration?&][s0;=* All your data will be lost]"))
    return;
  t.isDefined = 1;
  t.isClosed = 0;
  t.STATUS_ROUND = 0;
  if (t.currentRound >= 1) CancelRoundsAndUpdateStandings(t, session_.players, 1, t.currentRound);
  t.currentRound = 0;
  hooks.setRound(1);
  hooks.clearBoardList();
  session_.registration.SetRowMoving(true);
  session_.registration.UpdateStatus(Tr("Reopened registration"));
}

bool TournamentLifecycle::Exit() {
  const int choice = Dialogs().Prompt(Tr("Closing Norv"), "exitprog", Tr(kLoseDataText),
                                      {Tr("Save-Exit"), Tr("Exit"), Tr("Cancel")});
  if (choice == 1) return SaveTournament();
  return choice == 2;
}

void TournamentLifecycle::SetLanguage(int item) {
  const std::string code = LanguageCode(item);
  if (code.empty()) return;
  session_.tournament.language = code;
  Dialogs().Information(Tr("Please close and restart the program&to make active the change"));
}

void TournamentLifecycle::SetMemo() {
  if (NoTournament(session_.tournament)) {
    Dialogs().Exclamation(Tr("Open or Create a tournament!"));
    return;
  }
  hooks.runMemoDialog();
  hooks.setMemoImage(MemoStore::IsDue(session_.tournament));
}

void TournamentLifecycle::CloseRegistration() {
  Tournament& t = session_.tournament;
  if (NoTournament(session_.tournament)) {
    Dialogs().Exclamation(Tr("Open or Create a tournament!"));
    return;
  }
  if (t.isClosed) {
    Dialogs().Exclamation(AlreadyClosedText(session_.tournament));
    return;
  }
  if (t.isaccelerated && !t.issetaccelerated) {
    Dialogs().Exclamation(
        Tr("You have to define the groups&of the accelerated rounds to continue"));
    session_.registration.StorePlayerList();
    hooks.showPlayerList();
    hooks.setAcceleratedGroups();
    return;
  }
  const int n = t.numplayers;
  const int r = t.rounds;
  if (t.isSwissLayout && n < kMinSwissPlayers) {
    Dialogs().Exclamation(Tr("Add at least 6 players for a swiss system"));
    return;
  }
  if (t.isSwissLayout && r >= n) {
    Dialogs().Exclamation(Tr("Too many rounds"));
    return;
  }
  if (!t.isSwissLayout && (n < kMinRoundRobinPlayers || n > kMaxRoundRobinPlayer)) {
    Dialogs().Exclamation(Tr("wrong number of players"));
    return;
  }
  // More players than rounds can separate: only a warning.
  if (t.isSwissLayout && n >= std::ldexp(1.0, r + 1))
    Dialogs().Exclamation(Tr("you could not get a clear winner... increase Rounds"));
  (void)Show(session_.registration.FindDuplicatePlayers());
  if (!Dialogs().YesNo(Tr("Do you want to close the registration?"))) return;
  session_.registration.SetRowMoving(false);
  session_.registration.StorePlayerList();
  hooks.showPlayerList();
  // Closed before the ids are given, so the rebuilt list shows them in its ID column.
  t.isClosed = 1;
  AssignPlayerIds(t.numplayers);
  // Nothing is played yet: no record keeps the points of a tournament before.
  for (int i = 1; i <= std::min(t.numplayers, kMaxPlayerId); ++i)
    session_.players[i].ClearStandings();
  hooks.clearMask();
  if (!t.isSwissLayout) BuildRoundRobinSchedule(t, t.numplayers);
  // A failed write has shown its message; the registration stays closed in memory.
  if (!SaveTournament()) return;
  hooks.selectRoundManagerTab();
  session_.registration.UpdateStatus("Registration closed!");
  Dialogs().Information(Tr("Please generate pairing for round 1"));
}

void TournamentLifecycle::AssignPlayerIds(int count) {
  count = std::min(count, kMaxPlayerId);
  const int choice = Dialogs().Prompt(Tr("Sort of the players"), "sort", Tr("Assign the ID by:"),
                                      {Tr("FIDE rule"), Tr("Random"), Tr("no sort")});
  std::vector<int> order;
  if (choice == PlayerIdOrder::kFideRule)
    order = PlayerIdOrder::FideRule(session_.players, count);
  else if (choice == PlayerIdOrder::kRandom)
    order = PlayerIdOrder::Random(count, static_cast<unsigned>(NowLocal().tm_sec));
  else
    order = PlayerIdOrder::Identity(count);
  std::vector<PlayerRecord> stored(session_.players.begin(), session_.players.begin() + count + 1);
  for (int i = 1; i <= count; ++i) session_.players[i] = stored[order[i]];
  session_.registration.FillPlayerList();
  hooks.showPlayerList();
}

}  // namespace norv
