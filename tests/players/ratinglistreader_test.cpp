// The eight readers: each fixture line of a kind gives the record its field table
// describes; wrong field counts and a full table change nothing.
#include "players/ratinglistreader.h"

#include <gtest/gtest.h>

#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/qtfplain.h"
#include "core/tournament.h"
#include "players/columnfilter.h"
#include "players/ratinglistfile.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

struct Expected {
  const char* name;
  const char* country;
  const char* birthday;
  const char* gender;
  int idfide;
  int rtgfide;
  const char* idnat;
  int rtgnat;
  int kcoeff;
  const char* title;
  int titleCode;
};

void ExpectRecord(const PlayerRecord& p, const Expected& e, const std::string& context) {
  SCOPED_TRACE(context);
  EXPECT_EQ(p.name, e.name);
  EXPECT_EQ(p.country, e.country);
  EXPECT_EQ(p.birthday, e.birthday);
  EXPECT_EQ(p.gender, e.gender);
  EXPECT_EQ(p.idfide, e.idfide);
  EXPECT_EQ(p.rtgfide, e.rtgfide);
  EXPECT_EQ(p.idnat, e.idnat);
  EXPECT_EQ(p.rtgnat, e.rtgnat);
  EXPECT_EQ(p.kcoeff, e.kcoeff);
  EXPECT_EQ(p.title, e.title);
  EXPECT_EQ(p.titleCode, e.titleCode);
  EXPECT_EQ(p.status, Availability::Available);
}

// The lines of a fixture of the kind as the browser hands them over (decoded).
std::string FixtureLine(const std::string& fixture, size_t index, RatingListKind kind) {
  RatingListFile file;
  EXPECT_TRUE(file.Load(FixturePath(fixture), kind));
  return std::string(file.Line(index));
}

class RatingListReaderTest : public NorvTest {
 protected:
  ColumnFilter filter;  // the filter in force, as the database browser holds it

  // Reads each line into the next slot and checks the record it gives.
  void ExpectLines(RatingListKind kind, const std::string& fixture,
                   const std::vector<std::pair<size_t, Expected>>& cases) {
    for (const auto& [index, expected] : cases) {
      const std::string line = FixtureLine(fixture, index, kind);
      const int before = TestTournament().numplayers;
      ASSERT_TRUE(ReadRatingListRecord(kind, line, filter, TestTournament(), TestPlayers()).done)
          << line;
      ASSERT_EQ(TestTournament().numplayers, before + 1);
      ExpectRecord(TestPlayers()[before + 1], expected, fixture + " line " + std::to_string(index));
    }
    EXPECT_TRUE(dialogs.Messages().empty());
  }
};

TEST_F(RatingListReaderTest, FideListLines) {
  ASSERT_TRUE(ReadFilterFile(FixturePath("ratinglist-fide.flt"), filter));
  ExpectLines(
      RatingListKind::FideList, "ratinglist-fide.txt",
      {
          {1, {"Rossi Marco", "ITA", "1980", "m", 90000011, 2512, "0", 0, 0, "GM", 20}},
          {2, {"Bianchi Anna", "ITA", "1992", "f", 90000022, 2301, "0", 0, 0, "WGM", 18}},
          {3, {"Keller Jonas", "GER", "1975", "m", 90000033, 2415, "0", 0, 0, "IM", 16}},
          {4, {"Novak Petra", "CZE", "1988", "f", 90000044, 2250, "0", 0, 0, "WIM", 14}},
          // Latin-1 in the file; columns count characters.
          {5, {"Müller Jürgen", "AUT", "2001", "m", 90000055, 2305, "0", 0, 0, "FM", 12}},
          {6, {"Lopez Ana Maria", "ESP", "1999", "f", 90000066, 2102, "0", 0, 0, "WFM", 11}},
          {7, {"Larsen Erik", "DEN", "1965", "m", 90000077, 2210, "0", 0, 0, "CM", 9}},
          // "wc" is no title; gender "F" is not a FIDE letter.
          {8, {"Ozturk Deniz", "TUR", "2005", "m", 90000088, 1890, "0", 0, 0, "--", 0}},
          // Short line: cuts beyond its end are empty; no comma in the name.
          {9, {"Tanaka", "JPN", "", "m", 90000099, 0, "0", 0, 0, "--", 0}},
          // The header is read like any line.
          {0, {"Name", "Fed", "Born", "m", 0, 0, "0", 0, 0, "--", 0}},
      });
}

TEST_F(RatingListReaderTest, FideListWithOnlyTheNameReadsTheRestAsDefaults) {
  // A filter of "1 0" and seven "0 0" lines; the slot held an earlier player.
  filter = ParseFilterFileText("1  0\r\n0  0\r\n0  0\r\n0  0\r\n0  0\r\n0  0\r\n0  0\r\n0  0\r\n");
  TestPlayers()[1].country = "XYZ";
  TestPlayers()[1].birthday = "1.1.1";
  ASSERT_TRUE(ReadFideRecord(FixtureLine("ratinglist-fide.txt", 1, RatingListKind::FideList),
                             filter, TestTournament(), TestPlayers())
                  .done);
  ExpectRecord(TestPlayers()[1],
               {"90000011 Rossi Marco", "---", "00.00.00", "m", 0, 0, "0", 0, 0, "--", 0},
               "name only");
}

TEST_F(RatingListReaderTest, FixedLengthListLines) {
  ASSERT_TRUE(ReadFilterFile(FixturePath("ratinglist-fixed.flt"), filter));
  ExpectLines(
      RatingListKind::FixedLengthList, "ratinglist-fixed.txt",
      {
          {0, {"Verdi, Luca", "IT", "01.02.90", "m", 0, 0, "A1234567", 1850, 30, "--", 0}},
          {1, {"Conti, Giulia", "IT", "15.11.85", "f", 0, 0, "B7654321", 2011, 20, "CM", 9}},
          // Any title but two blanks stays as cut; a blank gender is "m".
          {2, {"Ferrari, Paolo", "SM", "03.07.01", "m", 0, 0, "C0000042", 1720, 40, "m ", 0}},
          {3, {"Galli, Sofía", "IT", "22.09.07", "f", 0, 0, "D1111111", 1605, 15, "1N", 8}},
          {4, {"Short, Line", "", "", "m", 0, 0, "", 19, 0, "--", 0}},
      });
}

TEST_F(RatingListReaderTest, NorvListLines) {
  ExpectLines(
      RatingListKind::NorvList, "ratinglist-norv.csv",
      {
          // The CSV header has enough fields and is read as a player.
          {0, {"NAME", "COUNTRY", "BIRTHDAY", "G", 0, 0, "IDNAT", 0, 0, "TITLE", 0}},
          // The padded name keeps its trailing blanks.
          {1,
           {"Rossi, Marco             ", "ITA", "12.03.80", "m", 90000011, 2512, "123456", 2400, 10,
            "GM", 20}},
          // Empty and non-numeric numbers read as 0.
          {2, {"Bianchi, Anna", "ITA", "01.01.92", "f", 90000022, 2301, "", 0, 0, "WGM", 18}},
      });
}

TEST_F(RatingListReaderTest, FsiListLines) {
  ExpectLines(
      RatingListKind::FsiList, "ratinglist-fsi.csv",
      {
          {0,
           {"CAPPELLO NICCOLÒ", "ITA", "12.03.80", "m", 90000011, 0, "123456", 2105, 20, "CM", 9}},
          // Empty K gives 30; blank id "0"; "F" becomes "m".
          {1, {"BIANCHI ANNA", "SMR", "00.00.00", "m", 0, 0, "0", 1850, 30, "--", 0}},
          // K 0: the national rating is the FIDE one; empty federation "---".
          {2, {"VERDI LUCA", "---", "01.02.03", "f", 0, 1720, "A77", 1720, 0, "--", 0}},
      });
  TestTournament().useItaFederation = 1;
  ExpectLines(RatingListKind::FsiList, "ratinglist-fsi.csv",
              {
                  {1, {"BIANCHI ANNA", "ITA", "00.00.00", "m", 0, 0, "0", 1850, 30, "--", 0}},
                  {2, {"VERDI LUCA", "ITA", "01.02.03", "f", 0, 1720, "A77", 1720, 0, "--", 0}},
              });
}

TEST_F(RatingListReaderTest, RatingsAreKeptToFourDigitsAndControlCharactersLeaveTheTexts) {
  struct Case {
    RatingListKind kind;
    std::string line;
    const char* name;
    const char* country;
    int rtgfide;
    int rtgnat;
  };
  const std::string ecfTail = ",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"1\"";
  const Case cases[] = {
      {RatingListKind::NorvList,
       "Ro\x01ssi\xE2\x80\xAE;IT\x1B"
       "A;01.02.03;m;GM;1;-2147483648;7;99999999999;20",
       "Rossi", "ITA", 0, 9999},
      // K 0: the FIDE rating is the national one, both kept to 9999.
      {RatingListKind::FsiList, "VERDI\x7F LUCA;123456;;0;ITA;;0;;m", "VERDI LUCA", "ITA", 9999,
       9999},
      {RatingListKind::UscfRegularList, "DOE, JA\x07NE\t123\tx\tNY\t-50\t0", "DOE, JANE", "NY", 0,
       0},
      {RatingListKind::EcfStandardList,
       "\"1A\",\"Smith, John\xE2\x81\xA6\",\"M\",\"1970\",\"A\",\"77777\"" + ecfTail, "Smith, John",
       "ENG", 0, 9999},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    ASSERT_TRUE(ReadRatingListRecord(c.kind, c.line, filter, TestTournament(), TestPlayers()).done)
        << c.line;
    const PlayerRecord& p = TestPlayers()[1];
    EXPECT_EQ(p.name, c.name);
    EXPECT_EQ(p.country, c.country);
    EXPECT_EQ(p.rtgfide, c.rtgfide) << c.line;
    EXPECT_EQ(p.rtgnat, c.rtgnat) << c.line;
  }
}

// K is kept to what the form takes, 0..100; FSI's K 0 still names the FIDE rating.
TEST_F(RatingListReaderTest, KIsKeptToWhatTheFormTakes) {
  struct Case {
    RatingListKind kind;
    std::string line;
    int kcoeff;
    int rtgfide;
  };
  const Case cases[] = {
      {RatingListKind::NorvList, "Rossi;ITA;01.02.03;m;GM;1;2100;7;2000;2147483647", 100, 2100},
      {RatingListKind::NorvList, "Rossi;ITA;01.02.03;m;GM;1;2100;7;2000;101", 100, 2100},
      {RatingListKind::NorvList, "Rossi;ITA;01.02.03;m;GM;1;2100;7;2000;-3", 0, 2100},
      {RatingListKind::NorvList, "Rossi;ITA;01.02.03;m;GM;1;2100;7;2000;40", 40, 2100},
      {RatingListKind::FsiList, "VERDI LUCA;1800;;99999999999;ITA;;0;;m", 100, 0},
      {RatingListKind::FsiList, "VERDI LUCA;1800;;-1;ITA;;0;;m", 0, 0},
      {RatingListKind::FsiList, "VERDI LUCA;1800;;0;ITA;;0;;m", 0, 1800},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    ASSERT_TRUE(ReadRatingListRecord(c.kind, c.line, filter, TestTournament(), TestPlayers()).done)
        << c.line;
    EXPECT_EQ(TestPlayers()[1].kcoeff, c.kcoeff) << c.line;
    EXPECT_EQ(TestPlayers()[1].rtgfide, c.rtgfide) << c.line;
  }
}

TEST_F(RatingListReaderTest, UscfRegularAndQuickLines) {
  ExpectLines(RatingListKind::UscfRegularList, "ratinglist-uscf.txt",
              {
                  {0, {"SMITH, JOHN", "NY", "000000", "m", 0, 0, "12345678", 1850, 0, "--", 0}},
                  {1, {"DOE, JANE", "CA", "000000", "m", 0, 0, "87654321", 1850, 0, "--", 0}},
                  {2, {"LEE, KIM", "TX", "000000", "m", 0, 0, "11112222", 0, 0, "--", 0}},
              });
  ExpectLines(RatingListKind::UscfQuickList, "ratinglist-uscf.txt",
              {
                  {0, {"SMITH, JOHN", "NY", "000000", "m", 0, 0, "12345678", 1790, 0, "--", 0}},
                  {1, {"DOE, JANE", "CA", "000000", "m", 0, 0, "87654321", 1600, 0, "--", 0}},
              });
}

TEST_F(RatingListReaderTest, EcfStandardAndRapidLines) {
  ExpectLines(RatingListKind::EcfStandardList, "ratinglist-ecf.csv",
              {
                  {0, {"Smith, John", "ENG", "1970", "M", 90000055, 0, "123456A", 185, 0, "A", 0}},
                  // Unquoted fields lose their first and last characters all the same.
                  {1, {"rown, Mar", "ENG", "0", "M", 0, 0, "23457", 0, 0, "--", 0}},
              });
  ExpectLines(RatingListKind::EcfRapidList, "ratinglist-ecf.csv",
              {
                  {0, {"Smith, John", "ENG", "1970", "M", 90000055, 0, "123456A", 170, 0, "B", 0}},
              });
}

TEST_F(RatingListReaderTest, WrongFieldCountsAreRefused) {
  const std::vector<std::tuple<RatingListKind, std::string, size_t>> cases = {
      {RatingListKind::NorvList, "ratinglist-norv.csv", 3},         // 9 fields
      {RatingListKind::FsiList, "ratinglist-fsi.csv", 3},           // 10: trailing ';'
      {RatingListKind::UscfRegularList, "ratinglist-uscf.txt", 3},  // 5
      {RatingListKind::UscfQuickList, "ratinglist-uscf.txt", 3},
      {RatingListKind::EcfStandardList, "ratinglist-ecf.csv", 2},  // 4
      {RatingListKind::EcfRapidList, "ratinglist-ecf.csv", 2},
  };
  for (const auto& [kind, fixture, index] : cases) {
    const std::string line = FixtureLine(fixture, index, kind);
    const Outcome read = ReadRatingListRecord(kind, line, filter, TestTournament(), TestPlayers());
    EXPECT_FALSE(read.done) << line;
    EXPECT_EQ(TestTournament().numplayers, 0);
    EXPECT_EQ(TestPlayers()[1].name, "BYE");
    EXPECT_EQ(read.box, OutcomeBox::Exclamation);
    EXPECT_EQ(read.text, "record" + EscapeQtf(line) + "& in the wrong format!&check the DB");
  }
}

TEST_F(RatingListReaderTest, TheWrongFormatMessageShowsTheLineCutAndAsWritten) {
  // A line of markup characters and of megabytes: the box shows its beginning
  // as written, on one line, and the text of the box stays small.
  const std::string start = "Rossi & Co [* bold] {x} `q`\\";
  const std::string line = start + std::string(10'000'000, 'x');
  const Outcome read = ReadFsiRecord(line, TestTournament(), TestPlayers());
  EXPECT_FALSE(read.done);
  ASSERT_EQ(read.box, OutcomeBox::Exclamation);
  const std::string message = read.text;
  EXPECT_LT(message.size(), 400u);
  const std::string shown = QtfPlainText(message, "|");
  EXPECT_EQ(shown.rfind("record" + start + "xxx", 0), 0u) << shown;
  EXPECT_NE(shown.find("...| in the wrong format!|check the DB"), std::string::npos) << shown;
}

TEST_F(RatingListReaderTest, CapacityMinusOneTakesOneMoreAndCapacityNone) {
  const std::string line = FixtureLine("ratinglist-fsi.csv", 0, RatingListKind::FsiList);
  for (int system : {7, 2}) {  // Swiss: 999 players; round robin: 23
    ResetTestSession();
    TestTournament().SetPairingSystem(static_cast<PairingSystem>(system));
    const int capacity = TestTournament().capacity;
    ASSERT_EQ(capacity, system == 7 ? 999 : 23);
    TestTournament().numplayers = capacity - 1;
    EXPECT_TRUE(ReadFsiRecord(line, TestTournament(), TestPlayers()).done);
    EXPECT_EQ(TestTournament().numplayers, capacity);
    EXPECT_EQ(TestPlayers()[capacity].name, "CAPPELLO NICCOLÒ");
    const Outcome full = ReadFsiRecord(line, TestTournament(), TestPlayers());
    EXPECT_FALSE(full.done);
    EXPECT_EQ(TestTournament().numplayers, capacity);
    EXPECT_EQ(full.box, OutcomeBox::Exclamation);
    EXPECT_EQ(full.text, "exceeded maximum number of players");
  }
}

}  // namespace
