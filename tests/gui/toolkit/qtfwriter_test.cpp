// The QTF writer: what it writes reads back to the same document, also after edits.
#include "gui/toolkit/qtfwriter.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

#include "gui/toolkit/qtfdocument.h"
#include "support/gui/documentdescription.h"

using namespace norv;

namespace {

std::string PictureCode() {
  return "@@PNG:400&300(" + PngBytes(3, 2, Qt::red).toBase64().toStdString() + ")";
}

// Read, write, read again: the same document.
void ExpectRoundTrip(const QTextDocument& doc) {
  const std::string written = DocumentToQtf(doc);
  const auto again = QtfDocument(written);
  EXPECT_EQ(DescribeDocument(*again), DescribeDocument(doc)) << written;
}

}  // namespace

TEST(QtfWriterTest, EveryFeatureReadsBackTheSame) {
  const std::string snippets[] = {
      "[s0;=*@6 All data not saved will be lost.&][s0;=*@6 Do you want to continue?]",
      "[/ slanted] [@(0.0.255) blue] [+117 big] [5 twenty] [*_ under] [- gone] [` up] [, down]",
      "[A sans] [R serif] [C mono] [!Liberation Serif! named] [$(200.200.0) marked] "
      "[^https://x.org^ link]",
      "[l200;r100;i50;b30;a40;ph;> right&][# justified&][pd; double]",
      "a`[b`]`&c```_ hard_space tab-|end @$263A; \x01[literal]\x01",
      "[s0;=*+120 &]&[s0;3 &]&&last",
      "one&[P two] ^^ three",
      "{{1:3 a:: b:: c:: d}}",
      "before[ {{5000:5000f0;g0;h1;<100;>200;B50;A60;P x:: y}}&]after",
      "{{1:1:1-1; a:: :: c:: d|1;:: e:: f:: :: h}}",
      "{{1:1:1 a::@(255.0.0)^ b:: c::! d::v e}}",
      "{{1:1f9;FN;g10;GN;l5/26R6 [s0;=*+117 a&][s0;=+92 b]:: c}}",
      "{{1 [ {{1:1 x:: [* y]}}&]}}&{{2:1 z}}",
      "[s0;= " + PictureCode() + " flag " + PictureCode() + "]",
      "[s0;l250;i-250; \xE2\x80\xA2-|a&][s0;l500;i-250; 1.-|[* b]&][s0;l500;i-250; 2.-|&]"
      "[s0;l250;i-250;* \xE2\x80\xA2-|c]{{1 [s0;l300;i-250;= \xE2\x96\xAA-|d]}}",
  };
  for (const std::string& qtf : snippets) {
    SCOPED_TRACE(qtf);
    ExpectRoundTrip(*QtfDocument(qtf));
  }
}

TEST(QtfWriterTest, EditsReadBack) {
  const auto doc = QtfDocument("[s0;= Title&]{{1:1 a:: b}}[s0; end]");
  QTextCursor cursor(doc.get());
  cursor.movePosition(QTextCursor::End);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  bold.setFontPointSize(14);
  cursor.insertText(" added [x] & 100%\ttab", bold);
  QTextBlockFormat right = cursor.blockFormat();
  right.setAlignment(Qt::AlignRight);
  cursor.setBlockFormat(right);
  cursor.insertBlock();
  cursor.insertText(QString("line") + QChar::LineSeparator + "break");
  auto* table = qobject_cast<QTextTable*>(doc->rootFrame()->childFrames().front());
  table->cellAt(0, 1).firstCursorPosition().insertText("cell ");
  table->cellAt(0, 0).lastCursorPosition().insertText(" more");
  ExpectRoundTrip(*doc);
  EXPECT_EQ(QtfDocument(DocumentToQtf(*doc))->toPlainText(), doc->toPlainText());
}

// Lists made in the editor are written as hanging paragraphs with their marker
// and read back as the same lists; a paragraph's indent levels are its margin.
TEST(QtfWriterTest, ListsAndIndentsMadeByEditsReadBack) {
  const auto doc = QtfDocument("[s0; a&][s0; b&][s0; c&][s0; d&][s0; e]");
  QTextCursor cursor(doc->findBlockByNumber(1));
  cursor.setPosition(doc->findBlockByNumber(2).position(), QTextCursor::KeepAnchor);
  QTextListFormat numbers;
  numbers.setStyle(QTextListFormat::ListDecimal);
  cursor.createList(numbers);
  QTextCursor nested(doc->findBlockByNumber(3));
  QTextListFormat bullets;
  bullets.setStyle(QTextListFormat::ListDisc);
  bullets.setIndent(2);
  nested.createList(bullets);
  nested.insertBlock();  // an empty item of the nested list
  ExpectRoundTrip(*doc);
  const std::string written = DocumentToQtf(*doc);
  EXPECT_NE(written.find("[s0;<l250;i-250; 2.-|c]"), std::string::npos) << written;
  EXPECT_NE(written.find("[s0;<l500;i-250; \xE2\x80\xA2-|]"), std::string::npos) << written;

  QTextBlockFormat indented;
  indented.setIndent(2);
  QTextCursor(doc->findBlockByNumber(0)).mergeBlockFormat(indented);
  EXPECT_NE(DocumentToQtf(*doc).find("[s0;<l500; a]"), std::string::npos);
}

TEST(QtfWriterTest, WritesTheHeaderOfTheDefaultStyle) {
  const std::string qtf = DocumentToQtf(*QtfDocument("x"));
  EXPECT_EQ(qtf.rfind("[ $$0,0#00000000000000000000000000000000:Default]\n[{_}", 0), 0u);
}

// What the writer makes reads back into a document that writes the same, also
// where the reader drops bytes or Qt keeps formats QTF does not tell apart.
TEST(QtfWriterTest, WhatItWritesWritesTheSameAgain) {
  const std::string inputs[] = {
      "[2 N[** M]]",  // bold set twice over: a format of its own, the same codes
      std::string("[2 \x01\0", 5), std::string("`\xC3\0", 3), "{{1:1 a::[* b]::[* c]}}",
      // Paragraph formats in a cell that a span covers, closed or not.
      "{{7:1-1::[b4", "{{7:1-1 a::[b4 x]}}",
      "{{1:1:9-1::-1",          // a covered cell with a span of its own
      "{{1:1:1::::|2::-2[3 &",  // a span into a cell that the span above covers
  };
  for (const std::string& qtf : inputs) {
    SCOPED_TRACE(qtf);
    const std::string written = DocumentToQtf(*QtfDocument(qtf));
    EXPECT_EQ(DocumentToQtf(*QtfDocument(written)), written);
  }
  EXPECT_NE(DocumentToQtf(*QtfDocument("[2 N[** M]]")).find("[2 NM]"), std::string::npos);
}
