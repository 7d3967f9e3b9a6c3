// The outputs' commands of the driver: board cards and badges.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

using OutputsDriverTest = NorvTest;

TEST_F(OutputsDriverTest, BoardCardsOfTheShownRoundAndBadgesOfEveryPlayer) {
  std::string script = "new name=Cards folder=c rounds=3 system=1\n";
  for (int i = 1; i <= 12; ++i)
    script += "add name=P" + std::to_string(i) + " rtgfide=" + std::to_string(2500 - 10 * i) + "\n";
  script +=
      "board-cards\nanswer yes\nanswer \"no sort\"\nclose\nanswer yes\npair\nshow-round 1\n"
      "board-cards\nbadges\nbadges large\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  // Before any pairing the shown round has no boards.
  EXPECT_NE(out.find("wrote boardcrd.qtf: 0 cards, 0 page breaks\n"), std::string::npos) << out;
  // Six boards: two pages of three cards.
  EXPECT_NE(out.find("wrote boardcrd.qtf: 6 cards, 2 page breaks\n"), std::string::npos) << out;
  EXPECT_NE(out.find("wrote badge.qtf: 12 badges, 2 page breaks\n"), std::string::npos) << out;
  EXPECT_NE(out.find("wrote largebadge.qtf: 12 badges, 2 page breaks\n"), std::string::npos) << out;
  EXPECT_TRUE(fs::exists(TempFolder() + "c/boardcrd.qtf"));
  EXPECT_EQ(RunDriver(TempFolder(), "badges small\n", out), 2) << out;
}
