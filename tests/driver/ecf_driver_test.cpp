// The ECF submenu run by script: the report dialog and the grade calculator.
#include <gtest/gtest.h>

#include <fstream>

#include "support/norvtest.h"

using namespace norv;

namespace {

using EcfDriverTest = NorvTest;

// True when text occurs anywhere in out; the driver's output is one long string of prefixed lines,
// so each check is a substring search.
bool Has(const std::string& out, const std::string& text) {
  return out.find(text) != std::string::npos;
}

TEST_F(EcfDriverTest, TheReportTakesTheFieldsGivenAndKeepsTheOthers) {
  // The first report comes before the registration closes, the second has a two-letter code, the
  // third gives three fields and the fourth only the submission index, which must keep the fields
  // from the third.
  const std::string script =
      "new tournamentName=\"Spring Open\" city=Leeds tournamentFolder=spring begin=05/04/2024 "
      "end=06/04/2024 rounds=3\n"
      "add name=\"Ann Lee\" rtgfide=1500 idnat=A123\n"
      "add name=\"Bo Kim\" rtgfide=1400 idnat=123456\n"
      "add name=\"Cy Ray\" rtgfide=1300\nadd name=\"Di Fox\" rtgfide=1200\n"
      "add name=\"Ed Poe\" rtgfide=1100\nadd name=\"Flo Wu\" rtgfide=1000\n"
      "report ecf EVENT_CODE=AB1\n"
      "answer yes\nanswer \"FIDE rule\"\nclose\n"
      "manual 1-2 3-4 5-6 keep\n"
      "show-round 1\nresult 1 \"2 0\"\nresult 2 \"0 2\"\nresult 3 \"1 1\"\n"
      "report ecf EVENT_CODE=AB\n"
      "report ecf EVENT_CODE=AB1 \"EVENT_NAME=Spring Open 2024\" MINUTES_FOR_GAME=60\n"
      "report ecf SUBMISSION_INDEX=2\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: Option available with a running tournament\n"))
      << out;
  // AB has two characters, so the dialog closes with this message instead of finishing.
  EXPECT_TRUE(Has(out,
                  "ECF report dialog: Close\n"
                  "message: exclamation: The event code should be at least 3 characters long\n"))
      << out;
  const std::string file = ReadFileText(TempFolder() + "spring/ECFResults.txt");
  // Worked values from the script: results "2 0", "0 2" and "1 1" appear in the table as 10, 01
  // and 55; a numeric national id goes before the name, A123 after it, and a player with no id
  // gets 0.
  for (const char* line :
       {"\nEVENT CODE=AB1#\n", "\nSUBMISSION INDEX=2#\n", "\nEVENT NAME=Spring Open 2024#\n",
        "\nEVENT DATE=05/04/2024#\n", "\nMINUTES FOR GAME=60#\n", "\n#1##Ann Lee#A123\n",
        "\n#2#123456#Bo Kim#\n", "\n#3#0#Cy Ray#\n",
        "#TABLE START\n#1#2#10#W\n#3#4#01#W\n#5#6#55#W\n#TABLE END#\n"})
    EXPECT_TRUE(Has(file, line)) << line << file;
  // The fields the reports remember, '#'-separated: code and title from the third report, index
  // from the fourth, minutes from the third and the dates from the tournament.
  EXPECT_EQ(ReadFileText(TempFolder() + "spring/ecfdefault.txt"),
            "AB1#2#Spring Open 2024#05/04/2024#06/04/2024###name#name#60##");
  // Each of these stops the script with status 2: no report kind, an unknown kind, a key split by
  // a space and an unknown key.
  for (const char* bad :
       {"report\n", "report uscf-x\n", "report ecf EVENT CODE=AB1\n", "report ecf EVENT_TITLE=x\n"})
    EXPECT_EQ(RunDriver(TempFolder(), bad, out), 2) << bad;
}

// A remembered number beyond what the file can hold is refused with its field
// named, never written cut to 2147483647.
TEST_F(EcfDriverTest, ANumberBeyondTheFilesIsRefusedWithItsField) {
  const std::string players =
      "new tournamentName=Cup tournamentFolder=cup rounds=3\n"
      "add name=A\nadd name=B\nadd name=C\nadd name=D\nadd name=E\nadd name=F\n"
      "answer yes\nanswer \"FIDE rule\"\nclose\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), players, out), 0) << out;
  // A remembered submission index beyond the 32-bit range, so the first plain report in the next
  // run must refuse it.
  std::ofstream(TempFolder() + "cup/ecfdefault.txt")
      << "AB1#99999999999#Cup#01/01/2024#02/01/2024#Ann#a@b#t#u#15##";
  // -2147483649 is one below the smallest 32-bit int and is refused; -2147483648 is that smallest
  // value and, with 2147483647, is accepted and written as typed.
  ASSERT_EQ(RunDriver(TempFolder(),
                      "open cup/cup.nrv\n"
                      "report ecf\n"
                      "report ecf SUBMISSION_INDEX=2147483647 MINUTES_FOR_GAME=-2147483649\n"
                      "report ecf SUBMISSION_INDEX=2147483647 MINUTES_FOR_GAME=-2147483648\n",
                      out),
            0)
      << out;
  EXPECT_TRUE(Has(out,
                  "ECF report dialog: Close\nmessage: exclamation: Please type a smaller number "
                  "in the field | Submission Number\n"))
      << out;
  EXPECT_TRUE(Has(out,
                  "ECF report dialog: Close\nmessage: exclamation: Please type a smaller number "
                  "in the field | Rate of play (minutes/game)\n"))
      << out;
  EXPECT_TRUE(Has(out, "ECF report dialog: Done\n")) << out;
  const std::string file = ReadFileText(TempFolder() + "cup/ECFResults.txt");
  EXPECT_TRUE(Has(file, "\nSUBMISSION INDEX=2147483647#\n")) << file;
  EXPECT_TRUE(Has(file, "\nMINUTES FOR GAME=-2147483648#\n")) << file;
}

TEST_F(EcfDriverTest, TheCalculatorPrintsTheConvertedValue) {
  std::string out;
  // Worked values: grade 216 converts to elo 2328, and elo 1255 to grade 1.
  ASSERT_EQ(RunDriver(TempFolder(), "ecf-convert grade=216\necf-convert elo=1255\n", out), 0)
      << out;
  EXPECT_NE(out.find("elo=2328\n"), std::string::npos) << out;
  EXPECT_NE(out.find("grade=1\n"), std::string::npos) << out;
  // No key, a non-number, an unknown key or both keys at once each stop the script with status 2.
  for (const char* bad : {"ecf-convert\n", "ecf-convert grade=x\n", "ecf-convert rating=5\n",
                          "ecf-convert grade=1 elo=2\n"})
    EXPECT_EQ(RunDriver(TempFolder(), bad, out), 2) << bad;
}

}  // namespace
