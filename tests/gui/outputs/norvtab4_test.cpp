// The output tab as the arbiter uses it: the outputs of the round shown in the
// text or the rich view, new, open, save as, the prints, the badges.
#include "gui/outputs/norvtab4.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextTable>
#include <filesystem>
#include <fstream>

#include "core/escape.h"
#include "core/tournament.h"
#include "gui/outputs/documentprint.h"
#include "gui/outputs/qtfeditor.h"
#include "gui/outputs/uword.h"
#include "gui/toolkit/qtfdocument.h"
#include "outputs/lakeside.h"
#include "support/gui/documentdescription.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

struct Printed {
  QString text;
  QSizeF page;
  int blocks = 0;
  double firstPointSize = 0;
  QString title;
};

class NorvTab4Test : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    SetUpLakeside(TempFolder());
    DocumentPrint::PreviewHook() = [this](const QtfPages& pages, const QString& title) {
      const QTextDocument& paged = pages.Document();
      printed.push_back({paged.toPlainText(), pages.PageSize(), paged.blockCount(),
                         paged.begin().begin().fragment().charFormat().fontPointSize(), title});
    };
  }
  void TearDown() override {
    DocumentPrint::PreviewHook() = nullptr;
    for (UWord* w : UWord::Windows()) w->editor->document()->setModified(false);
    EXPECT_TRUE(UWord::CloseAll());
    NorvTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(TempFolder() + name, std::ios::binary) << text;
  }
  QString Path(const std::string& name) const {
    return QString::fromStdString(TempFolder() + name);
  }

  NorvTab4 tab{TestTournament(), TestPlayers()};
  std::vector<Printed> printed;
};

}  // namespace

TEST_F(NorvTab4Test, TextFilesInTheTextViewQtfOutputsInTheRichView) {
  Write("crosstbl.txt", "cross table\nsecond line\n");
  fs::copy(FixturePath("papers-swiss/tblscore.qtf"), TempFolder() + "tblscore.qtf");
  EXPECT_TRUE(tab.ShowOutput(kOutputCrossTable));
  EXPECT_FALSE(tab.IsQtfView());
  EXPECT_EQ(tab.editor->toPlainText(), "cross table\nsecond line\n");
  EXPECT_EQ(tab.pathField->text(), Path("crosstbl.txt"));
  EXPECT_EQ(tab.currentPath, Path("crosstbl.txt"));

  // "Ranking List" shows the standings as they were written, without rewriting them.
  const std::string standings = ReadFileText(TempFolder() + "tblscore.qtf");
  EXPECT_TRUE(tab.ShowOutput(kOutputRankingList));
  EXPECT_TRUE(tab.IsQtfView());
  EXPECT_TRUE(tab.editorQTF->toPlainText().contains("Standing at round 3"));
  EXPECT_EQ(tab.editor->toPlainText(), "cross table\nsecond line\n") << "kept beneath";
  EXPECT_EQ(ReadFileText(TempFolder() + "tblscore.qtf"), standings);
  EXPECT_EQ(tab.pathField->text(), Path("tblscore.qtf"));

  // Any shown text file brings the text view back; a missing one is an empty text.
  tab.currentPath = Path("result3.txt");
  tab.ShowTextFile(tab.currentPath);
  EXPECT_FALSE(tab.IsQtfView());
  EXPECT_EQ(tab.editor->toPlainText(), "");
  EXPECT_EQ(tab.pathField->text(), Path("result3.txt"));
  EXPECT_FALSE(tab.editor->document()->isModified());
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(NorvTab4Test, PairingAndBoardCardsAreWrittenAfreshForTheCurrentRound) {
  EXPECT_TRUE(tab.ShowOutput(kOutputPairing));
  EXPECT_TRUE(fs::exists(TempFolder() + "pairs3.txt")) << "every form of the list";
  EXPECT_EQ(tab.currentPath, Path("pairs3.qtf"));
  EXPECT_TRUE(tab.editorQTF->toPlainText().contains("Pairing of round 3"));
  EXPECT_EQ(tab.editorQTF->textCursor().position(), 0) << "shown from its top";
  EXPECT_TRUE(tab.ShowOutput(kOutputBoardCard));
  EXPECT_TRUE(tab.editorQTF->toPlainText().contains("Lakeside Open - Table 2 Round 3"));
  EXPECT_EQ(tab.editorQTF->textCursor().position(), 0) << "shown from its top";
  // Cards that could not be written are told and the earlier ones not shown as new;
  // the file shown before stays the one named and printed.
  Write("crosstbl.txt", "cross table\n");
  EXPECT_TRUE(tab.ShowOutput(kOutputCrossTable));
  fs::remove(TempFolder() + "boardcrd.qtf");
  fs::create_directories(TempFolder() + "boardcrd.qtf");
  tab.editorQTF->SetQtf("");
  EXPECT_FALSE(tab.ShowOutput(kOutputBoardCard));
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{NotWrittenError(TempFolder() + "boardcrd.qtf")});
  EXPECT_EQ(tab.editorQTF->toPlainText().trimmed(), "");
  EXPECT_FALSE(tab.IsQtfView());
  EXPECT_EQ(tab.editor->toPlainText(), "cross table\n");
  EXPECT_EQ(tab.currentPath, Path("crosstbl.txt"));
  EXPECT_EQ(tab.pathField->text(), Path("crosstbl.txt"));
  fs::remove(TempFolder() + "boardcrd.qtf");
  dialogs.Clear();
  // Before the first pairing the files of round 0 are named, and the cards are empty.
  TestTournament().currentRound = 0;
  EXPECT_TRUE(tab.ShowOutput(kOutputBoardCard));
  EXPECT_EQ(tab.editorQTF->toPlainText().trimmed(), "");
  EXPECT_TRUE(tab.ShowOutput(kOutputPairing));
  EXPECT_EQ(tab.currentPath, Path("pairs0.qtf"));
  // Without a tournament there is no pairing list to make.
  TestTournament().isDefined = 0;
  EXPECT_FALSE(tab.ShowOutput(kOutputPairing));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Option available with a running tournament"});
  EXPECT_EQ(tab.currentPath, Path("pairs0.qtf"));
}

// "Result" of a round still waiting for its results says so and leaves the view
// as it was, even where a file of the name stands (left by a deleted round);
// once the results are in, their file shows.
TEST_F(NorvTab4Test, TheResultsOfARoundWaitingForThemAreNotShown) {
  Write("crosstbl.txt", "cross table\n");
  Write("result3.txt", "results of round 3\n");
  ASSERT_TRUE(tab.ShowOutput(kOutputCrossTable));
  ASSERT_EQ(TestTournament().STATUS_ROUND, 1);
  EXPECT_FALSE(tab.ShowOutput(kOutputResult));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Round 3 has no results yet"});
  EXPECT_EQ(tab.editor->toPlainText(), "cross table\n");
  EXPECT_EQ(tab.currentPath, Path("crosstbl.txt"));
  EXPECT_EQ(tab.pathField->text(), Path("crosstbl.txt"));

  TestTournament().STATUS_ROUND = 0;
  EXPECT_TRUE(tab.ShowOutput(kOutputResult));
  EXPECT_EQ(tab.editor->toPlainText(), "results of round 3\n");
  EXPECT_EQ(MessageTexts().size(), 1u);
}

TEST_F(NorvTab4Test, PrintTakesTheFileOnDiskAtTheChosenHeight) {
  Write("crosstbl.txt", "[a] & b\tc\nsecond\n");
  EXPECT_TRUE(tab.ShowOutput(kOutputCrossTable));
  dialogs.Answer("yes");
  tab.NewDocument();
  EXPECT_EQ(tab.editor->toPlainText(), "");
  tab.fontHeight->setCurrentText("10");
  tab.Print();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].text, "[a] & bc\nsecond") << "the tab reaches the QTF, which shows none";
  EXPECT_EQ(printed[0].blocks, 2);
  EXPECT_NEAR(printed[0].firstPointSize, 89 * 72.0 / 600, 0.001);
  EXPECT_EQ(printed[0].page, QSizeF(720, 1008)) << "4500 x 6300 dots";
  EXPECT_EQ(printed[0].title, "Report");
  // A value that is no number prints at the height the tab starts with.
  tab.fontHeight->setCurrentText("big");
  EXPECT_EQ(tab.FontHeight(), 9);
}

TEST_F(NorvTab4Test, PrintSelectionTakesTheSelectedTextAlsoUnderTheRichView) {
  tab.editor->setPlainText("one [x]\ttab\ntwo\nthree");
  QTextCursor c = tab.editor->textCursor();
  c.setPosition(4);
  c.setPosition(tab.editor->toPlainText().indexOf("three"), QTextCursor::KeepAnchor);
  tab.editor->setTextCursor(c);
  EXPECT_TRUE(tab.ShowOutput(kOutputPairing));
  tab.PrintSelection();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].text, "[x]tab\ntwo\n");
  EXPECT_NEAR(printed[0].firstPointSize, 79 * 72.0 / 600, 0.001);
  // "Print.." under the rich view prints the rich document on its page.
  tab.Print();
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_TRUE(printed[1].text.contains("Pairing of round 3"));
  EXPECT_EQ(printed[1].page, QSizeF(760, 971.84)) << "4750 x 6074 dots";
}

TEST_F(NorvTab4Test, SaveAsWritesTheViewShownEditedOrNot) {
  Write("crosstbl.txt", "as written\n");
  EXPECT_TRUE(tab.ShowOutput(kOutputCrossTable));
  dialogs.SetNextFileChoice(TempFolder() + "copy");
  tab.SaveDocumentAs();
  EXPECT_EQ(ReadFileText(TempFolder() + "copy.txt"), "as written\n") << "unedited, still written";
  EXPECT_EQ(tab.currentPath, Path("copy.txt"));

  // The rich view writes the rich document with its edits, never the text beneath.
  EXPECT_TRUE(tab.ShowOutput(kOutputPairing));
  QTextCursor c(tab.editorQTF->document());
  c.insertText("Edited ");
  dialogs.SetNextFileChoice(TempFolder() + "edited");
  tab.SaveDocumentAs();
  const std::string saved = ReadFileText(TempFolder() + "edited.qtf");
  EXPECT_EQ(saved.find("as written"), std::string::npos);
  EXPECT_TRUE(QtfDocument(saved)->toPlainText().startsWith("Edited Lakeside Open"));
  EXPECT_FALSE(tab.editorQTF->document()->isModified());

  // A write that fails says so and keeps the edits.
  c.insertText("more ");
  fs::create_directory(TempFolder() + "blocked.qtf");
  dialogs.SetNextFileChoice(TempFolder() + "blocked.qtf");
  tab.SaveDocumentAs();
  EXPECT_EQ(MessageTexts().back(),
            "Error saving the file: " + EscapeQtf(TempFolder() + "blocked.qtf"));
  EXPECT_TRUE(tab.editorQTF->document()->isModified());
  // A cancelled selector changes nothing.
  const QString path = tab.currentPath;
  tab.SaveDocumentAs();
  EXPECT_EQ(tab.currentPath, path);
}

// Text typed into an output is never dropped unasked: another output, an
// opened file or the clearing after a pairing first asks to save it. Cancel
// keeps it on view, No drops it, Yes writes it over the file it came from.
TEST_F(NorvTab4Test, TypedTextIsAskedAboutBeforeAnotherOutputTakesItsPlace) {
  Write("crosstbl.txt", "cross table\n");
  const std::string cards = "player cards\n";
  Write("playercd.txt", cards);
  const auto type = [](QTextEdit* view, const char* text) {
    view->moveCursor(QTextCursor::End);
    QTest::keyClicks(view, text);
  };
  const std::string question = "Do you want to save the changes to the document?";
  ASSERT_TRUE(tab.ShowOutput(kOutputCrossTable));
  tab.editor->moveCursor(QTextCursor::End);
  QTest::keyClicks(tab.editor, "note");
  dialogs.Answer("Cancel");
  EXPECT_FALSE(tab.ShowOutput(kOutputPlayerCard));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text, question);
  EXPECT_EQ(dialogs.Messages()[0].buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));
  EXPECT_EQ(tab.editor->toPlainText(), "cross table\nnote");
  EXPECT_EQ(tab.currentPath, Path("crosstbl.txt"));
  dialogs.SetNextFileChoice(TempFolder() + "crosstbl.txt");
  dialogs.Answer("Cancel");
  tab.OpenDocument();
  EXPECT_EQ(tab.editor->toPlainText(), "cross table\nnote");

  dialogs.Answer("No");
  EXPECT_TRUE(tab.ShowOutput(kOutputPlayerCard));
  EXPECT_EQ(tab.editor->toPlainText().toStdString(), cards);
  EXPECT_EQ(ReadFileText(TempFolder() + "crosstbl.txt"), "cross table\n");

  // The rich view's edits are asked about alike; Yes writes them over their file.
  dialogs.Clear();
  EXPECT_TRUE(tab.ShowOutput(kOutputPairing));
  EXPECT_TRUE(dialogs.Messages().empty()) << "an unchanged text goes unasked";
  type(tab.editorQTF, "signed");
  dialogs.Answer("Yes");
  EXPECT_TRUE(tab.ShowOutput(kOutputCrossTable));
  EXPECT_TRUE(
      QtfDocument(ReadFileText(TempFolder() + "pairs3.qtf"))->toPlainText().endsWith("signed"));

  // After a pairing the text editor is emptied, unless the arbiter keeps its text.
  QTest::keyClicks(tab.editor, "kept");
  dialogs.Answer("Cancel");
  tab.ClearText();
  EXPECT_TRUE(tab.editor->toPlainText().contains("kept"));
  dialogs.Answer("No");
  tab.ClearText();
  EXPECT_EQ(tab.editor->toPlainText(), "");
  EXPECT_EQ(dialogs.Messages().size(), 3u);
}

namespace {
// The first table of a document as laid out: its width and the most lines a
// paragraph of it takes.
std::pair<qreal, int> FirstTable(QTextDocument& doc) {
  doc.size();  // laid out whole
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextCursor at(b);
    QTextTable* table = at.currentTable();
    if (!table) continue;
    int lines = 0;
    for (QTextBlock c = table->firstCursorPosition().block();
         c.isValid() && c.position() <= table->lastPosition(); c = c.next())
      lines = std::max(lines, c.layout()->lineCount());
    return {doc.documentLayout()->frameBoundingRect(table).width(), lines};
  }
  return {0, 0};
}
}  // namespace

// A document window lays a pairing list out as the output tab does: the same
// table width, no id or result cell broken over two lines.
TEST_F(NorvTab4Test, APairingListShowsAlikeInTheTabAndInADocumentWindow) {
  ASSERT_TRUE(tab.ShowOutput(kOutputPairing));
  UWord* window = UWord::OpenNew(TestTournament(), tab.currentPath);
  ASSERT_NE(window, nullptr);
  const auto inTab = FirstTable(*tab.editorQTF->document());
  const auto inWindow = FirstTable(*window->editor->document());
  EXPECT_GT(inTab.first, 0);
  EXPECT_EQ(inWindow, inTab);
  EXPECT_EQ(inWindow.second, 1);
}

TEST_F(NorvTab4Test, NewAsksAndOpenShowsTheChosenFile) {
  Write("notes.txt", "notes\n");
  dialogs.SetNextFileChoice(TempFolder() + "notes.txt");
  tab.OpenDocument();
  EXPECT_EQ(tab.editor->toPlainText(), "notes\n");
  EXPECT_EQ(tab.currentPath, Path("notes.txt"));
  tab.OpenDocument();  // cancelled
  EXPECT_EQ(tab.currentPath, Path("notes.txt"));
  // Ctrl+N typed in the tab is its own New: it asks first.
  dialogs.Answer("no");
  QTest::keyClick(tab.editor, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(MessageTexts().back(), "The current data will be lost.&Do you want to continue?");
  EXPECT_EQ(tab.editor->toPlainText(), "notes\n");
  EXPECT_EQ(tab.pathField->text(), Path("notes.txt"));
}

TEST_F(NorvTab4Test, BadgesOpenInADocumentWindowWithTheirFlags) {
  TestTournament().programFolder = TempFolder();
  fs::create_directory(TempFolder() + "flag");
  std::ofstream(TempFolder() + "flag/big_eng.png", std::ios::binary)
      << PngBytes(30, 20, Qt::red).toStdString();
  std::ofstream(TempFolder() + "flag/big_ita.png", std::ios::binary)
      << PngBytes(30, 20, Qt::green).toStdString();
  tab.MakeBadge();
  tab.MakeLargeBadge();
  const QList<UWord*> windows = UWord::Windows();
  ASSERT_EQ(windows.size(), 2);
  EXPECT_EQ(windows[0]->windowTitle(), Path("badge.qtf"));
  EXPECT_EQ(windows[1]->windowTitle(), Path("largebadge.qtf"));
  EXPECT_TRUE(windows[1]->editor->toPlainText().contains("ENGLAND"));
  // Every badge shows a flag: England's own, Italy's for the federations without one.
  for (UWord* w : windows) {
    QStringList colours;
    const QTextDocument* doc = w->editor->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) {
          const QUrl name(it.fragment().charFormat().toImageFormat().name());
          const auto picture = doc->resource(QTextDocument::ImageResource, name).value<QPixmap>();
          colours << picture.toImage().pixelColor(0, 0).name();
        }
    EXPECT_EQ(colours, QStringList({"#ff0000", "#00ff00", "#00ff00", "#00ff00", "#00ff00"}))
        << w->windowTitle().toStdString();
  }
}

TEST_F(NorvTab4Test, BadgesWithoutATournamentAreRefusedAndOpenNothing) {
  TestTournament().tournamentFolder.clear();
  tab.MakeBadge();
  tab.MakeLargeBadge();
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>(2, "Option available with a running tournament"));
  EXPECT_TRUE(UWord::Windows().isEmpty());
}
