// The cells' borders and margins as the codes give them, and the lines of the
// grid each cell draws for its place in the table.
#include <QTextTable>
#include <QVariantList>
#include <algorithm>
#include <cmath>

#include "gui/toolkit/qtfreaderparts.h"

namespace norv {

namespace qtfread {

namespace {

bool SameCodes(const CellCodes& a, const CellCodes& b) {
  return a.border == b.border && a.margin == b.margin && a.borderColor == b.borderColor &&
         a.background == b.background && a.align == b.align;
}

bool SameBox(const QtfCellBox* a, const QtfCellBox* b) {
  if (!a || !b) return a == b;
  return a->border == b->border && a->margin == b->margin && a->brush == b->brush;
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

}  // namespace

// The format of the cell of the row being read in the column, with the lines
// of its place: the table's last row is known only at its end (CloseTable).
QTextTableCellFormat CellFormatAt(OpenTable& t, int column) {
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

}  // namespace qtfread

QtfCellBox QtfCellBoxOf(const QTextTableCellFormat& f) {
  const QVariantList borders = f.property(kQtfCellBorders).toList();
  const QVariantList margins = f.property(kQtfCellMargins).toList();
  if (borders.size() != 4 || margins.size() != 4)
    return {{f.leftBorder(), f.rightBorder(), f.topBorder(), f.bottomBorder()},
            {f.leftPadding(), f.rightPadding(), f.topPadding(), f.bottomPadding()},
            f.leftBorderBrush()};
  QtfCellBox box;
  using enum qtfread::Side;
  for (qtfread::Side side : {kLeft, kRight, kTop, kBottom}) {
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
  return qtfread::SiblingTable(table, -1);
}

QTextTable* QtfTableContinuation(const QTextTable& table) {
  QTextTable* next = qtfread::SiblingTable(table, 1);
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
      qtfread::DrawCellLines(table, cell, before, goesOn);
    }
  }
}

}  // namespace norv
