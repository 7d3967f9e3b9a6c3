// The Standing menu from the driver: the refusals, each item's file shown, the
// dialogs filled from the command line.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/norvtest.h"

using namespace norv;

using StandingDriverTest = NorvTest;

namespace {

// Plain substring test, used both on the driver's output and on the text of the files read back.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Six players with falling FIDE ratings and birthdays written in five different layouts, from
// day.month.year to digits alone, year only and all zeros, so the date-groups item meets each
// layout.
const char* const kCup =
    "new name=Cup folder=cup rounds=3 system=7 tiebreaks=2\n"
    "add name=Ann rtgfide=2100 country=ITA birthday=15.03.85\n"
    "add name=Bo rtgfide=2000 country=GER birthday=1990\n"
    "add name=Cy rtgfide=1900 country=ITA birthday=150385\n"
    "add name=Di rtgfide=1800 country=ENG birthday=00.00.00\n"
    "add name=Ed rtgfide=1700 country=ITA birthday=02/02/2001\n"
    "add name=Flo rtgfide=1600 country=GER birthday=01.01.50\n";

}  // namespace

// The first "standing federations" comes before the closure and must be refused. After the
// closure, round 1 is paired and its three boards get results, and every later item runs on that
// one round.
TEST_F(StandingDriverTest, EveryItemAfterTheFirstRound) {
  const std::string script =
      std::string(kCup) +
      "standing federations\n"
      "answer yes\nanswer \"no sort\"\nclose\nanswer yes\npair\nshow-round 1\n"
      "result 1 \"1 0\"\nresult 2 \"1 1\"\nresult 3 \"0 1\"\n"
      "standing sorted-cross\nstanding mps\nstanding federations\nstanding categories\n"
      "standing groups\nstanding hort prizes=300,200,100\n"
      "standing rating-groups \"1850-2100,0-1850\"\nstanding date-groups \"10180-311289\"\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  const std::string folder = TempFolder() + "cup/";
  EXPECT_TRUE(Has(out,
                  "message: exclamation: Option available after the closure | of the "
                  "registration\n"))
      << out;
  // Each of these six items writes its file and shows it in an output tab under the tournament
  // folder.
  for (const char* file : {"sortcros.txt", "rankFed.txt", "rankcat.txt", "hortprizelist.txt",
                           "rankgrp.txt", "rankdagr.txt"})
    EXPECT_TRUE(Has(out, "output tab: " + folder + file + "\n")) << file << "\n" << out;
  // The Missing Point Score item reports Done in a message and opens no tab, yet its file is
  // written, as the last check of this test shows.
  EXPECT_TRUE(Has(out, "message: exclamation: Done Missing Point Score System\n")) << out;
  EXPECT_FALSE(Has(out, "output tab: " + folder + "mpscore.txt")) << out;
  // The groups item is refused, because this tournament does not use the group Swiss system.
  EXPECT_TRUE(Has(out,
                  "message: exclamation: Option available only for swiss GROUP pairing "
                  "system\n"))
      << out;
  // The prize amounts are stored padded with zeros to six places, each followed by a space:
  // "300,200,100" gives three zeros after them.
  EXPECT_EQ(ReadFileText(folder + "hortprize.txt"), "300 200 100 0 0 0 ");
  // A header, then five rows of "low high" in the order typed; rows not typed stay "0 0".
  EXPECT_EQ(ReadFileText(folder + "ratgrpdata.txt"),
            "Rated intervall\n1850 2100\n0 1850\n0 0\n0 0\n0 0\n");
  EXPECT_EQ(ReadFileText(folder + "dategrpdata.txt"),
            "Date intervall\n10180 311289\n0 0\n0 0\n0 0\n0 0\n");
  // Born in March 1985, written two ways; Bo in 1990, Di unknown, Ed in 2001, Flo in 1950.
  const std::string dates = ReadFileText(folder + "rankdagr.txt");
  // Ann's "15.03.85" and Cy's "150385" must be read as the same date, and that date falls inside
  // the one interval.
  EXPECT_TRUE(Has(dates, " Ann ") && Has(dates, " Cy ")) << dates;
  // The interval leaves out 1950, 1990 and 2001, and Di's all-zero date counts as unknown, so none
  // of these players is listed.
  for (const char* name : {" Bo ", " Di ", " Ed ", " Flo "})
    EXPECT_FALSE(Has(dates, name)) << dates;
  EXPECT_TRUE(Has(ReadFileText(folder + "mpscore.txt"), "position at round 1\n"));
}

// Seven players: one has the BYE. Every line "real + bye + MP - nogame = total"
// of the log adds up, his too.
TEST_F(StandingDriverTest, EveryLineOfTheMissingPointScoreLogAddsUp) {
  // Gus makes the field seven players, so round 1 holds three games and one BYE.
  const std::string script = std::string(kCup) +
                             "add name=Gus rtgfide=1500\n"
                             "answer yes\nanswer \"no sort\"\nclose\nanswer yes\npair\n"
                             "result 1 \"2 0\"\nresult 2 \"1 1\"\nresult 3 \"0 2\"\n"
                             "standing mps\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  ASSERT_TRUE(Has(out, "message: exclamation: Done Missing Point Score System\n")) << out;
  const std::string log = ReadFileText(TempFolder() + "cup/mpscorelog.txt");
  // The regex captures the five numbers of each "real + bye + MP - nogame = total" line. Any of
  // them may be negative or decimal, and spaces may pad them after each sign.
  const std::regex line(
      R"(: *(-?[0-9.]+) \+ *(-?[0-9.]+) \+ *(-?[0-9.]+) - *(-?[0-9.]+) = *(-?[0-9.]+)\n)");
  int lines = 0, withoutGame = 0;
  for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it, ++lines) {
    const auto value = [&it](int k) { return std::stod((*it)[k].str()); };
    // EXPECT_DOUBLE_EQ allows a few units of rounding, so sums of halves written as decimals still
    // compare equal.
    EXPECT_DOUBLE_EQ(value(1) + value(2) + value(3) - value(4), value(5)) << it->str();
    if (value(4) > 0) ++withoutGame;
  }
  // Fourteen matching lines in all; if the log's layout changes, lines stop matching and this
  // count drops.
  EXPECT_EQ(lines, 14) << log;
  // Exactly two lines subtract points for a game not played.
  EXPECT_EQ(withoutGame, 2) << log;
}

// A three-player round robin: the Missing Point Score is refused there, and a prize list holding
// "x" ends the run with exit status 2.
TEST_F(StandingDriverTest, RefusalsAndMalformedCommands) {
  const std::string script =
      "new name=Rr folder=rr system=2\nadd name=A\nadd name=B\nadd name=C\n"
      "answer yes\nanswer \"no sort\"\nclose\nstanding mps\nstanding hort prizes=1,x\n";
  std::string out;
  EXPECT_EQ(RunDriver(TempFolder(), script, out), 2) << out;
  EXPECT_TRUE(Has(out, "message: information: Option not available for Round Robin\n")) << out;
  // Each malformed command is run as a whole script on its own and must exit with 2. The cases
  // are: no item, an unknown item, an extra word, six date intervals where the stored file has
  // five rows, and a rating interval without a dash.
  for (const char* bad :
       {"standing\n", "standing bogus\n", "standing mps extra\n",
        "standing date-groups \"1-2,3-4,5-6,7-8,9-10,11-12\"\n", "standing rating-groups 2000\n"}) {
    EXPECT_EQ(RunDriver(TempFolder(), bad, out), 2) << bad << out;
  }
}
