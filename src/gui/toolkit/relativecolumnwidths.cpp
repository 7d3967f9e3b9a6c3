/*
 * Sizes a table view's columns in proportion to fixed weights whenever the viewport is resized.
 * The constructor parents the object to the table, filters the viewport's events and applies the
 * widths at once. Each setter changes a minimum rule and applies again. Apply asks Widths for the
 * widths. Widths gathers the minimums, lets the giving column shrink toward its header hint, and
 * shares the total by weight. It then keeps pinning at their minimum any columns whose share fell
 * short, and shares the rest again. Hidden columns are never resized.
 */
#include "gui/toolkit/relativecolumnwidths.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>

namespace norv {

int CellWidth(const QTableView* list, const QString& text) {
  QStyleOptionViewItem option;
  option.initFrom(list);
  option.features = QStyleOptionViewItem::HasDisplay;
  option.text = text;
  const QSize item = list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, list);
  // One pixel is added when the grid shows, as KeepHeldTextsWhole also does.
  return item.width() + (list->showGrid() ? 1 : 0);
}

RelativeColumnWidths::RelativeColumnWidths(QTableView* table, std::vector<int> widths)
    : QObject(table), table_(table), widths_(std::move(widths)), minimums_(widths_.size(), 0) {
  table->viewport()->installEventFilter(this);
  Apply();
}

bool RelativeColumnWidths::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize) Apply();
  // Returning false lets the viewport still handle the resize itself.
  return false;
}

void RelativeColumnWidths::Apply() {
  const std::vector<int> widths = Widths(table_->viewport()->width());
  for (size_t i = 0; i < widths.size(); ++i)
    if (Shown(i)) table_->setColumnWidth(static_cast<int>(i), widths[i]);
}

void RelativeColumnWidths::SetMinimum(int column, int pixels) {
  if (column < 0 || column >= static_cast<int>(minimums_.size())) return;
  minimums_[column] = pixels;
  Apply();
}

void RelativeColumnWidths::KeepTextsWhole() {
  keepTextsWhole_ = true;
  Apply();
}

void RelativeColumnWidths::KeepHeadersWhole() {
  keepHeadersWhole_ = true;
  Apply();
}

void RelativeColumnWidths::KeepHeldTextsWhole() {
  const QAbstractItemView* view = table_;
  const QAbstractItemModel* model = table_->model();
  const int grid = table_->showGrid() ? 1 : 0;
  for (int c = 0; c < static_cast<int>(minimums_.size()); ++c) {
    int widest = 0;
    // Every row the model holds is measured, which can be slow on a long model. The result only
    // raises minimums and stays fixed until this is called again.
    for (int r = 0; r < model->rowCount(); ++r)
      widest = std::max(widest, view->sizeHintForIndex(model->index(r, c)).width() + grid);
    minimums_[c] = std::max(minimums_[c], widest);
  }
  KeepHeadersWhole();
}

void RelativeColumnWidths::GiveWayFirst(int column) {
  givesWay_ = column;
  Apply();
}

int RelativeColumnWidths::NeededWidth() const {
  // The frame is counted on both sides, and room for a vertical scroll bar is added whether or not
  // one shows.
  int width = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
  const std::vector<int> minimums = Minimums();
  for (size_t i = 0; i < minimums.size(); ++i)
    if (Shown(i)) width += minimums[i];
  return width;
}

std::vector<int> RelativeColumnWidths::Minimums() const {
  std::vector<int> minimums = minimums_;
  if (!keepTextsWhole_ && !keepHeadersWhole_) return minimums;
  const QAbstractItemView* view = table_;  // the table's own override is not public
  for (size_t i = 0; i < minimums.size(); ++i) {
    const int c = static_cast<int>(i);
    minimums[i] = std::max(minimums[i], table_->horizontalHeader()->sectionSizeHint(c));
    if (keepTextsWhole_) minimums[i] = std::max(minimums[i], view->sizeHintForColumn(c));
  }
  return minimums;
}

bool RelativeColumnWidths::Shown(size_t column) const {
  return !table_->isColumnHidden(static_cast<int>(column));
}

// Together the columns fit the list: one whose share would fall below its
// minimum keeps the minimum, and the others share what is left.
std::vector<int> RelativeColumnWidths::Widths(int total) const {
  std::vector<int> minimums = Minimums();
  GiveWay(minimums, total);
  std::vector<bool> atMinimum(widths_.size(), false);
  std::vector<int> widths = Shares(total, minimums, atMinimum);
  while (HoldAtMinimum(widths, minimums, atMinimum)) widths = Shares(total, minimums, atMinimum);
  return widths;
}

void RelativeColumnWidths::GiveWay(std::vector<int>& minimums, int total) const {
  if (givesWay_ < 0 || givesWay_ >= static_cast<int>(minimums.size()) ||
      !Shown(static_cast<size_t>(givesWay_)))
    return;
  int sum = 0;
  for (size_t i = 0; i < minimums.size(); ++i)
    if (Shown(i)) sum += minimums[i];
  if (sum <= total) return;
  const int header = table_->horizontalHeader()->sectionSizeHint(givesWay_);
  int& giving = minimums[static_cast<size_t>(givesWay_)];
  // The column shrinks only by the overflow and never below its header hint. For example, minimums
  // summing to 700 within a total of 600 take 100 from the giving column, so a minimum of 250
  // becomes 150 unless its header needs more.
  giving = std::max(header, giving - (sum - total));
}

std::vector<int> RelativeColumnWidths::Shares(int total, const std::vector<int>& minimums,
                                              const std::vector<bool>& atMinimum) const {
  int sum = 0, rest = total;
  for (size_t i = 0; i < widths_.size(); ++i) {
    if (!Shown(i)) continue;
    if (atMinimum[i])
      rest -= minimums[i];
    else
      sum += widths_[i];
  }
  std::vector<int> widths(widths_.size(), 0);
  for (size_t i = 0; i < widths_.size(); ++i)
    widths[i] = atMinimum[i] || sum == 0 ? minimums[i] : std::max(rest, 0) * widths_[i] / sum;
  return widths;
}

bool RelativeColumnWidths::HoldAtMinimum(const std::vector<int>& widths,
                                         const std::vector<int>& minimums,
                                         std::vector<bool>& atMinimum) const {
  bool held = false;
  for (size_t i = 0; i < widths_.size(); ++i) {
    if (!Shown(i) || atMinimum[i] || widths[i] >= minimums[i]) continue;
    atMinimum[i] = true;
    held = true;
  }
  return held;
}

}  // namespace norv
