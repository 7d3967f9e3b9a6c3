// The QTF documents the program writes, read into documents: what they show,
// that the writer gives them back unchanged, and how they print.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <filesystem>
#include <fstream>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "gui/outputs/documentprint.h"
#include "gui/toolkit/qtfdocument.h"
#include "gui/toolkit/qtfwriter.h"
#include "outputs/badges.h"
#include "outputs/lakeside.h"
#include "outputs/tournamentroundoutputs.h"
#include "support/gui/documentdescription.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// The page of the output tab's QTF view, in dots.
const QSizeF kQtfPage(4750, 6074);

// Writes a 30 by 20 PNG of one colour at the path, used as a flag picture for the badges.
void WriteFlag(const std::string& path, Qt::GlobalColor colour) {
  std::ofstream(path, std::ios::binary) << PngBytes(30, 20, colour).toStdString();
}

// Each test starts from the Lakeside tournament in the temporary folder, with a program folder
// holding a green flag for Italy and a red one for England.
class ProgramDocumentsTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    SetUpLakeside(TempFolder());
    TestTournament().programFolder = TempFolder() + "program";
    fs::create_directories(TempFolder() + "program/flag");
    WriteFlag(TempFolder() + "program/flag/big_ita.png", Qt::green);
    WriteFlag(TempFolder() + "program/flag/big_eng.png", Qt::red);
  }
  // Parses the whole file as QTF into a new document that the caller owns.
  std::unique_ptr<QTextDocument> Read(const std::string& path) const {
    return QtfDocument(ReadFileText(path));
  }
};

// Collects the width and height set on every image fragment, in document order; the block walk
// reaches table cells too, so badge pictures inside tables are counted.
QList<QSizeF> Pictures(const QTextDocument& doc) {
  QList<QSizeF> sizes;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) {
        const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
        sizes << QSizeF(f.width(), f.height());
      }
  return sizes;
}

// Counts page objects in a PDF by matching "/Type /Page" followed by any character but "s", so the
// "/Pages" tree node is not counted as a page.
int PdfPages(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

}  // namespace

// Board cards for round 3 are written first, so "boardcrd.qtf" exists; each document is read,
// written back with DocumentToQtf, read again, and both readings must describe alike.
TEST_F(ProgramDocumentsTest, EveryDocumentReadsBackTheSameAfterWriting) {
  EXPECT_TRUE(WriteBoardCards(TestTournament(), TestPlayers(), 3).done);
  const std::string files[] = {
      FixturePath("papers-swiss/pairs3.qtf"), FixturePath("papers-swiss/tblscore.qtf"),
      TempFolder() + "boardcrd.qtf", WriteSmallBadges(TestTournament(), TestPlayers()).path,
      WriteLargeBadges(TestTournament(), TestPlayers()).path};
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    const auto doc = Read(path);
    EXPECT_EQ(DescribeDocument(*QtfDocument(DocumentToQtf(*doc))), DescribeDocument(*doc));
  }
}

// The pairing fixture holds one table of five columns: a header row and two boards.
TEST_F(ProgramDocumentsTest, WhatTheDocumentsShow) {
  const auto pairs = Read(FixturePath("papers-swiss/pairs3.qtf"));
  const QList<QTextTable*> lists = ChildTables(pairs->rootFrame());
  ASSERT_EQ(lists.size(), 1);
  EXPECT_EQ(lists[0]->columns(), 5);
  EXPECT_EQ(lists[0]->rows(), 3);
  EXPECT_EQ(lists[0]->format().headerRowCount(), 1);
  EXPECT_EQ(CellText(*lists[0], 0, 3), "IdW-IdB");
  EXPECT_EQ(CellText(*lists[0], 1, 1), "Rossi Paolo: 1.5");

  // The board cards file holds two outer tables, one per board, and each card nests a table for
  // its players.
  EXPECT_TRUE(WriteBoardCards(TestTournament(), TestPlayers(), 3).done);
  const auto cards = Read(TempFolder() + "boardcrd.qtf");
  const QList<QTextTable*> boards = ChildTables(cards->rootFrame());
  ASSERT_EQ(boards.size(), 2);
  EXPECT_TRUE(CellText(*boards[1], 0, 0).startsWith("Lakeside Open - Table 2 Round 3"));
  const QList<QTextTable*> players = ChildTables(boards[1]);
  ASSERT_EQ(players.size(), 1);
  // Name and the line of title, rating and federation are two paragraphs of one cell, joined here
  // by a paragraph separator.
  EXPECT_EQ(CellText(*players[0], 0, 0), QString::fromUtf8("Müller-Lüdenscheidt Friedrich") +
                                             QChar::ParagraphSeparator + "FM 2210 GER");

  const auto small = Read(WriteSmallBadges(TestTournament(), TestPlayers()).path);
  EXPECT_EQ(ChildTables(small->rootFrame()).size(), 5);
  // Picture sizes are the dots scaled by 0.16: 400 x 300 gives 64 x 48, and 964 x 652 gives 154.24
  // x 104.32.
  EXPECT_EQ(Pictures(*small), QList<QSizeF>(5, QSizeF(64, 48))) << "400 x 300 dots";
  const auto large = Read(WriteLargeBadges(TestTournament(), TestPlayers()).path);
  EXPECT_EQ(Pictures(*large), QList<QSizeF>(5, QSizeF(154.24, 104.32))) << "964 x 652 dots";
  EXPECT_NE(large->toPlainText().indexOf("ENGLAND"), -1);
}

// Laid out on the printed page, the headings of the pairing list and its
// numbers keep to one line each: the narrow columns are wide enough for them.
TEST_F(ProgramDocumentsTest, PairingListHeadingsAndIdsKeepToOneLineOnThePage) {
  ASSERT_TRUE(WritePairingList(TestTournament(), TestPlayers(), 3).done);
  const auto doc = Read(TempFolder() + "pairs3.qtf");
  // Widest ids a list can hold: three digits on both sides.
  QTextCursor ids = ChildTables(doc->rootFrame()).front()->cellAt(1, 3).firstCursorPosition();
  ids.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  ids.insertText(QStringLiteral("999 - 999"));
  // Laid out on the QTF view's page; columns 0, 3 and 4 of every row, the header row included,
  // must each take one line.
  const auto paged = DocumentPrint::Paged(*doc, kQtfPage);
  const QList<QTextTable*> lists = ChildTables(paged->Document().rootFrame());
  ASSERT_EQ(lists.size(), 1);
  const QTextTable& list = *lists[0];
  for (int row = 0; row < list.rows(); ++row) {
    for (int column : {0, 3, 4}) {
      const QTextBlock block = list.cellAt(row, column).firstCursorPosition().block();
      EXPECT_EQ(block.layout()->lineCount(), 1)
          << "row " << row << " column " << column << ": " << block.text().toStdString();
    }
  }
}

TEST_F(ProgramDocumentsTest, TwelveBoardCardsPrintOnThreePages) {
  // Twenty-four players make twelve boards; pair code 0 of round 1 takes the count of boards, and
  // board b pairs players 2b-1 and 2b.
  std::vector<TestPlayer> field(24, {"Player Name", 1800, "ITA", "--", "1", 0});
  RegisterTestPlayers(field);
  Tournament& t = TestTournament();
  t.SetPairCode(0, 1, 12);
  for (int b = 1; b <= 12; ++b) t.SetPairCode(b, 1, t.EncodePair(2 * b - 1, 2 * b, 9));
  ASSERT_TRUE(WriteBoardCards(t, TestPlayers(), 1).done);
  const QString pdf = QString::fromStdString(TempFolder() + "cards.pdf");
  // The cards are printed to a high-resolution PDF file, and the page count is read back from that
  // file.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  DocumentPrint::Print(*Read(TempFolder() + "boardcrd.qtf"), kQtfPage, printer);
  EXPECT_EQ(PdfPages(pdf), 3);
}
