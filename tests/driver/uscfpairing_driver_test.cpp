// A USCF tournament run by script: created, seven players registered, the
// registration closed, and every round paired, its results typed and applied.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver/pairedrounds.h"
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
  script += PairAndPlayRounds(1, 4, 3);
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  EXPECT_EQ(out.find("The pairing is impossible"), std::string::npos) << out;

  // Each round: ids 1..7 once, the BYE on board 4, nobody meets anybody twice.
  const auto rounds = PairedRounds(out);
  ASSERT_EQ(rounds.size(), 4u) << out;
  for (const auto& [r, boards] : rounds) EXPECT_EQ(boards.size(), 4u) << "round " << r;
  ExpectSoundRounds(rounds, {1, 2, 3, 4, 5, 6, 7});
  // The engine's logs of the rounds after the first.
  for (int r = 2; r <= 4; ++r) {
    for (const std::string& name :
         {"scgr" + std::to_string(r) + "-0.txt", "colorlog" + std::to_string(r) + ".txt",
          "natpair" + std::to_string(r) + ".man", "verbose" + std::to_string(r) + ".txt"})
      EXPECT_TRUE(std::filesystem::exists(TempFolder() + "quad/" + name)) << name;
  }
}
