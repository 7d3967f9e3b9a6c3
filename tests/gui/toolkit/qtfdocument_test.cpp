// The QTF reader over the program's own messages and the codes they use.
#include "gui/toolkit/qtfdocument.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/escape.h"
#include "gui/toolkit/qtfpages.h"
#include "gui/toolkit/qtfwriter.h"
#include "support/gui/documentdescription.h"
#include "support/gui/tablegrid.h"

using namespace norv;

namespace {
struct TextRun {
  QString text;
  QTextCharFormat format;
};
struct Rendered {
  QStringList paragraphs;
  std::vector<Qt::Alignment> alignments;
  std::vector<TextRun> runs;
};

Rendered Render(const std::string& qtf) {
  Rendered r;
  auto doc = QtfDocument(qtf);
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    r.paragraphs << b.text();
    r.alignments.push_back(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().isValid())
        r.runs.push_back({it.fragment().text(), it.fragment().charFormat()});
  }
  return r;
}

// The format of the run that holds `text`.
QTextCharFormat FormatOf(const Rendered& r, const QString& text) {
  for (const TextRun& run : r.runs)
    if (run.text.contains(text)) return run.format;
  ADD_FAILURE() << "no run holds " << text.toStdString();
  return {};
}

const QColor kLightRed(255, 0, 0);
}  // namespace

TEST(QtfDocumentTest, EveryMessageWithMarkupRendersItsParagraphs) {
  struct Case {
    const char* key;
    QStringList paragraphs;
    bool bold;
    bool allRed;
    const char* redWord;
  } cases[] = {
      {"[s0;=*@6 All data not saved will be lost &(but you can keep the players).&][s0;=*@6 Do "
       "you want to continue?]",
       {"All data not saved will be lost ", "(but you can keep the players).",
        "Do you want to continue?"},
       true,
       true,
       nullptr},
      {"[s0;=*@6 All data not saved will be lost.&][s0;=*@6 Do you want to continue?]",
       {"All data not saved will be lost.", "Do you want to continue?"},
       true,
       true,
       nullptr},
      {"[s0;=* Do you want to [@6 RESET] the Tournament at round 0?&][s0;=* The current data "
       "will be lost]",
       {"Do you want to RESET the Tournament at round 0?", "The current data will be lost"},
       true,
       false,
       "RESET"},
      {"[s0;=* LAST WARNING!&][s0;=* Do you want to [@6 RESET] the Tournament at round 0?&][s0;=* "
       "The current data will be lost]",
       {"LAST WARNING!", "Do you want to RESET the Tournament at round 0?",
        "The current data will be lost"},
       true,
       false,
       "RESET"},
      {"[s0;=* Do you want to [@6 REOPEN] the Registration?&][s0;=* All your data will be lost]",
       {"Do you want to REOPEN the Registration?", "All your data will be lost"},
       true,
       false,
       "REOPEN"},
      {"[s0;=* LAST WARNING!&][s0;=* Do you want to [@6 REOPEN] the Registration?&][s0;=* All "
       "your data will be lost]",
       {"LAST WARNING!", "Do you want to REOPEN the Registration?", "All your data will be lost"},
       true,
       false,
       "REOPEN"},
      {"[s0;= There are still pairs without result. &] [s0;= Please insert all results or you "
       "will be not able to continue]",
       {"There are still pairs without result. ",
        " Please insert all results or you will be not able to continue"},
       false,
       false,
       nullptr},
      // The one message that never closes its bracket.
      {"[s0;= All results have been inserted",
       {"All results have been inserted"},
       false,
       false,
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const Rendered r = Render(c.key);
    EXPECT_EQ(r.paragraphs, c.paragraphs);
    for (Qt::Alignment a : r.alignments) EXPECT_EQ(a, Qt::AlignHCenter);
    for (const TextRun& run : r.runs) {
      EXPECT_EQ(run.format.fontWeight() >= QFont::Bold, c.bold) << run.text.toStdString();
      const bool red = run.format.foreground().color() == kLightRed;
      if (c.allRed) {
        EXPECT_TRUE(red) << run.text.toStdString();
      } else if (c.redWord) {
        EXPECT_EQ(red, run.text == c.redWord) << run.text.toStdString();
      }
    }
  }
}

TEST(QtfDocumentTest, CharacterCodesEscapesAndBrokenMarkup) {
  {
    const Rendered r = Render("[/ slanted] [@(0.0.255) blue] [+117 big] [5 twenty] [*_ under]");
    EXPECT_EQ(r.paragraphs, QStringList({"slanted blue big twenty under"}));
    EXPECT_TRUE(FormatOf(r, "slanted").fontItalic());
    EXPECT_EQ(FormatOf(r, "blue").foreground().color(), QColor(0, 0, 255));
    EXPECT_NEAR(FormatOf(r, "big").fontPointSize(), 117 * 72.0 / 600.0, 0.01);
    EXPECT_EQ(FormatOf(r, "twenty").fontPointSize(), 20.0);
    EXPECT_TRUE(FormatOf(r, "under").fontUnderline());
    EXPECT_GE(FormatOf(r, "under").fontWeight(), QFont::Bold);
  }
  struct Case {
    std::string qtf;
    QStringList paragraphs;
  } cases[] = {
      {"a`[b`]`&c``", {"a[b]&c`"}},
      {"one&two&&four", {"one", "two", "", "four"}},
      {"[ZQq~<3 unknown codes]", {"unknown codes"}},  // skipped, never shown
      {"stray]] brackets", {"stray brackets"}},
      {"[* open [/ never closed", {"open never closed"}},
      {"hard_space", {QString("hard") + QChar(0xA0) + "space"}},
      {"smile @$263A; tab-|end", {QString("smile ") + QChar(0x263A) + " tab\tend"}},
      {"\x01[literal&]\x01 text", {"[literal&] text"}},
      // Byte 0 ends the input, also inside a literal run, and control bytes show nothing.
      {std::string("\x01lit\x05"
                   "eral\x01 x\0hidden",
                   17),
       {"literal x"}},
      {std::string("\x01open\0hidden", 12), {"open"}},
      {std::string("`\xC3\0hidden", 9), {QString(QChar::ReplacementCharacter)}},
      {"[ $$0,0#00000000000000000000000000000000:Default][{_} body]", {"body"}},
      {"[s0;*@6;2 42]", {"42"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Render(c.qtf).paragraphs, c.paragraphs) << c.qtf;
  // Blocks inside blocks keep the outer codes.
  const Rendered nested = Render("[* bold [/ both] bold]");
  EXPECT_TRUE(FormatOf(nested, "both").fontItalic());
  EXPECT_GE(FormatOf(nested, "both").fontWeight(), QFont::Bold);
  EXPECT_FALSE(nested.runs.back().format.fontItalic());
}

// Each code marks the text of its block and nothing after it.
TEST(QtfDocumentTest, StrikeOutScriptsAndBackgroundMarkTheirBlock) {
  using Shown = std::function<bool(const QTextCharFormat&)>;
  const auto raised = [](QTextCharFormat::VerticalAlignment a) {
    return Shown([a](const QTextCharFormat& f) { return f.verticalAlignment() == a; });
  };
  const auto behind = [](const QColor& c) {
    return Shown([c](const QTextCharFormat& f) {
      return f.background().style() != Qt::NoBrush && f.background().color() == c;
    });
  };
  const struct {
    std::string qtf;
    Shown shown;
  } cases[] = {
      {"[- marked] plain", [](const QTextCharFormat& f) { return f.fontStrikeOut(); }},
      {"[` marked] plain", raised(QTextCharFormat::AlignSuperScript)},
      {"[, marked] plain", raised(QTextCharFormat::AlignSubScript)},
      {"[$(200.200.0) marked] plain", behind(QColor(200, 200, 0))},
      {"[$(128) marked] plain", behind(QColor(128, 128, 128))},
      // Transparent: the background of the block around it is gone.
      {"[$(0.0.255) marked [$N plain]]", behind(QColor(0, 0, 255))},
      {"[$(0.0.255)- marked] plain", [](const QTextCharFormat& f) { return f.fontStrikeOut(); }},
  };
  for (const auto& c : cases) {
    const Rendered r = Render(c.qtf);
    EXPECT_EQ(r.paragraphs, QStringList({"marked plain"})) << c.qtf;
    EXPECT_TRUE(c.shown(FormatOf(r, "marked"))) << c.qtf;
    EXPECT_FALSE(c.shown(FormatOf(r, "plain"))) << c.qtf;
  }
}

TEST(QtfDocumentTest, OutsideTextEscapedShowsAsWritten) {
  const std::string name = "A[B]&C `x` *y* @6 {z} _w_ -|";
  const Rendered r = Render("[s0;=*@6 Player " + EscapeQtf(name) + " added&]");
  EXPECT_EQ(r.paragraphs.front(), QString::fromStdString("Player " + name + " added"));
}

namespace {

QStringList Paragraphs(const QTextDocument& doc) {
  QStringList texts;
  for (QTextFrame::iterator it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
    if (!it.currentFrame()) texts << it.currentBlock().text();
  return texts;
}

QTextTableCellFormat CellFormat(const QTextTable& t, int row, int column) {
  return t.cellAt(row, column).format().toTableCellFormat();
}

}  // namespace

TEST(QtfDocumentTest, TablesAndTheirFormats) {
  struct Case {
    std::string qtf;
    std::function<void(const QTextDocument&, const QTextTable&)> check;
  } cases[] = {
      {"{{1:3 a:: b:: c:: d}}",
       [](const QTextDocument&, const QTextTable& t) {
         EXPECT_EQ(t.rows(), 2);  // rows wrap after the columns
         EXPECT_EQ(t.columns(), 2);
         EXPECT_EQ(CellText(t, 1, 1), "d");
         EXPECT_EQ(t.format().columnWidthConstraints()[0].rawValue(), 25.0);
         EXPECT_EQ(QtfFrameOf(t.format()), 1.6) << "a frame of 10 dots";
         EXPECT_EQ(CellFormat(t, 0, 0).leftBorder(), 0.64) << "a grid of 4 dots";
         EXPECT_EQ(CellFormat(t, 0, 0).verticalAlignment(), QTextCharFormat::AlignMiddle);
       }},
      {"[ {{5000:5000f0;g0;h1;<100;>200;B50;A60; x:: y}}&]after",
       [](const QTextDocument& doc, const QTextTable& t) {
         const QTextTableFormat f = t.format();
         EXPECT_EQ(f.border(), 0.0);
         EXPECT_EQ(CellFormat(t, 0, 1).rightBorder(), 0.0);
         EXPECT_EQ(f.headerRowCount(), 1);
         EXPECT_EQ(f.leftMargin(), 16.0);
         EXPECT_EQ(f.rightMargin(), 32.0);
         EXPECT_EQ(f.topMargin(), 8.0);
         EXPECT_EQ(f.bottomMargin(), 9.6);
         EXPECT_EQ(Paragraphs(doc), QStringList({"", "after"})) << "the '&' ends the table";
       }},
      {"{{1:1:1-1; a:: :: c:: d:: e:: f}}",
       [](const QTextDocument&, const QTextTable& t) {
         EXPECT_EQ(t.cellAt(0, 0).columnSpan(), 2);
         EXPECT_EQ(t.cellAt(0, 1).column(), 0) << "covered";
         EXPECT_EQ(CellText(t, 0, 0), "a");
         EXPECT_EQ(CellText(t, 0, 2), "c");
         EXPECT_EQ(t.cellAt(1, 1).columnSpan(), 1) << "a span is never inherited";
       }},
      {"{{1:1|1; a:: b:: lost:: d}}",
       [](const QTextDocument&, const QTextTable& t) {
         EXPECT_EQ(t.cellAt(0, 0).rowSpan(), 2);
         EXPECT_EQ(CellText(t, 1, 0), "a") << "what a covered cell held is dropped";
         EXPECT_EQ(CellText(t, 1, 1), "d");
       }},
      {"{{1:1:1 a:: b::|1 c::-2 d:: e:: f}}",
       [](const QTextDocument&, const QTextTable& t) {
         EXPECT_EQ(t.cellAt(0, 2).rowSpan(), 2);
         EXPECT_EQ(t.cellAt(1, 0).columnSpan(), 2)
             << "stops short of the cell that the span above covers";
         EXPECT_EQ(t.cellAt(1, 1).column(), 0);
         EXPECT_EQ(t.cellAt(1, 2).row(), 0);
         EXPECT_EQ(CellText(t, 1, 0), "d");
         EXPECT_EQ(CellText(t, 0, 2), "c");
       }},
      {"{{1:1:1 a::@(255.0.0)^ b:: c::! d}}",
       [](const QTextDocument&, const QTextTable& t) {
         EXPECT_FALSE(CellFormat(t, 0, 0).hasProperty(QTextFormat::BackgroundBrush));
         EXPECT_EQ(CellFormat(t, 0, 2).background().color(), QColor(255, 0, 0)) << "inherited";
         EXPECT_EQ(CellFormat(t, 0, 2).verticalAlignment(), QTextCharFormat::AlignTop);
         EXPECT_FALSE(CellFormat(t, 1, 0).hasProperty(QTextFormat::BackgroundBrush)) << "reset";
         EXPECT_EQ(CellFormat(t, 1, 0).verticalAlignment(), QTextCharFormat::AlignMiddle);
       }},
      {"{{1:1f9;FN;g10;GN;l5/26a/0R6 a:: b}}",
       [](const QTextDocument&, const QTextTable& t) {
         EXPECT_EQ(t.format().borderBrush().color().alpha(), 0) << "no frame colour";
         const QTextTableCellFormat a = CellFormat(t, 0, 0);
         EXPECT_EQ(a.leftBorder(), 2.4) << "grid and the cell's own border";
         EXPECT_EQ(QtfCellBoxOf(a).border[1], 1.6) << "the right one";
         EXPECT_EQ(a.leftPadding(), 0.0) << "'a' sets every margin after 'l'";
         EXPECT_EQ(a.leftBorderBrush().color(), QColor(255, 0, 0));
       }},
      {"{{1 [ {{1:1 x:: y}}&]}}",
       [](const QTextDocument&, const QTextTable& t) {
         const QList<QTextFrame*> inner = t.childFrames();
         ASSERT_EQ(inner.size(), 1);
         EXPECT_EQ(CellText(*qobject_cast<QTextTable*>(inner[0]), 0, 1), "y");
       }},
      {"{{1:1Zq%;&#~k;K;H300; a:: b",
       [](const QTextDocument&, const QTextTable& t) {
         EXPECT_EQ(CellText(t, 0, 1), "b") << "unknown codes and a missing end";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.qtf);
    const auto doc = QtfDocument(c.qtf);
    const QList<QTextTable*> tables = ChildTables(doc->rootFrame());
    ASSERT_EQ(tables.size(), 1);
    c.check(*doc, *tables[0]);
  }
}

namespace {

// The tables inside the frame, each with the tables inside it: how deep they go.
int TableDepth(const QTextFrame* frame) {
  int deepest = 0;
  for (const QTextTable* t : ChildTables(frame)) deepest = std::max(deepest, 1 + TableDepth(t));
  return deepest;
}

QStringList CellParagraphs(const QTextTable& t, int row, int column) {
  return CellText(t, row, column).split(QChar::ParagraphSeparator);
}

}  // namespace

// A table grows by rows as its cells are read; every row stays, none is left over,
// and the last cell keeps its paragraphs' formats.
TEST(QtfDocumentTest, TablesOfAnyLengthKeepTheirRowsAndLastParagraphs) {
  for (int rows : {1, 2, 3, 4, 5, 9, 17}) {
    SCOPED_TRACE(rows);
    std::string qtf = "{{1:1 ";
    for (int cell = 1; cell < 2 * rows; ++cell) qtf += "[s0;> c" + std::to_string(cell) + "]::";
    qtf += "[s0;= last&[*+200 ]]}}";
    const auto doc = QtfDocument(qtf);
    const QTextTable& t = *ChildTables(doc->rootFrame()).front();
    ASSERT_EQ(t.rows(), rows);
    EXPECT_EQ(CellText(t, rows - 1, 0), "c" + QString::number(2 * rows - 1));
    EXPECT_EQ(CellParagraphs(t, rows - 1, 1), QStringList({"last", ""}));
    const QTextCursor end = t.cellAt(rows - 1, 1).lastCursorPosition();
    EXPECT_EQ(end.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(end.blockCharFormat().fontWeight(), QFont::Bold) << "an empty paragraph's codes";
    EXPECT_EQ(end.blockCharFormat().fontPointSize(), 24.0) << "200 dots";
    EXPECT_EQ(
        t.cellAt(0, 0).firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
        Qt::AlignRight);
  }
}

// A column far too narrow for its words takes the width of its widest word,
// which stays on one line whatever the font ("IdW-IdB" is no place to break);
// a paragraph of several words still breaks at its blanks.
TEST(QtfDocumentTest, ACellKeepsEachWordWholeOnOneLine) {
  const auto doc = QtfDocument(
      "{{1:10000 [s0;*R+92 Bo.]::[s0; wide]::[s0;*R+92 IdW`-IdB]::[s0; wide]::"
      "[s0; Rossi Paolo Maria]::[s0; wide]}}");
  doc->setTextWidth(600);
  doc->documentLayout()->documentSize();  // lays the document out
  const QTextTable& t = *ChildTables(doc->rootFrame()).front();
  const auto lines = [&t](int row) {
    return t.cellAt(row, 0).firstCursorPosition().block().layout()->lineCount();
  };
  EXPECT_EQ(lines(0), 1);
  EXPECT_EQ(lines(1), 1);
  EXPECT_EQ(lines(2), 3) << "broken at its blanks";
}

// One line of the grid between two cells, as wide as the wider of their two
// borders and filling whole pixels there; the table's edges have the edge
// cells' borders; a span crosses no line. A grid of 4 dots: 0.64 pixels at
// the edges, 1 between two cells; a cell's own left border of 20 dots on it:
// 3.84 pixels, drawn as 4. On the screen and on paper alike.
TEST(QtfDocumentTest, TablesDrawOneLineOfTheGridBetweenTwoCells) {
  using Lines = std::vector<double>;
  const Lines plain = {0.64, 1, 1, 0.64};
  const struct Case {
    const char* qtf;
    std::vector<Lines> down, across;
  } cases[] = {
      {"{{1:1:1 :: :: :: :: :: :: :: :: }}", {plain, plain, plain}, {plain, plain, plain}},
      {"{{1:1:1 :: ::l20 ::! :: :: :: :: :: }}",
       {plain, plain, plain},
       {{0.64, 1, 4, 0.64}, plain, plain}},
      {"{{1:1:1 :: :: :: :: :: :: ::-1 :: }}",
       {plain, plain, plain},
       {plain, plain, {0.64, 1, 0.64}}},
  };
  for (const Case& c : cases) {
    const auto doc = QtfDocument(c.qtf);
    doc->setTextWidth(300);
    const QTextTable& t = *ChildTables(doc->rootFrame()).front();
    for (double scale : {1.0, 4.0}) {
      SCOPED_TRACE(std::string(c.qtf) + " at scale " + std::to_string(scale));
      const TableGrid grid = PaintedGrid(*doc, t, scale);
      for (const auto& [painted, expected] :
           {std::pair{grid.down, c.down}, {grid.across, c.across}})
        for (size_t i = 0; i < expected.size(); ++i) {
          ASSERT_EQ(painted[i].size(), expected[i].size()) << "line " << i;
          for (size_t k = 0; k < expected[i].size(); ++k)
            EXPECT_NEAR(painted[i][k], expected[i][k], 0.2) << "line " << i << ", crossing " << k;
        }
    }
  }
}

// A long table of the document's flow is read as pieces of some hundred cells,
// each continuing the one before: its grid shows one line between any two
// rows, a piece never cuts a span, and it is written back as one table.
TEST(QtfDocumentTest, ALongTableIsReadInPiecesThatShowAndWriteAsOne) {
  constexpr int kRows = 600;  // of two columns: pieces of 256 rows
  std::string qtf = "{{1:1h1 ";
  for (int cell = 0; cell < 2 * kRows; ++cell)
    qtf += std::string(cell > 0 ? "::" : "") + (cell == 2 * 255 ? "|2 " : "");
  qtf += "}}";
  const auto doc = QtfDocument(qtf);
  doc->setTextWidth(300);
  const QList<QTextTable*> pieces = ChildTables(doc->rootFrame());
  ASSERT_EQ(pieces.size(), 3);
  EXPECT_EQ(QtfTableContinued(*pieces[0]), nullptr);
  EXPECT_EQ(pieces[0]->format().headerRowCount(), 1);
  for (int i : {1, 2}) {
    EXPECT_EQ(QtfTableContinued(*pieces[i]), pieces[i - 1]);
    EXPECT_EQ(pieces[i]->format().headerRowCount(), 0);
  }
  EXPECT_EQ(pieces[0]->rows(), 258) << "the span over rows 255 to 257 kept whole";
  EXPECT_EQ(pieces[0]->cellAt(255, 0).rowSpan(), 3);
  EXPECT_EQ(pieces[0]->rows() + pieces[1]->rows() + pieces[2]->rows(), kRows);
  const std::vector<double> down = PaintedGrid(*doc, *pieces[0], 1).down[1];
  ASSERT_EQ(down.size(), static_cast<size_t>(kRows + 1));
  EXPECT_NEAR(down.front(), 0.64, 0.2);
  EXPECT_NEAR(down.back(), 0.64, 0.2);
  for (size_t i = 1; i < kRows; ++i) EXPECT_NEAR(down[i], 1, 0.2) << "line " << i;
  const std::string written = DocumentToQtf(*doc);
  const auto count = [&written](const char* what) {
    size_t n = 0;
    for (size_t at = written.find(what); at != std::string::npos; at = written.find(what, at + 2))
      ++n;
    return n;
  };
  EXPECT_EQ(count("{{"), 1u);
  EXPECT_EQ(count("}}"), 1u);
  EXPECT_EQ(DocumentToQtf(*QtfDocument(written)), written);
}

// A long message is cut at the paragraph breaks that no block or table holds
// across: a break escaped, in a literal run, in a picture's size, inside a
// block or a table (a block left open in a cell included) is no cut; a stray
// ']' and a style definition's close nothing.
TEST(QtfDocumentTest, PiecesEndAtTheBreaksNoBlockOrTableHoldsAcross) {
  using Pieces = std::vector<std::string_view>;
  const std::pair<std::string, Pieces> cases[] = {
      {"a&[* b] &", {"a", "[* b] ", ""}},
      {"[* a&b]&c", {"[* a&b]", "c"}},
      {"[* [/ a]&b]&c", {"[* [/ a]&b]", "c"}},
      {"`&a&\x01"
       "b&c\x01&d",
       {"`&a",
        "\x01"
        "b&c\x01",
        "d"}},
      {"@@PNG:4&3(AA)&b", {"@@PNG:4&3(AA)", "b"}},
      {"{{1:1 [* a::b&c}}&d", {"{{1:1 [* a::b&c}}", "d"}},
      {"[ {{1 a&b}}&]&c", {"[ {{1 a&b}}&]", "c"}},
      {"a]]&b", {"a]]", "b"}},
      {"[ $$0,0#00000000000000000000000000000000:Default][{_} a&b]&c",
       {"[ $$0,0#00000000000000000000000000000000:Default][{_} a&b]", "c"}},
  };
  for (const auto& [qtf, pieces] : cases) EXPECT_EQ(QtfPieces(qtf), pieces) << qtf;
}

TEST(QtfDocumentTest, HeaderRowsAreAtMostTheRowsTheTableHas) {
  const std::pair<std::string, int> cases[] = {
      {"{{1:1h2 a::b}}", 1},
      {"{{1:1h2 a::b::c::d::e::f}}", 2},
      {"{{1h9 a::b::c}}", 3},
      {"{{1:1h1 a", 1},
  };
  for (const auto& [qtf, header] : cases) {
    SCOPED_TRACE(qtf);
    const auto doc = QtfDocument(qtf);
    EXPECT_EQ(ChildTables(doc->rootFrame()).front()->format().headerRowCount(), header);
    doc->setPageSize(QSizeF(400, 300));  // a header repeats on every page
    EXPECT_EQ(doc->pageCount(), 1);
  }
}

TEST(QtfDocumentTest, NoMeasureIsLargerThanAPage) {
  const double most = QtfDotsToPixels(kQtfLargestMeasure);
  const auto text = QtfDocument("[l99999999;r99999999;i-99999999;b99999999;a99999999 x]");
  const QTextBlockFormat b = text->begin().blockFormat();
  EXPECT_EQ(b.leftMargin(), most);
  EXPECT_EQ(b.rightMargin(), most);
  EXPECT_EQ(b.textIndent(), -most);
  EXPECT_EQ(b.topMargin(), most);
  EXPECT_EQ(b.bottomMargin(), most);
  EXPECT_EQ(QtfDocument("[l-500 x]")->begin().blockFormat().leftMargin(), 0.0);
  const QTextCharFormat huge =
      QtfDocument("[+99999999 x]")->begin().begin().fragment().charFormat();
  EXPECT_EQ(huge.fontPointSize(), QtfDotsToPoints(kQtfLargestMeasure));

  const auto table = QtfDocument(
      "{{1:1<99999999;>99999999;B99999999;A99999999;f99999999;g99999999;l99999999/99999999 a::b}}");
  const QTextTable& t = *ChildTables(table->rootFrame()).front();
  const QTextTableFormat f = t.format();
  for (double measure :
       {f.leftMargin(), f.rightMargin(), f.topMargin(), f.bottomMargin(), QtfFrameOf(f)})
    EXPECT_EQ(measure, most);
  EXPECT_EQ(CellFormat(t, 0, 0).leftBorder(), most) << "the grid and the cell's border together";
  EXPECT_EQ(CellFormat(t, 0, 0).leftPadding(), most);

  const std::string png = PngBytes(3, 2, Qt::red).toBase64().toStdString();
  const auto picture = QtfDocument("@@PNG:99999999&99999999(" + png + ")");
  const QTextImageFormat image = picture->begin().begin().fragment().charFormat().toImageFormat();
  EXPECT_EQ(QSizeF(image.width(), image.height()), QSizeF(most, most));
}

// Tables deeper than the limit read as the paragraphs of their cells; so do
// tables nested far too deep to lay out.
// The bounds of what a view lays out, each reached and passed by one: what
// passes is refused and leaves the document empty, what reaches is read.
TEST(QtfDocumentTest, DocumentsBeyondWhatAViewLaysOutAreRefused) {
  const auto repeat = [](const std::string& piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
  };
  const std::string picture = "@@PNG:400&300(" + std::string(100'000, 'A') + ")";
  const auto data = [](size_t bytes, char letter) {
    return "@@PNG:400&300(" + std::string(bytes, letter) + ")";
  };
  const size_t half = kQtfMostPictureBytes / 2;
  // A PNG header that gives the picture's size, and no picture.
  const auto sized = [](uint32_t width, uint32_t height) {
    std::string head("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const uint32_t v : {width, height})
      for (int shift = 24; shift >= 0; shift -= 8) head += static_cast<char>(v >> shift & 0xFF);
    return "@@PNG:400&300(" + QByteArray::fromStdString(head).toBase64().toStdString() + ")";
  };
  const auto most = static_cast<uint32_t>(kQtfMostPicturePixels / 1000);
  const std::string longest(kQtfLongestParagraph, 'a');
  const std::string fullLines = repeat(std::string(1'000, 'a') + "&", kQtfMostCharacters / 1'000);
  struct Case {
    const char* what;
    std::string reached, passed;
  };
  const Case cases[] = {
      {"a paragraph", "[s0;* " + longest + "]&b", "[s0;* " + longest + "a]&b"},
      {"escapes", repeat("`&", kQtfLongestParagraph), repeat("`&", kQtfLongestParagraph) + "x"},
      {"a literal run", "\x01" + longest + "\x01", "\x01" + longest + "a\x01"},
      {"paragraphs", repeat("&", kQtfMostParagraphs), repeat("&", kQtfMostParagraphs + 1)},
      {"cells", "{{1 " + repeat("x::", kQtfMostCells) + "}}",
       "{{1 " + repeat("x::", kQtfMostCells + 1) + "}}"},
      // The last row is filled up: the same cells in two columns are one more.
      {"cells of rows", "{{1 " + repeat("x::", kQtfMostCells) + "}}",
       "{{1:1 " + repeat("x::", kQtfMostCells) + "}}"},
      {"characters", fullLines, fullLines + "a"},
      {"a picture in a line", longest.substr(1) + picture, longest + picture},
      // Each picture counts once, however often it stands.
      {"pictures' data", data(half, 'A') + data(half, 'A') + "&" + data(half, 'B'),
       data(half, 'A') + "&" + data(half + 1, 'B')},
      {"pictures' pixels", sized(most, 1000) + sized(most, 1000), sized(most, 1000) + sized(1, 1)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(QtfFitsViews(c.reached)) << c.what;
    EXPECT_FALSE(QtfFitsViews(c.passed)) << c.what;
    QTextDocument document;
    document.setPlainText("before");
    EXPECT_FALSE(QtfToDocument(c.passed, document)) << c.what;
    EXPECT_TRUE(document.isEmpty()) << c.what;
  }
  QTextDocument document;
  EXPECT_TRUE(QtfToDocument(cases[0].reached, document));
  EXPECT_EQ(document.blockCount(), 2);
}

// A long reading tells how far it came, in order, and stops when told to: the
// document is left empty, never laid out with half a table.
TEST(QtfDocumentTest, AReadingTellsItsProgressAndStopsWhenTold) {
  std::string qtf = "{{1:1 ";
  for (int i = 0; i < 15'000; ++i) qtf += (i > 0 ? "::cell " : "cell ") + std::to_string(i);
  qtf += "}}";
  std::vector<size_t> told;
  QTextDocument document;
  const auto tell = [&](size_t read, size_t total) {
    EXPECT_EQ(total, qtf.size());
    told.push_back(read);
    return true;
  };
  ASSERT_EQ(QtfToDocument(qtf, document, tell), QtfRead::Read);
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  EXPECT_LE(told.back(), qtf.size());
  int rows = 0;  // in pieces
  for (const QTextTable* piece : ChildTables(document.rootFrame())) rows += piece->rows();
  EXPECT_EQ(rows, 7'500);

  int calls = 0;
  const auto stop = [&calls](size_t, size_t) { return ++calls < 1; };
  EXPECT_EQ(QtfToDocument(qtf, document, stop), QtfRead::Stopped);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(document.isEmpty());
  EXPECT_TRUE(ChildTables(document.rootFrame()).isEmpty());
  EXPECT_EQ(QtfToDocument(std::string(kQtfMostParagraphs + 1, '&'), document, tell),
            QtfRead::TooLarge);
}

TEST(QtfDocumentTest, TablesTooDeepReadAsText) {
  const auto doc =
      QtfDocument("{{1 one{{1 two{{1 three{{1 four{{1:1 x:: y{{1 z}}}}&after}}}}}}}}tail");
  EXPECT_EQ(TableDepth(doc->rootFrame()), kQtfDeepestTable);
  const QTextTable* deepest = ChildTables(doc->rootFrame()).front();
  while (!ChildTables(deepest).isEmpty()) deepest = ChildTables(deepest).front();
  EXPECT_EQ(CellParagraphs(*deepest, 0, 0), QStringList({"four", "x", "y", "z", "after"}));
  EXPECT_EQ(Paragraphs(*doc).back(), "tail");

  std::string qtf = "deep";
  for (int level = 0; level < 30; ++level) qtf = "{{1:1 " + qtf + "::b}}";
  const auto tooDeep = QtfDocument(qtf);
  EXPECT_EQ(TableDepth(tooDeep->rootFrame()), kQtfDeepestTable);
  EXPECT_TRUE(tooDeep->toPlainText().contains("deep"));
  tooDeep->setPageSize(QSizeF(600, 800));
  EXPECT_GE(tooDeep->pageCount(), 1);
}

TEST(QtfDocumentTest, PageBreaksPicturesAndStrayMarks) {
  const auto breaks = QtfDocument("one&[P two] ^^ three ^^ \n");
  QList<int> policies;
  for (QTextBlock b = breaks->begin(); b.isValid(); b = b.next())
    policies << static_cast<int>(b.blockFormat().pageBreakPolicy());
  EXPECT_EQ(Paragraphs(*breaks), QStringList({"one", "two", "three"}));
  EXPECT_EQ(policies, QList<int>({0, QTextFormat::PageBreak_AlwaysBefore,
                                  QTextFormat::PageBreak_AlwaysBefore}))
      << "a break with nothing after it makes no page";

  const QByteArray png = PngBytes(2, 2, Qt::blue);
  const auto picture = QtfDocument("[=@@PNG:400&300(" + png.toBase64().toStdString() + ") flag]");
  const QTextBlock block = picture->begin();
  EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  const QTextImageFormat image = block.begin().fragment().charFormat().toImageFormat();
  EXPECT_TRUE(image.isValid());
  EXPECT_EQ(image.width(), 64.0);
  EXPECT_EQ(image.height(), 48.0);
  // Kept decoded for the layout, its data as read for the writer.
  const QVariant decoded = picture->resource(QTextDocument::ImageResource, QUrl(image.name()));
  EXPECT_EQ(decoded.value<QPixmap>().toImage().pixelColor(1, 1), QColor(Qt::blue));
  EXPECT_EQ(QtfPictureData(*picture, image.name()), png);
  EXPECT_EQ(block.text(), QString(QChar::ObjectReplacementCharacter) + " flag");

  const std::pair<std::string, QString> stray[] = {
      {"}} a :: b", "}} a :: b"},  // table marks outside a table are text
      {"@@XYZ:10&10(abc)text", "text"},
      {"@@PNG:10&10(not a picture)text", "text"},
      {"x{{", "x"},
  };
  for (const auto& [qtf, text] : stray)
    EXPECT_EQ(QtfDocument(qtf)->toPlainText().trimmed(), text) << qtf;
}

// A page break means nothing inside a table: neither " ^^ ", "P" of a paragraph
// nor "P" of a table within a table.
TEST(QtfDocumentTest, PageBreaksInsideTablesAreIgnored) {
  const auto doc = QtfDocument("[P {{1:1 a ^^ b::[P c&d]:: {{1P x}}}}]& ^^ after");
  QStringList broken;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    if (!(b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) continue;
    EXPECT_EQ(QTextCursor(b).currentTable(), nullptr) << b.text().toStdString();
    broken << b.text();
  }
  EXPECT_EQ(broken, QStringList({"", "after"})) << "the paragraph the table stands in, and after";
  const QList<QTextTable*> inner = ChildTables(ChildTables(doc->rootFrame()).front());
  ASSERT_EQ(inner.size(), 1);
  EXPECT_EQ(inner.front()->format().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
}

// Header rows repeat on every page of a print that their table goes on to;
// those that take half a page or more cannot, and print once, as do those of a
// table inside a table, which a page never cuts but where its outer row is
// taller than a page.
TEST(QtfDocumentTest, PrintsHeaderRowsThatFitOnAPage) {
  const QSizeF page(QtfDotsToPixels(4750), QtfDotsToPixels(6074));
  const std::pair<std::string, std::vector<bool>> cases[] = {
      {"{{1h1 head::b::c}}", {true}},
      {"{{1h1 [+3600 AAAA]::b::c}}", {false}},
      {"{{1h1 [+20422 AAAA2::", {false}},
      {"{{1 [ {{1h1 [+3600 AAAA]::b}}]::c}}", {false, false}},
      {"{{1h1 head::[ {{1h1 inner head::b::c}}]::d}}", {true, false}},
  };
  for (const auto& [qtf, repeats] : cases) {
    SCOPED_TRACE(qtf);
    const auto doc = QtfDocument(qtf);
    const QtfPages pages(*doc, page);
    std::vector<bool> repeated;
    for (const QTextTable* table = ChildTables(pages.Document().rootFrame()).front(); table;
         table = ChildTables(table).isEmpty() ? nullptr : ChildTables(table).front())
      repeated.push_back(pages.RepeatsHeader(*table));
    EXPECT_EQ(repeated, repeats);
    EXPECT_EQ(pages.PageSize(), page);
    EXPECT_GE(pages.Count(), 1);
    EXPECT_GT(pages.Document().size().height(), 0);
  }
}

// Header rows that hold more than column titles would be painted again on
// every page: a table of thousands of tiny cells in a header row of a table of
// many pages, or header rows of text beyond the bound, print once.
TEST(QtfDocumentTest, HeaderRowsHoldingMoreThanTitlesPrintOnce) {
  const QSizeF page(QtfDotsToPixels(4750), QtfDotsToPixels(6074));
  std::string cells;
  for (int i = 0; i < 2000; ++i) cells += i ? "::[+1 x]" : "[+1 x]";
  std::string body;
  for (int i = 0; i < 200; ++i) body += "::[+400 row]";
  const auto text = [](int n) { return "[+1 " + std::string(static_cast<size_t>(n), 'x') + "]"; };
  const std::pair<std::string, int> cases[] = {
      {"{{1h1 [ {{1:1:1:1:1:1:1:1* " + cells + "}}]" + body + "}}", 0},
      {"{{1h1 " + text(kQtfLargestRepeatedHeader) + body + "}}", 1},
      {"{{1h1 " + text(kQtfLargestRepeatedHeader + 1) + body + "}}", 0},
      {"{{1:1h2 " + text(kQtfLargestRepeatedHeader / 2) +
           "::" + text(kQtfLargestRepeatedHeader / 2) + "::a::b" + body + "}}",
       0},
  };
  for (const auto& [qtf, header] : cases) {
    SCOPED_TRACE(qtf.substr(0, 40));
    const auto doc = QtfDocument(qtf);
    const QtfPages pages(*doc, page);
    EXPECT_EQ(pages.RepeatsHeader(*ChildTables(pages.Document().rootFrame()).front()), header == 1);
    EXPECT_GT(pages.Count(), 3);
  }
}

// A page ends at the top of the lowest row it holds whole: a row that a cell
// of the row above reaches into is no place to end, so a page whose foot falls
// in a span ends above the span.
TEST(QtfDocumentTest, APageEndsAboveASpanItsFootFallsIn) {
  std::string qtf = "{{1:1 ";
  for (int row = 0; row < 30; ++row)
    qtf += std::string(row > 0 ? "::" : "") + (row == 9 ? "|2 " : " ") + "a::b";
  const auto doc = QtfDocument(qtf + "}}");
  doc->setTextWidth(300);
  const QTextTable& table = *ChildTables(doc->rootFrame()).front();
  const auto rowTop = [&](int row) {
    const QTextTableCell cell = table.cellAt(row, 1);
    return doc->documentLayout()->blockBoundingRect(cell.firstCursorPosition().block()).top() -
           cell.format().toTableCellFormat().topPadding();
  };
  ASSERT_EQ(table.cellAt(10, 0).row(), 9) << "rows 10 and 11 lie in the span";
  const double pitch = rowTop(1) - rowTop(0);
  const QtfPages pages(*doc, QSizeF(300, rowTop(11) + pitch / 2));
  ASSERT_GE(pages.Count(), 2);
  EXPECT_NEAR(pages.Pages()[0].body.bottom, rowTop(9), 0.5);
}

// List items as the writer writes them: a paragraph hanging by one indent step
// (250 dots, Qt's 40 pixels) per level that starts with its marker and a tab.
TEST(QtfDocumentTest, HangingParagraphsWithAMarkerAreListItems) {
  const std::string bullet = "\xE2\x80\xA2";
  const std::string hang1 = "[s0;l250;i-250; ", hang2 = "[s0;l500;i-250; ";
  const auto doc =
      QtfDocument("[s0; intro&]" + hang1 + bullet + "-|one&]" + hang1 + bullet + "-|two&]" + hang2 +
                  "1.-|first&]" + hang2 + "2.-|second&]" + hang1 + bullet +
                  "-|three&][s0; after&]" + hang1 + "7.-|again&][s0; " + bullet + "-|no hang&]" +
                  hang1 + "12-|no point&]{{1 " + hang1 + "\xE2\x97\xA6-|in a cell]}}");
  struct Item {
    QString text;
    int style;  // 0: no list
    int level, number;
  };
  const int disc = QTextListFormat::ListDisc, decimal = QTextListFormat::ListDecimal;
  const std::vector<Item> expected = {{"intro", 0, 0, 0},
                                      {"one", disc, 1, 0},
                                      {"two", disc, 1, 1},
                                      {"first", decimal, 2, 0},
                                      {"second", decimal, 2, 1},
                                      {"three", disc, 1, 2},
                                      {"after", 0, 0, 0},
                                      {"again", decimal, 1, 0},
                                      {QString::fromUtf8(bullet) + "\tno hang", 0, 0, 0},
                                      {"12\tno point", 0, 0, 0},
                                      {"", 0, 0, 0},  // the paragraph before the table
                                      {"in a cell", QTextListFormat::ListCircle, 1, 0},
                                      {"", 0, 0, 0}};
  std::vector<Item> read;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    const QTextList* list = b.textList();
    read.push_back({b.text(), list ? static_cast<int>(list->format().style()) : 0,
                    list ? list->format().indent() : 0, list ? list->itemNumber(b) : 0});
    if (list) {
      EXPECT_EQ(b.blockFormat().leftMargin(), 0) << "the levels are the list's";
      EXPECT_EQ(b.blockFormat().textIndent(), 0);
    }
  }
  ASSERT_EQ(read.size(), expected.size());
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].text.toStdString(), expected[i].text.toStdString()) << i;
    EXPECT_EQ(read[i].style, expected[i].style) << i;
    EXPECT_EQ(read[i].level, expected[i].level) << i;
    EXPECT_EQ(read[i].number, expected[i].number) << i;
  }
  EXPECT_EQ(doc->begin().next().textList(), doc->findBlockByNumber(5).textList())
      << "the outer list goes on after the nested one";
}
