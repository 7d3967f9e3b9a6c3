// The life-cycle commands of norv-driver: files on disk and the printed rows.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

using LifecycleDriverTest = NorvTest;

namespace {
bool Has(const std::string& out, const std::string& line) {
  return out.find(line + "\n") != std::string::npos;
}
}  // namespace

TEST_F(LifecycleDriverTest, DefineModifyMemoAndRefusals) {
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      "memo 2 \"too early\"\n"
                      "new name=\"Spring Open\" folder=Open tiebreaks=1,4 system=\"Swiss Norv\"\n"
                      "modify rounds=30\n"
                      "modify rounds=9 place=Bergen folder=Elsewhere\n"
                      "save\n"
                      "memo 3 \"first\\nsecond\"\n"
                      "close\n"
                      "delete-round\n"
                      "reopen\n"
                      "load-round x.bak\n"
                      "language IT-IT\n"
                      "answer yes\n"
                      "new folder=/\n",
                      out),
            0)
      << out;
  EXPECT_TRUE(Has(out, "message: exclamation: Open or Create a tournament!")) << out;
  EXPECT_TRUE(Has(out, "| Saved tournament data | Registration of players")) << out;
  EXPECT_TRUE(Has(out, "| Created new tournament | Registration of players")) << out;
  EXPECT_TRUE(Has(out, "title: Open - Pellimora 0.01")) << out;
  EXPECT_TRUE(fs::is_directory(TempFolder() + "Open/wwwOpen/flag"));
  EXPECT_TRUE(Has(out, "message: exclamation: Wrong number of rounds")) << out;
  // Modify changes the place but never the folder.
  EXPECT_TRUE(Has(out, "note: the folder stays in Modify Tournament")) << out;
  EXPECT_NE(ReadFileText(TempFolder() + "Open/Open.nrv").find("\r\nBergen\r\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(TempFolder() + "Elsewhere"));
  EXPECT_EQ(ReadFileText(TempFolder() + "Open/memo.txt"), "first\r\nsecond");
  EXPECT_EQ(ReadFileText(TempFolder() + "Open/memoround.txt"), "3");
  EXPECT_TRUE(Has(out, "message: exclamation: Add at least 6 players for a swiss system")) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: Nothing to delete")) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: The tournament is not closed!")) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: Nothing to load")) << out;
  EXPECT_TRUE(Has(out,
                  "message: information: Please close and restart the program | to make "
                  "active the change"))
      << out;
  EXPECT_TRUE(Has(out, "message: information: Set the tournament directory")) << out;
}

TEST_F(LifecycleDriverTest, MalformedArgumentsStopTheScript) {
  std::string out;
  for (const char* line : {"new bogus=1\n", "new tiebreaks=0\n", "memo 0 x\n", "language 9\n",
                           "close now\n", "load-round\n"})
    EXPECT_EQ(RunDriver(TempFolder(), line, out), 2) << line << out;
}
