// One program at a time on a tournament: a second one is refused its saves
// while the first runs, and takes over once the first has ended, however.
#include "core/tournamentlock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "core/escape.h"
#include "core/paths.h"
#include "core/savetarget.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "support/norvtest.h"
#include "support/otherprogram.h"

using namespace norv;

namespace {

// In another program: takes the lock of the tournament and keeps it until
// that program is killed. 'y' held, 'r' refused as held elsewhere, 'f'
// refused as it cannot be taken, 'n' neither (a read-only folder).
char TakeAndKeep(const std::string& tournamentFile) {
  auto* lock = new TournamentLock(TournamentLock::Take(tournamentFile));  // kept until killed
  if (lock->Held()) return 'y';
  if (!lock->Holder().empty()) return 'r';
  return lock->Refused() ? 'f' : 'n';
}

bool TookTheLock(const std::string& tournamentFile) {
  return OtherProgram([&] { return TakeAndKeep(tournamentFile); }).Answer() == 'y';
}

class TournamentLockTest : public NorvTest {
 protected:
  std::string Define(const std::string& folder, const std::string& name) {
    std::filesystem::create_directories(folder);
    TestTournament().tournamentFolder = folder;
    TestTournament().fileName = name;
    return folder + name + ".nrv";
  }
};

}  // namespace

TEST_F(TournamentLockTest, ASecondProgramIsRefusedItsSavesUntilTheFirstHasEnded) {
  const std::string file = Define(TempFolder() + "Open/", "Open");
  OtherProgram first([&] { return TakeAndKeep(file); });
  ASSERT_EQ(first.Answer(), 'y');
  const TournamentLock mine = TournamentLock::Take(file);
  EXPECT_FALSE(mine.Held());
  EXPECT_EQ(mine.Holder().rfind("process " + std::to_string(first.Pid()), 0), 0u) << mine.Holder();

  for (const SaveTarget target : {SaveTarget::TournamentFile(), SaveTarget::Backup()})
    EXPECT_FALSE(Show(TestTournament().SaveFile(target, TestPlayers(), TestSession().lock)));
  ASSERT_EQ(MessageTexts().size(), 2u);
  EXPECT_EQ(MessageTexts()[0].rfind("This tournament is open in another Norv (process ", 0), 0u)
      << MessageTexts()[0];
  EXPECT_FALSE(FileExists(file));

  // Killed: its lock file stays behind, and is taken over.
  first.Kill();
  ASSERT_TRUE(FileExists(file + ".lock"));
  EXPECT_TRUE(TestTournament()
                  .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                  .done);
  EXPECT_TRUE(FileExists(file));
  EXPECT_EQ(TestSession().lock.File(), file);
  EXPECT_FALSE(TookTheLock(file));
}

// The refusal reads in the arbiter's language, with the holder its lock names:
// the process and the host as they are, every word his own.
TEST_F(TournamentLockTest, TheRefusalIsToldInTheArbitersLanguage) {
  const struct {
    Language language;
    const char* holder;
    const char* start;
  } cases[] = {
      {Language::German, "process 42",
       "Dieses Turnier ist in einem anderen Norv geöffnet (Prozess 42)"},
      {Language::German, "process 27149 on vm",
       "Dieses Turnier ist in einem anderen Norv geöffnet (Prozess 27149 auf vm)"},
      {Language::Italian, "process 42", "Questo torneo è aperto in un altro Norv (processo 42)"},
      {Language::Russian, "process 42 on vm",
       "Этот турнир открыт в другом Norv (процесс 42 на vm)"},
      // Not the holder's form: another program, whatever its lock file says.
      {Language::German, "another program",
       "Dieses Turnier ist in einem anderen Norv geöffnet (ein anderes Programm)"},
      {Language::Italian, "Prozess 42 auf vm",
       "Questo torneo è aperto in un altro Norv (un altro programma)"},
  };
  for (const auto& c : cases) {
    TestSession().language.Choose(c.language);
    const std::string text = OpenElsewhereText(c.holder);
    TestSession().language.Choose(Language::English);
    EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
  }
  // A lock that cannot be taken: why, in his words too.
  const std::string file = Define(TempFolder() + "Open/", "Open");
  ASSERT_EQ(::mkfifo((file + ".lock").c_str(), 0644), 0);
  TestSession().language.Choose(Language::German);
  const std::string refusal = TournamentLock::Take(file).RefusalText();
  TestSession().language.Choose(Language::English);
  EXPECT_EQ(refusal,
            "Dieses Turnier kann nicht gegen das Speichern durch ein anderes Norv gesperrt "
            "werden:&" +
                EscapeQtf(file + ".lock: es ist ein FIFO, keine Sperrdatei"));
}

TEST_F(TournamentLockTest, TheLockGoesWithTheTournamentLeftBehind) {
  const std::string spring = Define(TempFolder() + "Spring/", "Spring");
  ASSERT_TRUE(TestTournament()
                  .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                  .done);
  ASSERT_TRUE(FileExists(spring + ".lock"));
  // A new tournament, or a new name, saved elsewhere.
  const std::string autumn = Define(TempFolder() + "Autumn/", "Autumn");
  ASSERT_TRUE(TestTournament()
                  .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                  .done);
  EXPECT_FALSE(FileExists(spring + ".lock"));
  EXPECT_TRUE(TookTheLock(spring));
  EXPECT_FALSE(TookTheLock(autumn));
  // Saved again by this program: no lock of its own is in its way.
  EXPECT_TRUE(
      TestTournament().SaveFile(SaveTarget::Backup(), TestPlayers(), TestSession().lock).done);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST(TournamentFileOfTest, ABackupOpenedIsSavedAsTheTournamentFileBesideIt) {
  EXPECT_EQ(TournamentFileOf("/t/Open/Open.bak"), "/t/Open/Open.nrv");
  EXPECT_EQ(TournamentFileOf("/t/Open//Open.nrv"), "/t/Open/Open.nrv");
}

namespace {

constexpr gid_t kSharingGroup = OtherProgram::kSharingGroup;

// The tournament saved by this program in a folder its group shares
// (mode 2775), with the umask most systems give.
std::string SharedTournament(const std::string& folder) {
  // The folder above it lets everybody through, as a home folder does.
  if (!MakeSharedFolder(folder, 02775)) return "";
  TestTournament().tournamentFolder = folder;
  TestTournament().fileName = "Shared";
  const mode_t mask = ::umask(022);
  const bool saved = TestTournament()
                         .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                         .done;
  ::umask(mask);
  return saved ? folder + "Shared.nrv" : "";
}

}  // namespace

TEST_F(TournamentLockTest, AnotherUserSharingTheFolderIsRefusedWhileItIsHeldAndTakesItAfter) {
  if (!OtherProgram::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
  const std::string file = SharedTournament(TempFolder() + "Club/");
  ASSERT_FALSE(file.empty());
  ASSERT_TRUE(TestSession().lock.Held());
  auto otherUser = [&] {
    return OtherProgram([&] { return TakeAndKeep(file); }, OtherProgram::kOtherUser, kSharingGroup)
        .Answer();
  };
  EXPECT_EQ(otherUser(), 'r');  // the lock file is not his to write, but his to lock
  TestSession().lock = TournamentLock();
  EXPECT_EQ(otherUser(), 'y');
}

// A lock that cannot be taken keeps the tournament from being saved, with the
// reason; only a folder nothing can be written in goes without one.
TEST_F(TournamentLockTest, ALockFileThatCannotBeLockedRefusesTheTournament) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    std::function<void(const std::string& lockPath)> plant;
    const char* reason;
  } cases[] = {
      {"a link", [](const std::string& p) { fs::create_symlink("/dev/null", p); },
       "it is a link, not a lock file"},
      {"a dangling link", [](const std::string& p) { fs::create_symlink(p + ".gone", p); },
       "it is a link, not a lock file"},
      {"a folder", [](const std::string& p) { fs::create_directory(p); },
       "it is a folder, not a lock file"},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "it is a FIFO, not a lock file"},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string file = Define(TempFolder() + std::to_string(++n) + "/", "T");
    c.plant(file + ".lock");
    const TournamentLock lock = TournamentLock::Take(file);
    EXPECT_FALSE(lock.Held()) << c.what;
    EXPECT_TRUE(lock.Refused()) << c.what;
    dialogs.Clear();
    EXPECT_FALSE(Show(
        TestTournament().SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)))
        << c.what;
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{
                  "This tournament cannot be locked against another Norv saving it:&" +
                  EscapeQtf(file + ".lock: " + c.reason)})
        << c.what;
    EXPECT_FALSE(FileExists(file)) << c.what;
  }
}

// A second name of a tournament file at the lock path (given by the arbiter
// himself, or by another user sharing the folder, to whom the system allows a
// link to a file he may write): the tournament is refused with the reason, and
// the file that name leads to is never written.
TEST_F(TournamentLockTest, ALockPathThatIsAnotherNameOfAFileIsNeverWritten) {
  namespace fs = std::filesystem;
  const std::string y = Define(TempFolder() + "Y/", "Y");
  ASSERT_TRUE(TestTournament()
                  .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                  .done);
  TestSession().lock = TournamentLock();
  const std::string saved = ReadFileText(y);
  fs::remove(y + ".lock");
  for (const std::string& file : {y, Define(TempFolder() + "X/", "X")}) {
    fs::create_hard_link(y, file + ".lock");
    const TournamentLock lock = TournamentLock::Take(file);
    EXPECT_FALSE(lock.Held()) << file;
    EXPECT_EQ(lock.Failure(),
              file + ".lock: it is one of several names of a file (hard links), not a lock file");
    EXPECT_EQ(ReadFileText(y), saved) << file;
    fs::remove(file + ".lock");
  }
}

TEST_F(TournamentLockTest, AnUnreadableLockFileRefusesTheTournamentToAnotherUser) {
  if (!OtherProgram::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
  const std::string file = SharedTournament(TempFolder() + "Club/");
  ASSERT_FALSE(file.empty());
  TestSession().lock = TournamentLock();
  std::ofstream(file + ".lock") << "process 1 on elsewhere\n";
  ASSERT_EQ(::chmod((file + ".lock").c_str(), 0600), 0);
  const OtherProgram other([&] { return TakeAndKeep(file); }, OtherProgram::kOtherUser,
                           kSharingGroup);
  EXPECT_EQ(other.Answer(), 'f');
}

// A lock file that another user's program left behind is never written: it is
// replaced by one that names the program holding the lock now. Where it cannot
// be replaced (a folder that keeps each user's files his own), the tournament
// is refused with the reason rather than held under that program's name.
TEST_F(TournamentLockTest, ALockFileLeftBehindIsReplacedAndNeverWritten) {
  if (!OtherProgram::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
  const std::string file = SharedTournament(TempFolder() + "Club/");
  ASSERT_FALSE(file.empty());
  TestSession().lock = TournamentLock();
  const std::string lockPath = file + ".lock";
  std::ofstream(lockPath) << "process 1 on elsewhere\n";
  ASSERT_EQ(::chown(lockPath.c_str(), OtherProgram::kOtherUser, kSharingGroup), 0);
  const int leftBehind = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  const std::string me = "process " + std::to_string(::getpid());
  {
    const TournamentLock mine = TournamentLock::Take(file);
    ASSERT_TRUE(mine.Held());
    char text[64] = {};
    EXPECT_GT(::pread(leftBehind, text, sizeof text - 1, 0), 0);
    ::close(leftBehind);
    EXPECT_EQ(std::string(text), "process 1 on elsewhere\n");
    EXPECT_EQ(ReadFileText(lockPath).rfind(me, 0), 0u) << ReadFileText(lockPath);
    const OtherProgram other(
        [&] { return TournamentLock::Take(file).Holder().rfind(me, 0) == 0 ? 'r' : 'x'; },
        OtherProgram::kOtherUser, kSharingGroup);
    EXPECT_EQ(other.Answer(), 'r');
  }
  const std::string sticky = TempFolder() + "Sticky/";
  std::filesystem::create_directory(sticky);
  ASSERT_EQ(::chmod(sticky.c_str(), 01777), 0);
  std::ofstream(sticky + "S.nrv.lock") << "process 1 on elsewhere\n";
  const std::string refusal = sticky +
                              "S.nrv.lock: left behind by another program, and it cannot be "
                              "replaced: Operation not permitted";
  const OtherProgram other(
      [&] { return TournamentLock::Take(sticky + "S.nrv").Failure() == refusal ? 'f' : 'x'; },
      OtherProgram::kOtherUser, OtherProgram::kOtherGroup);
  EXPECT_EQ(other.Answer(), 'f');
  EXPECT_EQ(ReadFileText(sticky + "S.nrv.lock"), "process 1 on elsewhere\n");
}

TEST_F(TournamentLockTest, AHardLinkOrARemovedLockFileLetsNoSecondProgramIn) {
  const std::string file = Define(TempFolder() + "Open/", "Open");
  ASSERT_TRUE(TestTournament()
                  .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                  .done);
  TestSession().lock = TournamentLock();
  const OtherProgram first([&] { return TakeAndKeep(file); });
  ASSERT_EQ(first.Answer(), 'y');

  std::filesystem::create_directory(TempFolder() + "Elsewhere");
  const std::string linked = TempFolder() + "Elsewhere/Open.nrv";
  std::filesystem::create_hard_link(file, linked);
  EXPECT_FALSE(TookTheLock(linked));
  std::filesystem::remove(file + ".lock");
  EXPECT_FALSE(TookTheLock(file));
  const TournamentLock mine = TournamentLock::Take(file);
  EXPECT_TRUE(mine.Refused());
  EXPECT_EQ(mine.RefusalText().rfind("This tournament is open in another Norv (", 0), 0u);
}

TEST_F(TournamentLockTest, TheFirstProgramKeepsItsLockThroughItsSaves) {
  const std::string file = Define(TempFolder() + "Open/", "Open");
  for (int save = 0; save < 3; ++save) {
    ASSERT_TRUE(TestTournament()
                    .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                    .done);
    EXPECT_TRUE(FileExists(file + ".lock")) << "made again at save " << save;
    std::filesystem::remove(file + ".lock");  // the tournament file itself is still locked
    EXPECT_FALSE(TookTheLock(file)) << "after save " << save;
  }
}

TEST_F(TournamentLockTest, ItsOwnTournamentReachedThroughALinkedFolderIsItsOwn) {
  const std::string file = Define(TempFolder() + "Real/", "Open");
  ASSERT_TRUE(TestTournament()
                  .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                  .done);
  std::filesystem::create_directory_symlink(TempFolder() + "Real", TempFolder() + "Link");
  const std::string linked = TempFolder() + "Link/Open.nrv";
  EXPECT_TRUE(TestSession().lock.IsFor(linked));
  TestTournament().tournamentFolder = TempFolder() + "Link/";
  EXPECT_TRUE(TestTournament()
                  .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                  .done);
  EXPECT_TRUE(
      TestTournament().SaveFile(SaveTarget::Backup(), TestPlayers(), TestSession().lock).done);
  EXPECT_TRUE(MessageTexts().empty()) << MessageTexts()[0];
  EXPECT_FALSE(TookTheLock(file));
  EXPECT_FALSE(TookTheLock(linked));
}

namespace {
// The program that held the lock lets it go between this program's opening of
// the lock file and its locking of it, and a third program takes the new one.
int thirdProgramsLock = -1;
void ReleasedAndTakenByAThird(const std::string& lockPath) {
  if (thirdProgramsLock >= 0) return;
  ::unlink(lockPath.c_str());
  thirdProgramsLock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  (void)!::write(thirdProgramsLock, "process 3 on here\n", 18);
  (void)::flock(thirdProgramsLock, LOCK_EX);
}
}  // namespace

TEST_F(TournamentLockTest, ALockLetGoWhileBeingTakenIsTakenFromTheNextHolder) {
  const std::string file = Define(TempFolder() + "Open/", "Open");  // not saved yet
  std::ofstream(file + ".lock") << "process 2 on here\n";
  SetLockFileOpenedHookForTest(ReleasedAndTakenByAThird);
  const TournamentLock mine = TournamentLock::Take(file);
  SetLockFileOpenedHookForTest(nullptr);
  ::close(std::exchange(thirdProgramsLock, -1));
  EXPECT_FALSE(mine.Held());
  EXPECT_EQ(mine.Holder(), "process 3 on here");
}

TEST_F(TournamentLockTest, ALinkedTournamentFileIsSavedToWhereItPoints) {
  namespace fs = std::filesystem;
  const std::string file = Define(TempFolder() + "Open/", "Open");
  fs::create_directory(TempFolder() + "Store");
  const std::string target = TempFolder() + "Store/Kept.nrv";
  std::ofstream(target) << "old round";
  fs::create_symlink(target, file);
  ASSERT_TRUE(TestTournament()
                  .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                  .done);
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_NE(ReadFileText(target), "old round");
  EXPECT_FALSE(TookTheLock(file));
  EXPECT_FALSE(TookTheLock(target));
}
