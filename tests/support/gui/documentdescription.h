#pragma once
// A rich-text document as lines of text, for comparing two documents: each
// paragraph with its format, its list and its runs, each table with its format
// and its cells (their frame, borders and margins as QTF gives them), each
// picture with its size and its data. Two documents with the same
// lines show the same. With it the parts tests look at: the tables of a frame,
// the text of a cell, and small pictures to put into documents.
#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <string>

#include "gui/toolkit/qtfdocument.h"

namespace norv {

// A picture of one colour as PNG bytes.
inline QByteArray PngBytes(int width, int height, Qt::GlobalColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// The tables that stand directly in the frame.
inline QList<QTextTable*> ChildTables(const QTextFrame* frame) {
  QList<QTextTable*> tables;
  for (QTextFrame* child : frame->childFrames())
    if (auto* table = qobject_cast<QTextTable*>(child)) tables << table;
  return tables;
}

inline QString CellText(const QTextTable& table, int row, int column) {
  const QTextTableCell cell = table.cellAt(row, column);
  QTextCursor c = cell.firstCursorPosition();
  c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return c.selectedText();
}

inline QString DescribeBrush(const QTextFormat& f, int property) {
  if (!f.hasProperty(property)) return QStringLiteral("-");
  const QBrush b = f.brushProperty(property);
  return b.style() == Qt::NoBrush ? QStringLiteral("none") : b.color().name(QColor::HexArgb);
}

inline QString DescribeCharacters(const QTextCharFormat& f) {
  return QStringLiteral("w%1 i%2 u%3 s%4 v%5 pt%6 [%7] fg%8 bg%9 a%10")
      .arg(f.fontWeight())
      .arg(f.fontItalic())
      .arg(f.fontUnderline())
      .arg(f.fontStrikeOut())
      .arg(static_cast<int>(f.verticalAlignment()))
      .arg(f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : 0.0, 0, 'f', 1)
      .arg(f.fontFamilies().toStringList().join(QLatin1Char(',')))
      .arg(DescribeBrush(f, QTextFormat::ForegroundBrush))
      .arg(DescribeBrush(f, QTextFormat::BackgroundBrush))
      .arg(f.isAnchor() ? f.anchorHref() : QString());
}

// The left margin counts the paragraph's indent levels, as they show.
inline QString DescribeParagraph(const QTextBlockFormat& b, double indentWidth) {
  const bool proportional = b.lineHeightType() == QTextBlockFormat::ProportionalHeight;
  return QStringLiteral("paragraph align%1 l%2 r%3 i%4 t%5 b%6 line%7 break%8")
      .arg(static_cast<int>(b.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignLeading))
      .arg(b.leftMargin() + b.indent() * indentWidth, 0, 'f', 2)
      .arg(b.rightMargin(), 0, 'f', 2)
      .arg(b.textIndent(), 0, 'f', 2)
      .arg(b.topMargin(), 0, 'f', 2)
      .arg(b.bottomMargin(), 0, 'f', 2)
      .arg(proportional && b.lineHeight() != 100 ? b.lineHeight() : 100.0)
      .arg(static_cast<int>(b.pageBreakPolicy()));
}

// The list a paragraph is an item of: its style, its level, the item's number.
inline QString DescribeListItem(const QTextBlock& block) {
  const QTextList* list = block.textList();
  if (!list) return QString();
  return QStringLiteral(" list%1 level%2 item%3")
      .arg(static_cast<int>(list->format().style()))
      .arg(list->format().indent())
      .arg(list->itemNumber(block));
}

inline void DescribeBlock(const QTextDocument& doc, const QTextBlock& block, const QString& indent,
                          QStringList& out) {
  out << indent + DescribeParagraph(block.blockFormat(), doc.indentWidth()) +
             DescribeListItem(block);
  if (block.length() <= 1) out << indent + "  empty " + DescribeCharacters(block.charFormat());
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const QTextCharFormat f = fragment.charFormat();
    if (f.isImageFormat()) {
      const QTextImageFormat image = f.toImageFormat();
      const QByteArray data = QtfPictureData(doc, image.name());
      out << indent + QStringLiteral("  picture %1x%2 %3")
                          .arg(image.width(), 0, 'f', 2)
                          .arg(image.height(), 0, 'f', 2)
                          .arg(QString::fromLatin1(
                              QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex()));
    } else {
      out << indent + "  run '" + fragment.text() + "' " + DescribeCharacters(f);
    }
  }
}

inline void DescribeFrame(const QTextDocument& doc, QTextFrame::iterator it, const QString& indent,
                          QStringList& out);

// A cell's borders and margins as its QTF codes give them: the lines it is
// laid out with follow from them and from its place.
inline QString DescribeCell(const QTextTableCell& cell) {
  const QTextTableCellFormat f = cell.format().toTableCellFormat();
  const QtfCellBox box = QtfCellBoxOf(f);
  const int brush = f.hasProperty(kQtfCellBorderBrush) ? kQtfCellBorderBrush
                                                       : QTextFormat::TableCellLeftBorderBrush;
  return QStringLiteral("cell %1,%2 span%3x%4 border%5/%6/%7/%8 pad%9/%10/%11/%12 %13 v%14 bg%15")
      .arg(cell.row())
      .arg(cell.column())
      .arg(cell.rowSpan())
      .arg(cell.columnSpan())
      .arg(box.border[0], 0, 'f', 2)
      .arg(box.border[1], 0, 'f', 2)
      .arg(box.border[2], 0, 'f', 2)
      .arg(box.border[3], 0, 'f', 2)
      .arg(box.margin[0], 0, 'f', 2)
      .arg(box.margin[1], 0, 'f', 2)
      .arg(box.margin[2], 0, 'f', 2)
      .arg(box.margin[3], 0, 'f', 2)
      .arg(DescribeBrush(f, brush))
      .arg(static_cast<int>(f.verticalAlignment()))
      .arg(DescribeBrush(f, QTextFormat::BackgroundBrush));
}

inline void DescribeTable(const QTextDocument& doc, const QTextTable& table, const QString& indent,
                          QStringList& out) {
  const QTextTableFormat f = table.format();
  QStringList widths;
  for (const QTextLength& w : f.columnWidthConstraints())
    widths << QString::number(w.rawValue(), 'f', 3);
  out << indent + QStringLiteral(
                      "table %1x%2 widths %3 frame%4 %5 margins %6/%7/%8/%9 header%10 "
                      "break%11")
                      .arg(table.rows())
                      .arg(table.columns())
                      .arg(widths.join(QLatin1Char(':')))
                      .arg(QtfFrameOf(f), 0, 'f', 2)
                      .arg(DescribeBrush(f, QTextFormat::FrameBorderBrush))
                      .arg(f.leftMargin(), 0, 'f', 2)
                      .arg(f.rightMargin(), 0, 'f', 2)
                      .arg(f.topMargin(), 0, 'f', 2)
                      .arg(f.bottomMargin(), 0, 'f', 2)
                      .arg(f.headerRowCount())
                      .arg(static_cast<int>(f.pageBreakPolicy()));
  for (int r = 0; r < table.rows(); ++r) {
    for (int c = 0; c < table.columns(); ++c) {
      const QTextTableCell cell = table.cellAt(r, c);
      if (cell.row() != r || cell.column() != c) continue;
      out << indent + "  " + DescribeCell(cell);
      DescribeFrame(doc, cell.begin(), indent + "    ", out);
    }
  }
}

inline void DescribeFrame(const QTextDocument& doc, QTextFrame::iterator it, const QString& indent,
                          QStringList& out) {
  for (; !it.atEnd(); ++it) {
    if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
      DescribeTable(doc, *table, indent, out);
    else if (it.currentFrame())
      DescribeFrame(doc, it.currentFrame()->begin(), indent, out);
    else
      DescribeBlock(doc, it.currentBlock(), indent, out);
  }
}

// One line each, joined: a failed comparison shows the lines that differ.
inline std::string DescribeDocument(const QTextDocument& doc) {
  QStringList out;
  DescribeFrame(doc, doc.rootFrame()->begin(), QString(), out);
  return out.join(QLatin1Char('\n')).toStdString() + "\n";
}

}  // namespace norv
