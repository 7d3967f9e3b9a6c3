// A tournament of the default system (Lim) run by script: created without a
// system, nine players registered, the registration closed, and every round
// paired, its results typed and applied, up to the last.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver/pairedrounds.h"
#include "support/norvtest.h"

using namespace norv;

using LimPairingDriverTest = NorvTest;

TEST_F(LimPairingDriverTest, DefaultSystemRunsFromTheFirstRoundToTheLast) {
  constexpr int kRounds = 5;
  std::string script =
      "new tournamentName=Nine rounds=5 win=1 draw=0.5 tournamentFolder=nine\n"
      "add name=\"Adams, Al\" rtgfide=2210\n"
      "add name=\"Baker, Bo\" rtgfide=2105\n"
      "add name=\"Clark, Cy\" rtgfide=1990\n"
      "add name=\"Dunn, Di\" rtgfide=1875\n"
      "add name=\"Evans, Ed\" rtgfide=1760\n"
      "add name=\"Ford, Fay\" rtgfide=1650\n"
      "add name=\"Gray, Gus\" rtgfide=1540\n"
      "add name=\"Hill, Hal\" rtgfide=1430\n"
      "add name=\"Ives, Ida\"\n"
      "answer yes\n"
      "answer \"FIDE rule\"\n"
      "close\n"
      "answer yes\n";
  // Nine players: four boards and the BYE each round.
  script += PairAndPlayRounds(1, kRounds, 4);
  script += "pair\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  EXPECT_NE(out.find("log: nine | swiss Lim |"), std::string::npos) << out;
  EXPECT_EQ(out.find("The pairing is impossible"), std::string::npos) << out;
  EXPECT_EQ(out.find("cannot assign the BYE"), std::string::npos) << out;
  // After the last round there is nothing left to pair.
  EXPECT_NE(out.find("The Tournament is finished"), std::string::npos) << out;

  const auto rounds = PairedRounds(out);
  ASSERT_EQ(rounds.size(), static_cast<size_t>(kRounds)) << out;
  for (const auto& [r, boards] : rounds) EXPECT_EQ(boards.size(), 5u) << "round " << r;
  ExpectSoundRounds(rounds, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  // The engine's logs of the rounds after the first (the verbose option is on).
  for (int r = 2; r <= kRounds; ++r) {
    for (const std::string& name :
         {"scgr" + std::to_string(r) + "-0.txt", "verbose" + std::to_string(r) + ".txt"})
      EXPECT_TRUE(std::filesystem::exists(TempFolder() + "nine/" + name)) << name;
  }
}
