// The headless driver: script syntax, answers, messages and exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "support/norvtest.h"

using namespace norv;

using DriverTest = NorvTest;

// The first line starts with '#', so the driver skips it. The test checks the exact file that save
// writes and that show prints its keys.
TEST_F(DriverTest, ConfigCommandsWriteAndReadTheFile) {
  std::string out;
  EXPECT_EQ(RunDriver(TempFolder(),
                      "# comment\n"
                      "config load\n"
                      "config save\n"
                      "config show\n",
                      out),
            0)
      << out;
  EXPECT_EQ(ReadFileText(TempFolder() + "norv.cfg"),
            "RECENTDIR=\nLANGUAGE=\nPATHDB=\nACTIVEPLUGIN=0\nNAMEPLUGIN=\nEXEPLUGIN=\n");
  EXPECT_NE(out.find("ACTIVEPLUGIN=0"), std::string::npos);
}

// The unknown first command ends the script with code 2, so the config save after it never runs.
// "answer" with no argument fails its own usage check. A quote left open fails the line split;
// both also give code 2.
TEST_F(DriverTest, UnknownAndMalformedCommandsStopWithCode2) {
  std::string out;
  EXPECT_EQ(RunDriver(TempFolder(), "frobnicate\nconfig save\n", out), 2);
  EXPECT_NE(out.find("unknown command frobnicate"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(TempFolder() + "norv.cfg")) << "the script stopped";
  EXPECT_EQ(RunDriver(TempFolder(), "answer\n", out), 2);
  EXPECT_EQ(RunDriver(TempFolder(), "answer \"unclosed\n", out), 2);
}

// A folder named blocked.cfg makes the first save fail. The command shows its message but returns
// true, so the second save still runs and the script ends with 0.
TEST_F(DriverTest, ARefusedCommandPrintsItsMessageAndTheScriptGoesOn) {
  std::filesystem::create_directory(TempFolder() + "blocked.cfg");
  std::string out;
  EXPECT_EQ(RunDriver(TempFolder(), "config save blocked.cfg\nconfig save\n", out), 0);
  EXPECT_NE(out.find("message: exclamation: Error saving configuration file!"), std::string::npos)
      << out;
  EXPECT_TRUE(std::filesystem::exists(TempFolder() + "norv.cfg"));
}

TEST_F(DriverTest, QuotedArgumentsKeepTheirBlanks) {
  std::string out;
  EXPECT_EQ(RunDriver(TempFolder(), "config save \"my cfg.txt\"\n", out), 0) << out;
  EXPECT_TRUE(std::filesystem::exists(TempFolder() + "my cfg.txt"));
}

// The state line is printed once, after config show, because nothing was printed before. The two
// log commands each add one log row but leave the state as it was, so no second state line
// appears.
TEST_F(DriverTest, EveryCommandIsFollowedByItsNewLogRowsAndTheStateWhenItChanged) {
  std::string out;
  EXPECT_EQ(
      RunDriver(TempFolder(), "config show\nlog \"Created new tournament\"\nlog Again\n", out), 0)
      << out;
  EXPECT_NE(out.find("state: Open or Create a tournament!\n"
                     "log: myFile | swiss Lim | 0 |   0,  0,  0 | Created new tournament | "
                     "Open or Create a tournament!\n"
                     "log: myFile | swiss Lim | 0 |   0,  0,  0 | Again | "
                     "Open or Create a tournament!\n"),
            std::string::npos)
      << out;
  // A clock time in the form hh:mm:ss would change between runs, so none may appear in the output.
  EXPECT_FALSE(std::regex_search(out, std::regex("[0-9][0-9]:[0-9][0-9]:[0-9][0-9]")))
      << "no clock time printed";
}
