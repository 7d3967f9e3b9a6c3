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

// Fixture giving each test an empty "program" folder under the temporary folder, where the section
// list keeps savedpath.txt, with helpers to read and write that file and to make section folders.
class UscfSectionListTest : public NorvTest {
 protected:
  std::string Program() const { return TempFolder() + "program"; }
  std::string SavedList() const { return ReadFileText(Program() + "/savedpath.txt"); }
  // The program folder is created before each test so Save has a place to write savedpath.txt; it
  // starts empty, which AMissingSavedListChangesNothing relies on.
  void SetUp() override {
    NorvTest::SetUp();
    fs::create_directory(Program());
  }
  // Binary mode writes the text byte for byte, so the CR LF line ends of a case reach Open
  // unchanged.
  void WriteSavedList(const std::string& text) const {
    std::ofstream(Program() + "/savedpath.txt", std::ios::binary) << text;
  }
  std::string Section(const char* name) const { return MakeSectionFolder(TempFolder(), name); }
  // An ASSERT in a void helper ends only the helper on failure; the folder is printed to tell
  // which add failed.
  static void Add(UscfSectionList& list, const std::string& folder) {
    ASSERT_TRUE(list.Add(folder).done) << folder;
  }
};

// An outcome refused with `text` in an exclamation box.
void ExpectRefused(const Outcome& outcome, const std::string& text) {
  EXPECT_FALSE(outcome.done) << text;
  EXPECT_EQ(outcome.box, OutcomeBox::Exclamation) << text;
  EXPECT_EQ(outcome.text, text);
}

}  // namespace

TEST_F(UscfSectionListTest, RowsAreAddedAndRemoved) {
  UscfSectionList list;
  // An empty folder is refused before anything is added, so the list stays empty.
  ExpectRefused(list.Add(""), "You have not selected a directory");
  EXPECT_EQ(list.Count(), 0);
  // The same folder twice is accepted, and LastFolder gives the one added last.
  for (const char* folder : {"/t/open", "/t/u 1600", "/t/open"}) Add(list, folder);
  EXPECT_EQ(list.Count(), 3) << "a folder may stand twice";
  EXPECT_EQ(list.LastFolder(), "/t/open");

  EXPECT_TRUE(list.HasRow(1));
  // Removing row 1 drops "/t/u 1600" and leaves both copies of "/t/open" in their order.
  list.Remove(1);
  EXPECT_EQ(list.Folders(), (std::vector<std::string>{"/t/open", "/t/open"}));

  // No row selected, or none left: nothing to ask about, nothing removed.
  for (int row : {-1, 2}) {
    EXPECT_FALSE(list.HasRow(row)) << row;
    list.Remove(row);
  }
  EXPECT_EQ(list.Count(), 2);
  // The list reports only through its Outcome values, so none of these calls raises a message box.
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(UscfSectionListTest, SavedAndReopened) {
  UscfSectionList list;
  // Save of an empty list is refused and writes no file.
  ExpectRefused(list.Save(Program()), "There aren't Sections to save");
  EXPECT_FALSE(fs::exists(Program() + "/savedpath.txt"));

  Add(list, "/t/open");
  Add(list, "/t/u 1600 'x'");
  ASSERT_TRUE(list.Save(Program()).done);
  // The saved format is the row count, then one folder per line, each ended by "\n"; quotes and
  // blanks in a folder are written as they are.
  EXPECT_EQ(SavedList(), "2\n/t/open\n/t/u 1600 'x'\n");

  UscfSectionList reopened;
  // The row already in the list does not survive Open: afterwards the rows equal the saved ones
  // exactly.
  Add(reopened, "/t/other");
  ASSERT_TRUE(reopened.Open(Program()).done);
  EXPECT_EQ(reopened.Folders(), list.Folders());
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(UscfSectionListTest, SavedListsAsTheFileHoldsThem) {
  struct Case {
    const char* file;
    std::vector<std::string> rows;
  };
  // Each case pairs a savedpath.txt text with the rows Open should give: the first-line count, not
  // the lines after it, decides how many rows come back; CR LF ends are stripped; a first line
  // that is no number gives no rows; a huge count is held to kMaxSavedRows.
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
    ASSERT_TRUE(list.Open(Program()).done) << c.file;
    // For the capped case only the number of rows is compared, so the contents of its rows are not
    // checked.
    if (c.rows.size() == UscfSectionList::kMaxSavedRows)
      EXPECT_EQ(list.Count(), UscfSectionList::kMaxSavedRows);
    else
      EXPECT_EQ(list.Folders(), c.rows) << c.file;
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(UscfSectionListTest, AMissingSavedListChangesNothing) {
  UscfSectionList list;
  Add(list, "/t/open");
  // With no savedpath.txt, Open is refused and the rows already in the list stay as they were.
  ExpectRefused(list.Open(Program()), "I can't read the file");
  EXPECT_EQ(list.Folders(), std::vector<std::string>{"/t/open"});
}

TEST_F(UscfSectionListTest, DoReportNamesMissingSectionsAndTakesTheLongestSection) {
  UscfSectionList list;
  UscfSectionList::Event event;
  // Prepare of an empty list is refused.
  ExpectRefused(list.Prepare(event), "Please select at least one section!");

  Add(list, Section("open"));
  // A folder with no uscfsctn.txt in it, so one section cannot be read among readable ones.
  Add(list, TempFolder() + "nothing here");
  Add(list, Section("u1600"));
  const Outcome prepared = list.Prepare(event);
  ASSERT_TRUE(prepared.done);
  EXPECT_EQ(prepared.box, OutcomeBox::None);
  const std::string missing = TempFolder() + "nothing here/uscfsctn.txt";
  // sectionFiles holds one path per row, in row order: the folder joined with "/uscfsctn.txt", the
  // unreadable one included.
  EXPECT_EQ(event.sectionFiles,
            (std::vector<std::string>{TempFolder() + "open/uscfsctn.txt", missing,
                                      TempFolder() + "u1600/uscfsctn.txt"}));
  // largestRounds is the largest round count among the sections that could be read.
  EXPECT_EQ(event.largestRounds, 9);
  ASSERT_EQ(event.unreadable.size(), 1u);
  const Outcome& unreadable = event.unreadable[0];
  // The missing file gives a warning, not a refusal: done stays true, the box is an exclamation,
  // and the text names the file and asks to generate it.
  EXPECT_TRUE(unreadable.done);
  EXPECT_EQ(unreadable.box, OutcomeBox::Exclamation);
  EXPECT_EQ(unreadable.text.find("I can't read the &"), 0u) << unreadable.text;
  EXPECT_NE(unreadable.text.find("uscfsctn.txt &Please generate it"), std::string::npos)
      << unreadable.text;
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(UscfSectionListTest, MoreSectionsThanAnEventTakesAreRefused) {
  UscfSectionList list;
  const std::string open = Section("open");
  // Exactly kMaxEventSections rows are accepted, even when every row is the same folder.
  for (int k = 0; k < UscfSectionList::kMaxEventSections; ++k) Add(list, open);
  UscfSectionList::Event event;
  ASSERT_TRUE(list.Prepare(event).done);
  EXPECT_EQ(event.sectionFiles.size(), 20u);
  EXPECT_TRUE(event.unreadable.empty());
  Add(list, open);
  // One row over the limit is refused, and the text says how many rows to remove.
  ExpectRefused(list.Prepare(event), "An event takes at most 20 sections:&please remove 1 of them");
}
