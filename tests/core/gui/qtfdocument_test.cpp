// The QTF reader over the program's own messages and the codes they use.
#include "core/gui/qtfdocument.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>

#include "core/escape.h"

using namespace norv;

namespace {
// A run is one fragment of a block, with its text and the character format it was given.
struct TextRun {
  QString text;
  QTextCharFormat format;
};
// paragraphs and alignments have one entry per block, in order. runs lists the fragments of all
// blocks one after another.
struct Rendered {
  QStringList paragraphs;
  std::vector<Qt::Alignment> alignments;
  std::vector<TextRun> runs;
};

Rendered Render(const std::string& qtf) {
  Rendered r;
  // The returned document is walked block by block from begin() until next() gives an invalid
  // block.
  auto doc = QtfDocument(qtf);
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    r.paragraphs << b.text();
    // Only the horizontal bits are kept, so a vertical flag cannot break the comparison with
    // AlignHCenter.
    r.alignments.push_back(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().isValid())
        r.runs.push_back({it.fragment().text(), it.fragment().charFormat()});
  }
  return r;
}

// The format of the run that holds `text`.
QTextCharFormat FormatOf(const Rendered& r, const QString& text) {
  // This returns the first run whose text contains the word, so a search word must occur in one
  // run only.
  for (const TextRun& run : r.runs)
    if (run.text.contains(text)) return run.format;
  // ADD_FAILURE records the failure and goes on. The default format it returns makes the caller's
  // checks fail instead of crashing.
  ADD_FAILURE() << "no run holds " << text.toStdString();
  return {};
}

// The cases treat colour code @6 as this pure red.
const QColor kLightRed(255, 0, 0);
}  // namespace

TEST(QtfDocumentTest, EveryMessageWithMarkupRendersItsParagraphs) {
  // "&" ends a paragraph, "=" centres it, "*" makes it bold and "@6" red. bold must hold for every
  // run. allRed requires every run to be red, and otherwise only runs equal to redWord may be red.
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
  // In the RESET and REOPEN cases, the inner [@6 ...] block keeps the outer bold. The space
  // between "&]" and the next block opens the following paragraph with a space, as expected.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const Rendered r = Render(c.key);
    EXPECT_EQ(r.paragraphs, c.paragraphs);
    for (Qt::Alignment a : r.alignments) EXPECT_EQ(a, Qt::AlignHCenter);
    for (const TextRun& run : r.runs) {
      // The check is at or above Bold, so a heavier weight also counts as bold.
      EXPECT_EQ(run.format.fontWeight() >= QFont::Bold, c.bold) << run.text.toStdString();
      // The colour must equal kLightRed exactly, so a near red does not count.
      const bool red = run.format.foreground().color() == kLightRed;
      if (c.allRed) {
        EXPECT_TRUE(red) << run.text.toStdString();
      } else if (c.redWord) {
        // The word itself must be red and every other run must not be.
        EXPECT_EQ(red, run.text == c.redWord) << run.text.toStdString();
      }
    }
  }
}

// "/" makes italic, "@(r.g.b)" sets a colour, "_" underlines, and "+n" sets a size in 600ths of an
// inch. So +117 gives 117 * 72 / 600 = 14.04 points, while the single digit 5 selects 20 points.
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
  // A backquote makes the next character literal, and "&&" gives an empty paragraph. Unknown codes
  // and stray closing brackets vanish, and an unclosed block runs to the end. A bare "_" is a
  // no-break space, "@$hex;" is a code point, "-|" is a tab, text between \x01 bytes is literal,
  // and a leading "$$" style block shows nothing.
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
      {"[ $$0,0#00000000000000000000000000000000:Default][{_} body]", {"body"}},
      {"[s0;*@6;2 42]", {"42"}},
  };
  // Only the paragraph texts are compared for these cases.
  for (const auto& c : cases) EXPECT_EQ(Render(c.qtf).paragraphs, c.paragraphs) << c.qtf;
  // Blocks inside blocks keep the outer codes.
  const Rendered nested = Render("[* bold [/ both] bold]");
  EXPECT_TRUE(FormatOf(nested, "both").fontItalic());
  EXPECT_GE(FormatOf(nested, "both").fontWeight(), QFont::Bold);
  // The last run, the closing "bold", is no longer italic, so the inner codes end at their own
  // bracket.
  EXPECT_FALSE(nested.runs.back().format.fontItalic());
}

// Every markup character of QTF appears in the name. Once it is escaped inside a bold red block,
// the paragraph must show the name byte for byte.
TEST(QtfDocumentTest, OutsideTextEscapedShowsAsWritten) {
  const std::string name = "A[B]&C `x` *y* @6 {z} _w_ -|";
  const Rendered r = Render("[s0;=*@6 Player " + EscapeQtf(name) + " added&]");
  EXPECT_EQ(r.paragraphs.front(), QString::fromStdString("Player " + name + " added"));
}
