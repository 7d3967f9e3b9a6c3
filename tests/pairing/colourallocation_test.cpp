// Who plays White on a board after an engine paired it: the three colour rules.
#include <gtest/gtest.h>

#include <functional>

#include "pairing/engines/tournamentcolours.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

struct ColourCase {
  const char* what;
  int system;
  std::string coloursOf1, coloursOf2;  // rounds 1..r
  int first, second;                   // the engine's order on the board
  int expectedWhite;
  std::function<void()> adjust;  // fields set after the pairing data
};

class ColourAllocationTest : public NorvTest {};

TEST_F(ColourAllocationTest, RulesDecideWhite) {
  const auto scores = [](float s1, float s2) {
    return [=] {
      TestFields()[1].score = s1;
      TestFields()[2].score = s2;
    };
  };
  const ColourCase cases[] = {
      {"due White against due Black, engine order reversed", 1, "W", "B", 1, 2, 2, nullptr},
      {"no due colour against due White (default rule)", 1, "--", "WB", 1, 2, 2, nullptr},
      {"no due colour against due White (Lim rule)", 7, "--", "WB", 1, 2, 2, nullptr},
      {"no due colour against due White (Amalfi rule)", 6, "--", "WB", 1, 2, 2, nullptr},
      {"the inflexible one of two due White decides", 1, "WB", "BB", 1, 2, 2, nullptr},
      {"the larger colour difference decides", 1, "-W", "BW", 2, 1, 2, nullptr},
      // Rounds 4 and 3 agree; in round 2 player 1 had Black, so he keeps his due White.
      {"history: latest round of different colours", 1, "WBWB", "BWWB", 2, 1, 1, nullptr},
      {"system 10, same histories: higher average opponents' rating White", 10, "WBW", "WBW", 1, 2,
       2,
       [] {
         TestFields()[1].sortValue = 1800;
         TestFields()[2].sortValue = 1900;
       }},
      {"default rule, same values: the lower rating White", 1, "B", "B", 1, 2, 2, nullptr},
      {"USCF: same histories, the higher score decides", 4, "B", "B", 1, 2, 2, scores(0, 1)},
      {"Amalfi: same histories, the higher rating decides", 6, "WB", "WB", 2, 1, 1, nullptr},
      // Lim, round 4, win 1: half-score limit 1.5.
      {"Lim: the leader above the limit keeps his due", 7, "BWB", "BWB", 2, 1, 1, scores(2, 1.5)},
      {"Lim: below the limit the lower-ranked decides", 7, "BWB", "BWB", 1, 2, 2, scores(1, 0.5)},
      // Round 2 of system 6: player 1 had the BYE in round 1, player 2 White.
      {"Amalfi round 2: after the BYE against due Black", 6, "-", "W", 2, 1, 1, nullptr},
      // Neither has a due colour (no colour so far): whoever decides plays White.
      {"USCF: no due colours, the higher score decides", 4, "-", "-", 1, 2, 2, scores(0, 1)},
      {"Amalfi: no due colours, the higher rating decides", 6, "-", "-", 2, 1, 1, nullptr},
  };
  for (const ColourCase& c : cases) {
    ResetTestSession();
    MakeSwiss(static_cast<PairingSystem>(c.system), 9, {2000, 1800});
    SetColours(1, c.coloursOf1);
    SetColours(2, c.coloursOf2);
    const int played = static_cast<int>(c.coloursOf1.size());
    PreparePairingData(TestContext(), played);
    if (c.adjust) c.adjust();
    const int round = played + 1;
    TestTournament().currentRound = round;
    TestTournament().SetPairCode(0, round, 1);
    TestTournament().SetPairCode(1, round, c.first * 10000 + c.second * 10 + 9);
    StoreRoundCodes(TestTournament(), round, AllocateColors(TestContext(), round));
    const int other = c.expectedWhite == 1 ? 2 : 1;
    EXPECT_EQ(TestTournament().PairCode(1, round), c.expectedWhite * 10000 + other * 10 + 9)
        << c.what;
  }
}

TEST_F(ColourAllocationTest, ByeBoardStaysWithItsPlayer) {
  MakeSwiss(PairingSystem::SwissDubov, 9, {2000, 1800, 1700});
  PreparePairingData(TestContext(), 0);
  TestTournament().SetPairCode(0, 2, 2);
  TestTournament().SetPairCode(1, 2, 10000 + 2 * 10 + 9);
  TestTournament().SetPairCode(2, 2, 0 * 10000 + 3 * 10 + 9);  // the engine put the BYE first
  StoreRoundCodes(TestTournament(), 2, AllocateColors(TestContext(), 2));
  EXPECT_EQ(TestTournament().PairCode(2, 2), 30003);
}

TEST_F(ColourAllocationTest, LimLimitRoundsDownWhenAWinIsWorthMore) {
  // Win 3, round 4: half of 9 points is 4.5, taken as 4, so a leader with 4 keeps his due.
  MakeSwiss(PairingSystem::SwissLim, 9, {2000, 1800});
  TestTournament().win = 3;
  TestTournament().draw = 1;
  SetColours(1, "BWB");
  SetColours(2, "BWB");
  PreparePairingData(TestContext(), 3);
  TestFields()[1].score = 4;
  TestFields()[2].score = 3;
  TestTournament().currentRound = 4;
  EXPECT_EQ(ChooseColorsLim(TestContext(), 2, 1, 4), -1);  // the second (the leader) decides
}

}  // namespace
