// A USCF tournament run by script: created, seven players registered, the
// registration closed, and every round paired, its results typed and applied.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "support/norvtest.h"

using namespace norv;

using UscfPairingDriverTest = NorvTest;

TEST_F(UscfPairingDriverTest, EveryRoundIsPairedAndItsResultsTaken) {
  std::string script =
      "new tournamentName=Quad rounds=4 system=4 win=1 draw=0.5 tournamentFolder=quad\n"
      "add name=\"Adams, Al\" rtgfide=2210\n"
      "add name=\"Baker, Bo\" rtgfide=2105\n"
      "add name=\"Clark, Cy\" rtgfide=1990\n"
      "add name=\"Dunn, Di\" rtgfide=1875\n"
      "add name=\"Evans, Ed\" rtgfide=1760\n"
      "add name=\"Ford, Fay\" rtgfide=1650\n"
      "add name=\"Gray, Gus\"\n"
      "answer yes\n"
      "answer \"FIDE rule\"\n"
      "close\n"
      "answer yes\n";
  // Seven players: three boards and the BYE each round.
  const char* results[] = {"2 0", "1 1", "0 2"};
  for (int round = 1; round <= 4; ++round) {
    script += "pair\nshow-round " + std::to_string(round) + "\n";
    for (int b = 1; b <= 3; ++b)
      script += "result " + std::to_string(b) + " \"" + results[(b + round) % 3] + "\"\n";
  }
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  EXPECT_EQ(out.find("The pairing is impossible"), std::string::npos) << out;

  // Each round: ids 1..7 once, the BYE on board 4, nobody meets anybody twice.
  const std::regex board(R"(board (\d+): (\d+) - (\d+) \((\d)\))");
  std::map<int, std::vector<std::array<int, 3>>> rounds;
  int round = 0;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("paired round ", 0) == 0) round = std::stoi(line.substr(13));
    std::smatch m;
    if (round && std::regex_search(line, m, board))
      rounds[round].push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])});
  }
  ASSERT_EQ(rounds.size(), 4u) << out;
  std::set<std::pair<int, int>> met;
  std::set<int> byes;
  for (const auto& [r, boards] : rounds) {
    ASSERT_EQ(boards.size(), 4u) << "round " << r;
    std::set<int> seen;
    for (const auto& [b, w, k] : boards) {
      EXPECT_TRUE(seen.insert(w).second) << "round " << r;
      if (k == 0) {
        EXPECT_EQ(b, 4) << "round " << r;
        EXPECT_TRUE(byes.insert(w).second) << "a second BYE for " << w;
        continue;
      }
      EXPECT_TRUE(seen.insert(k).second) << "round " << r;
      EXPECT_TRUE(met.insert(std::minmax(w, k)).second) << w << " and " << k << " met again";
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7})) << "round " << r;
  }
  // The engine's logs of the rounds after the first.
  for (int r = 2; r <= 4; ++r) {
    for (const std::string& name :
         {"scgr" + std::to_string(r) + "-0.txt", "colorlog" + std::to_string(r) + ".txt",
          "natpair" + std::to_string(r) + ".man", "verbose" + std::to_string(r) + ".txt"})
      EXPECT_TRUE(std::filesystem::exists(TempFolder() + "quad/" + name)) << name;
  }
}
