#include "gui/toolkit/qtfpages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>

#include "gui/toolkit/qtfdocument.h"

namespace norv {

namespace {

// Positions closer than this are one: a page never ends where it starts.
constexpr double kSame = 0.5;

QAbstractTextDocumentLayout& LayoutOf(const QTextDocument& document) {
  return *document.documentLayout();
}

// The top of a block's first line and the origin of its lines, in the document.
struct BlockPlace {
  double top;
  double origin;
};

BlockPlace PlaceOf(const QTextDocument& document, const QTextBlock& block) {
  const QRectF rect = LayoutOf(document).blockBoundingRect(block);
  const QTextLayout* layout = block.layout();
  const double origin = rect.top() - (layout ? layout->boundingRect().top() : 0.0);
  return {rect.top(), origin};
}

bool BreaksBefore(QTextFormat::PageBreakFlags flags) {
  return (flags & QTextFormat::PageBreak_AlwaysBefore) != 0;
}

bool BreaksAfter(QTextFormat::PageBreakFlags flags) {
  return (flags & QTextFormat::PageBreak_AlwaysAfter) != 0;
}

// What the header rows hold, in positions of the document: their characters
// and their cells, those of a table inside them included.
int HeaderSize(const QTextTable& table, int header) {
  return table.cellAt(header - 1, table.columns() - 1).lastPosition() -
         table.cellAt(0, 0).firstPosition();
}

// The widest rule over a row's top edge: the table's frame or a cell's border.
double TopRule(const QTextTable& table, int row) {
  double widest = table.format().border();
  for (int c = 0; c < table.columns(); ++c)
    widest = std::max(widest, table.cellAt(row, c).format().toTableCellFormat().topBorder());
  return widest;
}

// Where a row begins below the rule over it; NaN when a cell of an earlier row
// reaches into it, so that no page may begin there. The cell whose text starts
// highest sets it: the tallest cell of the row has no offset of its alignment.
double RowTop(const QTextDocument& document, const QTextTable& table, int row) {
  double top = std::numeric_limits<double>::infinity();
  for (int c = 0; c < table.columns();) {
    const QTextTableCell cell = table.cellAt(row, c);
    if (cell.row() != row) return std::numeric_limits<double>::quiet_NaN();
    // The block found by its position: a cursor would enter itself in the
    // document's list of cursors, for each of ten thousand cells.
    const double text = PlaceOf(document, document.findBlock(cell.firstPosition())).top;
    top = std::min(top, text - cell.format().toTableCellFormat().topPadding());
    c += std::max(1, cell.columnSpan());
  }
  return top;
}

// The bottom of the table's last row with the rule below it.
double TableBottom(const QTextDocument& document, const QTextTable& table) {
  double bottom = 0;
  const int last = table.rows() - 1;
  for (int c = 0; c < table.columns(); ++c) {
    const QTextTableCell cell = table.cellAt(last, c);
    const QTextTableCellFormat f = cell.format().toTableCellFormat();
    const QRectF text =
        LayoutOf(document).blockBoundingRect(document.findBlock(cell.lastPosition()));
    bottom = std::max(bottom, text.bottom() + f.bottomPadding() + f.bottomBorder());
  }
  return bottom + table.format().border();
}

}  // namespace

QtfPages::QtfPages(const QTextDocument& document, QSizeF page) : document_(&document), page_(page) {
  const bool atPageWidth =
      std::abs(document.textWidth() - page.width()) < kSame && document.pageSize().height() <= 0;
  if (!atPageWidth) {
    copy_.reset(document.clone());
    copy_->setTextWidth(page.width());
    document_ = copy_.get();
  }
  height_ = LayoutOf(*document_).documentSize().height();
  CollectFrame();
  Cut();
}

QtfPages::~QtfPages() = default;

void QtfPages::CollectFrame() {
  bool breakNext = false;  // a page break after the paragraph or table before
  for (auto it = document_->rootFrame()->begin(); !it.atEnd(); ++it) {
    if (const QTextFrame* frame = it.currentFrame()) {
      if (const auto* table = qobject_cast<const QTextTable*>(frame)) {
        AddTable(*table, breakNext);
      } else {
        AddBreak(PlaceOf(*document_, frame->firstCursorPosition().block()).top, breakNext);
        breakNext = BreaksAfter(frame->frameFormat().pageBreakPolicy());
      }
    } else {
      AddBlock(it.currentBlock(), breakNext);
    }
  }
  std::stable_sort(breaks_.begin(), breaks_.end(),
                   [](const Break& a, const Break& b) { return a.y < b.y; });
}

// A page may begin at each line of a paragraph.
void QtfPages::AddBlock(const QTextBlock& block, bool& breakNext) {
  const QTextLayout* layout = block.layout();
  if (!layout || layout->lineCount() == 0) return;
  const BlockPlace place = PlaceOf(*document_, block);
  const QTextBlockFormat format = block.blockFormat();
  AddBreak(place.origin + layout->lineAt(0).y(),
           breakNext || BreaksBefore(format.pageBreakPolicy()));
  for (int i = 1; i < layout->lineCount(); ++i)
    AddBreak(place.origin + layout->lineAt(i).y(), false);
  breakNext = BreaksAfter(format.pageBreakPolicy());
}

// A page may begin above the table and at each of its rows, except within or
// right below header rows that repeat: they never stand alone at a page's foot.
// A piece that continues a table goes on with its rows, under its header.
void QtfPages::AddTable(const QTextTable& table, bool& breakNext) {
  const int rows = table.rows();
  if (QtfTableContinued(table)) {
    AddRows(table, 0);
    if (!tables_.empty() && tables_.back().table == firstPiece_)
      tables_.back().bottom = TableBottom(*document_, table);
    return;
  }
  firstPiece_ = &table;
  const double top = RowTop(*document_, table, 0) - TopRule(table, 0);
  AddBreak(top, breakNext || BreaksBefore(table.format().pageBreakPolicy()));
  breakNext = BreaksAfter(table.format().pageBreakPolicy());
  const int header = std::min(table.format().headerRowCount(), rows - 1);
  int firstBreak = 1;
  if (header > 0 && HeaderSize(table, header) <= kQtfLargestRepeatedHeader) {
    const Band band{top, RowTop(*document_, table, header)};
    if (!std::isnan(band.bottom) && band.Height() * 2 < page_.height()) {
      tables_.push_back({&table, band, TableBottom(*document_, table)});
      firstBreak = header + 1;
    }
  }
  AddRows(table, firstBreak);
}

void QtfPages::AddRows(const QTextTable& table, int first) {
  if (first >= table.rows()) return;
  // The layout takes the table as it stands; it changes nothing of it.
  auto* frame = const_cast<QTextTable*>(&table);
  rows_.push_back({&table, first, LayoutOf(*document_).frameBoundingRect(frame).top()});
}

// The highest top at or above `limit` of a row from `rows.first` on; NaN for
// none. Found by halves: a row's top takes a look at each of its cells, and a
// row that a cell of an earlier row reaches into has none.
double QtfPages::RowBreakAt(const Rows& rows, double limit) const {
  const QTextTable& table = *rows.table;
  double found = std::numeric_limits<double>::quiet_NaN();
  for (int low = rows.first, high = table.rows() - 1; low <= high;) {
    const int middle = low + (high - low) / 2;
    int r = middle;
    double y = RowTop(*document_, table, r);
    while (std::isnan(y) && --r >= low) y = RowTop(*document_, table, r);
    if (r < low) {
      low = middle + 1;
    } else if (y <= limit) {
      found = y;
      low = middle + 1;
    } else {
      high = r - 1;
    }
  }
  return found;
}

// The highest row top at or above `limit` of the tables' rows: in the rows
// that begin above it, else in those before.
double QtfPages::RowBreak(double limit) const {
  auto after = std::upper_bound(rows_.begin(), rows_.end(), limit,
                                [](double y, const Rows& r) { return y < r.top; });
  for (int tries = 0; tries < 2 && after != rows_.begin(); ++tries) {
    const double y = RowBreakAt(*--after, limit);
    if (!std::isnan(y)) return y;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

void QtfPages::AddBreak(double y, bool forced) {
  if (std::isfinite(y)) breaks_.push_back({y, forced});
}

bool QtfPages::RepeatsHeader(const QTextTable& table) const {
  return std::any_of(tables_.begin(), tables_.end(),
                     [&table](const Table& t) { return t.table == &table; });
}

QtfPages::Band QtfPages::HeaderAt(double y) const {
  for (const Table& t : tables_)
    if (y > t.header.bottom - kSame && y < t.bottom - kSame) return t.header;
  return {};
}

void QtfPages::Cut() {
  double top = 0;
  do {
    const Band header = HeaderAt(top);
    const double limit = top + std::max(page_.height() - header.Height(), 1.0);
    const auto forced =
        std::find_if(std::upper_bound(breaks_.begin(), breaks_.end(), top + kSame,
                                      [](double y, const Break& b) { return y < b.y; }),
                     breaks_.end(), [limit](const Break& b) { return b.forced || b.y > limit; });
    double bottom = 0;
    if (forced != breaks_.end() && forced->forced && forced->y <= limit)
      bottom = forced->y;
    else if (limit >= height_)
      bottom = height_;
    else
      bottom = NextCut(top, limit);
    pages_.push_back({{top, bottom}, header});
    top = bottom;
  } while (top < height_ - kSame);
}

// The lowest place in (top, limit] where a page may end; within a row or a
// paragraph taller than a page, between two lines; the limit itself when no
// line ends there either.
double QtfPages::NextCut(double top, double limit) {
  auto after = std::upper_bound(breaks_.begin(), breaks_.end(), limit,
                                [](double y, const Break& b) { return y < b.y; });
  double lowest = after != breaks_.begin() ? std::prev(after)->y : top;
  const double row = RowBreak(limit);
  if (!std::isnan(row)) lowest = std::max(lowest, row);
  if (lowest > top + kSame) return lowest;
  return LineCut(top, limit);
}

double QtfPages::LineCut(double top, double limit) {
  if (lines_.empty()) CollectLines();
  auto i = std::upper_bound(lines_.begin(), lines_.end(), limit,
                            [](double y, const Band& line) { return y < line.top; });
  for (; i != lines_.begin(); --i) {
    const auto line = std::prev(i);
    if (line->top <= top + kSame) break;
    const auto first =
        std::lower_bound(lines_.begin(), line, line->top - kSame,
                         [](const Band& l, double y) { return l.top < y; });  // the lines beside it
    if (first == lines_.begin() ||
        lowestBottom_[static_cast<size_t>(first - lines_.begin()) - 1] <= line->top + kSame)
      return line->top;
  }
  return limit;
}

void QtfPages::CollectLines() {
  for (QTextBlock b = document_->begin(); b.isValid(); b = b.next()) {
    const QTextLayout* layout = b.layout();
    if (!layout) continue;
    const double origin = PlaceOf(*document_, b).origin;
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines_.push_back({origin + line.y(), origin + line.y() + line.height()});
    }
  }
  std::sort(lines_.begin(), lines_.end(),
            [](const Band& a, const Band& b) { return a.top < b.top; });
  double lowest = 0;
  for (const Band& line : lines_) lowestBottom_.push_back(lowest = std::max(lowest, line.bottom));
}

void QtfPages::Paint(QPainter& painter, int index) const {
  const Page& page = pages_.at(static_cast<size_t>(index));
  if (page.header.Height() > 0) PaintBand(painter, page.header, 0);
  PaintBand(painter, page.body, page.header.Height());
}

void QtfPages::PaintBand(QPainter& painter, const Band& band, double at) const {
  painter.save();
  painter.translate(0, at - band.top);
  const QRectF clip(0, band.top, page_.width(), band.Height());
  painter.setClipRect(clip);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = clip;
  // Black text on paper, whatever the palette of the screen.
  context.palette.setColor(QPalette::Text, Qt::black);
  LayoutOf(*document_).draw(&painter, context);
  painter.restore();
}

}  // namespace norv
