/*
 * Turns a QTextDocument into QTF text. DocumentToQtf builds a QtfWriter whose Run writes the
 * header, walks the root frame's items and closes the text. WriteContent recurses through nested
 * frames and table cells and hands each paragraph to WriteBlock. WriteBlock writes the paragraph
 * codes derived through MarginsOf and ParagraphCodes, then WriteRuns groups fragments with equal
 * character codes into bracketed runs and writes pictures inline as base64 PNG. WriteTable also
 * takes in following tables that QtfTableContinued ties to it, and writes cell codes only where
 * they change. Every step appends to the one out_ string, so the order of calls is the order of
 * the text.
 */
#include "gui/toolkit/qtfwriter.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <cmath>

#include "core/escape.h"
#include "core/format.h"
#include "gui/toolkit/qtfdocument.h"

namespace norv {

namespace {

constexpr const char* kHeader = "[ $$0,0#00000000000000000000000000000000:Default]\n[{_}%EN-US \n";

// The measure converted by QtfPixelsToDots, as a decimal string.
std::string Dots(double pixels) { return std::to_string(QtfPixelsToDots(pixels)); }

std::string Colour(const QBrush& brush) {
  const QColor c = brush.color();
  // A brush that paints nothing, having no style or a fully transparent colour, is written as N.
  // Any other is written as (r.g.b), for example (255.0.0), with the alpha dropped.
  if (brush.style() == Qt::NoBrush || c.alpha() == 0) return "N";
  return StrFormat("(%d.%d.%d)", c.red(), c.green(), c.blue());
}

std::string Size(const QTextCharFormat& f) {
  // With no explicit size there is no code, so the run keeps the size it inherits. A size equal to
  // one of the ten kQtfDigitPoints entries is written as that single digit; any other is written
  // as +<dots>;.
  if (!f.hasProperty(QTextFormat::FontPointSize)) return "";
  const double points = f.fontPointSize();
  for (int digit = 0; digit < 10; ++digit)
    if (points == kQtfDigitPoints[digit]) return std::to_string(digit);
  return StrFormat("+%d;", QtfPointsToDots(points));
}

std::string Face(const QTextCharFormat& f) {
  const QStringList families = f.fontFamilies().toStringList();
  if (families.isEmpty()) return "";
  // Only the first family decides. The three standard faces get one-letter codes; any other name
  // goes between '!' marks, with its own '!' characters removed so none can end the name early.
  if (families.front() == QLatin1String(kQtfSansFace[0])) return "A";
  if (families.front() == QLatin1String(kQtfSerifFace[0])) return "R";
  if (families.front() == QLatin1String(kQtfMonoFace[0])) return "C";
  std::string name = families.front().toStdString();
  std::erase(name, '!');
  return "!" + name + "!";
}

std::string Link(const QTextCharFormat& f) {
  // An anchor without an href writes nothing. '^' is stripped from the href because it delimits
  // the link.
  if (!f.isAnchor() || f.anchorHref().isEmpty()) return "";
  std::string href = f.anchorHref().toStdString();
  std::erase(href, '^');
  return "^" + href + "^";
}

std::string CharacterCodes(const QTextCharFormat& f) {
  std::string codes;
  // Any weight above QFont::Normal counts as bold, not only QFont::Bold.
  if (f.fontWeight() > QFont::Normal) codes += '*';
  if (f.fontItalic()) codes += '/';
  if (f.fontUnderline()) codes += '_';
  if (f.fontStrikeOut()) codes += '-';
  if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) codes += '`';
  if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) codes += ',';
  // The codes always come in this order: the style flags, then size, face, colours and link last.
  codes.append(Size(f)).append(Face(f));
  // A colour is written only when the format sets it and its brush paints; a foreground that is
  // set with NoBrush writes nothing.
  if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
    codes.append(1, '@').append(Colour(f.foreground()));
  if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
    codes.append(1, '$').append(Colour(f.background()));
  return codes + Link(f);
}

std::string Alignment(Qt::Alignment a) {
  // The flags are tested in this order. Left alignment, and a value with no horizontal flag, both
  // fall to '<'.
  if (a & Qt::AlignHCenter) return "=";
  if (a & Qt::AlignRight) return ">";
  if (a & Qt::AlignJustify) return "#";
  return "<";
}

std::string LineSpacing(const QTextBlockFormat& b) {
  // Only proportional line height has a code, rounded to whole percent first. For example, 149.6
  // rounds to 150 and gives ph; 100 or any other unlisted proportion gives pn.
  if (b.lineHeightType() != QTextBlockFormat::ProportionalHeight) return "";
  const int percent = static_cast<int>(std::lround(b.lineHeight()));
  return percent == 115 ? "pw" : percent == 150 ? "ph" : percent == 200 ? "pd" : "pn";
}

struct Measure {
  char code;
  double pixels;
};

// "<code><dots>;" of each measure that is not 0 dots.
std::string MeasureCodes(std::initializer_list<Measure> measures) {
  std::string codes;
  for (const Measure& m : measures)
    if (QtfPixelsToDots(m.pixels) != 0) codes += m.code + Dots(m.pixels) + ";";
  return codes;
}

std::string ParagraphCodes(const QTextBlockFormat& b) {
  // Every paragraph starts with s0; and an alignment code. Nonzero measures, line spacing and P
  // follow in that order.
  std::string codes = "s0;" + Alignment(b.alignment());
  codes += MeasureCodes({{'l', b.leftMargin()},
                         {'r', b.rightMargin()},
                         {'i', b.textIndent()},
                         {'b', b.topMargin()},
                         {'a', b.bottomMargin()}});
  codes += LineSpacing(b);
  if (b.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) codes += "P";
  return codes;
}

// The paragraph's format as QTF has it: the levels of its indent (its own, and
// a list item's) in the left margin, and a list item hanging its marker.
QTextBlockFormat MarginsOf(const QTextBlock& block) {
  QTextBlockFormat f = block.blockFormat();
  // For example, take indentWidth 40, a block indent of 1 and a list indent of 2. The left margin
  // grows by 120 and the text indent becomes -40, so the marker hangs one step left of the text.
  const double step = block.document()->indentWidth();
  const QTextList* list = block.textList();
  const int levels = f.indent() + (list ? list->format().indent() : 0);
  f.setLeftMargin(f.leftMargin() + levels * step);
  if (list) f.setTextIndent(-step);
  return f;
}

// What stands before the text of a list item: its bullet or its number, and a tab.
std::string ListMarker(const QTextBlock& block) {
  const QTextList* list = block.textList();
  if (!list) return "";
  // List styles found in kQtfBullets write their fixed marker. Any other style writes Qt's item
  // text for the block, such as "3.", escaped. Either way it is followed by -|, the same tab code
  // RunText writes.
  for (const QtfBullet& b : kQtfBullets)
    if (list->format().style() == b.style) return std::string(b.marker) + "-|";
  return EscapeQtf(list->itemText(block).toStdString()) + "-|";
}

// Text of a run: tabs and line separators as codes, the rest escaped.
std::string RunText(const QString& text) {
  std::string out;
  QString plain;
  // flush escapes only the plain characters gathered so far, so the codes written between them are
  // never escaped themselves.
  const auto flush = [&] {
    out += EscapeQtf(plain.toStdString());
    plain.clear();
  };
  for (const QChar c : text) {
    if (c == QLatin1Char('\t')) {
      flush();
      out += "-|";
    } else if (c == QChar::LineSeparator) {
      flush();
      out += "@$2028;";
    } else if (c != QChar::ObjectReplacementCharacter) {
      plain += c;
    }
  }
  flush();
  return out;
}

QByteArray PngBytes(const QVariant& resource) {
  // Bytes that already start with the PNG signature are returned unchanged. Other bytes, a QImage
  // or a QPixmap are decoded and encoded again as PNG. An unreadable or other resource gives an
  // empty array, which WritePicture treats as no picture.
  if (resource.userType() == QMetaType::QByteArray) {
    const QByteArray bytes = resource.toByteArray();
    if (bytes.startsWith("\x89PNG")) return bytes;
  }
  QImage image;
  if (resource.userType() == QMetaType::QByteArray)
    image.loadFromData(resource.toByteArray());
  else if (resource.userType() == QMetaType::QImage)
    image = resource.value<QImage>();
  else if (resource.userType() == QMetaType::QPixmap)
    image = resource.value<QPixmap>().toImage();
  QByteArray png;
  if (image.isNull()) return png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

class QtfWriter {
 public:
  explicit QtfWriter(const QTextDocument& document) : doc_(document) {}

  // Run restarts out_ from the header on every call. The closing ']' ends the bracket the header
  // leaves open.
  std::string Run() {
    out_ = kHeader;
    WriteContent(doc_.rootFrame()->begin());
    out_ += "]\n";
    return out_;
  }

 private:
  // Paragraphs are joined by '&'; a table follows the paragraph before it
  // straight on, and the paragraph after a table continues straight after it.
  void WriteContent(QTextFrame::iterator it) {
    // A frame that is not a table is written inline and counts as one item for the '&' separator.
    // afterBlock is false at the start and after a table, so no '&' goes there.
    bool afterBlock = false;
    for (; !it.atEnd(); ++it) {
      QTextFrame* frame = it.currentFrame();
      if (auto* table = qobject_cast<QTextTable*>(frame)) {
        // WriteTable may move `it` onto the last continuation piece, so the loop resumes after the
        // whole chained table.
        WriteTable(*table, it);
        afterBlock = false;
        continue;
      }
      if (afterBlock) out_ += "&\n";
      if (frame)
        WriteContent(frame->begin());
      else
        WriteBlock(it.currentBlock());
      afterBlock = true;
    }
  }

  void WriteBlock(const QTextBlock& block) {
    out_.append(1, '[').append(ParagraphCodes(MarginsOf(block)));
    // length() counts the block's separator, so a length of 1 means the paragraph has no text. Its
    // character codes are then written before the space, the place where run text would otherwise
    // begin.
    if (block.length() <= 1) {  // an empty paragraph keeps its character format
      out_ += CharacterCodes(block.charFormat()) + " " + ListMarker(block) + "]";
      return;
    }
    out_ += " " + ListMarker(block);
    WriteRuns(block);
    out_ += "]";
  }

  // Fragments whose codes are the same are one run, as they read back: formats
  // that differ in nothing QTF tells apart make no runs of their own.
  void WriteRuns(const QTextBlock& block) {
    std::string codes, text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      // A picture gets empty codes and always flushes the pending run, so text on the two sides of
      // a picture never merges into one run.
      const std::string next = f.isImageFormat() ? std::string() : CharacterCodes(f);
      if (f.isImageFormat() || next != codes) WriteRun(codes, text);
      codes = next;
      if (!f.isImageFormat()) {
        text += RunText(it.fragment().text());
        continue;
      }
      // Adjacent pictures with the same format share one fragment, one replacement character each,
      // so each picture is written once per character.
      for (int i = 0; i < it.fragment().length(); ++i) WritePicture(f.toImageFormat());
    }
    // The last run is written only here, after the loop.
    WriteRun(codes, text);
  }

  void WriteRun(const std::string& codes, std::string& text) {
    // Empty text writes nothing, so a flush with nothing pending costs nothing. Text without codes
    // is written without brackets.
    if (text.empty()) return;
    out_ += codes.empty() ? text : "[" + codes + " " + text + "]";
    text.clear();
  }

  void WritePicture(const QTextImageFormat& f) {
    // Picture bytes stored by the reader under the image name are tried first, and the document's
    // image resource only after that. If neither yields bytes, the picture is left out.
    QByteArray png = QtfPictureData(doc_, f.name());
    if (png.isEmpty()) png = PngBytes(doc_.resource(QTextDocument::ImageResource, QUrl(f.name())));
    if (png.isEmpty()) return;
    // Decoded only for a size the format lacks: a document may hold many pictures.
    QSizeF size(f.width(), f.height());
    if (size.width() <= 0 || size.height() <= 0) size = QImage::fromData(png, "PNG").size();
    // Each side falls back on its own. For example, a format width of 200 with no height writes
    // 200 and the decoded PNG's height. The values are then written as @@PNG:<w>&<h>(<base64>) in
    // dots.
    const double width = f.width() > 0 ? f.width() : size.width();
    const double height = f.height() > 0 ? f.height() : size.height();
    out_ += "@@PNG:" + Dots(width) + "&" + Dots(height) + "(" + png.toBase64().toStdString() + ")";
  }

  // The table and the pieces that continue it, as one table; `at` is left at
  // the last piece.
  void WriteTable(const QTextTable& table, QTextFrame::iterator& at) {
    out_.append("{{").append(Widths(table)).append(TableCodes(table.format()));
    std::string inForce;  // the cell codes later cells inherit
    WriteCells(table, true, inForce);
    // inForce carries across pieces, so a continuation's first cell writes codes only where they
    // differ from the last cell of the piece before.
    for (const QTextTable* piece = &table; (piece = NextPiece(*piece, at));)
      WriteCells(*piece, false, inForce);
    out_ += "}}";
  }

  // The piece that continues `table` right after `at`, which then stands at it;
  // null when none does. The empty paragraph that holds the piece's start lies
  // between them.
  static const QTextTable* NextPiece(const QTextTable& table, QTextFrame::iterator& at) {
    QTextFrame::iterator next = at;
    ++next;
    if (!next.atEnd() && !next.currentFrame() && next.currentBlock().length() <= 1) ++next;
    const auto* piece = next.atEnd() ? nullptr : qobject_cast<QTextTable*>(next.currentFrame());
    // A table counts as a continuation only when QtfTableContinued names exactly this table. `at`
    // moves only on success, so otherwise the caller's loop goes on unchanged.
    if (!piece || QtfTableContinued(*piece) != &table) return nullptr;
    at = next;
    return piece;
  }

  void WriteCells(const QTextTable& table, bool firstPiece, std::string& inForce) {
    for (int r = 0; r < table.rows(); ++r) {
      for (int c = 0; c < table.columns(); ++c) {
        // Only the very first cell of the first piece has no '::' before it. A continuation's
        // first cell still gets one, which joins its rows onto the earlier piece.
        const bool first = firstPiece && r == 0 && c == 0;
        if (!first) out_ += "::";
        const QTextTableCell cell = table.cellAt(r, c);
        // For a covered position cellAt returns the spanning cell. The position still gets its
        // '::' slot holding a space, so every row keeps table.columns() entries.
        if (cell.row() != r || cell.column() != c) {  // covered by a span
          out_ += " ";
          continue;
        }
        // A cell without a format of its own (made by an edit) takes the one in force.
        const QTextTableCellFormat format = cell.format().toTableCellFormat();
        const bool own = format.hasProperty(kQtfCellBorders) ||
                         format.hasProperty(QTextFormat::TableCellLeftBorder);
        const std::string codes = own ? CellCodes(format) : inForce;
        // Codes are written only when they change, prefixed with '!' except in the first cell.
        // Three cells with equal borders write the codes once; a first cell without its own format
        // writes none.
        if (codes != inForce) out_ += (first ? "" : "!") + codes;
        inForce = codes;
        // The spans come next, then a space, then the cell's content.
        out_.append(Spans(cell)).append(1, ' ');
        WriteContent(cell.begin());
      }
    }
  }

  static std::string Widths(const QTextTable& table) {
    const QTextTableFormat f = table.format();
    // Widths stored by the reader win when their count matches the columns. Otherwise a percentage
    // constraint is scaled by 100, so 25.5% gives 2550. Any other column gets 1.
    const QVariantList kept = f.property(kQtfColumnWidths).toList();
    const QList<QTextLength> constraints = f.columnWidthConstraints();
    std::string widths;
    for (int c = 0; c < table.columns(); ++c) {
      int w = 1;
      if (kept.size() == table.columns())
        w = kept[c].toInt();
      else if (constraints.size() == table.columns() &&
               constraints[c].type() == QTextLength::PercentageLength)
        w = static_cast<int>(std::lround(constraints[c].rawValue() * 100));
      widths += StrFormat(c > 0 ? ":%d" : "%d", w);
    }
    return widths;
  }

  static std::string TableCodes(const QTextTableFormat& f) {
    // The frame width from QtfFrameOf in dots, the border colour and g0; are always written.
    // Margins appear only when nonzero in dots, and h only when there are header rows.
    std::string codes =
        StrFormat("f%d;F%s;g0;", QtfPixelsToDots(QtfFrameOf(f)), Colour(f.borderBrush()).c_str());
    codes += MeasureCodes({{'<', f.leftMargin()},
                           {'>', f.rightMargin()},
                           {'B', f.topMargin()},
                           {'A', f.bottomMargin()}});
    if (f.headerRowCount() > 0) codes += StrFormat("h%d;", f.headerRowCount());
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) codes += "P";
    return codes;
  }

  static std::string CellCodes(const QTextTableCellFormat& f) {
    const QtfCellBox box = QtfCellBoxOf(f);
    std::string codes;
    // All four sides are always written, in the order l r t b, as border/margin in dots (for
    // example l15/30). R and the box brush colour follow.
    for (int side = 0; side < 4; ++side)
      codes += StrFormat("%c%d/%d", "lrtb"[side], QtfPixelsToDots(box.border[side]),
                         QtfPixelsToDots(box.margin[side]));
    codes += "R" + Colour(box.brush);
    const auto align = f.verticalAlignment();
    // Top and bottom give ^ and v. Every other alignment, including middle and unset, gives '='.
    codes += align == QTextCharFormat::AlignTop      ? "^"
             : align == QTextCharFormat::AlignBottom ? "v"
                                                     : "=";
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
      codes.append(1, '@').append(Colour(f.background()));
    return codes;
  }

  static std::string Spans(const QTextTableCell& cell) {
    std::string codes;
    // A span is written as the extra columns and rows it covers, so a cell spanning 3 columns
    // writes -2;.
    if (cell.columnSpan() > 1) codes += StrFormat("-%d;", cell.columnSpan() - 1);
    if (cell.rowSpan() > 1) codes += StrFormat("|%d;", cell.rowSpan() - 1);
    return codes;
  }

  const QTextDocument& doc_;
  std::string out_;
};

}  // namespace

std::string DocumentToQtf(const QTextDocument& document) { return QtfWriter(document).Run(); }

}  // namespace norv
