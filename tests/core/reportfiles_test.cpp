// The files of a report: an output that would be written as it already stands
// keeps its file where the writer asks so; anything else is written anew.
#include "core/reportfiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/norvtest.h"

using namespace norv;

class ReportFilesTest : public NorvTest {};

namespace {
// The file's identity: a file written anew replaces the old one under its name.
ino_t FileNumber(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}
}  // namespace

TEST_F(ReportFilesTest, AnUnchangedOutputKeepsItsFile) {
  const std::string path = TempFolder() + "playercd.txt";
  const std::string cards(100'000, 'c');
  ReportFiles files(ReadersLimit::None(), ReportFiles::Unchanged::Kept);
  files.Write(path, cards, Durability::Output);
  const ino_t first = FileNumber(path);
  ASSERT_NE(first, 0u);
  files.Write(path, cards, Durability::Output);
  EXPECT_EQ(FileNumber(path), first) << "the same text";
  // A change anywhere, a text one byte shorter, and data are written.
  struct Case {
    std::string text;
    Durability durability;
  };
  const Case cases[] = {{cards.substr(0, 99'999) + "d", Durability::Output},
                        {cards.substr(0, 99'999), Durability::Output},
                        {cards.substr(0, 99'999), Durability::Data}};
  for (const Case& c : cases) {
    const ino_t before = FileNumber(path);
    files.Write(path, c.text, c.durability);
    EXPECT_NE(FileNumber(path), before) << c.text.size();
    EXPECT_EQ(ReadFileText(path), c.text);
  }
  EXPECT_TRUE(files.Report().done);
  // A report written as asked is written even unchanged: a full disk is told.
  ReportFiles asked(ReadersLimit::None());
  const ino_t before = FileNumber(path);
  asked.Write(path, cards.substr(0, 99'999), Durability::Output);
  EXPECT_NE(FileNumber(path), before);
}
