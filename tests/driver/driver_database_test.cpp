// The database commands of the driver: connect, search, import.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/norvtest.h"

using namespace norv;

namespace {

using DriverDatabaseTest = NorvTest;

TEST_F(DriverDatabaseTest, ConnectSearchAndImportAListedLine) {
  std::string out;
  EXPECT_EQ(RunDriver(TempFolder(),
                      "connect fsi \"" + FixturePath("ratinglist-fsi.csv") +
                          "\" ita\n"
                          "search bia\n"
                          "search \"bianchi \"\n"
                          "import 1\n"
                          "import 1\n",
                      out),
            0)
      << out;
  const char* expected =
      "import from FSI db:  ratinglist-fsi.csv\n"
      "state: Open or Create a tournament!\n"
      "search: fewer than 4 characters\n"
      "found 1\n"
      "1: BIANCHI ANNA;1850;;;SMR;;;   ;F\n"
      "imported 1: name=BIANCHI ANNA country=ITA birthday=00.00.00 gender=m title=-- "
      "titleCode=0 idfide=0 rtgfide=0 idnat=0 rtgnat=1850 kcoeff=30 status=1\n"
      "players 1\n"
      "import: nothing imported\n"
      "players 1\n";
  EXPECT_EQ(out, expected);
  EXPECT_EQ(RunDriver(TempFolder(), "connect elo list.txt\n", out), 2);
}

// A list that cannot be read opens an empty browser, and the arbiter is told why.
TEST_F(DriverDatabaseTest, AListThatCannotBeReadIsToldWithWhy) {
  std::filesystem::create_directory(TempFolder() + "lists.csv");
  // Larger than the largest real list: a file of gigabytes, never read.
  std::ofstream(TempFolder() + "huge.csv") << "ROSSI;1;;;;;;;m\n";
  std::filesystem::resize_file(TempFolder() + "huge.csv", size_t{2} << 30);
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      "connect fsi missing.csv\n"
                      "connect fsi lists.csv\n"
                      "connect fsi huge.csv\n"
                      "search ****\n",
                      out),
            0)
      << out;
  EXPECT_NE(out.find("message: exclamation: The database file is too large for a rating list | "
                     "huge.csv\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("message: exclamation: The database file does not exist | missing.csv\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("message: exclamation: The database is not a file | lists.csv\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("message: exclamation: not found\n"), std::string::npos) << out;
}

// A file that is no text list of the kind chosen is refused, with why, before
// more than its first bytes are read: zeros in place of a FIDE list, a list
// whose text gives way to zeros, a FIDE list opened as an FSI list. The same
// lists open as the kind they are.
TEST_F(DriverDatabaseTest, AFileThatIsNoTextListOfTheKindIsRefused) {
  std::ofstream(TempFolder() + "zeros.txt", std::ios::binary) << std::string(200'000, '\0');
  std::string fide;
  for (int i = 0; i < 3000; ++i)
    fide += "4100018        Rossi, Mario              ITA M  1850  0 20\n";
  std::ofstream(TempFolder() + "fide.txt", std::ios::binary) << fide;
  std::ofstream(TempFolder() + "cut.txt", std::ios::binary) << fide << std::string(1000, '\0');
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      "connect fide zeros.txt\n"
                      "connect fide cut.txt\n"
                      "connect fsi fide.txt\n"
                      "connect fide fide.txt\n"
                      "search rossi\n",
                      out),
            0)
      << out;
  const std::string said =
      "message: exclamation: The database file is not a text list of the kind "
      "chosen | ";
  for (const char* file : {"zeros.txt", "cut.txt", "fide.txt"})
    EXPECT_NE(out.find(said + file + "\n"), std::string::npos) << file << "\n" << out;
  EXPECT_NE(out.find("found 3000\n"), std::string::npos) << out;
}

}  // namespace
