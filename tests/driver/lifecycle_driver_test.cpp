// The life-cycle commands of norv-driver: files on disk and the printed rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/tournamentlock.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

using LifecycleDriverTest = NorvTest;

namespace {
bool Has(const std::string& out, const std::string& line) {
  return out.find(line + "\n") != std::string::npos;
}
}  // namespace

TEST_F(LifecycleDriverTest, DefineModifyMemoAndRefusals) {
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      "memo 2 \"too early\"\n"
                      "new name=\"Spring Open\" folder=Open tiebreaks=1,4 system=\"Swiss Norv\"\n"
                      "modify rounds=30\n"
                      "modify rounds=9 place=Bergen folder=Elsewhere\n"
                      "save\n"
                      "memo 3 \"first\\nsecond\"\n"
                      "close\n"
                      "delete-round\n"
                      "reopen\n"
                      "load-round x.bak\n"
                      "language IT-IT\n"
                      "answer yes\n"
                      "new folder=/\n",
                      out),
            0)
      << out;
  EXPECT_TRUE(Has(out, "message: exclamation: Open or Create a tournament!")) << out;
  EXPECT_TRUE(Has(out, "| Saved tournament data | Registration of players")) << out;
  EXPECT_TRUE(Has(out, "| Created new tournament | Registration of players")) << out;
  EXPECT_TRUE(Has(out, "title: Open - Pellimora 0.01")) << out;
  EXPECT_TRUE(fs::is_directory(TempFolder() + "Open/wwwOpen/flag"));
  EXPECT_TRUE(Has(out, "message: exclamation: Wrong number of rounds")) << out;
  // Modify changes the place but never the folder.
  EXPECT_TRUE(Has(out, "note: the folder stays in Modify Tournament")) << out;
  EXPECT_NE(ReadFileText(TempFolder() + "Open/Open.nrv").find("\r\nBergen\r\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(TempFolder() + "Elsewhere"));
  EXPECT_EQ(ReadFileText(TempFolder() + "Open/memo.txt"), "first\r\nsecond");
  EXPECT_EQ(ReadFileText(TempFolder() + "Open/memoround.txt"), "3");
  EXPECT_TRUE(Has(out, "message: exclamation: Add at least 6 players for a swiss system")) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: Nothing to delete")) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: The tournament is not closed!")) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: Nothing to load")) << out;
  EXPECT_TRUE(Has(out,
                  "message: information: Please close and restart the program | to make "
                  "active the change"))
      << out;
  EXPECT_TRUE(Has(out, "message: information: Set the tournament directory")) << out;
}

TEST_F(LifecycleDriverTest, MalformedArgumentsStopTheScript) {
  std::string out;
  for (const char* line : {"new bogus=1\n", "new tiebreaks=0\n", "memo 0 x\n", "language 9\n",
                           "close now\n", "load-round\n"})
    EXPECT_EQ(RunDriver(TempFolder(), line, out), 2) << line << out;
}

// Hugo joined after round 2, whose backup holds the seven players before him.
// Going back to it after round 3 was paired keeps Hugo registered, with no game
// in rounds 1 and 2.
TEST_F(LifecycleDriverTest, LoadRoundOfABackupWrittenBeforeALateComerKeepsHim) {
  fs::create_directory(TempFolder() + "club");
  fs::copy_file(FixturePath("swiss7-round2.nrv"), TempFolder() + "club/club.nrv");
  fs::copy_file(FixturePath("swiss7-round2.nrv"), TempFolder() + "club/club-NRV-2.bak");
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      "open club/club.nrv\n"
                      "answer yes\n"
                      "add name=\"Hotel, Hugo\" rtgfide=1500\n"
                      "pair\n"
                      "answer yes\n"
                      "load-round club/club-NRV-2.bak\n"
                      "save\n",
                      out),
            0)
      << out;
  EXPECT_TRUE(Has(out, "paired round 3")) << out;
  EXPECT_EQ(out.find("does not belong"), std::string::npos) << out;
  EXPECT_NE(out.find("| Read round file: club/club-NRV-2.bak | "), std::string::npos) << out;
  const std::string saved = ReadFileText(TempFolder() + "club/club.nrv");
  EXPECT_NE(saved.find("\r\n5  2  7  0  1  0\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\n8\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\nHotel, Hugo                   ;---;00.00.00;m; --;       0; 1500;"),
            std::string::npos)
      << saved;
  // Colours, opponents, floaters and results of Hugo: nothing in rounds 1 and 2.
  EXPECT_NE(saved.find("\r\n  8    0   0 \r\n# players opponent"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\n  8  0 0 \r\n# code pairing"), std::string::npos) << saved;
}

// A file edited by hand: its last line lost its line end, and Rossi's
// availability became "x". It opens; Rossi is not available (not "1"), Verdi
// on the last line still asks for the half-point bye.
TEST_F(LifecycleDriverTest, AHandEditedFileOpens) {
  std::string text = ReadFileText(FixturePath("open3.nrv"));
  text.replace(text.find("1650;40; 1"), 10, "1650;40; x");
  ASSERT_EQ(text.substr(text.size() - 5), ";  \r\n");
  text.resize(text.size() - 2);
  fs::create_directory(TempFolder() + "hand");
  std::ofstream(TempFolder() + "hand/hand.nrv", std::ios::binary) << text;
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), "open hand/hand.nrv\nplayers\n", out), 0) << out;
  EXPECT_FALSE(Has(out, "message: exclamation: Error reading the .nrv FILE")) << out;
  EXPECT_TRUE(Has(out, "player: 1;Rossi, Mario;;01.01.95;m;--;0;0;A12345;1650;40;0")) << out;
  EXPECT_TRUE(Has(out, "player: 1;Verdi, Lucia;ITA;00.00.00;f;WIM;812345;2205;99;2150;10;")) << out;
}

namespace {
// The tournament of the fixture as "Club/Club.nrv" in the folder; its bytes.
std::string PlaceClub(const std::string& folder) {
  const std::string text = ReadFileText(FixturePath("swiss7-round2.nrv"));
  fs::create_directory(folder + "Club");
  std::ofstream(folder + "Club/Club.nrv", std::ios::binary) << text;
  return text;
}
}  // namespace

// Two programs on one tournament: the second would drop the first one's rounds
// at its next save. It is told and opens nothing; once the first has ended
// (its lock file left behind, as a killed program leaves it) the tournament opens.
TEST_F(LifecycleDriverTest, ATournamentOpenInAnotherProgramIsNotOpenedAgain) {
  const std::string saved = PlaceClub(TempFolder());
  const std::string file = TempFolder() + "Club/Club.nrv";
  std::string out;
  {
    const TournamentLock first = TournamentLock::Take(file);  // this test is the first program
    ASSERT_TRUE(first.Held());
    ASSERT_EQ(RunDriver(TempFolder(), "open Club/Club.nrv\nsave\n", out), 0) << out;
    EXPECT_NE(out.find("message: exclamation: This tournament is open in another Norv (process " +
                       std::to_string(::getpid())),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("Opened tournament"), std::string::npos) << out;
    EXPECT_EQ(ReadFileText(file), saved);
  }
  std::ofstream(file + ".lock") << "process 1 on elsewhere\n";
  ASSERT_EQ(RunDriver(TempFolder(), "open Club/Club.nrv\nsave\n", out), 0) << out;
  EXPECT_NE(out.find("Opened tournament Club"), std::string::npos) << out;
  EXPECT_EQ(out.find("message: exclamation: This tournament"), std::string::npos) << out;
}

// A file-size limit (ulimit -f) below the tournament file: the save fails and
// is told as on a full disk; the program goes on and the old file stays.
TEST_F(LifecycleDriverTest, ASaveBeyondTheFileSizeLimitIsToldAsOnAFullDisk) {
  const std::string saved = PlaceClub(TempFolder());
  std::string out;
  EXPECT_EQ(
      RunDriverWithFileSizeLimit(TempFolder(), "open Club/Club.nrv\nsave\nplayers\n", out, 1024), 0)
      << out;
  // The save says which file and why.
  EXPECT_TRUE(Has(out, "message: exclamation: Error while writing .nrv file | " + TempFolder() +
                           "Club/Club.nrv: cannot write: File too large"))
      << out;
  EXPECT_NE(out.find("player: 7;"), std::string::npos) << out;
  EXPECT_EQ(ReadFileText(TempFolder() + "Club/Club.nrv"), saved);
}
