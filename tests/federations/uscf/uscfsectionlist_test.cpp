// The section list of the "Tournament Report" dialog: rows added and removed,
// kept in "savedpath.txt" and read back, and the checks of "Do USCF Report".
#include "federations/uscf/uscfsectionlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "federations/uscf/sectionfolder.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

class UscfSectionListTest : public NorvTest {
 protected:
  std::string Program() const { return TempFolder() + "program"; }
  std::string SavedList() const { return ReadFileText(Program() + "/savedpath.txt"); }
  void SetUp() override {
    NorvTest::SetUp();
    fs::create_directory(Program());
  }
  void WriteSavedList(const std::string& text) const {
    std::ofstream(Program() + "/savedpath.txt", std::ios::binary) << text;
  }
  std::string Section(const char* name) const { return MakeSectionFolder(TempFolder(), name); }
};

}  // namespace

TEST_F(UscfSectionListTest, RowsAreAddedAndRemovedAfterTheQuestion) {
  UscfSectionList list;
  list.Add("");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"You have not selected a directory"});
  for (const char* folder : {"/t/open", "/t/u 1600", "/t/open"}) list.Add(folder);
  EXPECT_EQ(list.Count(), 3) << "a folder may stand twice";
  EXPECT_EQ(list.LastFolder(), "/t/open");

  dialogs.Answer("no");
  list.Remove(1);
  EXPECT_EQ(list.Folders(), (std::vector<std::string>{"/t/open", "/t/u 1600", "/t/open"}));
  dialogs.Answer("yes");
  list.Remove(1);
  EXPECT_EQ(list.Folders(), (std::vector<std::string>{"/t/open", "/t/open"}));
  ASSERT_EQ(dialogs.Messages().size(), 3u);
  EXPECT_EQ(dialogs.Messages()[2].kind, ScriptedDialogs::Kind::Question);
  EXPECT_EQ(dialogs.Messages()[2].text, "Do you want to remove the selected section?");

  // No row selected, or none left: no question.
  list.Remove(-1);
  list.Remove(2);
  EXPECT_EQ(dialogs.Messages().size(), 3u);
  EXPECT_EQ(list.Count(), 2);
}

TEST_F(UscfSectionListTest, SavedAndReopened) {
  UscfSectionList list;
  EXPECT_FALSE(list.Save(Program()));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"There aren't Sections to save"});
  EXPECT_FALSE(fs::exists(Program() + "/savedpath.txt"));

  list.Add("/t/open");
  list.Add("/t/u 1600 'x'");
  ASSERT_TRUE(list.Save(Program()));
  EXPECT_EQ(SavedList(), "2\n/t/open\n/t/u 1600 'x'\n");

  UscfSectionList reopened;
  reopened.Add("/t/other");
  ASSERT_TRUE(reopened.Open(Program()));
  EXPECT_EQ(reopened.Folders(), list.Folders());
  EXPECT_EQ(MessageTexts().size(), 1u);
}

TEST_F(UscfSectionListTest, SavedListsAsTheFileHoldsThem) {
  struct Case {
    const char* file;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"2\r\n/a\r\n/b\r\n", {"/a", "/b"}},
      {"3\n/a\n", {"/a", "", ""}},  // missing lines: empty rows
      {"1\n/a\n/b\n", {"/a"}},      // the count rules
      {"sections\n/a\n", {}},       // no number: no section
      {"", {}},
      {"99999999\n/a\n", std::vector<std::string>(UscfSectionList::kMaxSavedRows)},
  };
  for (const Case& c : cases) {
    WriteSavedList(c.file);
    UscfSectionList list;
    ASSERT_TRUE(list.Open(Program())) << c.file;
    if (c.rows.size() == UscfSectionList::kMaxSavedRows)
      EXPECT_EQ(list.Count(), UscfSectionList::kMaxSavedRows);
    else
      EXPECT_EQ(list.Folders(), c.rows) << c.file;
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(UscfSectionListTest, AMissingSavedListChangesNothing) {
  UscfSectionList list;
  list.Add("/t/open");
  EXPECT_FALSE(list.Open(Program()));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"I can't read the file"});
  EXPECT_EQ(list.Folders(), std::vector<std::string>{"/t/open"});
}

TEST_F(UscfSectionListTest, DoReportNamesMissingSectionsAndTakesTheLongestSection) {
  UscfSectionList list;
  UscfSectionList::Event event;
  EXPECT_FALSE(list.Prepare(event));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please select at least one section!"});
  dialogs.Clear();

  list.Add(Section("open"));
  list.Add(TempFolder() + "nothing here");
  list.Add(Section("u1600"));
  ASSERT_TRUE(list.Prepare(event));
  const std::string missing = TempFolder() + "nothing here/uscfsctn.txt";
  EXPECT_EQ(event.sectionFiles,
            (std::vector<std::string>{TempFolder() + "open/uscfsctn.txt", missing,
                                      TempFolder() + "u1600/uscfsctn.txt"}));
  EXPECT_EQ(event.largestRounds, 9);
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0].find("I can't read the &"), 0u) << MessageTexts()[0];
  EXPECT_NE(MessageTexts()[0].find("uscfsctn.txt &Please generate it"), std::string::npos)
      << MessageTexts()[0];
}

TEST_F(UscfSectionListTest, MoreSectionsThanAnEventTakesAreRefused) {
  UscfSectionList list;
  const std::string open = Section("open");
  for (int k = 0; k < UscfSectionList::kMaxEventSections; ++k) list.Add(open);
  UscfSectionList::Event event;
  ASSERT_TRUE(list.Prepare(event));
  EXPECT_EQ(event.sectionFiles.size(), 20u);
  list.Add(open);
  EXPECT_FALSE(list.Prepare(event));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "An event takes at most 20 sections:&please remove 1 of them"});
}
