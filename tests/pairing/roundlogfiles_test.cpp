// The logs of a round as files in the tournament folder: the reasoning log only
// with the verbose option and over an earlier one, each report replacing the one
// of its phase, the score-group page in the web folder, and folders that cannot
// take them, which are told.
#include "pairing/files/roundlogfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/norvtest.h"

using namespace norv;

namespace {

namespace fs = std::filesystem;

using RoundLogFilesTest = NorvTest;

TEST_F(RoundLogFilesTest, FilesOfTheRoundInTheFolder) {
  const std::string folder = TempFolder();
  std::ofstream(folder + "verbose3.txt") << "an earlier pairing\n";
  {
    RoundLogFiles quiet(folder, 3, false, ReadersLimit::None());
    EXPECT_EQ(quiet.Verbose(), nullptr);
    quiet.GroupReport(0, "first\n");
  }
  EXPECT_EQ(ReadFileText(folder + "verbose3.txt"), "an earlier pairing\n");
  EXPECT_EQ(ReadFileText(folder + "scgr3-0.txt"), "first\n");
  {
    RoundLogFiles logs(folder, 3, true, ReadersLimit::None());
    std::ostream* verbose = logs.Verbose();
    ASSERT_NE(verbose, nullptr);
    EXPECT_EQ(logs.Verbose(), verbose);
    *verbose << "line\n";
    logs.GroupReport(0, "second\n");
    logs.GroupReport(2, "merged\n");
    logs.ColourLog("");
    logs.NamedLog("out-rmi.txt", "trace\n");
    EXPECT_TRUE(logs.Finish());
  }
  EXPECT_EQ(ReadFileText(folder + "verbose3.txt"), "line\n");
  EXPECT_EQ(ReadFileText(folder + "scgr3-0.txt"), "second\n");
  EXPECT_EQ(ReadFileText(folder + "scgr3-2.txt"), "merged\n");
  EXPECT_TRUE(fs::exists(folder + "colorlog3.txt"));
  EXPECT_EQ(ReadFileText(folder + "colorlog3.txt"), "");
  EXPECT_EQ(ReadFileText(folder + "out-rmi.txt"), "trace\n");

  // Folders that are not there: nothing written, which Finish tells (the
  // pairing shows it); without a site the page is not written anywhere else.
  for (const std::string& web : {std::string(), folder + "www-missing/"}) {
    RoundLogFiles nowhere(folder + "missing/", 3, true, ReadersLimit::None(), web);
    *nowhere.Verbose() << "lost\n";
    nowhere.ScoreGroupPage("lost\n");
    EXPECT_FALSE(nowhere.Finish());
  }
  for (int log = 0; log < 3; ++log) {
    RoundLogFiles nowhere(folder + "missing/", 3, false, ReadersLimit::None());
    if (log == 0) nowhere.GroupReport(0, "lost\n");
    if (log == 1) nowhere.ColourLog("lost\n");
    if (log == 2) nowhere.NamedLog("out.txt", "lost\n");
    EXPECT_FALSE(nowhere.Finish()) << log;
  }
  EXPECT_TRUE(RoundLogFiles(folder + "missing/", 3, true, ReadersLimit::None()).Finish())
      << "nothing was to be written";
  EXPECT_FALSE(fs::exists(folder + "missing"));
  EXPECT_FALSE(fs::exists(folder + "www-missing"));
  EXPECT_FALSE(fs::exists(folder + "scrgrp.html"));
  EXPECT_FALSE(fs::exists("scrgrp.html"));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(RoundLogFilesTest, TheScoreGroupPageGoesIntoTheWebFolder) {
  const std::string web = TempFolder() + "wwwcup/";
  fs::create_directories(web);
  std::ofstream(web + "scrgrp.html") << "an earlier round\n";
  RoundLogFiles(TempFolder(), 4, false, ReadersLimit::None(), web).ScoreGroupPage("<html>\n");
  EXPECT_EQ(ReadFileText(web + "scrgrp.html"), "<html>\n");
}

}  // namespace
