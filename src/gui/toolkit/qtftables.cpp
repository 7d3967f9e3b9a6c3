// The reader's tables: their codes and cells, the pieces of a long table, the
// tables too deep read as paragraphs, the spans and the rows left over.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QVariantList>
#include <algorithm>
#include <cstring>
#include <limits>

#include "gui/toolkit/qtfreaderparts.h"

namespace norv::qtfread {

namespace {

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

// Whether the piece may end before the row about to be read: no span of it
// reaches into that row.
bool PieceMayEnd(const OpenTable& t) {
  return std::none_of(t.spans.begin(), t.spans.end(),
                      [&t](const SpanAt& s) { return s.row + s.span.rows >= t.row; });
}

bool IsOneWord(const QString& text) {
  return !text.isEmpty() && !text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char('\t'));
}

// The rows doubled beyond the last cell read go; the paragraph before them keeps
// its format, which their removal would replace by theirs.
void DropUnusedRows(const OpenTable& t, int lastRow) {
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
void Merge(QTextTable& table, const SpanAt& s) {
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

// The cells of the last row close the table with the lines below them, and
// so does each cell that a span takes to the last row or column.
void DrawClosingLines(const OpenTable& t, const std::vector<SpanAt>& spans, bool goesOn) {
  QTextTable& table = *t.table;
  const int last = table.rows() - 1;
  for (int c = 0; c < table.columns() && !goesOn; ++c) {
    const QTextTableCell cell = table.cellAt(last, c);
    if (cell.column() == c) DrawCellLines(table, cell, t.before, false);
  }
  for (const SpanAt& s : spans)
    DrawCellLines(table, table.cellAt(s.row, s.column), t.before, goesOn);
}

// The piece ends after `lastRow`, the last row read into it, with its spans
// and, unless `goesOn`, the lines that close the table.
void FinishPiece(OpenTable& t, int lastRow, bool goesOn) {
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

}  // namespace

std::vector<int> QtfReader::ReadWidths() {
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
void QtfReader::ReadBorderMargin(CellCodes& cell, int first, int last) {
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
void QtfReader::ReadCellCodes(TableCodes* table, CellCodes& cell, Span& span) {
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

bool QtfReader::ReadTableCode(char c, TableCodes& t) {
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

void QtfReader::ReadCellCode(char c, TableCodes& t, CellCodes& cell, Span& span) {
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

void QtfReader::ReadCellMeasure(char c, CellCodes& cell, Span& span) {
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

void QtfReader::StartTable() {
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
  open.table =
      cursor_.insertTable(1, static_cast<int>(widths.size()), MakeTableFormat(widths, open.codes));
  tables_.push_back(std::move(open));
  EnterCell(span);
}

void QtfReader::EnterCell(const Span& span) {
  OpenTable& t = tables_.back();
  QTextTableCell cell = t.table->cellAt(t.row, t.column);
  cell.setFormat(CellFormatAt(t, t.column));
  if (span.rows > 0 || span.columns > 0) t.spans.push_back({t.row, t.column, span});
  cursor_ = cell.firstCursorPosition();
}

void QtfReader::NextCell() {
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
int QtfReader::PieceRows(const OpenTable& t) const {
  if (tables_.size() > 1) return std::numeric_limits<int>::max();
  return std::max(1, kQtfPieceCells / t.table->columns());
}

// The piece read so far is finished, and a new one right below it takes the
// rows that follow, its format the table's without the header rows.
void QtfReader::NextPiece(OpenTable& t) {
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

void QtfReader::EndTable() {
  Flush();
  pos_ += 2;
  CloseTable();
  SkipEndAfterTable();
}

// The paragraph end right after a table belongs to it.
void QtfReader::SkipEndAfterTable() {
  size_t p = pos_;
  while (p < s_.size() && static_cast<unsigned char>(s_[p]) < 0x20 && s_[p] != '\0') ++p;
  if (At(p) == '&') pos_ = p + 1;
}

// A table too deep: its codes are skipped and each of its cells is a paragraph
// of its own, as is what follows it.
void QtfReader::StartFlatTable() {
  ReadWidths();
  SkipCellCodes();
  ++flattened_;
  NewParagraphUnlessEmpty();
}

void QtfReader::NextFlatCell() {
  Flush();
  pos_ += 2;
  SkipCellCodes();
  NewParagraph();
}

void QtfReader::EndFlatTable() {
  Flush();
  pos_ += 2;
  --flattened_;
  NewParagraphUnlessEmpty();
  SkipEndAfterTable();
}

void QtfReader::SkipCellCodes() {
  TableCodes table;
  CellCodes cell;
  Span span;
  ReadCellCodes(&table, cell, span);
}

void QtfReader::CloseTable() {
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
void QtfReader::KeepWordWhole() {
  if (tables_.empty() || !IsOneWord(cursor_.block().text())) return;
  QTextBlockFormat f = cursor_.blockFormat();
  f.setNonBreakableLines(true);
  cursor_.setBlockFormat(f);
}

}  // namespace norv::qtfread
