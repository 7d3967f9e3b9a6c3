// One program at a time on a tournament: a second one is refused its saves
// while the first runs, and takes over once the first has ended, however.
#include "core/tournamentlock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/paths.h"
#include "core/savetarget.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

// Another program with the tournament open: a child process holding its lock
// until it is killed, as a program can be.
class OtherProgram {
 public:
  explicit OtherProgram(const std::string& tournamentFile) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      const TournamentLock lock = TournamentLock::Take(tournamentFile);
      const char took = lock.Held() ? 'y' : 'n';
      (void)!::write(ready[1], &took, 1);  // the parent reads a missing answer as no
      for (;;) ::pause();
    }
    ::close(ready[1]);
    if (::read(ready[0], &took_, 1) != 1) took_ = 'n';
    ::close(ready[0]);
  }
  ~OtherProgram() { Kill(); }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  bool TookTheLock() const { return took_ == 'y'; }
  pid_t Pid() const { return pid_; }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  char took_ = 'n';
};

class TournamentLockTest : public NorvTest {
 protected:
  std::string Define(const std::string& folder, const std::string& name) {
    std::filesystem::create_directories(folder);
    theTournament.tournamentFolder = folder;
    theTournament.fileName = name;
    return folder + name + ".nrv";
  }
};

}  // namespace

TEST_F(TournamentLockTest, ASecondProgramIsRefusedItsSavesUntilTheFirstHasEnded) {
  const std::string file = Define(TempFolder() + "Open/", "Open");
  OtherProgram first(file);
  ASSERT_TRUE(first.TookTheLock());
  const TournamentLock mine = TournamentLock::Take(file);
  EXPECT_FALSE(mine.Held());
  EXPECT_EQ(mine.Holder().rfind("process " + std::to_string(first.Pid()), 0), 0u) << mine.Holder();

  for (const SaveTarget target : {SaveTarget::TournamentFile(), SaveTarget::Backup()})
    EXPECT_FALSE(theTournament.SaveFile(target));
  ASSERT_EQ(MessageTexts().size(), 2u);
  EXPECT_EQ(MessageTexts()[0].rfind("This tournament is open in another Norv (process ", 0), 0u)
      << MessageTexts()[0];
  EXPECT_FALSE(FileExists(file));

  // Killed: its lock file stays behind, and is taken over.
  first.Kill();
  ASSERT_TRUE(FileExists(file + ".lock"));
  EXPECT_TRUE(theTournament.SaveFile(SaveTarget::TournamentFile()));
  EXPECT_TRUE(FileExists(file));
  EXPECT_EQ(HeldTournamentLock().File(), file);
  EXPECT_FALSE(OtherProgram(file).TookTheLock());
}

// The refusal reads in the arbiter's language, with the holder its lock names.
TEST_F(TournamentLockTest, TheRefusalIsToldInTheArbitersLanguage) {
  const struct {
    Language language;
    const char* start;
  } cases[] = {{Language::German, "Dieses Turnier ist in einem anderen Norv geöffnet (process 42)"},
               {Language::Italian, "Questo torneo è aperto in un altro Norv (process 42)"},
               {Language::Russian, "Этот турнир открыт в другом Norv (process 42)"}};
  for (const auto& c : cases) {
    SetLanguage(c.language);
    const std::string text = OpenElsewhereText("process 42");
    SetLanguage(Language::English);
    EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
  }
}

TEST_F(TournamentLockTest, TheLockGoesWithTheTournamentLeftBehind) {
  const std::string spring = Define(TempFolder() + "Spring/", "Spring");
  ASSERT_TRUE(theTournament.SaveFile(SaveTarget::TournamentFile()));
  ASSERT_TRUE(FileExists(spring + ".lock"));
  // A new tournament, or a new name, saved elsewhere.
  const std::string autumn = Define(TempFolder() + "Autumn/", "Autumn");
  ASSERT_TRUE(theTournament.SaveFile(SaveTarget::TournamentFile()));
  EXPECT_FALSE(FileExists(spring + ".lock"));
  EXPECT_TRUE(OtherProgram(spring).TookTheLock());
  EXPECT_FALSE(OtherProgram(autumn).TookTheLock());
  // Saved again by this program: no lock of its own is in its way.
  EXPECT_TRUE(theTournament.SaveFile(SaveTarget::Backup()));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST(TournamentFileOfTest, ABackupOpenedIsSavedAsTheTournamentFileBesideIt) {
  EXPECT_EQ(TournamentFileOf("/t/Open/Open.bak"), "/t/Open/Open.nrv");
  EXPECT_EQ(TournamentFileOf("/t/Open//Open.nrv"), "/t/Open/Open.nrv");
}
