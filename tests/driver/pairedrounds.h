#pragma once
// The rounds a driver script paired, read back from its output, and the checks
// every paired round must pass.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace norv {

// board, white, black, result digit
using PrintedBoard = std::array<int, 4>;

// Script lines that show a round and type a result on its first `boards`
// boards: White wins, a draw, Black wins, in turns that move with the round.
inline std::string TypeResults(int round, int boards) {
  static const char* const results[] = {"2 0", "1 1", "0 2"};
  std::string script = "show-round " + std::to_string(round) + "\n";
  for (int b = 1; b <= boards; ++b)
    script += "result " + std::to_string(b) + " \"" + results[(b + round) % 3] + "\"\n";
  return script;
}

// Script lines that pair rounds first..last automatically, each with its results.
inline std::string PairAndPlayRounds(int first, int last, int boards) {
  std::string script;
  for (int round = first; round <= last; ++round) script += "pair\n" + TypeResults(round, boards);
  return script;
}

// Per round the boards printed last for it ("paired round N", then its boards).
inline std::map<int, std::vector<PrintedBoard>> PairedRounds(const std::string& out) {
  static const std::regex board(R"(board (\d+): (\d+) - (\d+) \((\d)\))");
  std::map<int, std::vector<PrintedBoard>> rounds;
  int round = 0;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("paired round ", 0) == 0) {
      round = std::stoi(line.substr(13));
      rounds[round].clear();
    }
    std::smatch m;
    if (round && std::regex_search(line, m, board))
      rounds[round].push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])});
  }
  return rounds;
}

// Every round holds each of `players` once, no two players meet twice, and a
// player has at most one BYE, on the last board with its full point.
inline void ExpectSoundRounds(const std::map<int, std::vector<PrintedBoard>>& rounds,
                              const std::set<int>& players) {
  std::set<std::pair<int, int>> met;
  std::set<int> byes;
  for (const auto& [r, boards] : rounds) {
    std::set<int> seen;
    for (const auto& [b, w, k, digit] : boards) {
      EXPECT_TRUE(seen.insert(w).second) << "round " << r;
      if (k == 0) {
        EXPECT_EQ(b, static_cast<int>(boards.size())) << "round " << r;
        EXPECT_EQ(digit, 3) << "round " << r;
        EXPECT_TRUE(byes.insert(w).second) << "a second BYE for " << w;
        continue;
      }
      EXPECT_EQ(digit, 9) << "round " << r;
      EXPECT_TRUE(seen.insert(k).second) << "round " << r;
      EXPECT_TRUE(met.insert(std::minmax(w, k)).second) << w << " and " << k << " met again";
    }
    EXPECT_EQ(seen, players) << "round " << r;
  }
}

}  // namespace norv
