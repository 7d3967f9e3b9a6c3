// The standings update of the program writes the cross tables and the category
// ranking: the site's "Cross Table" page exists. A swiss GROUP tournament with
// "groups.txt" gets its group ranking from Standing > Rank Groups only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

using CrossTablesDriverTest = NorvTest;

TEST_F(CrossTablesDriverTest, OpeningWritesTheStandingsOutputsAndRankGroupsTheGroupRanking) {
  std::string script =
      "new tournamentName=\"Group Open\" system=11 rounds=3 tournamentFolder=grp\n";
  for (const char* name : {"Ann", "Bo", "Cy", "Di", "Ed", "Flo"})
    script += std::string("add name=") + name + " rtgfide=1500\n";
  script += "answer yes\nanswer \"no sort\"\nclose\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  const std::string folder = TempFolder() + "grp/";
  EXPECT_FALSE(fs::exists(folder + "rankgroup.txt"));
  std::ofstream(folder + "groups.txt")
      << "6\nSeniors\nJuniors\ng3\ng4\ng5\ng6\ng7\ng8\ng9\ng10\n1 1\n2 2\n3 2\n4 1\n5 1\n6 2\n";
  ASSERT_EQ(RunDriver(TempFolder(), "open grp/grp.nrv\n", out), 0) << out;
  EXPECT_TRUE(fs::exists(folder + "crosstbl.txt"));
  EXPECT_TRUE(fs::exists(folder + "wwwgrp/crosstbl.html"));
  EXPECT_NE(ReadFileText(folder + "rankcat.txt").find("Ranking for category: --\n"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(folder + "rankgroup.txt"));
  ASSERT_EQ(RunDriver(TempFolder(), "open grp/grp.nrv\nstanding groups\n", out), 0) << out;
  EXPECT_NE(out.find("output tab: " + folder + "rankgroup.txt\n"), std::string::npos) << out;
  const std::string groups = ReadFileText(folder + "rankgroup.txt");
  const size_t juniors = groups.find("Ranking for group: Juniors\n");
  ASSERT_NE(juniors, std::string::npos) << groups;
  EXPECT_LT(juniors, groups.find("Ranking for group: Seniors\n")) << groups;
}
