// Dubov and Norv tournaments run by script: created, seven players registered,
// the registration closed, and every round paired by the system's own engine,
// its results typed and applied; the engine's logs beside them, and for Dubov
// the score-group page of the site.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver/pairedrounds.h"
#include "support/norvtest.h"

using namespace norv;

using DubovPairingDriverTest = NorvTest;

TEST_F(DubovPairingDriverTest, EveryRoundIsPairedByTheSystemsOwnEngine) {
  for (const int system : {1, 3}) {
    const std::string name = "sys" + std::to_string(system);
    std::string script = "new tournamentName=Club rounds=5 system=" + std::to_string(system) +
                         " win=1 draw=0.5 tournamentFolder=" + name + "\n";
    const char* const players[] = {"Adams, Al", "Baker, Bo", "Clark, Cy", "Dunn, Di",
                                   "Evans, Ed", "Ford, Fay", "Gray, Gus"};
    for (int k = 0; k < 7; ++k)
      script += "add name=\"" + std::string(players[k]) +
                "\" rtgfide=" + std::to_string(2300 - 90 * k) + "\n";
    script += "answer yes\nanswer \"FIDE rule\"\nclose\nanswer yes\n";
    // Seven players: three boards and the BYE each round.
    script += PairAndPlayRounds(1, 5, 3);
    std::string out;
    ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
    EXPECT_EQ(out.find("The pairing is impossible"), std::string::npos) << out;

    const auto rounds = PairedRounds(out);
    ASSERT_EQ(rounds.size(), 5u) << out;
    for (const auto& [r, boards] : rounds) EXPECT_EQ(boards.size(), 4u) << "round " << r;
    ExpectSoundRounds(rounds, {1, 2, 3, 4, 5, 6, 7});
    const std::string folder = TempFolder() + name + "/";
    for (int r = 2; r <= 5; ++r) {
      for (const std::string& log :
           {"scgr" + std::to_string(r) + "-0.txt", "scgr" + std::to_string(r) + "-1.txt",
            "verbose" + std::to_string(r) + ".txt"})
        EXPECT_TRUE(std::filesystem::exists(folder + log)) << system << " " << log;
      // No other system's logs.
      EXPECT_FALSE(std::filesystem::exists(folder + "colorlog" + std::to_string(r) + ".txt"));
    }
    const std::string page = folder + "www" + name + "/scrgrp.html";
    EXPECT_EQ(std::filesystem::exists(page), system == 1) << system;
    if (system == 1) {
      EXPECT_NE(ReadFileText(page).find("<h2>Score groups at round 5</h2>"), std::string::npos);
    }
  }
}
