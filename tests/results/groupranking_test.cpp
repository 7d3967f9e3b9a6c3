// The rating-group and birth-date-group rankings: birthdays in every stored form,
// two-digit years read against the tournament's year, the limits' boundaries,
// the limit files and the reports written by hand.
#include "results/groupranking.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/clock.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "results/birthdate.h"
#include "results/crosstablestesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

// Each test that needs the ranked field calls SetUpField first; the date-reading test and the
// limit-file test work without it. MembersOf and Text read the shared test session and the temp
// folder that NorvTest provides.
class GroupRankingTest : public NorvTest {
 protected:
  // Builds the ranked Swiss field in the temp folder and gives players 1 to 6 a birthday each,
  // every one in a different stored form. The membership tests then meet a two-digit year, a bare
  // year, slashes, a six-digit number, the all-zero form and a 2015 birth in one field.
  void SetUpField() {
    SetUpRankedTournament(TempFolder(), PairingSystem::SwissLim, kRankedLakeside);
    TestTournament().tieBreaks = {0, 2, 9, 10};  // the Missing Point Score gets no column
    TestTournament().currentRound = 3;
    // Entry id - 1 goes to player id, so player 5 gets "00.00.00", which none of the date groups
    // below take in.
    const char* birthdays[] = {"17.11.71", "1985", "15/03/1985", "150385", "00.00.00", "03.02.15"};
    for (int id = 1; id <= 6; ++id) TestPlayers()[id].birthday = birthdays[id - 1];
  }
  // A fresh GroupRanking of the given kind returns the ids whose value lies within the limits. The
  // tests compare whole vectors, so order counts too: the widest date group comes back as 1, 3, 2,
  // 4, not in id order.
  static std::vector<int> MembersOf(GroupRankingKind kind, GroupLimits limits) {
    return GroupRanking(kind).Members(TestTournament(), TestPlayers(), limits);
  }
  // The name is appended to TempFolder() as it stands and the whole file is returned, so it can be
  // compared with a file written by hand.
  std::string Text(const char* name) const { return ReadFileText(TempFolder() + name); }
};

// One stored birthday, the pivot year it is read against and the date expected; a year of 0 means
// FromText must return no date.
struct BirthdayCase {
  const char* text;
  int pivot;
  int year, month, day;  // year 0: no date
};

}  // namespace

TEST(BirthDateTest, EveryStoredFormIsReadWhole) {
  // With pivot 2024, "15.03.24" gives 2024 but "15.03.25" gives 1925, since 25 lies past the
  // pivot's 24; with pivot 2005, "10" already gives 1910. A bare year and a zero day and month
  // both give 1 January, and "10190" reads as 01.01.90. Eight digits, month 13, a missing year and
  // three digits give no date.
  const BirthdayCase cases[] = {
      {"15.03.85", 2024, 1985, 3, 15},
      {"15/03/1985", 2024, 1985, 3, 15},
      {"1985", 2024, 1985, 1, 1},
      {"150385", 2024, 1985, 3, 15},
      {"10190", 2024, 1990, 1, 1},
      {"15.03.15", 2024, 2015, 3, 15},
      {"15.03.24", 2024, 2024, 3, 15},
      {"15.03.25", 2024, 1925, 3, 15},
      {"15.03.10", 2005, 1910, 3, 15},
      {"00.00.85", 2024, 1985, 1, 1},
      {" 15-03-1985 ", 2024, 1985, 3, 15},
      {"00.00.00", 2024, 0, 0, 0},
      {"000000", 2024, 0, 0, 0},
      {"0", 2024, 0, 0, 0},
      {"", 2024, 0, 0, 0},
      {"unknown", 2024, 0, 0, 0},
      {"31.13.85", 2024, 0, 0, 0},
      {"15.03", 2024, 0, 0, 0},
      {"15031985", 2024, 0, 0, 0},
      {"985", 2024, 0, 0, 0},
  };
  for (const BirthdayCase& c : cases) {
    const auto date = BirthDate::FromText(c.text, c.pivot);
    if (c.year == 0) {
      EXPECT_FALSE(date) << c.text;
      continue;
    }
    // ASSERT rather than EXPECT, so a missing date stops the test before it is dereferenced below.
    ASSERT_TRUE(date) << c.text;
    EXPECT_EQ(date->Year(), c.year) << c.text;
    EXPECT_EQ(date->Month(), c.month) << c.text;
    EXPECT_EQ(date->Day(), c.day) << c.text;
  }
  // The limits stay ddmmyy numbers.
  const BirthDate limit = BirthDate::FromNumber(311299, 2024);
  // The limits are read as dd mm yy, so 311299 against 2024 is 31 December 1999, while the four
  // digits 1985 are taken as a year.
  EXPECT_EQ(std::make_tuple(limit.Year(), limit.Month(), limit.Day()),
            std::make_tuple(1999, 12, 31));
  EXPECT_EQ(BirthDate::FromNumber(1985, 2024).Year(), 1985);
  // The comparison goes by year, then month, then day, returning -1, 0 or 1. So 1 January 1986 is
  // later than 31 December 1985.
  EXPECT_EQ(CompareBirthDates(BirthDate(1985, 3, 15), BirthDate(1985, 3, 16)), -1);
  EXPECT_EQ(CompareBirthDates(BirthDate(1985, 3, 15), BirthDate(1985, 3, 15)), 0);
  EXPECT_EQ(CompareBirthDates(BirthDate(1986, 1, 1), BirthDate(1985, 12, 31)), 1);
}

TEST_F(GroupRankingTest, TwoDigitYearsFollowTheTournamentsYear) {
  // The pivot is the year part of the tournament's begin date.
  TestTournament().begin = "05/01/2031";
  EXPECT_EQ(BirthDate::PivotYear(TestTournament()), 2031);
  // A tournament without a date reads them against this year.
  TestTournament().begin = "00.00.0000";
  // The clock is fixed so that the pivot taken from the current date is known. It is reset at the
  // end so that later tests see the real clock.
  SetClockForTesting([] { return std::time_t{1713096000}; });  // 14 April 2024
  EXPECT_EQ(BirthDate::PivotYear(TestTournament()), 2024);
  SetClockForTesting(nullptr);
}

// A limit pair is {low, high}: a value equal to high is inside the group and a value equal to low
// is outside it.
TEST_F(GroupRankingTest, AValueOnTheUpperLimitBelongsAndOnTheLowerDoesNot) {
  SetUpField();
  using K = GroupRankingKind;
  EXPECT_EQ(MembersOf(K::Rating, {2050, 2450}), (std::vector<int>{1, 2}));
  // A {0, 0} pair is an empty group, and so is a pair whose low is above its high.
  EXPECT_EQ(MembersOf(K::Rating, {0, 0}), std::vector<int>{});
  EXPECT_EQ(MembersOf(K::Rating, {2450, 2000}), std::vector<int>{}) << "low above high";
  // Rossi and Nakamura were born on 15 March 1985, Müller-Lüdenscheidt in 1985.
  EXPECT_EQ(MembersOf(K::BirthDate, {150385, 311285}), std::vector<int>{});
  EXPECT_EQ(MembersOf(K::BirthDate, {140385, 150385}), (std::vector<int>{3, 4}));
  // The bare year becomes 1 January 1985, which lies exactly on the upper limit 10185, so player 2
  // belongs.
  EXPECT_EQ(MembersOf(K::BirthDate, {311284, 10185}), std::vector<int>{2});
  // The default birthday is no date: Olsen is in no group, however wide.
  EXPECT_EQ(MembersOf(K::BirthDate, {10100, 311224}), (std::vector<int>{6}));
  // With the lower limit read as 1 January 1925, this window holds the 1971 birth and the three
  // 1985 births.
  EXPECT_EQ(MembersOf(K::BirthDate, {10125, 311299}), (std::vector<int>{1, 3, 2, 4}));
}

TEST_F(GroupRankingTest, ReportsAndLimitFilesAsWrittenByHand) {
  SetUpField();
  GroupRanking rating(GroupRankingKind::Rating);
  // Five {low, high} pairs; the {0, 0} pairs are unused groups, but they still appear in the limit
  // file.
  rating.Limits() = {{{2000, 2450}, {0, 0}, {1750, 2000}, {0, 0}, {0, 0}}};
  EXPECT_TRUE(rating.WriteReportAndLimits(TestTournament(), TestPlayers()).done);
  // The report and the rating limit file must match the hand-written files byte for byte.
  EXPECT_EQ(Text("rankgrp.txt"), ReadFileText(FixturePath("groups/rankgrp.txt")));
  EXPECT_EQ(Text("ratgrpdata.txt"), ReadFileText(FixturePath("groups/ratgrpdata.txt")));
  GroupRanking date(GroupRankingKind::BirthDate);
  date.Limits() = {{{311284, 150385}, {0, 0}, {10110, 311224}, {0, 0}, {0, 0}}};
  EXPECT_TRUE(date.WriteReportAndLimits(TestTournament(), TestPlayers()).done);
  EXPECT_EQ(Text("rankdagr.txt"), ReadFileText(FixturePath("groups/rankdagr.txt")));
  // The date limit file is one header line, then every one of the five pairs as "low high" on its
  // own line, in the order they were set.
  EXPECT_EQ(Text("dategrpdata.txt"),
            "Date intervall\n311284 150385\n0 0\n10110 311224\n0 0\n0 0\n");
  // A successful write shows no message.
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(GroupRankingTest, LimitFilesAreReadLeavingWhatIsMissing) {
  GroupRanking missing(GroupRankingKind::Rating);
  missing.Limits()[0] = {1, 2};
  missing.LoadLimits(TempFolder());
  EXPECT_EQ(missing.Limits()[0].high, 2) << "a missing file changes nothing";
  // The loader skips the first line, accepts CRLF endings and extra spaces, and reads each field's
  // leading digits. So the empty line gives 0 0, "5" sets only low, and "x 7" gives low 0 and high
  // 7.
  std::ofstream(TempFolder() + "dategrpdata.txt")
      << "whatever\r\n  10190   311299 \r\n\r\n5\r\nx 7\r\n";
  GroupRanking date(GroupRankingKind::BirthDate);
  date.LoadLimits(TempFolder());
  const auto& l = date.Limits();
  EXPECT_EQ(std::make_tuple(l[0].low, l[0].high), std::make_tuple(10190, 311299));
  EXPECT_EQ(std::make_tuple(l[1].low, l[1].high), std::make_tuple(0, 0));
  EXPECT_EQ(std::make_tuple(l[2].low, l[2].high), std::make_tuple(5, 0));
  EXPECT_EQ(std::make_tuple(l[3].low, l[3].high), std::make_tuple(0, 7));
  // FieldValue skips leading spaces and stops at the first non-digit; an empty field gives 0.
  EXPECT_EQ(GroupRanking::FieldValue(" 2000abc"), 2000);
  EXPECT_EQ(GroupRanking::FieldValue(""), 0);
}

TEST_F(GroupRankingTest, AReportThatCannotBeWrittenIsRefused) {
  SetUpField();
  // A directory with the report's name makes the write fail. The outcome is not done, uses the
  // exclamation box and names the file.
  std::filesystem::create_directory(TempFolder() + "rankgrp.txt");
  GroupRanking rating(GroupRankingKind::Rating);
  const Outcome written = rating.WriteReportAndLimits(TestTournament(), TestPlayers());
  EXPECT_FALSE(written.done);
  EXPECT_EQ(written.box, OutcomeBox::Exclamation);
  EXPECT_NE(written.text.find("rankgrp.txt"), std::string::npos) << written.text;
}
