// Every tournament file the program writes opens again: whole tournaments of
// both layouts played by script, the file opened anew after every command, and
// at the end every file and backup of the folder read once more.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

class SavedFilesDriverTest : public NorvTest {
 protected:
  // The script with the tournament file of `folder` opened again after each
  // step but the first (the one that creates it).
  static std::string Reopening(const std::vector<std::string>& steps, const std::string& folder) {
    std::string script;
    for (size_t k = 0; k < steps.size(); ++k) {
      script += steps[k];
      if (k > 0) script += "answer Continue\nopen " + folder + "/" + folder + ".nrv\n";
    }
    return script;
  }

  // Runs the steps; no file was refused, no pairing failed, and every file and
  // backup left in the folder reads.
  void Play(const std::vector<std::string>& steps, const std::string& folder,
            size_t expectedFiles) {
    std::string out;
    ASSERT_EQ(RunDriver(TempFolder(), Reopening(steps, folder), out), 0) << out;
    EXPECT_EQ(out.find("Error reading the .nrv FILE"), std::string::npos) << out;
    EXPECT_EQ(out.find("The pairing is impossible"), std::string::npos) << out;
    EXPECT_EQ(out.find("Error while writing"), std::string::npos) << out;
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(TempFolder() + folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".nrv" && ext != ".bak") continue;
      ++files;
      auto t = std::make_unique<Tournament>();
      auto players = std::make_unique<PlayerTable>();
      std::string why;
      EXPECT_TRUE(TournamentFile::Parse(ReadFileText(entry.path().string()), *t, *players, &why))
          << entry.path() << ": " << why;
    }
    EXPECT_EQ(files, expectedFiles) << out;
  }
};

// Adds players named after their number with falling ratings.
std::string Players(int from, int to) {
  std::string steps;
  for (int i = from; i <= to; ++i)
    steps += "add name=\"Player " + std::to_string(i) +
             "\" country=ITA rtgfide=" + std::to_string(2400 - 25 * i) + "\n";
  return steps;
}

// Pairs the next round and types the results of its first `boards` boards.
std::string Round(int round, int boards) {
  const char* results[] = {"2 0", "1 1", "0 2"};
  std::string step = "pair\nshow-round " + std::to_string(round) + "\n";
  for (int b = 1; b <= boards; ++b)
    step += "result " + std::to_string(b) + " \"" + results[(b + round) % 3] + "\"\n";
  return step;
}

// Types the results of boards 1..boards of a round paired already (round robin).
std::string Results(int round, int boards) {
  return Round(round, boards).substr(std::string("pair\n").size());
}

TEST_F(SavedFilesDriverTest, ASwissTournamentAtEveryStage) {
  Play(
      {
          "new tournamentName=\"Lake Swiss\" rounds=6 system=7 tieBreaks=1,2,4 "
          "tournamentFolder=lake\n",
          Players(1, 4),
          "add name=\"Rossi; Mario\" country=\"\" rtgfide=1500 birthday=01.02.2005 status=bye\n",
          Players(6, 8),
          "status 5 1\n",
          "answer yes\nanswer \"FIDE rule\"\nclose\n",
          "answer yes\n" + Round(1, 4),
          "status 2 0\n",
          Round(2, 3),  // seven players: three boards and the BYE
          "status 2 1\nstatus 3 bye\n",
          Round(3, 3),  // a half-point bye: three boards and the BYE
          "status 3 1\n",
          "answer yes\nadd name=\"Late, Comer\" rtgfide=1000\n",
          "backup\n",
          "pair\n",  // waiting for results
          "show-round 4\nanswer yes\nexchange 1\n",
          "answer yes\ndelete-round\nsave\n",
          Round(4, 4),
          "answer yes\nanswer yes\nreopen\nsave\n",
          "answer yes\nanswer \"no sort\"\nclose\n",
      },
      "lake",
      // lake.nrv, lake.bak and the round backups of rounds 1 to 4
      6);
}

TEST_F(SavedFilesDriverTest, RoundRobinsAtEveryStage) {
  Play(
      {
          "new tournamentName=\"Odd Club\" system=2 tieBreaks=4 tournamentFolder=odd\n",
          Players(1, 5),
          "answer yes\nanswer \"no sort\"\nclose\n",
          // Pairing a round robin only moves its round on: the file is written
          // when the results are applied.
          "pair\n" + Results(1, 2),
          "status 4 0\n",
          "pair\n" + Results(2, 2),
          "backup\n",
          "answer yes\ndelete-round\nsave\n",
          "pair\n" + Results(2, 2),
          "answer yes\nanswer yes\nreopen\nsave\n",
      },
      // odd.nrv, odd.bak and the round backups of rounds 1 and 2
      "odd", 4);
  Play(
      {
          "new tournamentName=\"Double\" system=5 tieBreaks=4 tournamentFolder=double\n",
          Players(1, 4),
          "answer yes\nanswer \"FIDE rule\"\nclose\n",
          "pair\n" + Results(1, 2),
          "pair\n" + Results(2, 2),
          "pair\n" + Results(3, 2),
          "pair\n" + Results(4, 2),
      },
      // double.nrv and the round backups of rounds 1 to 4
      "double", 5);
}

TEST_F(SavedFilesDriverTest, ARoundRobinWithMorePlayersThanItsTableWhileTheRegistrationIsOpen) {
  // Registered under a Swiss system, then made a round robin: the file keeps the
  // 30 players and opens again; the closure refuses them.
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      "new tournamentName=Big system=7 tieBreaks=4 tournamentFolder=big\n" +
                          Players(1, 30) +
                          "modify system=2\n"
                          "save\n"
                          "answer Continue\nopen big/big.nrv\n"
                          "players\n"
                          "close\n",
                      out),
            0)
      << out;
  EXPECT_EQ(out.find("Error reading the .nrv FILE"), std::string::npos) << out;
  EXPECT_NE(out.find("player: 1;Player 30"), std::string::npos) << out;
  EXPECT_NE(out.find("message: exclamation: wrong number of players"), std::string::npos) << out;
}

}  // namespace
