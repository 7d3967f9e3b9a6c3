// A swiss GROUP tournament run by script: the groups command refused before the
// closure, the groups set after it and written to "groups.txt", then every round
// paired within the sections, round 1 included; a tournament without the file
// is told so and paired all the same; a damaged file stops the pairing, the
// dialog and the group ranking with the line it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "driver/pairedrounds.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

bool Has(const std::string& out, const std::string& text) {
  return out.find(text) != std::string::npos;
}

std::string GroupTournament() {
  std::string script =
      "new tournamentName=Sections system=11 rounds=3 win=1 draw=0.5 "
      "tournamentFolder=sec\n";
  int rating = 2400;
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G"})
    script += std::string("add name=") + name + " rtgfide=" + std::to_string(rating -= 100) + "\n";
  return script;
}

using GroupsDriverTest = NorvTest;

TEST_F(GroupsDriverTest, GroupsSetAfterTheClosureKeepTheSectionsApart) {
  std::string script = GroupTournament() + "groups 1=2\n" +
                       "answer yes\nanswer \"FIDE rule\"\nclose\n"
                       "groups 1=1 2=2 3=1 4=2 5=1 6=2 7=1\n";
  script += PairAndPlayRounds(1, 3, 3);
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  const size_t refused =
      out.find("message: exclamation: The groups can be set after the closure of registration\n");
  EXPECT_LT(refused, out.find("Do you want to close the registration?")) << out;
  std::string listed = "group 1: group1, players 4\ngroup 2: group2, players 3\n";
  for (int g = 3; g <= 10; ++g)
    listed += "group " + std::to_string(g) + ": group" + std::to_string(g) + ", players 0\n";
  EXPECT_TRUE(Has(out, listed + "groups dialog: Done\n")) << out;
  std::string names;
  for (int g = 1; g <= 10; ++g) names += "group" + std::to_string(g) + "\n";
  EXPECT_EQ(ReadFileText(TempFolder() + "sec/groups.txt"),
            "7\n" + names + "1 1\n2 2\n3 1\n4 2\n5 1\n6 2\n7 1\n");
  // Round 1 by the engine, without the WHITE question: section 2's lowest rated
  // player has the BYE after the pairs.
  EXPECT_TRUE(Has(out,
                  "paired round 1\nboard 1: 1 - 5 (9)\nboard 2: 2 - 4 (9)\n"
                  "board 3: 3 - 7 (9)\nboard 4: 6 - 0 (3)\n"))
      << out;
  EXPECT_EQ(out.find("message: question", out.find("groups dialog: Done")), std::string::npos)
      << out;
  const auto rounds = PairedRounds(out);
  ASSERT_EQ(rounds.size(), 3u) << out;
  ExpectSoundRounds(rounds, {1, 2, 3, 4, 5, 6, 7});
  for (const auto& [r, boards] : rounds) {
    for (const auto& [b, w, k, digit] : boards) {
      if (k == 0) continue;
      EXPECT_EQ(w % 2, k % 2) << "round " << r << ": " << w << " - " << k;  // one section
    }
  }
}

TEST_F(GroupsDriverTest, WithoutGroupsTheRoundIsToldAndPairedAndABadGroupStopsTheScript) {
  const std::string script = GroupTournament() +
                             "answer yes\nanswer \"FIDE rule\"\nclose\npair\n"
                             "groups 1=11\n";
  std::string out;
  EXPECT_EQ(RunDriver(TempFolder(), script, out), 2) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: The groups are not yet defined\n")) << out;
  EXPECT_TRUE(Has(out, "paired round 1\n")) << out;
}

// Player 5's group 0 on line 16: nothing is paired and the group ranking is not
// written; the file stays as it was until the groups dialog writes it anew.
TEST_F(GroupsDriverTest, ADamagedGroupsFileStopsThePairingNamingItsLine) {
  std::string out;
  ASSERT_EQ(
      RunDriver(TempFolder(), GroupTournament() + "answer yes\nanswer \"FIDE rule\"\nclose\n", out),
      0)
      << out;
  std::string damaged = "7\n";
  for (int g = 1; g <= 10; ++g) damaged += "group" + std::to_string(g) + "\n";
  damaged += "1 1\n2 2\n3 1\n4 2\n5 0\n6 2\n7 1\n";
  std::ofstream(TempFolder() + "sec/groups.txt") << damaged;
  ASSERT_EQ(RunDriver(TempFolder(),
                      "open sec/sec.nrv\npair\nshow-round 1\nstanding groups\n"
                      "groups 1=1 2=2 3=1 4=2 5=1 6=2 7=1\npair\n",
                      out),
            0)
      << out;
  const std::string line = "groups.txt, line 16: the group must be a number from 1 to 10\n";
  EXPECT_TRUE(Has(
      out, "message: exclamation: The groups cannot be read: the round is not paired | " + line))
      << out;
  EXPECT_LT(out.find("message: exclamation: Round not valid\n"), out.find("paired round"))
      << out;  // no board stored before the file was written anew
  EXPECT_FALSE(Has(out, "The groups are not yet defined")) << out;
  EXPECT_FALSE(Has(out, "output tab:")) << out;
  EXPECT_LT(out.find("groups dialog: Done\n"), out.find("paired round 1\n")) << out;
  // The ranking and the dialog each tell it; the standings at opening read no
  // groups, since they write no group ranking.
  size_t told = 0;
  for (size_t at = out.find("message: exclamation: " + line); at != std::string::npos;
       at = out.find("message: exclamation: " + line, at + 1))
    ++told;
  EXPECT_EQ(told, 2u) << out;
  EXPECT_FALSE(std::filesystem::exists(TempFolder() + "sec/rankgroup.txt"));
  std::string rewritten = damaged;
  rewritten.replace(rewritten.find("\n5 0\n"), 5, "\n5 1\n");
  EXPECT_EQ(ReadFileText(TempFolder() + "sec/groups.txt"), rewritten);
}

}  // namespace
