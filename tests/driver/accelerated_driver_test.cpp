// An accelerated Lim tournament run by script: Close Registration asks for the
// groups, the accelerated rounds dialog sets them, the registration closes, and
// every round is paired to the last, the first two with the bonus.
#include <gtest/gtest.h>

#include "driver/pairedrounds.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

bool Has(const std::string& out, const std::string& text) {
  return out.find(text) != std::string::npos;
}

using AcceleratedDriverTest = NorvTest;

TEST_F(AcceleratedDriverTest, GroupsSetThroughTheDialogThenEveryRoundPaired) {
  std::string script =
      "new tournamentName=Fast rounds=5 win=1 draw=0.5 tournamentFolder=fast acc=1\n"
      "add name=A rtgfide=2400\nadd name=B rtgfide=2300\nadd name=C rtgfide=2200\n"
      "add name=D rtgfide=2100\nadd name=E rtgfide=2000\nadd name=F rtgfide=1900\n"
      "add name=G rtgfide=1800\nadd name=H rtgfide=1700\n"
      "close\n"
      "accelerate high=2100 low=1900 p1=1 p2=0.5 rounds=6\n"
      "accelerate high=2100 low=1900 p1=1 p2=0.5 rounds=2\n"
      "answer yes\nanswer \"FIDE rule\"\nclose\n"
      "answer yes\n";
  script += PairAndPlayRounds(1, 5, 4);
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  // The first Close Registration opens the dialog instead of closing.
  EXPECT_TRUE(Has(out,
                  "accelerated rounds dialog: Cancel\nmessage: exclamation: You have to "
                  "define the groups | of the accelerated rounds to continue\n"))
      << out;
  // More accelerated rounds than planned ones are refused; Done stores the rest.
  EXPECT_TRUE(Has(out, "The number of accelerated rounds must be from 0 to 5")) << out;
  EXPECT_TRUE(Has(out,
                  "limits: RtgH 2100, RtgL 1900\n"
                  "group 1: from 9999 to 2100, players 4, points 1\n"
                  "group 2: from 2099 to 1900, players 2, points 0.5\n"
                  "group 3: from 1899 to 0000, players 2, points 0\n"
                  "accelerated rounds: 2, decreasing: 0\n"
                  "accelerated rounds dialog: Done\n"))
      << out;
  EXPECT_TRUE(Has(out, "| Registration closed! |")) << out;
  // Round 1 by groups: the top four, the middle two, the bottom two.
  EXPECT_TRUE(Has(out,
                  "paired round 1\nboard 1: 1 - 3 (9)\nboard 2: 4 - 2 (9)\n"
                  "board 3: 5 - 6 (9)\nboard 4: 8 - 7 (9)\n"))
      << out;
  EXPECT_FALSE(Has(out, "The pairing is impossible")) << out;
  const auto rounds = PairedRounds(out);
  ASSERT_EQ(rounds.size(), 5u) << out;
  ExpectSoundRounds(rounds, {1, 2, 3, 4, 5, 6, 7, 8});
  // The pairing lists say which rounds were paired with the bonus.
  for (int round = 1; round <= 5; ++round) {
    const std::string list =
        ReadFileText(TempFolder() + "fast/pairs" + std::to_string(round) + ".txt");
    EXPECT_EQ(list.find(" (accelerated)") != std::string::npos, round <= 2) << round;
  }

  // The groups are kept in the tournament file.
  std::string reopened;
  ASSERT_EQ(RunDriver(TempFolder(), "open fast/fast.nrv\naccelerate\n", reopened), 0) << reopened;
  EXPECT_TRUE(Has(reopened, "limits: RtgH 2100, RtgL 1900\n")) << reopened;
  EXPECT_TRUE(Has(reopened, "accelerated rounds: 2, decreasing: 0\n")) << reopened;
}

TEST_F(AcceleratedDriverTest, WithoutAccelerationTheDialogDoesNotOpen) {
  std::string out;
  ASSERT_EQ(
      RunDriver(TempFolder(), "new tournamentName=Slow tournamentFolder=slow\naccelerate\n", out),
      0)
      << out;
  EXPECT_TRUE(Has(out, "message: exclamation: This tournament has not accelerated rounds")) << out;
  EXPECT_FALSE(Has(out, "limits:")) << out;
  std::string bad;
  EXPECT_EQ(RunDriver(TempFolder(), "accelerate speed=2\n", bad), 2) << bad;
  EXPECT_EQ(RunDriver(TempFolder(), "accelerate decreasing=2\n", bad), 2) << bad;
}

}  // namespace
