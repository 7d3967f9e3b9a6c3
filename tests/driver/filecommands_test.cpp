// The driver's tournament-file commands: open any file and write it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

using FileCommandsTest = NorvTest;

TEST_F(FileCommandsTest, OpenSaveAndBackupWriteTheSameBytesInTheFilesFolder) {
  fs::create_directory(TempFolder() + "club");
  // The fixture's bytes are the expected result: opening and writing back must not change a single
  // byte.
  const std::string golden = ReadFileText(FixturePath("swiss7-round2.nrv"));
  fs::copy_file(FixturePath("swiss7-round2.nrv"), TempFolder() + "club/autumn.nrv");
  std::string out;
  EXPECT_EQ(RunDriver(TempFolder(), "open club/autumn.nrv\nsave\nbackup\n", out), 0) << out;
  // Every line the three commands print, in order: save logs a row, backup prints only a message.
  EXPECT_EQ(out,
            "title: autumn - Pellimora 0.01\n"
            "log: autumn | swiss Lim | 2 |   7,  6,  0 | Opened tournament autumn | "
            "Waiting new pairing\n"
            "state: Waiting new pairing\n"
            "log: autumn | swiss Lim | 2 |   7,  6,  0 | Saved tournament data | "
            "Waiting new pairing\n"
            "message: exclamation: Saved .BAK nrv file\n");
  EXPECT_EQ(ReadFileText(TempFolder() + "club/autumn.nrv"), golden);
  EXPECT_EQ(ReadFileText(TempFolder() + "club/autumn.bak"), golden);
  // Both files go into the tournament's own folder, never the folder the driver ran from.
  EXPECT_FALSE(fs::exists(TempFolder() + "autumn.nrv"));
  EXPECT_FALSE(fs::exists(TempFolder() + "autumn.bak"));
}

TEST_F(FileCommandsTest, ARefusedFileKeepsTheOpenTournamentAndItsFolder) {
  fs::copy_file(FixturePath("rr4-round3.nrv"), TempFolder() + "match.nrv");
  fs::create_directory(TempFolder() + "other");
  std::string out;
  // Continue answers the prompt about unsaved data; the missing file is then refused, and backup
  // still writes match.bak, so the first tournament stays open with its folder.
  EXPECT_EQ(RunDriver(TempFolder(),
                      "open match.nrv\nanswer Continue\nopen other/missing.nrv\nbackup\n", out),
            0);
  EXPECT_NE(out.find("message: prompt: All data not saved will be lost. | Do you want to "
                     "continue?\nmessage: exclamation: Error reading the .nrv FILE | "),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("other/missing.nrv: No such file or directory\n"), std::string::npos) << out;
  EXPECT_EQ(ReadFileText(TempFolder() + "match.bak"), ReadFileText(FixturePath("rr4-round3.nrv")));
  // An open command without a file stops the script with status 2.
  EXPECT_EQ(RunDriver(TempFolder(), "open\n", out), 2);
}

TEST_F(FileCommandsTest, PointsNoTournamentCanBeGivenMakeADamagedFile) {
  std::string text = ReadFileText(FixturePath("swiss7-round2.nrv"));
  // The first "0.5  1.0" is exactly eight characters; 1e308 takes the place of 1.0, leaving the
  // line end in place.
  text.replace(text.find("0.5  1.0\r\n"), 8, "0.5  1e308");
  std::ofstream(TempFolder() + "inf.nrv", std::ios::binary) << text;
  std::string out;
  EXPECT_EQ(RunDriver(TempFolder(), "open inf.nrv\nstandings\n", out), 0);
  // The refusal names the points it read, starting from the 0.5 beside the huge value.
  EXPECT_NE(out.find("message: exclamation: Error reading the .nrv FILE | The file is damaged: "
                     "points 0.5 and "),
            std::string::npos)
      << out;
  // The huge value must not be printed as infinity.
  EXPECT_EQ(out.find(" inf"), std::string::npos) << out;
}

// The last player line of a file edited by hand: its status blanks trimmed and
// its line end gone. It opens, the status read as empty (a half-point bye), and
// the next save writes the whole line again.
TEST_F(FileCommandsTest, AFileWhoseLastLineLostItsStatusBlanksAndLineEndOpens) {
  fs::create_directory(TempFolder() + "spring");
  const std::string golden = ReadFileText(FixturePath("open3.nrv"));
  // The fixture ends ";10;  \r\n": cutting five characters leaves ";10", and adding ";" or nothing
  // gives ";10;" or ";10" with no line end.
  ASSERT_EQ(golden.substr(golden.size() - 8), ";10;  \r\n");
  for (const char* end : {";", ""}) {
    std::ofstream(TempFolder() + "spring/spring.nrv", std::ios::binary)
        << golden.substr(0, golden.size() - 5) + end;
    std::string out;
    ASSERT_EQ(RunDriver(TempFolder(), "open spring/spring.nrv\nplayers\nsave\n", out), 0) << out;
    // The status is read as empty, so players prints the line ending ";10;".
    EXPECT_NE(out.find(";Verdi, Lucia;ITA;00.00.00;f;WIM;812345;2205;99;2150;10;\n"),
              std::string::npos)
        << out;
    // No message at all: the shortened line is not reported as damaged.
    EXPECT_EQ(out.find("message:"), std::string::npos) << out;
    // Save writes the whole line again, blanks and CRLF included, so the file equals the fixture
    // once more.
    EXPECT_EQ(ReadFileText(TempFolder() + "spring/spring.nrv"), golden);
  }
}

// The padding the file gives a name is no part of it: a player typed after the
// file was opened, named as one read from it, is the same name.
TEST_F(FileCommandsTest, ANameTypedAfterOpeningIsTheSameAsTheNameReadBack) {
  fs::create_directory(TempFolder() + "spring");
  fs::copy_file(FixturePath("open3.nrv"), TempFolder() + "spring/spring.nrv");
  std::string out;
  // "Rossi, Mario" is already in the fixture, where the file pads the name; the duplicate check at
  // close must still match the typed name with it.
  ASSERT_EQ(RunDriver(TempFolder(),
                      "open spring/spring.nrv\nadd name=\"Rossi, Mario\"\nadd name=Neri\n"
                      "add name=Bruni\nadd name=Conti\nadd name=Dini\nanswer no\nclose\n",
                      out),
            0)
      << out;
  EXPECT_NE(out.find("message: exclamation: Found the following duplicates:  | Rossi, Mario  | \n"),
            std::string::npos)
      << out;
}
