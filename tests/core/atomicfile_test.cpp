// The atomic writer: whole files or none, never through a planted name, the
// mode kept, what killed writes left behind cleared, names at the limit.
#include "core/atomicfile.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/paths.h"
#include "support/norvtest.h"
#include "support/otherprogram.h"
#include "support/writesfail.h"

using namespace norv;

namespace {
constexpr Durability kBothKinds[] = {Durability::Data, Durability::Output};
}  // namespace

class AtomicFileTest : public NorvTest {};

namespace {
// The names in a folder but the file's own: temporary files left behind.
std::vector<std::string> OthersThan(const std::string& folder, const std::string& name) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename() != name) names.push_back(e.path().filename().string());
  return names;
}
}  // namespace

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndLeavesNothingBeside) {
  for (const Durability kind : kBothKinds) {
    const std::string path = TempFolder() + "t.nrv";
    ASSERT_TRUE(WriteFileAtomic(path, "old", kind, ReadersLimit::None()).done);
    ASSERT_TRUE(WriteFileAtomic(path, "new text", kind, ReadersLimit::None()).done);
    EXPECT_EQ(ReadFileText(path), "new text");
    EXPECT_TRUE(OthersThan(TempFolder(), "t.nrv").empty());
  }
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileIntact) {
  for (const Durability kind : kBothKinds) {
    const std::string folder = TempFolder() + (kind == Durability::Data ? "data/" : "output/");
    std::filesystem::create_directory(folder);
    const std::string path = folder + "t.nrv";
    ASSERT_TRUE(WriteFileAtomic(path, "old bytes", kind, ReadersLimit::None()).done);
    Outcome failed;
    {
      WritesFail full;
      failed = WriteFileAtomic(path, "new", kind, ReadersLimit::None());
    }
    EXPECT_FALSE(failed.done);
    EXPECT_NE(failed.text.find("cannot write"), std::string::npos) << failed.text;
    EXPECT_EQ(ReadFileText(path), "old bytes");
    EXPECT_TRUE(OthersThan(folder, "t.nrv").empty());
    EXPECT_FALSE(WriteFileAtomic(folder + "missing/t.nrv", "x", kind, ReadersLimit::None()).done);
    // A folder where the file goes: the new text is not left beside it.
    std::filesystem::create_directory(folder + "dir");
    failed = WriteFileAtomic(folder + "dir", "x", kind, ReadersLimit::None());
    EXPECT_FALSE(failed.done);
    EXPECT_NE(failed.text.find("cannot replace"), std::string::npos) << failed.text;
    EXPECT_EQ(OthersThan(folder, "t.nrv"), std::vector<std::string>{"dir"});
  }
}

TEST_F(AtomicFileTest, NothingPlantedBesideTheFileIsWrittenThrough) {
  // A link planted under the name a temporary file once had: the save
  // neither writes into the link's target nor makes the file a link.
  namespace fs = std::filesystem;
  const std::string victim = TempFolder() + "victim.txt";
  std::ofstream(victim) << "someone else's";
  for (const std::string name : {"t.nrv", "norv.cfg", "games1.pgn"}) {
    const std::string path = TempFolder() + name;
    ASSERT_TRUE(WriteFileAtomic(path, "old", Durability::Data, ReadersLimit::None()).done);
    fs::create_symlink(victim, path + ".tmp");
    ASSERT_TRUE(WriteFileAtomic(path, "new " + name, Durability::Data, ReadersLimit::None()).done)
        << name;
    EXPECT_EQ(ReadFileText(path), "new " + name);
    EXPECT_FALSE(fs::is_symlink(path));
  }
  EXPECT_EQ(ReadFileText(victim), "someone else's");
}

TEST_F(AtomicFileTest, ALinkAtTheTemporaryNameOfTheSaveIsNeitherFollowedNorReplaced) {
  // The name the save tries first is taken by a link (to a file, or to one that
  // does not exist yet): the save takes another name, writes nothing through the
  // link, leaves it where it is, and the file stays a file.
  namespace fs = std::filesystem;
  const std::string victim = TempFolder() + "victim.txt";
  const std::string absent = TempFolder() + "absent.txt";
  std::ofstream(victim) << "someone else's";
  const std::string path = TempFolder() + "t.nrv";
  const std::string planted = path + ".norv-k3j9x0qa.tmp";
  for (const std::string& target : {victim, absent}) {
    ASSERT_TRUE(WriteFileAtomic(path, "old", Durability::Data, ReadersLimit::None()).done);
    fs::create_symlink(target, planted);
    SetNextTemporaryTag("k3j9x0qa");
    ASSERT_TRUE(WriteFileAtomic(path, "new", Durability::Data, ReadersLimit::None()).done)
        << target;
    EXPECT_EQ(ReadFileText(path), "new");
    EXPECT_FALSE(fs::is_symlink(path));
    std::error_code error;
    EXPECT_EQ(fs::read_symlink(planted, error), target) << error.message();
    fs::remove(planted, error);
  }
  EXPECT_EQ(ReadFileText(victim), "someone else's");
  EXPECT_FALSE(fs::exists(absent));
}

TEST_F(AtomicFileTest, TheFileKeepsItsMode) {
  const std::string path = TempFolder() + "private.nrv";
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(
      WriteFileAtomic(path, "names and birthdays", Durability::Data, ReadersLimit::None()).done);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);  // a new file: the default
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  ASSERT_TRUE(
      WriteFileAtomic(path, "names, birthdays and ids", Durability::Data, ReadersLimit::None())
          .done);
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Wider than the umask lets a new file be: kept all the same.
  ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
  ASSERT_TRUE(
      WriteFileAtomic(path, "shared with the group", Durability::Output, ReadersLimit::None())
          .done);
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0664u);
  ::umask(mask);
}

// A copy of a private tournament (its backups, exports, lists) is private too,
// whether it is new or was made readable by an earlier save.
TEST_F(AtomicFileTest, NoFileIsMoreReadableThanTheTournament) {
  const mode_t mask = ::umask(022);
  const std::string old = TempFolder() + "old.bak";
  ASSERT_TRUE(WriteFileAtomic(old, "made before", Durability::Data, ReadersLimit::None()).done);
  ASSERT_EQ(::chmod(old.c_str(), 0664), 0);
  const struct {
    mode_t tournament;
    mode_t made;  // a new file, under the umask 022
    mode_t old;   // the file that was 0664
  } cases[] = {{0600, 0600, 0600}, {0640, 0640, 0640}, {0644, 0644, 0644}, {0666, 0644, 0664}};
  for (const auto& c : cases) {
    const ReadersLimit limit = ReadersLimit::OfMode(c.tournament);
    const std::string made = TempFolder() + "made" + std::to_string(c.tournament) + ".csv";
    ASSERT_TRUE(WriteFileAtomic(made, "names", Durability::Output, limit).done);
    ASSERT_EQ(::chmod(old.c_str(), 0664), 0);
    ASSERT_TRUE(WriteFileAtomic(old, "names again", Durability::Data, limit).done);
    struct stat st {};
    ASSERT_EQ(::stat(made.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, c.made) << std::oct << c.tournament;
    ASSERT_EQ(::stat(old.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, c.old) << std::oct << c.tournament;
  }
  ::umask(mask);
}

// Another save clears what it takes for abandoned temporary files at the worst
// moments of this one: before its temporary file is locked, and after.
TEST_F(AtomicFileTest, NoTemporaryFileInUseIsEverRemoved) {
  const std::string path = TempFolder() + "norv.cfg";
  for (const TemporaryStep at : {TemporaryStep::Created, TemporaryStep::Filled}) {
    int clearings = 0;
    SetTemporaryStepHookForTest([&](TemporaryStep step) {
      if (step == at && clearings++ == 0) RemoveAbandonedTemporariesIn(TempFolder());
    });
    const Outcome written =
        WriteFileAtomic(path, "settings", Durability::Data, ReadersLimit::None());
    SetTemporaryStepHookForTest(nullptr);
    EXPECT_TRUE(written.done) << written.text;
    EXPECT_EQ(clearings > 0, true);
    EXPECT_EQ(ReadFileText(path), "settings");
    EXPECT_TRUE(OthersThan(TempFolder(), "norv.cfg").empty());
  }
}

// Opening a tournament clears what killed writes of any of its files left,
// which no later write may clear (a list the tournament no longer writes), and
// no file of the user's, however it is named.
TEST_F(AtomicFileTest, AFolderIsClearedOfEveryAbandonedTemporaryFileAndOfNothingElse) {
  namespace fs = std::filesystem;
  const std::string folder = TempFolder();
  auto plant = [&](const std::string& name) { std::ofstream(folder + name) << "half a save"; };
  for (const char* name :
       {"t.nrv.norv-k3j9x0qa.tmp", "players.html.norv-00000000.tmp", "x.norv-abcdefgh.tmp"})
    plant(name);
  const std::vector<std::string> kept = {
      "t.nrv.norv-k3j9x0qb.tmp", "t.nrv.tmp", ".norv-abcdefgh.tmp", "t.nrv.norv-K3J9X0QA.tmp",
      "t.nrv.norv-k3j9x0q.tmp", "t.nrv.norv-k3j9x0qa.tmp.bak", "t.nrv.norv-zzzzzzzz.tmp", "t.nrv",
      "sub.norv-zzzzzzzy.tmp",
      // The user's own, named as a temporary file might be.
      "t.nrv.k3j9x0qa.tmp", "notes.20261216.tmp", "draft.abcdefgh.tmp"};
  for (const std::string& name : kept)
    if (name != "t.nrv.norv-zzzzzzzz.tmp" && name != "sub.norv-zzzzzzzy.tmp") plant(name);
  fs::create_symlink(folder + "t.nrv", folder + "t.nrv.norv-zzzzzzzz.tmp");
  fs::create_directory(folder + "sub.norv-zzzzzzzy.tmp");
  const int writer = ::open((folder + "t.nrv.norv-k3j9x0qb.tmp").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  RemoveAbandonedTemporariesIn(folder);
  ::close(writer);
  std::vector<std::string> left = OthersThan(folder, "");
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}

TEST(TemporaryFileNameTest, OnlyTheTemporaryFilesEndSo) {
  for (const char* name : {"games1.pgn.tmp", "t.nrv.k3j9x0qa.tmp", ".tmp"})
    EXPECT_TRUE(IsTemporaryFileName(name)) << name;
  for (const char* name : {"games1.pgn", "tmp", "index.html", "a.tmp.html", "flag.tm"})
    EXPECT_FALSE(IsTemporaryFileName(name)) << name;
}

TEST_F(AtomicFileTest, WhatKilledWritesOfTheFileLeftIsRemovedByItsNextSave) {
  namespace fs = std::filesystem;
  const std::string folder = TempFolder();
  const std::string victim = folder + "victim.txt";
  std::ofstream(victim) << "someone else's";
  auto plant = [&](const std::string& name) { std::ofstream(folder + name) << "half a save"; };
  plant("t.nrv.norv-k3j9x0qa.tmp");  // left by a killed save: goes
  plant("t.nrv.norv-00000000.tmp");  // the same
  const std::vector<std::string> kept = {
      "t.nrv.norv-k3j9x0qb.tmp",  // being written: its writer holds the lock
      "u.nrv.norv-k3j9x0qa.tmp",  // another file's
      "t.nrv.tmp",                // not of the pattern
      "t.nrv.k3j9x0qa.tmp",       // without the program's mark: the user's
      "t.nrv.norv-K3J9X0QA.tmp",
      "t.nrv.norv-k3j9x0q.tmp",
      "t.nrv.norv-k3j9x0qa.tmp.bak",
      "t.nrv.norv-zzzzzzzz.tmp",
      "victim.txt"};
  for (const std::string& name : kept)
    if (name != "t.nrv.norv-zzzzzzzz.tmp" && name != "victim.txt") plant(name);
  fs::create_symlink(victim, folder + "t.nrv.norv-zzzzzzzz.tmp");  // a link: never followed
  const int writer = ::open((folder + "t.nrv.norv-k3j9x0qb.tmp").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);

  ASSERT_TRUE(
      WriteFileAtomic(folder + "t.nrv", "saved", Durability::Data, ReadersLimit::None()).done);
  ::close(writer);
  std::vector<std::string> left = OthersThan(folder, "t.nrv");
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  EXPECT_EQ(ReadFileText(victim), "someone else's");
}

TEST(SiblingPathTest, ANameAndItsSuffixStayWithinTheLimitOfAName) {
  const std::string e = "\xc3\xa9";  // two bytes
  std::string accented;
  for (int i = 0; i < 126; ++i) accented += e;
  const struct {
    std::string name, suffix, expected;
  } cases[] = {
      {"t.nrv", ".lock", "t.nrv.lock"},
      {std::string(250, 'x'), ".lock", std::string(250, 'x') + ".lock"},
      {std::string(251, 'x') + ".nrv", ".lock", std::string(250, 'x') + ".lock"},
      // Room for 250 bytes: "x" and 124 characters of two bytes, the next one
      // not split.
      {"x" + accented + ".nrv", ".lock", "x" + accented.substr(0, 248) + ".lock"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SiblingPath("/f/" + c.name, c.suffix), "/f/" + c.expected) << c.name;
    EXPECT_EQ(SiblingPath(c.name, c.suffix), c.expected) << c.name;
  }
}

TEST_F(AtomicFileTest, AFileWhoseNameIsNearTheLimitIsSaved) {
  // 240 characters of a tournament's name, most of them two bytes long.
  std::string name;
  for (int i = 0; i < 15; ++i) name += "\xc3\xa9";
  name += std::string(221, 'n') + ".nrv";
  ASSERT_EQ(name.size(), 255u);
  const std::string path = TempFolder() + name;
  ASSERT_TRUE(WriteFileAtomic(path, "first", Durability::Data, ReadersLimit::None()).done);
  // What a killed save of it left: named as its temporary files are.
  const std::string abandoned = SiblingPath(path, ".norv-k3j9x0qa.tmp");
  std::ofstream(abandoned) << "half";
  ASSERT_TRUE(FileExists(abandoned));
  ASSERT_TRUE(WriteFileAtomic(path, "second", Durability::Data, ReadersLimit::None()).done);
  EXPECT_EQ(ReadFileText(path), "second");
  EXPECT_TRUE(OthersThan(TempFolder(), name).empty());
}

namespace {

// Saves the file again and again, alternating two texts, until killed.
[[noreturn]] void SaveForever(const std::string& path, const std::string& a, const std::string& b) {
  for (unsigned i = 0;; ++i)
    (void)WriteFileAtomic(path, i % 2 ? b : a, Durability::Data, ReadersLimit::None());
}

// The names of the temporary files in the folder that others than the owner may read.
std::vector<std::string> ReadableByOthers(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    struct stat st {};
    if (IsTemporaryFileName(e.path().filename().string()) && ::lstat(e.path().c_str(), &st) == 0 &&
        (st.st_mode & 077) != 0)
      names.push_back(e.path().filename().string());
  }
  return names;
}

}  // namespace

TEST_F(AtomicFileTest, AKillAtAnyStepLeavesTheOldOrTheNewFileAndNothingForOthersToRead) {
  const std::string path = TempFolder() + "private.nrv";
  const std::string a(1 << 21, 'a'), b(1 << 21, 'b');
  ASSERT_TRUE(WriteFileAtomic(path, a, Durability::Data, ReadersLimit::None()).done);
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(WriteFileAtomic(path, a, Durability::Data, ReadersLimit::None()).done);
  const auto save = std::chrono::steady_clock::now() - started;
  // Kills spread over about two saves, so each step of one is hit in turn.
  constexpr int kKills = 40;
  for (int k = 0; k < kKills; ++k) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(path, a, b);
    std::this_thread::sleep_for(save * 2 * k / kKills);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string text = ReadFileText(path);
    ASSERT_TRUE(text == a || text == b) << "kill " << k << ": " << text.size() << " bytes";
    EXPECT_TRUE(ReadableByOthers(TempFolder()).empty()) << "kill " << k;
  }
  ASSERT_TRUE(WriteFileAtomic(path, "after", Durability::Data, ReadersLimit::None()).done);
  EXPECT_TRUE(OthersThan(TempFolder(), "private.nrv").empty());
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

namespace {

// Locks, as another program may, every temporary file that stands in the
// folder, as long as fewer than `most` are held.
void LockTemporariesIn(const std::string& folder, size_t most, std::vector<int>& held) {
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (held.size() >= most || !IsTemporaryFileName(e.path().filename().string())) continue;
    const int fd = ::open(e.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) == 0)
      held.push_back(fd);
    else if (fd >= 0)
      ::close(fd);
  }
}

}  // namespace

// Anyone who may read the folder may lock a new temporary file before its
// writer does: the save never waits for him. It takes another name, or, when
// every one is taken from it, fails saying why, the old file as it was.
TEST_F(AtomicFileTest, ASaveNeverWaitsForALockAnotherProgramHoldsOnItsTemporaryFile) {
  const std::string path = TempFolder() + "t.nrv";
  for (const size_t locked : {size_t{1}, size_t{1000}}) {
    ASSERT_TRUE(WriteFileAtomic(path, "old", Durability::Data, ReadersLimit::None()).done);
    std::vector<int> held;
    SetTemporaryStepHookForTest([&](TemporaryStep step) {
      if (step == TemporaryStep::Created) LockTemporariesIn(TempFolder(), locked, held);
    });
    const Outcome written = WriteFileAtomic(path, "new", Durability::Data, ReadersLimit::None());
    SetTemporaryStepHookForTest(nullptr);
    for (const int fd : held) ::close(fd);
    EXPECT_EQ(written.done, locked == 1) << written.text;
    EXPECT_EQ(ReadFileText(path), written.done ? "new" : "old");
    if (!written.done) {
      EXPECT_EQ(written.text, "cannot create: Resource temporarily unavailable");
    }
    EXPECT_TRUE(OthersThan(TempFolder(), "t.nrv").empty()) << locked;
  }
}

namespace {

constexpr uid_t kColleague = 4243;

// In another program: becomes a user `uid` whose own group is "nogroup",
// member of `group` too, and writes the file. 'y' written, 'g' refused as its
// group could not be kept, 'n' refused for another reason.
char WriteAsUser(const std::string& path, uid_t uid, gid_t group) {
  const gid_t groups[] = {OtherProgram::kOtherGroup, group};
  if (::setgroups(2, groups) != 0 || ::setgid(OtherProgram::kOtherGroup) != 0 || ::setuid(uid) != 0)
    return '!';
  const Outcome written =
      WriteFileAtomic(path, "the colleague's", Durability::Data, ReadersLimit::None());
  if (written.done) return 'y';
  return written.text.rfind("cannot keep the file's group: ", 0) == 0 ? 'g' : 'n';
}

}  // namespace

// A replaced file keeps its owner and its group, the administrator's write as
// another's: a colleague's save (another user sharing the folder through its
// group) never takes the file out of the group that shares it. Where the group
// cannot be kept, nothing is written.
TEST_F(AtomicFileTest, AReplacedFileKeepsItsOwnerAndItsGroup) {
  if (!OtherProgram::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
  const std::string folder = TempFolder() + "Club/";
  ASSERT_TRUE(MakeSharedFolder(folder, 0770));  // the group shares it, no setgid
  const std::string path = folder + "T.nrv";
  ASSERT_TRUE(WriteFileAtomic(path, "old", Durability::Data, ReadersLimit::None()).done);
  ASSERT_EQ(::chown(path.c_str(), OtherProgram::kOtherUser, OtherProgram::kSharingGroup), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
  ASSERT_TRUE(
      WriteFileAtomic(path, "the administrator's", Durability::Data, ReadersLimit::None()).done);
  EXPECT_EQ(OwnerOf(path),
            (FileOwner{OtherProgram::kOtherUser, OtherProgram::kSharingGroup, 0660}));

  EXPECT_EQ(OtherProgram([&] {
              return WriteAsUser(path, kColleague, OtherProgram::kSharingGroup);
            }).Answer(),
            'y');
  EXPECT_EQ(ReadFileText(path), "the colleague's");
  EXPECT_EQ(OwnerOf(path), (FileOwner{kColleague, OtherProgram::kSharingGroup, 0660}));

  // A stranger to the group, in a folder open to all: the group cannot be his
  // file's, so the file stays as it was.
  ASSERT_TRUE(WriteFileAtomic(path, "old", Durability::Data, ReadersLimit::None()).done);
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  EXPECT_EQ(
      OtherProgram([&] { return WriteAsUser(path, kColleague + 1, kColleague + 1); }).Answer(),
      'g');
  EXPECT_EQ(ReadFileText(path), "old");
  EXPECT_TRUE(OthersThan(folder, "T.nrv").empty());
}
