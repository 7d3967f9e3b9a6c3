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
      const Outcome read = TournamentFile::Parse(ReadFileText(entry.path().string()), *t, *players);
      EXPECT_TRUE(read.done) << entry.path() << ": " << read.text;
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

struct LastBoard {
  int round, boards, white, black;
};

// Each round's board count in a file of the folder, and its last board.
void ExpectBoards(const std::string& path, const std::vector<LastBoard>& rounds) {
  auto t = std::make_unique<Tournament>();
  auto players = std::make_unique<PlayerTable>();
  ASSERT_TRUE(TournamentFile::Parse(ReadFileText(path), *t, *players).done) << path;
  for (const LastBoard& r : rounds) {
    EXPECT_EQ(t->Boards(r.round), r.boards) << path << " round " << r.round;
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t->PairCode(r.boards, r.round), white, black, digit);
    EXPECT_EQ(std::make_pair(white, black), std::make_pair(r.white, r.black)) << path;
  }
}

// Types the results of boards first..last of the round shown.
std::string ResultsOfBoards(int first, int last) {
  std::string step;
  for (int b = first; b <= last; ++b) step += "result " + std::to_string(b) + " \"1 1\"\n";
  return step;
}

TEST_F(SavedFilesDriverTest, RoundsWithMoreBoardsThanHalfThePlayersKeepEveryBoard) {
  // Two odd user groups of 3 and 5: three pairs and two BYEs, five boards for
  // eight players; the BYEs stand last, group 2's last.
  std::string groups = "groups 1=1 2=1 3=1";
  for (int id = 4; id <= 8; ++id) groups += " " + std::to_string(id) + "=2";
  Play({"new tournamentName=Sections system=11 rounds=3 tournamentFolder=sec\n", Players(1, 8),
        "answer yes\nanswer \"FIDE rule\"\nclose\n", groups + "\n",
        "pair\nshow-round 1\n" + ResultsOfBoards(1, 3),
        "pair\nshow-round 2\n" + ResultsOfBoards(1, 3)},
       "sec", 3);
  ExpectBoards(TempFolder() + "sec/sec.nrv", {{1, 5, 8, 0}, {2, 5, 7, 0}});
  ExpectBoards(TempFolder() + "sec/sec-NRV-1.bak", {{1, 5, 8, 0}});

  // Thirteen players, one absent: a manual round 1 and a modified round 2, each
  // with BYEs on four of its eight boards.
  Play({"new tournamentName=Byes rounds=5 tournamentFolder=byes\n", Players(1, 13),
        "status 13 0\nanswer yes\nanswer \"FIDE rule\"\nclose\n",
        "manual 1-0 2-0 3-0 4-0 5-6 7-8 9-10 11-12\n", "show-round 1\n" + ResultsOfBoards(5, 8),
        "pair\n", "modify-pairing 5-0 6-0 7-0 12-0 1-2 3-4 8-9 10-11\n",
        "show-round 2\n" + ResultsOfBoards(5, 8)},
       "byes", 3);
  ExpectBoards(TempFolder() + "byes/byes.nrv", {{1, 8, 11, 12}, {2, 8, 10, 11}});
  ExpectBoards(TempFolder() + "byes/byes-NRV-1.bak", {{1, 8, 11, 12}});
  ExpectBoards(TempFolder() + "byes/byes-NRV-2.bak", {{1, 8, 11, 12}, {2, 8, 10, 11}});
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
