// The QTF outputs in the output tab and the document windows: the documents
// they show, read in one piece, are those the reader made before, and hostile
// files open, lay out and print without a crash or a layout without end.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/tournament.h"
#include "gui/outputs/documentprint.h"
#include "gui/outputs/norvtab4.h"
#include "gui/outputs/qtfeditor.h"
#include "gui/outputs/uword.h"
#include "gui/toolkit/qtfdocument.h"
#include "outputs/lakeside.h"
#include "support/gui/documentdescription.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

std::string Repeated(const std::string& piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

class QtfViewsTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    SetUpLakeside(TempFolder());
    TestTournament().programFolder = TempFolder() + "program";
    fs::create_directories(TempFolder() + "program/flag");
    for (const char* flag : {"big_ita.png", "big_eng.png"})
      fs::copy(FixturePath(std::string("qtf-views/") + flag),
               TempFolder() + "program/flag/" + flag);
    fs::copy(FixturePath("papers-swiss/tblscore.qtf"), TempFolder() + "tblscore.qtf");
  }
  void TearDown() override {
    DocumentPrint::PreviewHook() = nullptr;
    for (UWord* w : UWord::Windows()) w->editor->document()->setModified(false);
    EXPECT_TRUE(UWord::CloseAll());
    NorvTest::TearDown();
  }
  static const QTextDocument& LastWindow() { return *UWord::Windows().back()->editor->document(); }

  NorvTab4 tab{TestTournament(), TestPlayers()};
};

// Lays the document out whole, as the view shows it; its height in pixels.
double LaidOutHeight(const QTextDocument& document) {
  return document.documentLayout()->documentSize().height();
}

// Tables within tables, `levels` deep, the innermost holding two cells.
std::string NestedTables(int levels) {
  std::string qtf;
  for (int i = 1; i < levels; ++i) qtf += "{{1 [s0; level" + std::to_string(i) + "&]";
  qtf += "{{1:1 inner::most}}";
  for (int i = 1; i < levels; ++i) qtf += "}}";
  return qtf;
}

}  // namespace

// The descriptions were taken from the documents the views showed while the
// reader still laid the document out after every insert.
TEST_F(QtfViewsTest, TheOutputsShowTheSameDocumentsAsBefore) {
  const struct {
    const char* name;
    std::function<const QTextDocument&()> show;
  } views[] = {
      {"pairing",
       [&]() -> const QTextDocument& {
         EXPECT_TRUE(tab.ShowOutput(kOutputPairing));
         return *tab.editorQTF->document();
       }},
      {"ranking",
       [&]() -> const QTextDocument& {
         EXPECT_TRUE(tab.ShowOutput(kOutputRankingList));
         return *tab.editorQTF->document();
       }},
      {"boardcards",
       [&]() -> const QTextDocument& {
         EXPECT_TRUE(tab.ShowOutput(kOutputBoardCard));
         return *tab.editorQTF->document();
       }},
      {"badges",
       [&]() -> const QTextDocument& {
         tab.MakeBadge();
         return LastWindow();
       }},
      {"largebadges",
       [&]() -> const QTextDocument& {
         tab.MakeLargeBadge();
         return LastWindow();
       }},
  };
  for (const auto& view : views) {
    SCOPED_TRACE(view.name);
    const QTextDocument& shown = view.show();
    EXPECT_EQ(DescribeDocument(shown),
              ReadFileText(FixturePath(std::string("qtf-views/") + view.name + ".txt")));
    EXPECT_GT(LaidOutHeight(shown), 0);
    EXPECT_FALSE(shown.isUndoAvailable()) << "reading is no edit to undo";
  }
}

// What no view could lay out in time (a paragraph of 500 KB, ten million
// paragraphs, a quarter of a million cells) is refused by both views with a
// message, and so is the print of a text file of such a line.
TEST_F(QtfViewsTest, DocumentsTooLargeForTheViewsAreRefusedWithAMessage) {
  const std::string tooLarge[] = {
      std::string(500'000, 'a'),
      std::string(10'000'000, '&'),
      "{{1:1:1:1 " + Repeated("x::", 262'000) + "}}",
  };
  const std::string said = kQtfTooLargeText;
  for (const std::string& qtf : tooLarge) {
    std::ofstream(TempFolder() + "tblscore.qtf", std::ios::binary | std::ios::trunc) << qtf;
    dialogs.Clear();
    ASSERT_TRUE(tab.ShowOutput(kOutputRankingList));
    EXPECT_TRUE(tab.editorQTF->document()->isEmpty());
    UWord* window = UWord::OpenNew(TestTournament(), tab.currentPath);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->editor->document()->isEmpty());
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{said, said}));
  }
  bool previewed = false;
  DocumentPrint::PreviewHook() = [&previewed](const QtfPages&, const QString&) {
    previewed = true;
  };
  std::ofstream(TempFolder() + "crosstbl.txt", std::ios::binary) << std::string(500'000, 'a');
  ASSERT_TRUE(tab.ShowOutput(kOutputCrossTable));
  dialogs.Clear();
  tab.Print();
  EXPECT_FALSE(previewed);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{said});
}

// The text view holds to the bounds of the other views, a line counting as a
// paragraph: a text beyond them is refused with their message and shows empty
// under its path; a text at the bounds is shown.
TEST_F(QtfViewsTest, TextsTooLargeForTheTextViewAreRefusedWithAMessage) {
  const std::string line(kQtfLongestParagraph, 'a');
  const std::string hundred = std::string(99, 'b') + "\n";
  const struct {
    std::string text;
    bool shown;
  } cases[] = {
      {line + "\n" + line, true},
      {line + "a", false},
      {std::string(kQtfMostParagraphs - 1, '\n'), true},
      {std::string(kQtfMostParagraphs, '\n'), false},
      {Repeated(hundred, kQtfMostCharacters / hundred.size()) + "a", false},
  };
  const QString path = QString::fromStdString(TempFolder() + "report.txt");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.size());
    std::ofstream(path.toStdString(), std::ios::binary | std::ios::trunc) << c.text;
    dialogs.Clear();
    tab.currentPath = path;
    tab.ShowTextFile(path);
    EXPECT_EQ(tab.pathField->text(), path);
    EXPECT_FALSE(tab.IsQtfView());
    EXPECT_EQ(tab.editor->toPlainText().toStdString(), c.shown ? c.text : "");
    EXPECT_EQ(MessageTexts(),
              c.shown ? std::vector<std::string>{} : std::vector<std::string>{kQtfTooLargeText});
  }
}

TEST_F(QtfViewsTest, HostileFilesOpenInBothViewsAndPrintOnFewPages) {
  const std::string png = PngBytes(3, 2, Qt::red).toBase64().toStdString();
  const std::string hostile[] = {
      "{{1:1h2 a::b}}",
      "{{1:1h2 a::b::c::d::e::f}}",
      "[b99999999 x&y]",
      "{{1:1a99999999 a::b}}",
      "{{1:1a99999999/99999999;B99999999;A99999999;f99999999;g99999999 a::b}}",
      "[l99999999;r99999999;i-99999999;a99999999 wide&text]",
      "[+99999999 huge]",
      "{{1h1 [+20422 AAAA2::",  // a header row taller than a page
      "@@PNG:99999999&99999999(" + png + ")",
      NestedTables(20),
  };
  int pages = 0;
  DocumentPrint::PreviewHook() = [&pages](const QtfPages& paged, const QString&) {
    pages = paged.Count();
  };
  for (const std::string& qtf : hostile) {
    SCOPED_TRACE(qtf);
    std::ofstream(TempFolder() + "tblscore.qtf", std::ios::binary | std::ios::trunc) << qtf;
    ASSERT_TRUE(tab.ShowOutput(kOutputRankingList));
    EXPECT_GT(LaidOutHeight(*tab.editorQTF->document()), 0);
    tab.Print();
    EXPECT_GE(pages, 1);
    // No measure is larger than a page: a few measures make a few pages, never thousands.
    EXPECT_LE(pages, 16);
    UWord* window = UWord::OpenNew(TestTournament(), tab.currentPath);
    ASSERT_NE(window, nullptr);
    EXPECT_GT(LaidOutHeight(*window->editor->document()), 0);
    EXPECT_EQ(window->editor->toPlainText(), tab.editorQTF->toPlainText());
  }
  EXPECT_TRUE(MessageTexts().empty());
}
