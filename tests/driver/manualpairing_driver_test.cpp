// Pairing by hand through norv-driver: "Manual" for round 1, "Modify Pairing"
// of it, and the automatic rounds that follow to the end.
#include <gtest/gtest.h>

#include "driver/pairedrounds.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

bool Has(const std::string& out, const std::string& text) {
  return out.find(text) != std::string::npos;
}

const char* const kNinePlayers =
    "new tournamentName=Nine rounds=5 win=1 draw=0.5 tournamentFolder=nine\n"
    "add name=\"Adams, Al\" rtgfide=2210\nadd name=\"Baker, Bo\" rtgfide=2105\n"
    "add name=\"Clark, Cy\" rtgfide=1990\nadd name=\"Dunn, Di\" rtgfide=1875\n"
    "add name=\"Evans, Ed\" rtgfide=1760\nadd name=\"Ford, Fay\" rtgfide=1650\n"
    "add name=\"Gray, Gus\" rtgfide=1540\nadd name=\"Hill, Hal\" rtgfide=1430\n"
    "add name=\"Ives, Ida\"\n";

using ManualPairingDriverTest = NorvTest;

TEST_F(ManualPairingDriverTest, ManualFirstRoundModifiedThenAutomaticToTheEnd) {
  std::string script = std::string(kNinePlayers) +
                       // Before the closure nothing can be paired by hand.
                       "manual 1-2\n"
                       "answer yes\nanswer \"FIDE rule\"\nclose\n"
                       // One player left over: refused, nothing stored.
                       "manual 1-5 6-2 3-7 8-4\n"
                       "manual 1-5 6-2 3-7 8-4 0-9\n"
                       "modify-pairing\n"
                       "modify-pairing 1-6 5-2 3-7 8-4 9-0 keep\n";
  script += TypeResults(1, 4) + PairAndPlayRounds(2, 5, 4);
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  EXPECT_TRUE(Has(out,
                  "message: exclamation: You cannot generate a new pairing. First close "
                  "the Registration"))
      << out;
  EXPECT_TRUE(Has(out, "message: exclamation: You must pair all the available players")) << out;
  // Stored as listed in round 1, the BYE typed first turned into the player's point.
  EXPECT_TRUE(Has(out,
                  "paired round 1\nboard 1: 1 - 5 (9)\nboard 2: 6 - 2 (9)\n"
                  "board 3: 3 - 7 (9)\nboard 4: 8 - 4 (9)\nboard 5: 9 - 0 (3)\n"))
      << out;
  // Modify Pairing without pairs stores the list it loaded.
  const size_t first = out.find("paired round 1\n");
  EXPECT_NE(out.find("paired round 1\nboard 1: 1 - 5 (9)", first + 1), std::string::npos) << out;
  EXPECT_TRUE(Has(out, "paired round 1\nboard 1: 1 - 6 (9)\nboard 2: 5 - 2 (9)\n")) << out;
  EXPECT_TRUE(Has(out, "| Done Pairing | ")) << out;
  EXPECT_FALSE(Has(out, "The pairing is impossible")) << out;

  const auto rounds = PairedRounds(out);
  ASSERT_EQ(rounds.size(), 5u) << out;
  ExpectSoundRounds(rounds, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  // The round's pair list after Modify Pairing, as the pairing list writes it.
  EXPECT_EQ(ReadFileText(TempFolder() + "nine/pairs1.man"),
            "5\n1    6\n5    2\n3    7\n8    4\n9    0\n");
}

TEST_F(ManualPairingDriverTest, RefusedPairsShowTheirMessagesAndMalformedPairsStop) {
  // Round 0 shown after the closure: nothing to modify yet.
  std::string script = std::string(kNinePlayers) +
                       "answer yes\nanswer \"no sort\"\nclose\n"
                       "show-round 0\n"
                       "modify-pairing\n"
                       "manual 1-1 1-12 1-2 2-3 3-4 5-6 7-8 9-0\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  EXPECT_TRUE(Has(out,
                  "message: exclamation: Option not available. | First generate the new "
                  "pairing"))
      << out;
  EXPECT_TRUE(Has(out, "message: exclamation: A player cannot be paired with himself")) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: The Black ID is out of range")) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: The White player has already been paired")) << out;
  EXPECT_TRUE(Has(out, "paired round 1\nboard 1: 1 - 2 (9)\nboard 2: 3 - 4 (9)\n")) << out;

  for (const char* bad : {"manual 1+2\n", "manual 1-\n", "modify-pairing x-2\n"}) {
    std::string o;
    EXPECT_EQ(RunDriver(TempFolder(), bad, o), 2) << bad << o;
  }
}

// As in the window, the round just paired is the round shown: results go into
// it without choosing it. Modify Pairing acts on the round shown, which must be
// the current round waiting for its results.
TEST_F(ManualPairingDriverTest, ThePairedRoundIsShownAndModifyPairingTakesTheRoundShown) {
  std::string script =
      std::string(kNinePlayers) + "answer yes\nanswer \"no sort\"\nclose\n" + "answer yes\npair\n";
  for (int board = 1; board <= 4; ++board)
    script += "result " + std::to_string(board) + " \"1 1\"\n";
  script +=
      "pair\n"
      "result 1 \"1 0\"\n"
      "show-round 1\n"
      "modify-pairing\n"
      "show-round 2\n"
      "modify-pairing\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  // Board 1 of round 2, the round shown after the pairing, takes the result.
  const size_t second = out.find("paired round 2\n");
  ASSERT_NE(second, std::string::npos) << out;
  EXPECT_NE(out.find("next open board 2\n", second), std::string::npos) << out;
  EXPECT_FALSE(Has(out, "You cannot modify the result of a previous round")) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: Option available only for the current round\n"))
      << out;
  // The second Modify Pairing, of round 2, stores the list it loaded.
  const size_t last = out.rfind("paired round 2\n");
  EXPECT_GT(last, out.find("Option available only for the current round")) << out;
}

}  // namespace
