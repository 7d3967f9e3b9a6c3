// Filter files: the written layout, the tolerant reading, the default FIDE filter.
#include "players/columnfilter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/norvtest.h"

using namespace norv;

namespace {

using ColumnFilterTest = NorvTest;

// Flattens each entry to its enabled flag and start column in file order, so two filters compare
// with one EXPECT_EQ.
std::vector<std::pair<int, int>> Entries(const ColumnFilter& f) {
  std::vector<std::pair<int, int>> out;
  for (const auto& e : f.entries) out.emplace_back(e.enabled, e.startColumn);
  return out;
}

TEST_F(ColumnFilterTest, WrittenFileHasEightCrLfLinesAndReadsBack) {
  ColumnFilter f;
  f[kColumnName] = {1, 9};
  f[kColumnRating] = {1, 42};
  f[kColumnBirthday] = {1, 47};
  f[kColumnGender] = {0, 52};  // unticked: written as 0 0
  const std::string path = TempFolder() + "mine.flt";
  ASSERT_TRUE(WriteFilterFile(path, f));
  // Entries go out in the order of the column constants, two blanks apart and each line ending in
  // CR LF: name first, rating second, birthday sixth; an unticked entry is written as 0 0 whatever
  // its column.
  EXPECT_EQ(ReadFileText(path),
            "1  9\r\n1  42\r\n0  0\r\n0  0\r\n0  0\r\n1  47\r\n0  0\r\n0  0\r\n");
  ColumnFilter back;
  ASSERT_TRUE(ReadFilterFile(path, back));
  // The file kept 0 0 for the unticked gender, so the expected filter is set alike before
  // comparing.
  f[kColumnGender] = {0, 0};
  EXPECT_EQ(Entries(back), Entries(f));
}

TEST_F(ColumnFilterTest, ReadingToleratesBlanksAndMendsBadOrMissingEntries) {
  const ColumnFilter f = ParseFilterFileText(
      "1 9\n"            // one blank
      "  1      42  \n"  // many blanks, around as well
      "5\t35\r\n"        // any nonzero number enables; a tab separates too
      "1  -4\r\n"        // negative column
      "1  2147483647\r\n"
      "1\r\n");  // one number only; the last two lines are missing
  // A negative column mends to 0 and one past the limit to kMaxStartColumn; a line with one number
  // keeps it with column 0, and missing lines read as 0 0. The nonzero 5 is kept as read, not
  // turned into 1.
  EXPECT_EQ(Entries(f),
            (std::vector<std::pair<int, int>>{
                {1, 9}, {1, 42}, {5, 35}, {1, 0}, {1, kMaxStartColumn}, {1, 0}, {0, 0}, {0, 0}}));
}

TEST_F(ColumnFilterTest, AFilterThatCannotBeReadKeepsTheOneInForce) {
  ColumnFilter filter;
  filter[kColumnName] = {1, 3};
  const Outcome loaded = LoadColumnFilterFile(TempFolder() + "missing.flt", filter);
  EXPECT_FALSE(loaded.done);
  EXPECT_EQ(loaded.box, OutcomeBox::Exclamation);
  EXPECT_EQ(loaded.text,
            "The default FIDE filter was not found. & Please set it to retrieve the players");
  // The failed load leaves the filter in force untouched.
  EXPECT_EQ(filter[kColumnName].startColumn, 3);
}

// The default text must match the shipped resource file byte for byte.
TEST_F(ColumnFilterTest, DefaultFideFilterIsShippedAndCreatedOnlyWhenMissing) {
  EXPECT_EQ(ReadFileText(std::string(NORV_SOURCE_DIR) + "/resources/filter/fide.flt"),
            kDefaultFideFilterText);
  const std::string path = DefaultFideFilterPath(TempFolder());
  EXPECT_EQ(path, TempFolder() + "filter/fide.flt");
  EnsureDefaultFideFilter(TempFolder());
  EXPECT_EQ(ReadFileText(path), kDefaultFideFilterText);
  // An arbiter's own file, here all zeros, stands in the default's place; the second call must not
  // write over it.
  ASSERT_TRUE(WriteFilterFile(path, ColumnFilter{}));
  EnsureDefaultFideFilter(TempFolder());
  EXPECT_EQ(ReadFileText(path), "0  0\r\n0  0\r\n0  0\r\n0  0\r\n0  0\r\n0  0\r\n0  0\r\n0  0\r\n")
      << "the arbiter's own fide.flt is kept";
}

}  // namespace
