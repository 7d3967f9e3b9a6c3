#include "gui/toolkit/qtfdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPixmap>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QVariantList>
#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace norv {

double QtfDotsToPixels(int dots) { return dots * 96.0 / 600.0; }
int QtfPixelsToDots(double pixels) { return static_cast<int>(std::lround(pixels * 600.0 / 96.0)); }
double QtfDotsToPoints(int dots) { return dots * 72.0 / 600.0; }
int QtfPointsToDots(double points) { return static_cast<int>(std::lround(points * 600.0 / 72.0)); }

namespace {

// A table wider than this is cut: nothing the program writes comes near it.
constexpr int kMaxColumns = 64;

int ReadNumber(const std::string& s, size_t& pos) {
  bool negative = false;
  if (pos < s.size() && s[pos] == '-') {
    negative = true;
    ++pos;
  }
  long value = 0;
  while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
    if (value < 100000000) value = value * 10 + (s[pos] - '0');
    ++pos;
  }
  return static_cast<int>(negative ? -value : value);
}

// A measure in dots: margins, spaces, borders, sizes; never below 0 nor above
// what a page holds.
int ReadMeasure(const std::string& s, size_t& pos) {
  return std::clamp(ReadNumber(s, pos), 0, kQtfLargestMeasure);
}

QStringList Faces(const char* const (&names)[2]) {
  return {QString::fromLatin1(names[0]), QString::fromLatin1(names[1])};
}

bool IsDigitAt(const std::string& s, size_t pos) {
  return pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]));
}

// A colour code where "N" (none) is a transparent colour; false when the bytes
// at pos are not a colour.
bool ReadColorCode(const std::string& s, size_t& pos, QColor& color) {
  if (pos < s.size() && s[pos] == 'N') {
    ++pos;
    color = QColor(Qt::transparent);
    return true;
  }
  const size_t start = pos;
  const QColor read = ReadQtfColor(s, pos);
  if (pos == start || !read.isValid()) return false;
  color = read;
  return true;
}

enum Side { kLeft, kRight, kTop, kBottom };

// The format of a table cell in QTF terms (dots); later cells inherit it.
struct CellCodes {
  std::array<int, 4> border{0, 0, 0, 0};
  std::array<int, 4> margin{25, 25, 15, 15};
  QColor borderColor;  // invalid: the colour of the grid
  QColor background;   // invalid: none
  QTextCharFormat::VerticalAlignment align = QTextCharFormat::AlignMiddle;
};

struct TableCodes {
  int left = 0, right = 0, before = 0, after = 0;
  int frame = 10, grid = 4, header = 0;
  QColor frameColor = QColor(Qt::black);
  QColor gridColor = QColor(Qt::black);
  bool pageBreak = false;
};

// Cells covered beyond the cell itself; never inherited.
struct Span {
  int rows = 0, columns = 0;
};

struct SpanAt {
  int row, column;
  Span span;
};

// The spans, in the order read, as a table of rows x columns holds them: none
// beyond the table's edge, none over a cell that an earlier span covers. A cell
// so covered spans nothing; a span that runs into one along its row stops short
// of it. Qt merges no area that another merged cell crosses (it leaves it
// unmerged), and two spans over one cell would not read back as they were.
std::vector<SpanAt> FitSpans(const std::vector<SpanAt>& spans, int rows, int columns) {
  std::vector<char> covered(static_cast<size_t>(rows) * static_cast<size_t>(columns), 0);
  const auto at = [&](int r, int c) -> char& {
    return covered[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)];
  };
  std::vector<SpanAt> fitted;
  for (const SpanAt& s : spans) {
    if (at(s.row, s.column)) continue;
    const int right = std::min(s.column + s.span.columns, columns - 1);
    int last = s.column;  // the last column it covers
    while (last < right && !at(s.row, last + 1)) ++last;
    // The rows below are free: an earlier span starts above this one or beside
    // it, and one that covered a cell below would cover the cell in this row too.
    const int lastRow = std::min(s.row + s.span.rows, rows - 1);
    for (int r = s.row; r <= lastRow; ++r)
      for (int c = s.column; c <= last; ++c) at(r, c) = 1;
    if (lastRow > s.row || last > s.column)
      fitted.push_back({s.row, s.column, {lastRow - s.row, last - s.column}});
  }
  return fitted;
}

// A picture's data by its length and a sample of its bytes: the same flag on
// every badge of a document is looked up a thousand times, and hashing all of
// its data each time would cost more than comparing it once.
struct PictureDataHash {
  size_t operator()(std::string_view data) const {
    constexpr size_t kSamples = 64;
    size_t h = std::hash<size_t>()(data.size());
    const size_t step = std::max<size_t>(1, data.size() / kSamples);
    for (size_t i = 0; i < data.size(); i += step)
      h = h * 131 + static_cast<unsigned char>(data[i]);
    return h;
  }
};

struct Picture {
  QString name;  // of the document's resource; empty when the data is no picture
  QSize size;    // in pixels, for a picture whose size the code does not give
};

struct Level {
  QTextCharFormat chars;
  QTextBlockFormat paragraph;
};

bool SameCodes(const CellCodes& a, const CellCodes& b) {
  return a.border == b.border && a.margin == b.margin && a.borderColor == b.borderColor &&
         a.background == b.background && a.align == b.align;
}

bool SameBox(const QtfCellBox* a, const QtfCellBox* b) {
  if (!a || !b) return a == b;
  return a->border == b->border && a->margin == b->margin && a->brush == b->brush;
}

// The format last made for a cell of a column and what it was made from: the
// cells of a column mostly take the same, and making it costs more than
// comparing what it comes from.
struct MadeFormat {
  bool made = false;
  CellCodes codes;
  std::optional<QtfCellBox> left, above;
  bool lastColumn = false;
  QTextTableCellFormat format;
};

struct OpenTable {
  QTextTable* table = nullptr;
  TableCodes codes;
  CellCodes cell;
  size_t depth = 0;              // the bracket levels outside the table
  int row = 0, column = 0;       // in the piece being read
  bool continued = false;        // the piece continues an earlier one
  QTextTable* before = nullptr;  // the piece it continues
  std::vector<SpanAt> spans;
  std::vector<QtfCellBox> lastBoxes;  // of the cell read last in each column
  std::vector<MadeFormat> made;       // by column
};

QTextTableFormat MakeTableFormat(const std::vector<int>& widths, const TableCodes& t) {
  QTextTableFormat f;
  f.setBorderCollapse(false);
  f.setCellSpacing(0);
  f.setBorder(0);  // the cells draw every line (kQtfCellBorders)
  f.setProperty(kQtfTableFrame, QtfDotsToPixels(t.frame));
  f.setBorderBrush(t.frameColor);
  f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  f.setLeftMargin(QtfDotsToPixels(t.left));
  f.setRightMargin(QtfDotsToPixels(t.right));
  f.setTopMargin(QtfDotsToPixels(t.before));
  f.setBottomMargin(QtfDotsToPixels(t.after));
  if (t.pageBreak) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  long sum = 0;
  for (int w : widths) sum += std::max(w, 0);
  QList<QTextLength> constraints;
  QVariantList kept;
  for (int w : widths) {
    const double share = sum > 0 ? 100.0 * std::max(w, 0) / sum : 100.0 / widths.size();
    constraints << QTextLength(QTextLength::PercentageLength, share);
    kept << w;
  }
  f.setColumnWidthConstraints(constraints);
  f.setProperty(kQtfColumnWidths, kept);
  return f;
}

// The borders and margins the codes give a cell: the grid runs between the
// cells, and a cell's own border comes on top of it.
QtfCellBox CodedBox(const CellCodes& c, const TableCodes& t) {
  QtfCellBox box;
  for (Side side : {kLeft, kRight, kTop, kBottom}) {
    box.border[side] = QtfDotsToPixels(std::min(t.grid + c.border[side], kQtfLargestMeasure));
    box.margin[side] = QtfDotsToPixels(c.margin[side]);
  }
  box.brush = QBrush(c.borderColor.isValid() ? c.borderColor : t.gridColor);
  return box;
}

QVariantList Pixels(const std::array<double, 4>& sides) {
  return QVariantList(sides.begin(), sides.end());
}

// The cell's format with what the codes give it kept; its lines and padding
// depend on its place (SetGridLines).
QTextTableCellFormat MakeCellFormat(const CellCodes& c, const TableCodes& t) {
  QTextTableCellFormat f;
  f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  const QtfCellBox box = CodedBox(c, t);
  f.setProperty(kQtfCellBorders, Pixels(box.border));
  f.setProperty(kQtfCellMargins, Pixels(box.margin));
  f.setProperty(kQtfCellBorderBrush, box.brush);
  f.setVerticalAlignment(c.align);
  if (c.background.isValid()) f.setBackground(c.background);
  return f;
}

// Where a cell stands: the boxes of the cell on its left and of the cell above
// it (none at the table's edge), and whether it reaches the last column and
// the last row.
struct Place {
  const QtfCellBox* left = nullptr;
  const QtfCellBox* above = nullptr;
  bool lastColumn = false, lastRow = false;
};

struct Line {
  double width;
  QBrush brush;
  double padding;  // of the cell beyond the line
};

// The line collapsed borders draw between a cell and the one before it (on
// its left or above it): the wider border of the two, the earlier cell's when
// they are as wide. They draw it in two halves that fill whole pixels, and lay
// out half of the border's width on either side: the padding beyond the line
// gives back what the whole pixels take more. At the table's edge the cell's
// own border.
Line LineBefore(const QtfCellBox& own, Side side, const QtfCellBox* before, Side facing) {
  if (!before) return {own.border[side], own.brush, own.margin[side]};
  const bool mine = own.border[side] > before->border[facing];
  const double border = mine ? own.border[side] : before->border[facing];
  const double width = std::ceil(border);
  return {width, mine ? own.brush : before->brush,
          std::max(0.0, own.margin[side] - (width - border))};
}

void SetGridLines(QTextTableCellFormat& f, const QtfCellBox& own, const Place& place) {
  const Line left = LineBefore(own, kLeft, place.left, kRight);
  const Line top = LineBefore(own, kTop, place.above, kBottom);
  f.setLeftBorder(left.width);
  f.setLeftBorderBrush(left.brush);
  f.setLeftPadding(left.padding);
  f.setTopBorder(top.width);
  f.setTopBorderBrush(top.brush);
  f.setTopPadding(top.padding);
  f.setRightBorder(place.lastColumn ? own.border[kRight] : 0);
  f.setRightBorderBrush(own.brush);
  f.setRightPadding(own.margin[kRight]);
  f.setBottomBorder(place.lastRow ? own.border[kBottom] : 0);
  f.setBottomBorderBrush(own.brush);
  f.setBottomPadding(own.margin[kBottom]);
}

QtfCellBox KeptBoxAt(const QTextTable& table, int row, int column) {
  return QtfCellBoxOf(table.cellAt(row, column).format().toTableCellFormat());
}

// The table right before or after `table` in its frame; null at an end, and
// for a table made in the edit going on, which its frame does not know yet.
QTextTable* SiblingTable(const QTextTable& table, int step) {
  if (!table.parentFrame()) return nullptr;
  const QList<QTextFrame*> frames = table.parentFrame()->childFrames();
  const auto at = frames.indexOf(const_cast<QTextTable*>(&table)) + step;
  return at >= 0 && at < frames.size() ? qobject_cast<QTextTable*>(frames[at]) : nullptr;
}

// The cell's lines for its place in the table as it stands, from the boxes its
// neighbours keep: in the first row of a piece, the last row of the piece
// before (`before`) is above it; a piece that more pieces follow draws no lines
// below.
void DrawCellLines(QTextTable& table, QTextTableCell cell, const QTextTable* before, bool goesOn) {
  const int row = cell.row(), column = cell.column();
  if (row > 0) before = nullptr;
  const QtfCellBox left = column > 0 ? KeptBoxAt(table, row, column - 1) : QtfCellBox();
  const QtfCellBox above = row > 0  ? KeptBoxAt(table, row - 1, column)
                           : before ? KeptBoxAt(*before, before->rows() - 1, column)
                                    : QtfCellBox();
  const Place place{column > 0 ? &left : nullptr, row > 0 || before ? &above : nullptr,
                    column + cell.columnSpan() >= table.columns(),
                    !goesOn && row + cell.rowSpan() >= table.rows()};
  QTextTableCellFormat f = cell.format().toTableCellFormat();
  SetGridLines(f, QtfCellBoxOf(f), place);
  cell.setFormat(f);
}

// The list a marker stands for: a bullet, or a number and a point.
QTextListFormat::Style MarkerStyle(const QString& marker) {
  for (const QtfBullet& b : kQtfBullets)
    if (marker == QString::fromUtf8(b.marker)) return b.style;
  if (!marker.endsWith(QLatin1Char('.'))) return QTextListFormat::ListStyleUndefined;
  const QString number = marker.chopped(1);
  const bool digits = !number.isEmpty() && std::all_of(number.begin(), number.end(),
                                                       [](QChar c) { return c.isDigit(); });
  return digits ? QTextListFormat::ListDecimal : QTextListFormat::ListStyleUndefined;
}

// A paragraph written as a list item: its style, its level, the length of its
// marker with the tab.
struct ListItem {
  QTextListFormat::Style style = QTextListFormat::ListStyleUndefined;
  int level = 0;
  int marker = 0;
};

ListItem ReadListItem(const QTextBlock& block, double step) {
  const QTextBlockFormat f = block.blockFormat();
  if (f.textIndent() >= 0) return {};
  const QString text = block.text();
  const int tab = static_cast<int>(text.indexOf(QLatin1Char('\t')));
  if (tab <= 0) return {};
  const QTextListFormat::Style style = MarkerStyle(text.left(tab));
  if (style == QTextListFormat::ListStyleUndefined) return {};
  return {style, std::max(1, static_cast<int>(std::lround(f.leftMargin() / step))), tab + 1};
}

// Each run of the reader names its pictures afresh, so two documents never share a name.
QString NextObjectName() {
  static std::atomic<int> count{0};
  return QStringLiteral("qtf-object-%1").arg(++count);
}

// Where the data of a picture is kept beside it: a scheme of its own, never a file.
QUrl PictureDataUrl(const QString& name) { return QUrl(QStringLiteral("qtf-png:") + name); }

class QtfReader {
 public:
  QtfReader(const std::string& qtf, QTextDocument& document,
            const QtfReadProgress* progress = nullptr)
      : s_(qtf), doc_(document), cursor_(&document), progress_(progress) {}

  // False when the progress stopped it, the document left empty.
  bool Run() {
    doc_.clear();
    // A document read is no edit to undo, and it is laid out once, whole, at the
    // end: a layout after every insert grows with the square of the document.
    const bool undo = doc_.isUndoRedoEnabled();
    doc_.setUndoRedoEnabled(false);
    cursor_ = QTextCursor(&doc_);
    cursor_.beginEditBlock();
    Level base;
    base.paragraph = cursor_.blockFormat();
    base.chars = cursor_.charFormat();
    stack_.push_back(base);
    const bool read = ReadAll();
    if (read) {
      Flush();
      while (!tables_.empty()) CloseTable();
      MakeLists();
    } else {
      // Dropped before the edit ends: what was read is never laid out.
      cursor_.select(QTextCursor::Document);
      cursor_.removeSelectedText();
    }
    cursor_.endEditBlock();
    doc_.setUndoRedoEnabled(undo);
    return read;
  }

 private:
  char At(size_t p) const { return p < s_.size() ? s_[p] : '\0'; }
  bool Doubled(char c) const { return At(pos_ + 1) == c; }

  // The progress is told every so many bytes; false when it stopped the reading.
  bool ReadAll() {
    constexpr size_t kTellEvery = size_t{1} << 16;
    size_t tell = kTellEvery;
    while (pos_ < s_.size() && s_[pos_] != '\0') {
      Step();
      if (!progress_ || pos_ < tell) continue;
      if (!(*progress_)(pos_, s_.size())) return false;
      tell = pos_ + kTellEvery;
    }
    return true;
  }

  void Step() {
    const char c = s_[pos_];
    if (c == '\x01') return ReadLiteralRun();
    if (static_cast<unsigned char>(c) < 0x20) {
      ++pos_;
      return;
    }
    switch (c) {
      case '[':
        return OpenBlock();
      case ']':
        return CloseBlock();
      case '&':
        return EndParagraph();
      case '`':
        ++pos_;
        if (pos_ < s_.size()) AppendCharacterAt(pos_);
        return;
      case '_':
        text_ += "\xC2\xA0";
        ++pos_;
        return;
      default:
        break;
    }
    if (!StepPair(c)) {
      text_ += c;
      ++pos_;
    }
  }

  // The codes made of two characters; false when c stands for itself here.
  bool StepPair(char c) {
    if (c == '-' && Doubled('|')) {
      text_ += '\t';
      pos_ += 2;
    } else if (c == '@' && Doubled('$')) {
      ReadUnicode();
    } else if (c == '@' && Doubled('@')) {
      ReadObject();
    } else if (c == '{' && Doubled('{')) {
      StartTable();
    } else if (c == '}' && Doubled('}') && flattened_ > 0) {
      EndFlatTable();
    } else if (c == '}' && Doubled('}') && !tables_.empty()) {
      EndTable();
    } else if (c == ':' && Doubled(':') && flattened_ > 0) {
      NextFlatCell();
    } else if (c == ':' && Doubled(':') && !tables_.empty()) {
      NextCell();
    } else if (c == '^' && Doubled('^')) {
      PageBreak();
    } else {
      return false;
    }
    return true;
  }

  // One character, the whole UTF-8 sequence when it starts one.
  void AppendCharacterAt(size_t at) {
    size_t n = 1;
    const auto lead = static_cast<unsigned char>(s_[at]);
    if (lead >= 0xF0)
      n = 4;
    else if (lead >= 0xE0)
      n = 3;
    else if (lead >= 0xC0)
      n = 2;
    // Only the continuation bytes that follow belong to it: never a mark or byte 0.
    size_t length = 1;
    while (length < n && at + length < s_.size() &&
           (static_cast<unsigned char>(s_[at + length]) & 0xC0) == 0x80)
      ++length;
    if (lead >= 0x20) text_.append(s_, at, length);
    pos_ = at + length;
  }

  // Up to the next byte 1; control bytes mean nothing in it either, and byte 0
  // still ends the input.
  void ReadLiteralRun() {
    for (++pos_; pos_ < s_.size() && s_[pos_] != '\x01' && s_[pos_] != '\0'; ++pos_)
      if (static_cast<unsigned char>(s_[pos_]) >= 0x20) text_ += s_[pos_];
    if (At(pos_) == '\x01') ++pos_;
  }

  // "@$hex;": a character given by its code point.
  void ReadUnicode() {
    size_t p = pos_ + 2;
    uint32_t code = 0;
    while (p < s_.size() && std::isxdigit(static_cast<unsigned char>(s_[p]))) {
      const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(s_[p])));
      code = code * 16 + static_cast<uint32_t>(h <= '9' ? h - '0' : h - 'a' + 10);
      if (code > 0x10FFFF) code = 0xFFFD;
      ++p;
    }
    if (p < s_.size() && s_[p] == ';') ++p;
    pos_ = p;
    const char32_t character = code;
    if (code >= 0x20) text_ += QString::fromUcs4(&character, 1).toStdString();
  }

  // "@@format:cx&cy(base64)": a PNG picture shown cx by cy dots; other formats are skipped.
  void ReadObject() {
    size_t p = pos_ + 2;
    std::string format;
    while (p < s_.size() && std::isalnum(static_cast<unsigned char>(s_[p])))
      format += static_cast<char>(std::toupper(static_cast<unsigned char>(s_[p++])));
    int cx = 0, cy = 0;
    if (At(p) == ':') {
      ++p;
      cx = ReadMeasure(s_, p);
      if (At(p) == '&' || At(p) == '*') cy = ReadMeasure(s_, ++p);
    }
    while (p < s_.size() && static_cast<unsigned char>(s_[p]) < 0x20 && s_[p] != '\0') ++p;
    std::string_view data;
    if (At(p) == '(') {
      const size_t close = s_.find(')', p);
      const size_t stop = close == std::string::npos ? s_.size() : close;
      data = std::string_view(s_).substr(p + 1, stop - p - 1);
      p = close == std::string::npos ? s_.size() : close + 1;
    }
    pos_ = p;
    if (format == "PNG") InsertPicture(data, cx, cy);
  }

  void InsertPicture(std::string_view base64, int cx, int cy) {
    const Picture& picture = FindPicture(base64);
    if (picture.name.isEmpty()) return;
    Flush();
    ApplyPendingBreak();
    QTextImageFormat f;
    f.setName(picture.name);
    f.setWidth(cx > 0 ? QtfDotsToPixels(cx) : picture.size.width());
    f.setHeight(cy > 0 ? QtfDotsToPixels(cy) : picture.size.height());
    cursor_.insertImage(f);
  }

  // A picture is decoded and kept once however often it stands in the document
  // (the same flag on every badge), and kept decoded: the layout would decode
  // data at every place it stands. An unnamed one when its data is no picture.
  const Picture& FindPicture(std::string_view base64) {
    const auto found = pictures_.find(base64);
    if (found != pictures_.end()) return found->second;
    Picture& picture = pictures_[base64];
    const QByteArray png = QByteArray::fromBase64(
        QByteArray::fromRawData(base64.data(), static_cast<qsizetype>(base64.size())));
    QPixmap pixmap;
    if (!pixmap.loadFromData(png, "PNG")) return picture;
    picture.name = NextObjectName();
    picture.size = pixmap.size();
    doc_.addResource(QTextDocument::ImageResource, QUrl(picture.name), pixmap);
    doc_.addResource(QTextDocument::ImageResource, PictureDataUrl(picture.name), png);
    return picture;
  }

  void Flush() {
    if (pendingBreak_) {
      text_.erase(0, text_.find_first_not_of(' '));  // the blank after a page break
      if (text_.empty()) return;
      ApplyPendingBreak();
    }
    if (text_.empty()) return;
    cursor_.insertText(QString::fromStdString(text_), stack_.back().chars);
    text_.clear();
  }

  bool BlockIsEmpty() const { return cursor_.block().length() <= 1; }

  // The character format of a cell's first paragraph is the cell's own format.
  // The open table is asked, not the cursor: within the edit block the document
  // knows its new tables only by their cells.
  bool AtCellStart() const {
    if (tables_.empty()) return false;
    const OpenTable& t = tables_.back();
    return t.table->cellAt(t.row, t.column).firstCursorPosition().block() == cursor_.block();
  }

  void EndParagraph() {
    Flush();
    ApplyPendingBreak();
    NewParagraph();
    ++pos_;
  }

  // " ^^ " in the program's own documents: the next paragraph or table starts a
  // page. A break with nothing after it makes no empty page.
  void PageBreak() {
    text_.erase(text_.find_last_not_of(' ') + 1);  // the blank before it
    Flush();
    pendingBreak_ = tables_.empty();
    pos_ += 2;
  }

  void ApplyPendingBreak() {
    if (!pendingBreak_) return;
    pendingBreak_ = false;
    NewParagraphUnlessEmpty();
    QTextBlockFormat f = cursor_.blockFormat();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor_.setBlockFormat(f);
  }

  void NewParagraph() {
    KeepWordWhole();
    cursor_.insertBlock(InForce(stack_.back().paragraph), stack_.back().chars);
  }

  // A page break means nothing inside a table: a page layout cannot honour it
  // there, and in a header row it breaks the layout of the whole table.
  QTextBlockFormat InForce(QTextBlockFormat f) const {
    if (!tables_.empty()) f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    return f;
  }

  void SetParagraphFormat(QTextBlockFormat f) {
    // A page break met before stays with its paragraph.
    if (cursor_.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
      f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    cursor_.setBlockFormat(f);
  }

  size_t InnermostDepth() const { return tables_.empty() ? 1 : tables_.back().depth; }

  void OpenBlock() {
    Flush();
    ++pos_;
    // A style definition "[ $$0,0#...:name]" shows nothing.
    if (pos_ + 2 < s_.size() && s_.compare(pos_, 3, " $$") == 0) {
      const size_t close = s_.find(']', pos_);
      pos_ = close == std::string::npos ? s_.size() : close + 1;
      return;
    }
    Level level = stack_.back();
    bool paragraphChanged = false;
    ReadCodes(level, paragraphChanged);
    stack_.push_back(level);
    // The paragraph codes of a block apply to the paragraph it stands in.
    if (paragraphChanged) SetParagraphFormat(InForce(level.paragraph));
    // An empty paragraph takes its height from the codes it was opened with.
    if (BlockIsEmpty() && !AtCellStart()) cursor_.setBlockCharFormat(level.chars);
  }

  void CloseBlock() {
    Flush();
    // A stray ']' is ignored; one inside a cell never closes what the table stands in.
    if (stack_.size() > InnermostDepth()) stack_.pop_back();
    ++pos_;
  }

  void ReadCodes(Level& level, bool& paragraphChanged) {
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == ' ') {
        ++pos_;
        return;
      }
      if (c == ']' || c == '\0') return;  // "[codes]" without text: the caller closes it
      // A table or a picture right after the codes ("[s0;=@@PNG...").
      if ((c == '{' && Doubled('{')) || (c == '@' && Doubled('@'))) return;
      ++pos_;
      if (!ReadCharacterCode(c, level.chars))
        paragraphChanged |= ReadParagraphCode(c, level.paragraph);
    }
  }

  static void Toggle(QTextCharFormat& f, QTextCharFormat::VerticalAlignment a) {
    f.setVerticalAlignment(f.verticalAlignment() == a ? QTextCharFormat::AlignNormal : a);
  }

  // False when c is no character code.
  bool ReadCharacterCode(char c, QTextCharFormat& f) {
    switch (c) {
      case '*':
        f.setFontWeight(f.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
        return true;
      case '/':
        f.setFontItalic(!f.fontItalic());
        return true;
      case '_':
        f.setFontUnderline(!f.fontUnderline());
        return true;
      case '-':
        f.setFontStrikeOut(!f.fontStrikeOut());
        return true;
      case '`':
        Toggle(f, QTextCharFormat::AlignSuperScript);
        return true;
      case ',':
        Toggle(f, QTextCharFormat::AlignSubScript);
        return true;
      case '+': {
        const int dots = ReadMeasure(s_, pos_);
        if (dots > 0) f.setFontPointSize(QtfDotsToPoints(dots));
        return true;
      }
      default:
        return ReadFaceOrColour(c, f);
    }
  }

  bool ReadFaceOrColour(char c, QTextCharFormat& f) {
    switch (c) {
      case 'A':
        f.setFontFamilies(Faces(kQtfSansFace));
        return true;
      case 'R':
        f.setFontFamilies(Faces(kQtfSerifFace));
        return true;
      case 'C':
        f.setFontFamilies(Faces(kQtfMonoFace));
        return true;
      case '!': {
        const std::string name = ReadUntil('!');
        if (!name.empty()) f.setFontFamilies({QString::fromStdString(name)});
        return true;
      }
      case '@': {
        const QColor color = ReadQtfColor(s_, pos_);
        if (color.isValid()) f.setForeground(color);
        return true;
      }
      case '$': {
        const QColor color = ReadQtfColor(s_, pos_);
        if (color.isValid())
          f.setBackground(color);
        else
          f.clearBackground();
        return true;
      }
      default:
        return ReadOtherCharacterCode(c, f);
    }
  }

  bool ReadOtherCharacterCode(char c, QTextCharFormat& f) {
    switch (c) {
      case '^': {
        f.setAnchor(true);
        f.setAnchorHref(QString::fromStdString(ReadUntil('^')));
        return true;
      }
      case '%':  // language: "%XX-YY", "%%" or "%-"
        if (pos_ < s_.size() && (s_[pos_] == '%' || s_[pos_] == '-')) {
          ++pos_;
        } else {
          while (pos_ < s_.size() &&
                 (std::isalpha(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '-'))
            ++pos_;
        }
        return true;
      case '{':  // character set
        ReadUntil('}');
        return true;
      default:
        if (c >= '0' && c <= '9') {
          f.setFontPointSize(kQtfDigitPoints[c - '0']);
          return true;
        }
        return false;
    }
  }

  // The text up to the closing mark, which is skipped too.
  std::string ReadUntil(char mark) {
    const size_t end = s_.find(mark, pos_);
    const size_t stop = end == std::string::npos ? s_.size() : end;
    std::string text = s_.substr(pos_, stop - pos_);
    pos_ = end == std::string::npos ? s_.size() : end + 1;
    return text;
  }

  // True when the paragraph format changed. Anything unknown is skipped.
  bool ReadParagraphCode(char c, QTextBlockFormat& b) {
    switch (c) {
      case '<':
        b.setAlignment(Qt::AlignLeft);
        return true;
      case '=':
        b.setAlignment(Qt::AlignHCenter);
        return true;
      case '>':
        b.setAlignment(Qt::AlignRight);
        return true;
      case '#':
        b.setAlignment(Qt::AlignJustify);
        return true;
      case 'P':
        b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        return true;
      case 's':  // paragraph style: only the default style exists here
        if (At(pos_) == '"') {
          ++pos_;
          ReadUntil('"');
        } else {
          ReadNumber(s_, pos_);
        }
        b = stack_.front().paragraph;
        return true;
      default:
        return ReadParagraphMeasure(c, b);
    }
  }

  bool ReadParagraphMeasure(char c, QTextBlockFormat& b) {
    switch (c) {
      case 'l':
        b.setLeftMargin(QtfDotsToPixels(ReadMeasure(s_, pos_)));
        return true;
      case 'r':
        b.setRightMargin(QtfDotsToPixels(ReadMeasure(s_, pos_)));
        return true;
      case 'i':
        b.setTextIndent(QtfDotsToPixels(
            std::clamp(ReadNumber(s_, pos_), -kQtfLargestMeasure, kQtfLargestMeasure)));
        return true;
      case 'b':
        b.setTopMargin(QtfDotsToPixels(ReadMeasure(s_, pos_)));
        return true;
      case 'a':
        b.setBottomMargin(QtfDotsToPixels(ReadMeasure(s_, pos_)));
        return true;
      case 'p': {
        const char k = At(pos_);
        if (pos_ < s_.size()) ++pos_;
        const int percent = k == 'w' ? 115 : k == 'h' ? 150 : k == 'd' ? 200 : 100;
        b.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
        return true;
      }
      default:
        SkipParagraphCode(c);
        return false;
    }
  }

  // Codes that show nothing here: tab size and stops, rules.
  void SkipParagraphCode(char c) {
    if (c == 't' || c == 'H' || c == 'L') {
      ReadNumber(s_, pos_);
    } else if (c == 'h') {
      ReadQtfColor(s_, pos_);
    } else if (c == '~') {
      while (pos_ < s_.size() && std::strchr("~<>=.-_0123456789", s_[pos_]) != nullptr &&
             s_[pos_] != '\0')
        ++pos_;
    }
  }

  // ---- tables

  std::vector<int> ReadWidths() {
    std::vector<int> widths;
    while (IsDigitAt(s_, pos_)) {
      widths.push_back(ReadNumber(s_, pos_));
      if (At(pos_) != ':' || !IsDigitAt(s_, pos_ + 1)) break;
      ++pos_;
    }
    if (widths.empty()) widths.push_back(1);
    if (widths.size() > static_cast<size_t>(kMaxColumns)) widths.resize(kMaxColumns);
    return widths;
  }

  // The border ("ln") and the margin ("l/m") of the sides first..last; either may be missing.
  void ReadBorderMargin(CellCodes& cell, int first, int last) {
    if (IsDigitAt(s_, pos_)) {
      const int border = ReadMeasure(s_, pos_);
      for (int side = first; side <= last; ++side) cell.border[side] = border;
    }
    if (At(pos_) == '/') {
      ++pos_;
      const int margin = ReadMeasure(s_, pos_);
      for (int side = first; side <= last; ++side) cell.margin[side] = margin;
    }
  }

  // The codes after "{{widths" or "::", up to the blank that ends them. Table
  // codes change `table` when one is given; after "::" they mean nothing.
  void ReadCellCodes(TableCodes* table, CellCodes& cell, Span& span) {
    TableCodes ignored;
    TableCodes& t = table ? *table : ignored;
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == ' ') {
        ++pos_;
        return;
      }
      if (std::strchr("[]&:}", c) != nullptr || c == '\0') return;
      ++pos_;
      if (!ReadTableCode(c, t)) ReadCellCode(c, t, cell, span);
    }
  }

  bool ReadTableCode(char c, TableCodes& t) {
    switch (c) {
      case '<':
        t.left = ReadMeasure(s_, pos_);
        return true;
      case '>':
        t.right = ReadMeasure(s_, pos_);
        return true;
      case 'B':
        t.before = ReadMeasure(s_, pos_);
        return true;
      case 'A':
        t.after = ReadMeasure(s_, pos_);
        return true;
      case 'f':
        t.frame = ReadMeasure(s_, pos_);
        return true;
      case 'g':
        t.grid = ReadMeasure(s_, pos_);
        return true;
      case 'F':
        ReadColorCode(s_, pos_, t.frameColor);
        return true;
      case 'G':
        ReadColorCode(s_, pos_, t.gridColor);
        return true;
      case 'h':
        t.header = std::clamp(ReadNumber(s_, pos_), 0, 1000);
        return true;
      case 'P':
        t.pageBreak = true;
        return true;
      default:
        return false;
    }
  }

  void ReadCellCode(char c, TableCodes& t, CellCodes& cell, Span& span) {
    switch (c) {
      case '~':
        t.frame = t.grid = 0;
        break;
      case '*':
        t.frame = t.grid = 0;
        cell.border.fill(0);
        cell.margin.fill(0);
        break;
      case '^':
        cell.align = QTextCharFormat::AlignTop;
        break;
      case '=':
        cell.align = QTextCharFormat::AlignMiddle;
        break;
      case 'v':
        cell.align = QTextCharFormat::AlignBottom;
        break;
      case '!':
        cell = CellCodes();
        break;
      default:
        ReadCellMeasure(c, cell, span);
    }
  }

  void ReadCellMeasure(char c, CellCodes& cell, Span& span) {
    switch (c) {
      case 'l':
        return ReadBorderMargin(cell, kLeft, kLeft);
      case 'r':
        return ReadBorderMargin(cell, kRight, kRight);
      case 't':
        return ReadBorderMargin(cell, kTop, kTop);
      case 'b':
        return ReadBorderMargin(cell, kBottom, kBottom);
      case 'a':
        return ReadBorderMargin(cell, kLeft, kBottom);
      case '@':
        ReadColorCode(s_, pos_, cell.background);
        return;
      case 'R':
        ReadColorCode(s_, pos_, cell.borderColor);
        return;
      case '-':
        span.columns = std::max(ReadNumber(s_, pos_), 0);
        return;
      case '|':
        span.rows = std::max(ReadNumber(s_, pos_), 0);
        return;
      case 'H':
        ReadNumber(s_, pos_);  // minimal height: the layout decides
        return;
      default:
        return;  // ';', keep-together and codes not known here
    }
  }

  void StartTable() {
    Flush();
    ApplyPendingBreak();
    KeepWordWhole();  // the paragraph before a table in a cell
    pos_ += 2;
    if (tables_.size() >= static_cast<size_t>(kQtfDeepestTable)) return StartFlatTable();
    const std::vector<int> widths = ReadWidths();
    OpenTable open;
    open.depth = stack_.size();
    open.lastBoxes.resize(widths.size());
    open.made.resize(widths.size());
    Span span;
    ReadCellCodes(&open.codes, open.cell, span);
    open.codes.pageBreak &= tables_.empty();
    open.table = cursor_.insertTable(1, static_cast<int>(widths.size()),
                                     MakeTableFormat(widths, open.codes));
    tables_.push_back(std::move(open));
    EnterCell(span);
  }

  void EnterCell(const Span& span) {
    OpenTable& t = tables_.back();
    QTextTableCell cell = t.table->cellAt(t.row, t.column);
    cell.setFormat(CellFormatAt(t, t.column));
    if (span.rows > 0 || span.columns > 0) t.spans.push_back({t.row, t.column, span});
    cursor_ = cell.firstCursorPosition();
  }

  // The format of the cell of the row being read in the column, with the lines
  // of its place: the table's last row is known only at its end (CloseTable).
  static QTextTableCellFormat CellFormatAt(OpenTable& t, int column) {
    const QtfCellBox own = CodedBox(t.cell, t.codes);
    const size_t at = static_cast<size_t>(column);
    const QtfCellBox* left = column > 0 ? &t.lastBoxes[at - 1] : nullptr;
    const QtfCellBox* above = t.row > 0 || t.continued ? &t.lastBoxes[at] : nullptr;
    const bool lastColumn = column + 1 == t.table->columns();
    MadeFormat& m = t.made[at];
    const auto same = [](const std::optional<QtfCellBox>& kept, const QtfCellBox* box) {
      return SameBox(kept ? &*kept : nullptr, box);
    };
    if (!m.made || !SameCodes(m.codes, t.cell) || !same(m.left, left) || !same(m.above, above) ||
        m.lastColumn != lastColumn) {
      m.format = MakeCellFormat(t.cell, t.codes);
      SetGridLines(m.format, own, {left, above, lastColumn, false});
      m.made = true;
      m.codes = t.cell;
      m.left = left ? std::optional(*left) : std::nullopt;
      m.above = above ? std::optional(*above) : std::nullopt;
      m.lastColumn = lastColumn;
    }
    t.lastBoxes[at] = own;
    return m.format;
  }

  void NextCell() {
    Flush();
    KeepWordWhole();
    OpenTable& t = tables_.back();
    stack_.resize(t.depth);  // a bracket left open in a cell ends with it
    pos_ += 2;
    Span span;
    ReadCellCodes(nullptr, t.cell, span);
    if (++t.column == t.table->columns()) {
      t.column = 0;
      ++t.row;
      const int rows = PieceRows(t);
      // The rows double as they run out, up to a piece: each change of the rows
      // costs the table a pass over all its cells, so a row at a time would cost
      // the square.
      if (t.row >= rows && PieceMayEnd(t))
        NextPiece(t);
      else if (t.row == t.table->rows())
        t.table->appendRows(t.row < rows ? std::min(t.row, rows - t.row) : t.row);
    }
    EnterCell(span);
  }

  // The rows of a piece of the table; a table within a table is never cut.
  int PieceRows(const OpenTable& t) const {
    if (tables_.size() > 1) return std::numeric_limits<int>::max();
    return std::max(1, kQtfPieceCells / t.table->columns());
  }

  // Whether the piece may end before the row about to be read: no span of it
  // reaches into that row.
  static bool PieceMayEnd(const OpenTable& t) {
    return std::none_of(t.spans.begin(), t.spans.end(),
                        [&t](const SpanAt& s) { return s.row + s.span.rows >= t.row; });
  }

  // The piece read so far is finished, and a new one right below it takes the
  // rows that follow, its format the table's without the header rows.
  void NextPiece(OpenTable& t) {
    FinishPiece(t, t.row - 1, true);
    QTextTableFormat f = t.table->format();
    f.setHeaderRowCount(0);
    f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    f.setProperty(kQtfTableContinues, true);
    cursor_ = t.table->lastCursorPosition();
    cursor_.movePosition(QTextCursor::NextBlock);
    t.before = t.table;
    t.table = cursor_.insertTable(PieceRows(t), t.table->columns(), f);
    t.row = 0;
    t.continued = true;
    t.spans.clear();
  }

  void EndTable() {
    Flush();
    pos_ += 2;
    CloseTable();
    SkipEndAfterTable();
  }

  // The paragraph end right after a table belongs to it.
  void SkipEndAfterTable() {
    size_t p = pos_;
    while (p < s_.size() && static_cast<unsigned char>(s_[p]) < 0x20 && s_[p] != '\0') ++p;
    if (At(p) == '&') pos_ = p + 1;
  }

  // A table too deep: its codes are skipped and each of its cells is a paragraph
  // of its own, as is what follows it.
  void StartFlatTable() {
    ReadWidths();
    SkipCellCodes();
    ++flattened_;
    NewParagraphUnlessEmpty();
  }

  void NextFlatCell() {
    Flush();
    pos_ += 2;
    SkipCellCodes();
    NewParagraph();
  }

  void EndFlatTable() {
    Flush();
    pos_ += 2;
    --flattened_;
    NewParagraphUnlessEmpty();
    SkipEndAfterTable();
  }

  void NewParagraphUnlessEmpty() {
    if (!BlockIsEmpty()) NewParagraph();
  }

  void SkipCellCodes() {
    TableCodes table;
    CellCodes cell;
    Span span;
    ReadCellCodes(&table, cell, span);
  }

  void CloseTable() {
    KeepWordWhole();
    OpenTable& t = tables_.back();
    stack_.resize(std::min(stack_.size(), t.depth));
    // Cells the text never reached are empty cells of the format in force.
    for (int c = t.column + 1; c < t.table->columns(); ++c)
      t.table->cellAt(t.row, c).setFormat(CellFormatAt(t, c));
    FinishPiece(t, t.row, false);
    cursor_ = t.table->lastCursorPosition();
    cursor_.movePosition(QTextCursor::NextBlock);
    tables_.pop_back();
  }

  // A paragraph of a cell without a blank is one word, which the QTF layout
  // never breaks: its column takes the width of its widest word. Qt would break
  // it where a narrow column ends, or after a hyphen ("IdW-IdB"). Set as the
  // paragraph ends, while the cursor stands in it: a pass over the table's
  // cells afterwards costs more than the table's layout.
  void KeepWordWhole() {
    if (tables_.empty() || !IsOneWord(cursor_.block().text())) return;
    QTextBlockFormat f = cursor_.blockFormat();
    f.setNonBreakableLines(true);
    cursor_.setBlockFormat(f);
  }

  static bool IsOneWord(const QString& text) {
    return !text.isEmpty() && !text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char('\t'));
  }

  // ---- lists

  // Runs of list items in a frame make lists, one for each level and style, a
  // deeper run nested in the one above; anything else between ends them.
  void MakeLists() {
    std::vector<QTextList*> open;  // by level
    QTextFrame* frame = nullptr;
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
      const ListItem item = ReadListItem(b, doc_.indentWidth());
      if (item.level == 0) {
        open.clear();
        continue;
      }
      QTextCursor c(b);
      if (c.currentFrame() != frame) open.clear();
      frame = c.currentFrame();
      MakeItem(c, item, open);
    }
  }

  // The marker goes, the hang and the levels' indent with it; the list of the
  // level takes the paragraph, or a new one does.
  void MakeItem(QTextCursor& c, const ListItem& item, std::vector<QTextList*>& open) {
    const QTextBlock block = c.block();
    c.setPosition(block.position() + item.marker, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    QTextBlockFormat f = block.blockFormat();
    f.setLeftMargin(std::max(0.0, f.leftMargin() - item.level * doc_.indentWidth()));
    f.setTextIndent(0);
    c.setBlockFormat(f);
    open.resize(item.level);
    QTextList*& list = open.back();
    if (list && list->format().style() == item.style) {
      list->add(block);
      return;
    }
    QTextListFormat format;
    format.setStyle(item.style);
    format.setIndent(item.level);
    list = c.createList(format);
  }

  // The piece ends after `lastRow`, the last row read into it, with its spans
  // and, unless `goesOn`, the lines that close the table.
  static void FinishPiece(OpenTable& t, int lastRow, bool goesOn) {
    DropUnusedRows(t, lastRow);
    // Set once the rows are there: a header row the table lacks breaks its layout.
    if (t.codes.header > 0 && !t.continued) {
      QTextTableFormat f = t.table->format();
      f.setHeaderRowCount(std::min(t.codes.header, t.table->rows()));
      t.table->setFormat(f);
    }
    const std::vector<SpanAt> spans = FitSpans(t.spans, t.table->rows(), t.table->columns());
    for (const SpanAt& s : spans) Merge(*t.table, s);
    DrawClosingLines(t, spans, goesOn);
  }

  // The cells of the last row close the table with the lines below them, and
  // so does each cell that a span takes to the last row or column.
  static void DrawClosingLines(const OpenTable& t, const std::vector<SpanAt>& spans, bool goesOn) {
    QTextTable& table = *t.table;
    const int last = table.rows() - 1;
    for (int c = 0; c < table.columns() && !goesOn; ++c) {
      const QTextTableCell cell = table.cellAt(last, c);
      if (cell.column() == c) DrawCellLines(table, cell, t.before, false);
    }
    for (const SpanAt& s : spans)
      DrawCellLines(table, table.cellAt(s.row, s.column), t.before, goesOn);
  }

  // The rows doubled beyond the last cell read go; the paragraph before them keeps
  // its format, which their removal would replace by theirs.
  static void DropUnusedRows(const OpenTable& t, int lastRow) {
    const int unused = t.table->rows() - lastRow - 1;
    if (unused <= 0) return;
    const auto lastParagraph = [&t, lastRow] {
      return t.table->cellAt(lastRow, t.table->columns() - 1).lastCursorPosition();
    };
    const QTextBlockFormat format = lastParagraph().blockFormat();
    t.table->removeRows(lastRow + 1, unused);
    lastParagraph().setBlockFormat(format);
  }

  // Cells covered by a span lose what they held, their paragraphs' formats too,
  // which the merge could hand to the spanning cell: it shows alone.
  // The span fits the table and no other span (FitSpans): the merge is never
  // refused, which would leave the cells emptied and their formats lost.
  static void Merge(QTextTable& table, const SpanAt& s) {
    const int rows = s.span.rows + 1, columns = s.span.columns + 1;
    const QTextCursor spanning = table.cellAt(s.row, s.column).lastCursorPosition();
    for (int r = s.row; r < s.row + rows; ++r) {
      for (int c = s.column; c < s.column + columns; ++c) {
        if (r == s.row && c == s.column) continue;
        const QTextTableCell cell = table.cellAt(r, c);
        QTextCursor content = cell.firstCursorPosition();
        content.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        content.removeSelectedText();
        content.setBlockFormat(spanning.blockFormat());
        content.setBlockCharFormat(spanning.blockCharFormat());
      }
    }
    table.mergeCells(s.row, s.column, rows, columns);
  }

  const std::string& s_;
  QTextDocument& doc_;
  QTextCursor cursor_;
  const QtfReadProgress* progress_;
  std::vector<Level> stack_;
  std::vector<OpenTable> tables_;
  std::string text_;
  size_t pos_ = 0;
  bool pendingBreak_ = false;
  int flattened_ = 0;  // tables open beyond the deepest one read as tables
  // By their data, which stays in the text being read.
  std::unordered_map<std::string_view, Picture, PictureDataHash> pictures_;
};

}  // namespace

QtfCellBox QtfCellBoxOf(const QTextTableCellFormat& f) {
  const QVariantList borders = f.property(kQtfCellBorders).toList();
  const QVariantList margins = f.property(kQtfCellMargins).toList();
  if (borders.size() != 4 || margins.size() != 4)
    return {{f.leftBorder(), f.rightBorder(), f.topBorder(), f.bottomBorder()},
            {f.leftPadding(), f.rightPadding(), f.topPadding(), f.bottomPadding()},
            f.leftBorderBrush()};
  QtfCellBox box;
  for (Side side : {kLeft, kRight, kTop, kBottom}) {
    box.border[side] = borders[side].toDouble();
    box.margin[side] = margins[side].toDouble();
  }
  box.brush = f.brushProperty(kQtfCellBorderBrush);
  return box;
}

double QtfFrameOf(const QTextTableFormat& f) {
  return f.hasProperty(kQtfTableFrame) ? f.doubleProperty(kQtfTableFrame) : f.border();
}

QTextTable* QtfTableContinued(const QTextTable& table) {
  if (!table.format().boolProperty(kQtfTableContinues)) return nullptr;
  return SiblingTable(table, -1);
}

QTextTable* QtfTableContinuation(const QTextTable& table) {
  QTextTable* next = SiblingTable(table, 1);
  return next && QtfTableContinued(*next) == &table ? next : nullptr;
}

void QtfDrawGrid(QTextTable& table, int firstRow) {
  if (!table.format().hasProperty(kQtfTableFrame)) return;
  const QTextTable* before = QtfTableContinued(table);
  const bool goesOn = QtfTableContinuation(table) != nullptr;
  for (int r = std::max(firstRow - 1, 0); r < table.rows(); ++r) {
    for (int c = 0; c < table.columns(); ++c) {
      QTextTableCell cell = table.cellAt(r, c);
      if (cell.row() != r || cell.column() != c) continue;  // covered by a span
      if (!cell.format().hasProperty(kQtfCellBorders)) {
        const QTextTableCell model = r > 0 ? table.cellAt(r - 1, c) : table.cellAt(r, c - 1);
        if (model.isValid()) cell.setFormat(model.format());
      }
      DrawCellLines(table, cell, before, goesOn);
    }
  }
}

QByteArray QtfPictureData(const QTextDocument& document, const QString& name) {
  const QVariant data = document.resource(QTextDocument::ImageResource, PictureDataUrl(name));
  return data.userType() == QMetaType::QByteArray ? data.toByteArray() : QByteArray();
}

QStringList QtfFaceFamilies(const QString& face) {
  for (const auto* names : {&kQtfSansFace, &kQtfSerifFace, &kQtfMonoFace})
    if (face == QLatin1String((*names)[0])) return Faces(*names);
  return {face};
}

QColor ReadQtfColor(const std::string& s, size_t& pos) {
  if (pos >= s.size()) return {};
  const char c = s[pos++];
  static const QColor digits[10] = {
      QColor(0, 0, 0),     QColor(192, 192, 192), QColor(255, 255, 255), QColor(128, 0, 0),
      QColor(0, 128, 0),   QColor(0, 0, 128),     QColor(255, 0, 0),     QColor(240, 240, 240),
      QColor(0, 255, 255), QColor(255, 255, 0)};
  if (c >= '0' && c <= '9') return digits[c - '0'];
  if (c == '(') {
    int parts[3] = {0, 0, 0};
    int n = 0;
    while (pos < s.size() && s[pos] != ')' && n < 3) {
      parts[n++] = std::clamp(ReadNumber(s, pos), 0, 255);
      if (pos < s.size() && s[pos] == '.')
        ++pos;
      else
        break;
    }
    while (pos < s.size() && s[pos] != ')' && s[pos] != ' ' && s[pos] != ']') ++pos;
    if (pos < s.size() && s[pos] == ')') ++pos;
    if (n == 1) return QColor(parts[0], parts[0], parts[0]);
    return QColor(parts[0], parts[1], parts[2]);
  }
  switch (c) {
    case 'N':
      return {};
    case 'b':
      return QColor(0, 0, 128);
    case 'c':
      return QColor(0, 128, 128);
    case 'g':
      return QColor(0, 128, 0);
    case 'k':
      return QColor(0, 0, 0);
    case 'l':
      return QColor(192, 192, 192);
    case 'm':
      return QColor(128, 0, 128);
    case 'o':
      return QColor(128, 64, 0);
    case 'r':
      return QColor(128, 0, 0);
    case 'y':
      return QColor(128, 128, 0);
    case 'B':
      return QColor(0, 0, 255);
    case 'C':
      return QColor(0, 255, 255);
    case 'G':
      return QColor(0, 255, 0);
    case 'K':
      return QColor(128, 128, 128);
    case 'L':
      return QColor(240, 240, 240);
    case 'M':
      return QColor(255, 0, 255);
    case 'W':
      return QColor(255, 255, 255);
    case 'R':
      return QColor(255, 0, 0);
    case 'Y':
      return QColor(255, 255, 0);
    default:
      --pos;
      return {};  // not a colour: leave the byte to the caller
  }
}

namespace {

// Counts what the layout pays for as the reader reads it: the text of each
// paragraph and cell, and the paragraphs and cells themselves. The codes of a
// block, a table or a cell, a style definition, a control byte and the marks
// that end blocks and tables are no text, and are passed over exactly as far as
// the reader takes them; an escaped byte, a picture and each byte of a
// character count one; a table counts as the paragraphs around it.
class QtfViewCost {
 public:
  explicit QtfViewCost(const std::string& qtf) : s_(qtf) {}
  // Unbounded, noting where the text may be cut (QtfPieces).
  QtfViewCost(const std::string& qtf, std::vector<size_t>& cuts) : s_(qtf), cuts_(&cuts) {}
  bool Fits() {
    for (pos_ = 0; pos_ < s_.size() && s_[pos_] != '\0'; ++pos_)
      if (!Step()) return false;
    while (!tables_.empty())
      if (!EndTable()) return false;
    return true;
  }

 private:
  bool Step() {
    const char c = s_[pos_];
    if (IsPlain(c)) return PlainRun();
    if (static_cast<unsigned char>(c) < 0x20 && c != '\x01') return true;
    if (c == '[') return SkipBlockCodes();
    if (c == ']') return CloseBlock();
    if (c == '&') return Break();
    if (Pair(c, '^')) {  // a page break
      ++pos_;
      return NewParagraph();
    }
    if (Pair(c, '{')) return StartTable();
    if (!tables_.empty() && Pair(c, '}')) {
      ++pos_;
      return EndTable();
    }
    if (!tables_.empty() && Pair(c, ':')) return NewCell();
    if (c == '`') ++pos_;
    if (c == '@' && At(pos_ + 1) == '@' && !SkipPicture()) return false;
    if (c == '\x01') return LiteralRun();
    return Text(1);
  }
  // A byte that is text whatever stands around it (no mark, code or control
  // byte): a run of them is counted at once.
  static bool IsPlain(char c) {
    static const auto kPlain = [] {
      std::array<bool, 256> plain{};
      for (int b = 0x20; b < 256; ++b) plain[static_cast<size_t>(b)] = true;
      for (const char mark : std::string_view("[]&^{}:`@"))
        plain[static_cast<unsigned char>(mark)] = false;
      return plain;
    }();
    return kPlain[static_cast<unsigned char>(c)];
  }
  bool PlainRun() {
    const size_t start = pos_;
    while (pos_ + 1 < s_.size() && IsPlain(s_[pos_ + 1])) ++pos_;
    return Text(pos_ - start + 1);
  }
  bool StartTable() {
    size_t p = pos_ + 2, columns = 0;
    while (IsDigitAt(s_, p)) {  // the widths
      while (IsDigitAt(s_, p)) ++p;
      ++columns;
      if (At(p) != ':' || !IsDigitAt(s_, p + 1)) break;
      ++p;
    }
    SkipCellCodes(p);
    // A table too deep reads as paragraphs, with no rows to fill.
    const bool flat = tables_.size() >= static_cast<size_t>(kQtfDeepestTable);
    columns = flat ? 1 : std::clamp<size_t>(columns, 1, kMaxColumns);
    tables_.push_back({columns, 1, blocks_});
    return NewParagraph() && NewParagraph();
  }
  // A block left open in a cell ends with it, as one left open in a table does.
  bool NewCell() {
    SkipCellCodes(pos_ + 2);
    ++tables_.back().cells;
    blocks_ = tables_.back().blocks;
    return Within(++cells_, kQtfMostCells) && NewParagraph();
  }
  // The last row is filled up: the document holds, and writes, whole rows.
  bool EndTable() {
    const OpenTable t = tables_.back();
    tables_.pop_back();
    blocks_ = t.blocks;
    for (size_t c = t.cells % t.columns; c > 0 && c < t.columns; ++c)
      if (!Within(++cells_, kQtfMostCells) || !NewParagraph()) return false;
    return true;
  }
  // A stray ']' closes nothing, nor one in a cell what the table stands in.
  bool CloseBlock() {
    if (blocks_ > (tables_.empty() ? 0 : tables_.back().blocks)) --blocks_;
    return true;
  }
  bool Break() {
    if (cuts_ && blocks_ == 0 && tables_.empty()) cuts_->push_back(pos_);
    return NewParagraph();
  }
  bool Within(size_t count, size_t most) const { return cuts_ || count <= most; }
  // Leaves pos_ on the last byte the codes take: the blank that ends them is theirs.
  void SkipCellCodes(size_t p) {
    while (p < s_.size() && s_[p] != ' ' && s_[p] != '\0' &&
           std::string_view("[]&:}").find(s_[p]) == std::string_view::npos)
      ++p;
    pos_ = At(p) == ' ' ? p : p - 1;
  }
  bool SkipBlockCodes() {
    size_t p = pos_ + 1;
    if (s_.compare(p, 3, " $$") == 0) {  // a style definition "[ $$0,0#...:name]"
      pos_ = std::min(s_.find(']', p), s_.size());
      return true;
    }
    ++blocks_;
    while (p < s_.size() && s_[p] != ' ' && s_[p] != ']' && s_[p] != '\0' &&
           !((s_[p] == '{' || s_[p] == '@') && At(p + 1) == s_[p]))
      ++p;
    pos_ = At(p) == ' ' ? p : p - 1;
    return true;
  }
  char At(size_t p) const { return p < s_.size() ? s_[p] : '\0'; }
  bool Pair(char c, char mark) const { return c == mark && At(pos_ + 1) == mark; }
  bool Text(size_t n) {
    length_ += n;
    characters_ += n;
    return Within(length_, kQtfLongestParagraph) && Within(characters_, kQtfMostCharacters);
  }
  bool NewParagraph() {
    length_ = 0;
    return Within(++paragraphs_, kQtfMostParagraphs);
  }
  bool LiteralRun() {
    const size_t end = std::min(s_.find('\x01', pos_ + 1), s_.size());
    const size_t n = end - pos_ - 1;
    pos_ = end;
    return Text(n);
  }
  // "@@format:cx&cy(data)" as the reader reads it: one character. A PNG
  // picture's data counts too, once however often it stands, as the reader
  // decodes it: its bytes and the pixels its header gives.
  bool SkipPicture() {
    size_t p = pos_ + 2;
    const auto skip = [&](auto in) {
      while (p < s_.size() && in(static_cast<unsigned char>(s_[p]))) ++p;
    };
    skip([](unsigned char c) { return std::isalnum(c) != 0; });
    const bool png = p - pos_ == 5 && QByteArray(s_.data() + pos_ + 2, 3).toUpper() == "PNG";
    if (At(p) == ':') skip([](unsigned char c) { return c == ':' || std::isdigit(c) != 0; });
    if (At(p) == '&' || At(p) == '*') {
      ++p;
      skip([](unsigned char c) { return std::isdigit(c) != 0; });
    }
    skip([](unsigned char c) { return c != 0 && c < 0x20; });
    if (At(p) != '(') {
      pos_ = p - 1;
      return true;
    }
    pos_ = std::min(s_.find(')', p), s_.size());
    return !png || CountPicture(std::string_view(s_).substr(p + 1, pos_ - p - 1));
  }
  bool CountPicture(std::string_view data) {
    if (!pictures_.insert(data).second) return true;
    pictureBytes_ += data.size();
    picturePixels_ += PngPixels(data);
    return Within(pictureBytes_, kQtfMostPictureBytes) &&
           Within(picturePixels_, kQtfMostPicturePixels);
  }
  // The width times the height of the PNG picture whose base64 data this is,
  // from its header; 0 for data that starts no PNG picture.
  static uint64_t PngPixels(std::string_view base64) {
    constexpr size_t kHeader = 24;  // signature, the header chunk's length and name, the size
    const QByteArray head = QByteArray::fromBase64(QByteArray::fromRawData(
        base64.data(), static_cast<qsizetype>(std::min<size_t>(base64.size(), 32))));
    if (head.size() < static_cast<qsizetype>(kHeader) || !head.startsWith("\x89PNG\r\n\x1a\n"))
      return 0;
    const auto at = [&head](int i) {
      return static_cast<uint64_t>(static_cast<unsigned char>(head[i]));
    };
    const uint64_t width = at(16) << 24 | at(17) << 16 | at(18) << 8 | at(19);
    const uint64_t height = at(20) << 24 | at(21) << 16 | at(22) << 8 | at(23);
    return width * height;
  }

  const std::string& s_;
  std::vector<size_t>* cuts_ = nullptr;
  size_t pos_ = 0;
  size_t paragraphs_ = 0;
  size_t cells_ = 0;
  size_t length_ = 0;
  size_t characters_ = 0;
  size_t blocks_ = 0;                                               // open
  std::unordered_set<std::string_view, PictureDataHash> pictures_;  // their data
  size_t pictureBytes_ = 0;
  uint64_t picturePixels_ = 0;
  struct OpenTable {
    size_t columns;
    size_t cells;   // read so far
    size_t blocks;  // open around the table
  };
  std::vector<OpenTable> tables_;
};

}  // namespace

bool QtfFitsViews(const std::string& qtf) { return QtfViewCost(qtf).Fits(); }

std::vector<std::string_view> QtfPieces(const std::string& qtf) {
  std::vector<size_t> cuts;
  QtfViewCost(qtf, cuts).Fits();
  std::vector<std::string_view> pieces;
  pieces.reserve(cuts.size() + 1);
  size_t start = 0;
  for (size_t cut : cuts) {
    pieces.push_back(std::string_view(qtf).substr(start, cut - start));
    start = cut + 1;
  }
  pieces.push_back(std::string_view(qtf).substr(start));
  return pieces;
}

bool TextFitsViews(const std::string& text) {
  if (text.size() > kQtfMostCharacters) return false;
  size_t lines = 0;
  for (size_t start = 0; start <= text.size(); ++lines) {
    const size_t end = std::min(text.find('\n', start), text.size());
    if (end - start > kQtfLongestParagraph || lines >= kQtfMostParagraphs) return false;
    start = end + 1;
  }
  return true;
}

bool QtfToDocument(const std::string& qtf, QTextDocument& document) {
  return QtfToDocument(qtf, document, QtfReadProgress()) == QtfRead::Read;
}

QtfRead QtfToDocument(const std::string& qtf, QTextDocument& document,
                      const QtfReadProgress& progress) {
  if (!QtfFitsViews(qtf)) {
    document.clear();
    return QtfRead::TooLarge;
  }
  // Laid out once read, from the start, a piece at a time as it is asked for
  // and while the event loop is idle: a view shows its first screen at once.
  // A document without a page is not laid out as it changes.
  const QSizeF page = document.pageSize();
  document.setPageSize(QSizeF(0, 0));
  const bool read = QtfReader(qtf, document, progress ? &progress : nullptr).Run();
  document.setPageSize(page);
  return read ? QtfRead::Read : QtfRead::Stopped;
}

std::unique_ptr<QTextDocument> QtfDocument(const std::string& qtf) {
  auto document = std::make_unique<QTextDocument>();
  (void)QtfToDocument(qtf, *document);  // left empty: the callers check the text first
  return document;
}

QString QtfToHtml(const std::string& qtf) { return QtfDocument(qtf)->toHtml(); }

}  // namespace norv
