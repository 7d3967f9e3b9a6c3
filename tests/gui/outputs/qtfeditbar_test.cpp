// The document window's editing tools as a person uses them: what each does to
// the document, that it is one step to undo, and that the document written as
// QTF reads back in another window as it was made.
#include "gui/outputs/qtfeditbar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <iostream>

#include "core/tournament.h"
#include "core/translation.h"
#include "gui/outputs/qtfeditor.h"
#include "gui/outputs/uword.h"
#include "gui/toolkit/qtfdocument.h"
#include "support/gui/documentdescription.h"
#include "support/gui/modal.h"
#include "support/gui/tablegrid.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

// Every test starts with a fresh document window. Tools and boxes are found among the tool bar's
// children by object name.
class QtfEditBarTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    OpenWindow();
  }
  void OpenWindow() {
    w = new UWord(TestTournament());
    // The window must be active before the test goes on, so that the simulated keys reach the
    // editor.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->editor->setFocus();
  }
  // Every window is marked unmodified so CloseAll closes without asking. The deletes posted while
  // closing are run now, so those windows are gone before the next test, or the next case, opens
  // its own.
  void TearDown() override {
    for (UWord* window : UWord::Windows()) window->editor->document()->setModified(false);
    EXPECT_TRUE(UWord::CloseAll());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NorvTest::TearDown();
  }
  // Records a test failure and returns null when no action has that name.
  QAction* Tool(const char* name) {
    auto* action = w->toolBar->findChild<QAction*>(QString::fromLatin1(name));
    if (!action) ADD_FAILURE() << "no tool " << name;
    return action;
  }
  template <class T>
  T* Box(const char* name) {
    auto* box = w->toolBar->findChild<T*>(QString::fromLatin1(name));
    if (!box) ADD_FAILURE() << "no box " << name;
    return box;
  }
  // The colour menu's entry of that name.
  void ChooseColour(const char* tool, const QString& entry) {
    // Triggers the entry of the tool's drop-down menu whose text matches; if no entry matches, the
    // failure is recorded.
    for (QAction* a : Box<QToolButton>(tool)->menu()->actions())
      if (a->text() == entry) return a->trigger();
    ADD_FAILURE() << "no colour " << entry.toStdString();
  }
  // Types into the box and presses Enter, as a person picks a face or a height.
  void Enter(const char* box, const QString& text) {
    // Selecting first makes the typed text replace what the box shows, rather than add to it.
    QLineEdit* line = Box<QComboBox>(box)->lineEdit();
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
  }
  void Type(const QString& text) { QTest::keyClicks(w->editor, text); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(w->editor, key, modifiers);
  }
  // Selects from the start of the line to its end, which is the whole paragraph while it fits on
  // one line.
  void SelectParagraph() {
    Key(Qt::Key_Home);
    Key(Qt::Key_End, Qt::ShiftModifier);
  }
  const QTextDocument& Document() const { return *w->editor->document(); }
  // Blocks are numbered across the whole document, table cells included.
  QTextBlock Paragraph(int n) const { return Document().findBlockByNumber(n); }

  UWord* w = nullptr;
};

}  // namespace

// None of the tools hides behind the bar's extension button at the window's first size.
TEST_F(QtfEditBarTest, EveryToolShowsAtTheWindowsFirstWidth) {
  // Every action with a widget on the bar must be visible; separators and actions without a widget
  // are skipped.
  for (QAction* action : w->toolBar->actions()) {
    const QWidget* tool = w->toolBar->widgetForAction(action);
    if (!tool || action->isSeparator()) continue;
    EXPECT_TRUE(tool->isVisible()) << (action->objectName() + action->text()).toStdString();
  }
  // These tools are looked up by object name as well, so a renamed tool fails here.
  for (const char* name : {"fontFace", "textColour", "numbering", "insertTable"})
    EXPECT_TRUE(w->toolBar->findChild<QObject*>(QString::fromLatin1(name))) << name;
}

// The face box shows whole the name of each face the QTF codes give, as this
// system names it (such as "Nimbus Sans [urw]" for Arial).
TEST_F(QtfEditBarTest, TheFaceBoxShowsTheNamesOfTheDocumentFacesWhole) {
  auto* face = Box<QFontComboBox>("fontFace");
  ASSERT_NE(face, nullptr);
  QStyleOptionComboBox option;
  option.initFrom(face);
  option.editable = true;
  // The rectangle of the combo box's edit field, where the current face name is drawn.
  const QRect field = face->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, face);
  // The first family of each QTF face list is set in turn; its name as the box shows it must fit
  // the field's width.
  for (const auto* faces : {kQtfSansFace, kQtfSerifFace, kQtfMonoFace}) {
    face->setCurrentFont(QFont(QString::fromLatin1(faces[0])));
    EXPECT_GE(field.width(), face->fontMetrics().horizontalAdvance(face->currentText()))
        << faces[0] << " shows as " << face->currentText().toStdString();
  }
}

TEST_F(QtfEditBarTest, CharacterToolsActOnTheSelectionAndShowTheFormatAtTheCursor) {
  // Two paragraphs: "Title" is given height 14, bold and italic, and "red on yellow" is given red
  // on a yellow ground.
  Type("Title");
  Key(Qt::Key_Return);
  Type("red on yellow");
  w->editor->moveCursor(QTextCursor::Start);
  SelectParagraph();
  QComboBox* height = Box<QComboBox>("fontHeight");
  height->lineEdit()->selectAll();
  QTest::keyClicks(height->lineEdit(), "14");
  QTest::keyClick(height->lineEdit(), Qt::Key_Return);
  Tool("bold")->trigger();
  Tool("italic")->trigger();
  // After a tool is used, the keys go to the document again, not to the tool bar.
  EXPECT_TRUE(w->editor->hasFocus()) << "the keys go back to the document";
  w->editor->moveCursor(QTextCursor::End);
  SelectParagraph();
  ChooseColour("textColour", "Red");
  ChooseColour("backgroundColour", "Yellow");
  Key(Qt::Key_Home);
  // The first four characters, "red ", lose their background, which splits the paragraph into two
  // fragments.
  for (int i = 0; i < 4; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
  ChooseColour("backgroundColour", "None");

  const QTextCharFormat title = Paragraph(0).begin().fragment().charFormat();
  EXPECT_EQ(title.fontPointSize(), 14);
  EXPECT_EQ(title.fontWeight(), QFont::Bold);
  EXPECT_TRUE(title.fontItalic());
  QTextBlock::iterator run = Paragraph(1).begin();
  EXPECT_EQ(run.fragment().text(), "red ");
  EXPECT_FALSE(run.fragment().charFormat().hasProperty(QTextFormat::BackgroundBrush));
  // The menu's "Red" is QTF's dark red, 128.0.0, not pure red.
  EXPECT_EQ(run.fragment().charFormat().foreground().color(), QColor(128, 0, 0)) << "QTF's red";
  ++run;
  EXPECT_EQ(run.fragment().text(), "on yellow");
  EXPECT_EQ(run.fragment().charFormat().background().color(), QColor(255, 255, 0));

  // The tools show the format where the cursor stands.
  w->editor->moveCursor(QTextCursor::Start);
  // The cursor after the first character shows that character's format, so bold is checked and the
  // height reads 14.
  w->editor->moveCursor(QTextCursor::Right);
  EXPECT_TRUE(Tool("bold")->isChecked());
  EXPECT_EQ(height->currentText(), "14");
  // At the end of the plain second paragraph, bold is off and the box shows the document's default
  // height.
  w->editor->moveCursor(QTextCursor::End);
  EXPECT_FALSE(Tool("bold")->isChecked());
  EXPECT_EQ(height->currentText(), "10") << "the document's own height";
}

TEST_F(QtfEditBarTest, IndentsListsAndTablesAreOneStepToUndo) {
  Type("paragraph");
  // Two indents and one outdent leave a single indent step as the left margin.
  Tool("indent")->trigger();
  Tool("indent")->trigger();
  Tool("outdent")->trigger();
  EXPECT_EQ(Paragraph(0).blockFormat().leftMargin(), Document().indentWidth());
  // The new paragraph takes the margin over, so one outdent brings it back to the edge.
  Key(Qt::Key_Return);
  Tool("outdent")->trigger();
  Type("one");
  Tool("bullets")->trigger();
  EXPECT_TRUE(Tool("bullets")->isChecked());
  Key(Qt::Key_Return);
  Type("two");
  // Indenting an item moves it to level 2, and numbering then gives that level a decimal list.
  Tool("indent")->trigger();
  Tool("numbering")->trigger();
  Key(Qt::Key_Return);
  Type("three");
  Key(Qt::Key_Return);
  // Return after "three" stays at level 2; outdent takes the new item back into the level-1 bullet
  // list as its second item.
  Tool("outdent")->trigger();
  Type("four");
  Key(Qt::Key_Return);
  // Bullets on an item in a bullet list take it out of the list, so "after" is plain.
  Tool("bullets")->trigger();  // off again
  Type("after");

  struct Item {
    const char* text;
    int style, level, number;
  };
  // The expected style, indent level and zero-based item number of each paragraph; zeros mean no
  // list.
  const int disc = QTextListFormat::ListDisc, decimal = QTextListFormat::ListDecimal;
  const Item items[] = {{"one", disc, 1, 0},
                        {"two", decimal, 2, 0},
                        {"three", decimal, 2, 1},
                        {"four", disc, 1, 1},
                        {"after", 0, 0, 0}};
  for (int i = 0; i < 5; ++i) {
    // Paragraph 0 is "paragraph", so the list items start at 1.
    const QTextBlock b = Paragraph(i + 1);
    const QTextList* list = b.textList();
    EXPECT_EQ(b.text().toStdString(), items[i].text);
    EXPECT_EQ(list ? static_cast<int>(list->format().style()) : 0, items[i].style) << items[i].text;
    EXPECT_EQ(list ? list->format().indent() : 0, items[i].level) << items[i].text;
    EXPECT_EQ(list ? list->itemNumber(b) : 0, items[i].number) << items[i].text;
  }
  EXPECT_EQ(Paragraph(5).blockFormat().indent(), 0) << "out of the list, not indented";

  // The answer is set up before the tool is triggered, because the table dialog is modal and
  // blocks until it closes.
  WhenModalShows([](QWidget* dialog) {
    dialog->findChild<QSpinBox*>(QStringLiteral("columns"))->setValue(3);
    dialog->findChild<QSpinBox*>(QStringLiteral("rows"))->setValue(2);
    static_cast<QDialog*>(dialog)->accept();
  });
  Tool("insertTable")->trigger();
  Type("a");
  const QList<QTextTable*> tables = ChildTables(Document().rootFrame());
  ASSERT_EQ(tables.size(), 1);
  EXPECT_EQ(tables[0]->rows(), 2);
  EXPECT_EQ(tables[0]->columns(), 3);
  EXPECT_EQ(CellText(*tables[0], 0, 0), "a");
  // Each undo takes back one whole action: the typed "a", the inserted table, the typed "after",
  // then the bullets taken off.
  w->editor->undo();  // the "a"
  w->editor->undo();  // the table
  EXPECT_TRUE(ChildTables(Document().rootFrame()).isEmpty());
  w->editor->undo();  // "after"
  w->editor->undo();  // the list left
  // With the bullets' removal undone, the now-empty last paragraph is a list item again.
  EXPECT_NE(Paragraph(5).textList(), nullptr);
}

// A table the tool inserts, and the row Tab adds at its end, have the grid of
// a table read: one line between two cells (1 pixel for the grid of 4 dots)
// and the lines of the table's edges (0.64 pixels), around the new row too.
TEST_F(QtfEditBarTest, AnInsertedTableAndTheRowsTabAddsHaveOneGrid) {
  // A dialog answer of three columns and two rows, as in the test above.
  WhenModalShows([](QWidget* dialog) {
    dialog->findChild<QSpinBox*>(QStringLiteral("columns"))->setValue(3);
    dialog->findChild<QSpinBox*>(QStringLiteral("rows"))->setValue(2);
    static_cast<QDialog*>(dialog)->accept();
  });
  Tool("insertTable")->trigger();
  // The first five Tabs step through the six cells; the sixth, in the last cell, adds a row.
  for (int cell = 0; cell < 6; ++cell) Key(Qt::Key_Tab);
  const QTextTable& table = *ChildTables(Document().rootFrame()).front();
  ASSERT_EQ(table.rows(), 3) << "Tab in the last cell adds a row";
  // Widths of the lines met by each line drawn down or across: the two edges at 0.64 and the two
  // inner lines at 1.
  const std::vector<double> plain = {0.64, 1, 1, 0.64};
  const TableGrid grid = PaintedGrid(Document(), table, 1);
  for (const auto& lines : {grid.down, grid.across}) {
    for (const std::vector<double>& crossed : lines) {
      ASSERT_EQ(crossed.size(), plain.size());
      for (size_t k = 0; k < plain.size(); ++k) EXPECT_NEAR(crossed[k], plain[k], 0.2) << k;
    }
  }
  // A single undo takes back the whole added row.
  w->editor->undo();
  EXPECT_EQ(table.rows(), 2) << "the row added is one step to undo";
}

// Tab and Shift+Tab go on from a piece of a long table to the next and back,
// as within one table: no row is added before the last piece's last cell.
TEST_F(QtfEditBarTest, TabGoesOnAcrossThePiecesOfALongTable) {
  // A two-column table of 1200 cells, 600 rows, long enough to be read in at least two pieces.
  std::string qtf = "{{1:1 ";
  for (int cell = 0; cell < 1200; ++cell) qtf += (cell > 0 ? ":: c" : "c") + std::to_string(cell);
  w->editor->SetQtf(qtf + "}}");
  const QList<QTextTable*> pieces = ChildTables(Document().rootFrame());
  ASSERT_GE(pieces.size(), 2);
  // The last row of the first piece; its second cell holds "c" followed by 2 × last + 1. For last
  // 99 that is c199, and Tab goes on to c200.
  const int last = pieces[0]->rows() - 1;
  w->editor->setTextCursor(pieces[0]->cellAt(last, 1).firstCursorPosition());
  Key(Qt::Key_Tab);
  // Tab selects the next cell's text, here the first cell of the second piece.
  EXPECT_EQ(w->editor->textCursor().selectedText(), "c" + QString::number(2 * last + 2));
  EXPECT_EQ(w->editor->textCursor().currentTable(), pieces[1]);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(w->editor->textCursor().selectedText(), "c" + QString::number(2 * last + 1));
  // No row is added at the end of the first piece.
  EXPECT_EQ(pieces[0]->rows(), last + 1);
}

// Everything the tools make is written as QTF and read back the same.
TEST_F(QtfEditBarTest, WhatTheToolsMakeReadsBackFromItsQtf) {
  Type("Title");
  SelectParagraph();
  QFontComboBox* face = Box<QFontComboBox>("fontFace");
  ASSERT_GT(face->count(), 1);
  face->setFocus();
  // Down in the face box picks the next face; the run's families must be the QTF families of the
  // name then shown.
  QTest::keyClick(face, Qt::Key_Down);
  ASSERT_EQ(Paragraph(0).begin().fragment().charFormat().fontFamilies().toStringList(),
            QtfFaceFamilies(face->currentText()))
      << "a face chosen with the keys";
  Tool("alignCentre")->trigger();
  Tool("strikeout")->trigger();
  Tool("underline")->trigger();
  w->editor->moveCursor(QTextCursor::End);
  Key(Qt::Key_Return);
  Type("colours");
  SelectParagraph();
  ChooseColour("textColour", "Blue");
  ChooseColour("backgroundColour", "Light cyan");
  Key(Qt::Key_End);
  Key(Qt::Key_Return);
  Tool("indent")->trigger();
  Type("indented");
  Key(Qt::Key_Return);
  Tool("outdent")->trigger();
  Tool("numbering")->trigger();
  Type("first");
  Key(Qt::Key_Return);
  Tool("indent")->trigger();
  Tool("bullets")->trigger();
  Type("nested");
  Key(Qt::Key_Return);
  Tool("outdent")->trigger();
  Type("second");
  Key(Qt::Key_Return);
  // The second Return, on an empty item, leaves the list.
  Key(Qt::Key_Return);           // Enter on an empty item ends the list, as Qt has it
  Tool("numbering")->trigger();  // an empty item, the list's third
  // Accepting the dialog unchanged inserts the table it offers, 2 by 2.
  WhenModalShows([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  Tool("insertTable")->trigger();  // 2 x 2 as offered
  Type("cell");
  Tool("bullets")->trigger();
  Type(" item");

  dialogs.SetNextFileChoice(TempFolder() + "made.qtf");
  ASSERT_TRUE(w->SaveAs());
  const std::string qtf = ReadFileText(TempFolder() + "made.qtf");
  const std::string bullet = "\xE2\x80\xA2";
  // Each piece of QTF here must appear somewhere in the saved file: alignment, the levels and
  // numbers of the lists, the table, and the two colours.
  for (const std::string& code :
       {std::string("[s0;="), std::string("l250;i-250; 1.-|"), "l500;i-250; " + bullet + "-|",
        std::string("i-250; 2.-|"), std::string(" 3.-|]{{1:1"), "i-250; " + bullet + "-|cell item",
        std::string("@(0.0.128)"), std::string("$(0.255.255)")})
    EXPECT_NE(qtf.find(code), std::string::npos) << code;
  // The saved file opened in another window must describe the same as the document that was made.
  UWord* again =
      UWord::OpenNew(TestTournament(), QString::fromStdString(TempFolder() + "made.qtf"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(DescribeDocument(*again->editor->document()), DescribeDocument(Document()));
  // The saved QTF is printed only when a check has failed, so that it can be read.
  if (HasFailure()) std::cout << qtf << "\n";
}

// Each tool alone on the paragraph "text" (selected): the QTF it writes, and the
// document that QTF reads back in a new window is the one the tool made.
TEST_F(QtfEditBarTest, EachToolWritesItsQtfAndReadsBack) {
  // The name of a case, what it does to the selected paragraph, and a piece of QTF the saved file
  // must contain.
  struct Case {
    const char* name;
    std::function<void()> use;
    std::string written;
  };
  const std::string bullet = "\xE2\x80\xA2";
  // Makes a case action that triggers the named tool.
  const auto trigger = [this](const char* tool) { return [this, tool] { Tool(tool)->trigger(); }; };
  const Case cases[] = {
      {"bold", trigger("bold"), "[s0;< [* text]]"},
      {"italic", trigger("italic"), "[s0;< [/ text]]"},
      {"underline", trigger("underline"), "[s0;< [_ text]]"},
      {"strikeout", trigger("strikeout"), "[s0;< [- text]]"},
      {"height of a digit", [this] { Enter("fontHeight", "16"); }, "[s0;< [4 text]]"},
      {"height in dots", [this] { Enter("fontHeight", "14"); }, "[s0;< [+117; text]]"},
      {"face by name", [this] { Enter("fontFace", "DejaVu Serif"); },
       "[s0;< [!DejaVu Serif! text]]"},
      {"text colour", [this] { ChooseColour("textColour", "Blue"); }, "[s0;< [@(0.0.128) text]]"},
      {"background colour", [this] { ChooseColour("backgroundColour", "Light cyan"); },
       "[s0;< [$(0.255.255) text]]"},
      {"other colour",
       [this] {
         // The colour dialog's answer is set up before "Other colour..." opens it.
         WhenModalShows([](QWidget* dialog) {
           static_cast<QColorDialog*>(dialog)->setCurrentColor(QColor(1, 2, 3));
           static_cast<QDialog*>(dialog)->accept();
         });
         ChooseColour("textColour", "Other colour...");
       },
       "[s0;< [@(1.2.3) text]]"},
      {"styles and colours together",
       [this] {
         // Styles and colours set one after another are written together in a single format code.
         Tool("bold")->trigger();
         ChooseColour("textColour", "Red");
         ChooseColour("backgroundColour", "Yellow");
       },
       "[s0;< [*@(128.0.0)$(255.255.0) text]]"},
      {"background taken off",
       [this] {
         // A background set and then taken off leaves no colour code at all.
         ChooseColour("backgroundColour", "Yellow");
         ChooseColour("backgroundColour", "None");
       },
       "[s0;< text]"},
      {"centre", trigger("alignCentre"), "[s0;= text]"},
      {"right", trigger("alignRight"), "[s0;> text]"},
      {"justify", trigger("alignJustify"), "[s0;# text]"},
      {"left again",
       [this] {
         // Right alignment followed by left ends in the default left code.
         Tool("alignRight")->trigger();
         Tool("alignLeft")->trigger();
       },
       "[s0;< text]"},
      // One indent step is the document's 40 pixels: 250 dots.
      {"indent", trigger("indent"), "[s0;<l250; text]"},
      {"indent twice, outdent once",
       [this] {
         // As in the list test, two indents and one outdent leave one step.
         for (const char* tool : {"indent", "indent", "outdent"}) Tool(tool)->trigger();
       },
       "[s0;<l250; text]"},
      {"outdent at the margin", trigger("outdent"), "[s0;< text]"},
      {"bullets", trigger("bullets"), "[s0;<l250;i-250; " + bullet + "-|text]"},
      {"numbering", trigger("numbering"), "[s0;<l250;i-250; 1.-|text]"},
      {"bullet a level deeper",
       [this] {
         // An indent on a bullet item moves it one level deeper, doubling the left margin to 500.
         Tool("bullets")->trigger();
         Tool("indent")->trigger();
       },
       "[s0;<l500;i-250; " + bullet + "-|text]"},
      {"numbering off again",
       [this] {
         // Numbering triggered twice takes the paragraph back out of the list.
         Tool("numbering")->trigger();
         Tool("numbering")->trigger();
       },
       "[s0;< text]"},
      {"bullets become numbering",
       [this] {
         // Numbering on a bullet item changes the list's style rather than nesting a second list.
         Tool("bullets")->trigger();
         Tool("numbering")->trigger();
       },
       "[s0;<l250;i-250; 1.-|text]"},
      {"table",
       [this] {
         // End collapses the selection, so the table is inserted after the paragraph and "text"
         // stays as it was.
         Key(Qt::Key_End);
         WhenModalShows([](QWidget* dialog) {
           dialog->findChild<QSpinBox*>(QStringLiteral("columns"))->setValue(3);
           static_cast<QDialog*>(dialog)->accept();
         });
         Tool("insertTable")->trigger();
         Type("cell");
       },
       "[s0;< text]{{1:1:1"},
  };
  // Each case starts on a fresh window: type, select, act, save, check the QTF, reopen and
  // compare. Then everything is torn down and set up again for the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Type("text");
    SelectParagraph();
    c.use();
    const std::string path = TempFolder() + "made.qtf";
    dialogs.SetNextFileChoice(path);
    ASSERT_TRUE(w->SaveAs());
    const std::string qtf = ReadFileText(path);
    EXPECT_NE(qtf.find(c.written), std::string::npos) << qtf;
    UWord* again = UWord::OpenNew(TestTournament(), QString::fromStdString(path));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(DescribeDocument(*again->editor->document()), DescribeDocument(Document()));
    // Closing all windows here also clears the dialog answers left over by the case.
    TearDown();
    NorvTest::SetUp();
    OpenWindow();
  }
}

// The tools' names follow the language, and so do the heights typed in.
TEST_F(QtfEditBarTest, TheToolsFollowTheLanguage) {
  // The window from SetUp was built in the first language. It is closed, and a new one is opened
  // after Italian and the Italian locale are chosen, so that the tools are made with Italian
  // names.
  w->close();
  TestSession().language.Choose(Language::Italian);
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  OpenWindow();
  EXPECT_EQ(Tool("bold")->text(), "Grassetto");
  EXPECT_EQ(Tool("bullets")->text(), "Elenco puntato");
  EXPECT_EQ(Box<QToolButton>("backgroundColour")->toolTip(), "Colore di sfondo");
  Type("text");
  SelectParagraph();
  // Under the Italian locale the comma is the decimal sign, so "10,5" sets a height of 10.5.
  Enter("fontHeight", "10,5");
  EXPECT_EQ(Paragraph(0).begin().fragment().charFormat().fontPointSize(), 10.5);
  // Moving left puts the cursor back inside the formatted text, so the box shows the run's height
  // written in the locale's own form.
  w->editor->moveCursor(QTextCursor::Left);
  EXPECT_EQ(Box<QComboBox>("fontHeight")->currentText(), "10,5");
  // The earlier default locale is put back so that later tests are not affected.
  QLocale::setDefault(before);
}
